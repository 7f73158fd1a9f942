#pragma once
// TLineReplaceMutation: a line replaced by another (a copy moved to another
// step or position). The old line is the record's line.
#include "edit/mutation.h"

class TLineReplaceMutation : public TMutation {
public:
    TLineReplaceMutation(TLDLine* oldLine, TLDLine* newLine) : TMutation(oldLine), newLine(newLine) {}

    void apply() override;
    bool undo() override;
    bool concernsSubfile(TLDSubFile* subFile) const override;
    bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const override;
    // The new line while it replaces the old one, else the old line.
    TLDLine* getTouchedLine() const override { return replaced ? newLine : line; }

    TLDLine* newLine;
    bool replaced = false;
};
