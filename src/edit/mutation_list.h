#pragma once
// TMutation and TMutationList: undoable records and the undoable step that
// holds them.
#include "base/grow_array.h"

class TEditManagerSession;
class TLDLine;
class TLDSubFile;

class TMutation {
public:
    explicit TMutation(TLDLine* line = nullptr) : line(line) {}
    virtual ~TMutation() = default;
    virtual void doIt() {}
    // Whether undoing changed anything.
    virtual bool undo() { return false; }
    virtual bool concernsSubfile(TLDSubFile* subFile) const { return false; }
    virtual TLDLine* getLine() const { return line; }

    TLDLine* line;
};

class TMutationList {
public:
    TMutationList(TEditManagerSession* session, int undoChannel)
        : session(session), undoChannel(undoChannel) {}
    TMutationList(const TMutationList&) = delete;
    TMutationList& operator=(const TMutationList&) = delete;
    // Deletes every record.
    virtual ~TMutationList();
    // Appends an owned record.
    void add(TMutation* mutation);
    virtual bool concernsSubfile(TLDSubFile* subFile) const;

    TEditManagerSession* session;
    int undoChannel;
    TGrowArray<TMutation*> mutations;
};
