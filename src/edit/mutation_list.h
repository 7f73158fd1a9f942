#pragma once
// TMutation and TMutationList: undoable records and the undoable step that
// holds them.
#include <memory>

#include "base/owning_array.h"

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
    virtual ~TMutationList() = default;
    // Appends the record.
    void add(std::unique_ptr<TMutation> mutation);
    virtual bool concernsSubfile(TLDSubFile* subFile) const;

    TEditManagerSession* session;
    int undoChannel;
    TOwningArray<TMutation> mutations;
};
