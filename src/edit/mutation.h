#pragma once
// TMutation: one record of an undoable step: the old and the new value of one
// aspect of one line (or of the selection), and how to write either back.
// Records never delete lines: a removed line stays in its document so that a
// later undo or redo can bring it back.
#include "base/grow_array.h"

class TLDFile;
class TLDLine;
class TLDSubFile;
class TMutationList;

class TMutation {
public:
    explicit TMutation(TLDLine* line = nullptr, TMutationList* owner = nullptr) : line(line), owner(owner) {}
    TMutation(const TMutation&) = delete;
    TMutation& operator=(const TMutation&) = delete;
    virtual ~TMutation() = default;

    // Writes the new value (do and redo).
    virtual void apply() = 0;
    // Writes the old value back; whether anything changed.
    virtual bool undo() = 0;
    // Whether the record's line lies in the sub-file.
    virtual bool concernsSubfile(TLDSubFile* subFile) const;
    // Whether the file of the record's line is in the list.
    virtual bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const;
    // Whether the change can alter which parts and colours the model uses.
    virtual bool changesPartUsage() const { return false; }
    // The line whose text the record changes; null when none.
    virtual TLDLine* getTouchedLine() const { return nullptr; }
    // The target line.
    TLDLine* getLine() const { return line; }

    TLDLine* line;
    TMutationList* owner;   // the step that holds the record; not owned
};
