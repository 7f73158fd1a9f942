#pragma once
// TRefFileNameMutation: the undoable change of the sub-file a type 1 line
// refers to, kept as the names the line writes before and after.
#include "base/wide_string.h"
#include "edit/mutation_list.h"

class TLDSubFile;

class TRefFileNameMutation : public TMutation {
public:
    // The line's present name becomes the old one, the name by which the
    // line's sub-file refers to the target the new one.
    TRefFileNameMutation(TLDLine* line, TLDSubFile* target);

    // The line resolves the new name.
    void apply() override;
    // The line resolves the old name again; always a change.
    bool undo() override;
    // Another sub-file is used in the line's place.
    bool changesPartUsage() const override { return true; }

    TWideString oldName;
    TWideString newName;
};
