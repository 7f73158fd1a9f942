#pragma once
// TMutationList: one undoable step, the records of one user action. A session
// registers the step in its undo history, which applies it; undo and redo
// write the old and the new values back. Applying or undoing posts the step's
// hub channel, which is how every other part of the program learns of the
// change.
#include <memory>

#include "base/grow_array.h"
#include "base/owning_array.h"
#include "edit/mutation.h"

class TEditManagerSession;
class TMutationListEvent;

// The hub channels of the kinds of steps (0 posts nothing).
enum TUndoChannel : int {
    ucContainer = 0, ucSubFileTouched = 95, ucLinesInserted = 96, ucLinesRemoved = 97, ucPlacement = 98,
    ucRefName = 99, ucColour = 100, ucLinesReplaced = 102, ucSelCentre = 103, ucPathPoint = 104,
    ucPathCap = 105, ucPathAnchor = 106, ucPathSkin = 107, ucGroupCentre = 108, ucGroupProps = 109,
    ucSpringPoint = 110, ucSpringSection = 111, ucSpringCap = 112, ucSpringAnchor = 113,
    ucLineProps = 114, ucGeoLineProps = 115, ucSnapMeta = 116, ucScriptBatch = 117
};
constexpr int undoChannelFirst = ucSubFileTouched;
constexpr int undoChannelLast = ucScriptBatch;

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
