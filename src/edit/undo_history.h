#pragma once
// TUndoHistory: the linear undo history of an editing session: the steps in
// the order they were registered and the undo position, the index of the last
// applied step (-1 when none is). Steps behind the position form the redo
// tail, which the next registration drops. When other files close, the
// history forgets every record that concerns them.
#include <memory>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/owning_array.h"
#include "edit/mutation_list.h"

class TEditManagerSession;
class TLDFile;

class TUndoHistory : public TEventListener {
public:
    // Listens for closing files while a hub exists.
    explicit TUndoHistory(TEditManagerSession* session);
    TUndoHistory(const TUndoHistory&) = delete;
    TUndoHistory& operator=(const TUndoHistory&) = delete;

    // Drops the redo tail, appends the step and applies it.
    void registerStep(std::unique_ptr<TMutationList> step);
    // The same for a step whose changes were already made.
    void registerApplied(std::unique_ptr<TMutationList> step);
    // Puts a step the program made while saving (its changes made) behind
    // the undo position, riding on the step there; with no step applied it
    // is not kept. The redo tail stays, less the steps that ride on its
    // steps: what they wrote was replaced, and the next save writes it anew.
    void insertRiding(std::unique_ptr<TMutationList> step);
    // Undoes back to the first step that changes something; steps that
    // change nothing are passed over into the redo tail, and a step that
    // rides on the one before it takes that one along. False when none did.
    bool undo();
    // Applies the next step of the redo tail and the steps riding on it;
    // false at the end.
    bool redo();
    // Deletes the records that concern the files and the steps left empty.
    void purgeFiles(const TGrowArray<TLDFile*>& files);
    // Deletes every step from the index on (a negative index: all).
    void truncate(int index);

    // Closing files that are not the session's own are purged.
    void onEvent(TEvent* event) override;

    // Whether a step is applied, which undo would take back (or pass over
    // when it changes nothing), and whether a redo tail follows it.
    bool canUndo() const { return undoPos >= 0; }
    bool canRedo() const { return undoPos < steps.count - 1; }

    int count() const { return steps.count; }
    TMutationList* getStep(int index) const { return steps[index]; }
    int getUndoPos() const { return undoPos; }

private:
    // Appends the step behind the undo position, dropping the redo tail.
    TMutationList* append(std::unique_ptr<TMutationList> step);

    TEditManagerSession* session;
    TOwningArray<TMutationList> steps;
    int undoPos = -1;
};
