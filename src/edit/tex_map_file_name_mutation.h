#pragma once
// TTexMapFileNameMutation: the undoable change of the texture a !TEXMAP line
// names, kept as the texture names before and after.
#include "base/wide_string.h"
#include "edit/mutation_list.h"

class TLDSubFile;
class TLDTexMapMetaLine;

class TTexMapFileNameMutation : public TMutation {
public:
    // The line's texture name becomes the old one, the name by which the
    // line's sub-file refers to the target the new one.
    TTexMapFileNameMutation(TLDTexMapMetaLine* line, TLDSubFile* target);

    // The line takes the new texture name.
    void apply() override;
    // The line takes the old texture name again; always a change.
    bool undo() override;

    TWideString oldName;
    TWideString newName;
};
