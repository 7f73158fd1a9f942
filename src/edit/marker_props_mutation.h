#pragma once
// TMarkerPropsMutation: the name of a MARKER and whether it is static
// (saved with the model) or temporary, before and after an edit.
#include "base/wide_string.h"
#include "edit/mutation.h"

class TVNKMarkerMetaLine;

class TMarkerPropsMutation : public TMutation {
public:
    // The marker's present name and kind become the old ones.
    TMarkerPropsMutation(TVNKMarkerMetaLine* line, const TWideString& newName, bool newStatic);

    void apply() override;
    bool undo() override;

    TWideString oldName;
    TWideString newName;
    bool oldStatic;
    bool newStatic;

private:
    void write(const TWideString& name, bool isStatic);
};
