#pragma once
// TMutationList: one undoable step, the records of one user action. A session
// registers the step in its undo history, which applies it; undo and redo
// write the old and the new values back. Applying or undoing posts the step's
// hub channel, which is how every other part of the program learns of the
// change.
#include <memory>

#include "base/grow_array.h"
#include "base/hub_channel.h"
#include "base/owning_array.h"
#include "edit/mutation.h"

class TEditManagerSession;
class TMutationListEvent;

class TMutationList {
public:
    TMutationList(TEditManagerSession* session, int undoChannel)
        : session(session), undoChannel(undoChannel) {}
    TMutationList(const TMutationList&) = delete;
    TMutationList& operator=(const TMutationList&) = delete;
    // Deletes every record.
    virtual ~TMutationList() = default;

    // Posts the step's channel (nothing for channel 0).
    virtual void notify(bool applied);
    virtual bool concernsSubfile(TLDSubFile* subFile) const;

    // Appends the record and takes it over; a record that touches a STEP line
    // sets the STEP flag.
    void add(std::unique_ptr<TMutation> mutation);
    // Every record in order, then the channel.
    void apply();
    // Every record from the last to the first, then the channel; whether any
    // record changed something.
    bool undo();
    // Deletes every record and clears the STEP flag.
    void clear();
    // Deletes the records that concern the files; whether the step is empty.
    bool purgeFiles(const TGrowArray<TLDFile*>& files);
    bool touchesAnyLine(const TGrowArray<TLDLine*>& lines) const;
    bool changesPartUsage() const;
    bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const;
    // For the record at the index of a lines-replaced step: the line that left
    // and the line that took its place, in the event's direction.
    bool getReplacedPair(const TMutationListEvent& event, int index, TLDLine*& left, TLDLine*& came) const;
    bool isEmpty() const { return mutations.count == 0; }

    bool stepFlag = false;   // a record touched a STEP line
    // A step the program made after the one before it (the rewrite of a
    // generated block at a save): undo and redo take both together.
    bool ridesOnPrevious = false;
    TEditManagerSession* session;
    int undoChannel;
    TOwningArray<TMutation> mutations;
};
