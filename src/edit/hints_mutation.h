#pragma once
// THintsMutation: the undoable change of a HINTS meta's whole record.
#include "edit/mutation_list.h"
#include "ldraw/lines/hints_info.h"

class TVNKHintsMetaLine;

class THintsMutation : public TMutation {
public:
    // The meta's current record becomes the old one.
    THintsMutation(TMutationList* owner, TVNKHintsMetaLine* meta, const THintsInfo& newRecord);

    // Applies the new record.
    void apply() override;
    // Applies the old record; always a change.
    bool undo() override;

    TVNKHintsMetaLine* meta;
    THintsInfo oldRecord;
    THintsInfo newRecord;
};
