#pragma once
// TMirrorInfoMutation: the undoable change of a MIRROR_INFO meta's whole record.
#include "edit/mutation_list.h"
#include "ldraw/lines/mirror_info.h"

class TVNKMirrorInfoMetaLine;

class TMirrorInfoMutation : public TMutation {
public:
    // The meta's current record becomes the old one.
    TMirrorInfoMutation(TMutationList* owner, TVNKMirrorInfoMetaLine* meta, const TMirrorInfo& newRecord);

    // Applies the new record.
    void apply() override;
    // Applies the old record; always a change.
    bool undo() override;

    TVNKMirrorInfoMetaLine* meta;
    TMirrorInfo oldRecord;
    TMirrorInfo newRecord;
};

// The undoable step of one record that gives the meta the record; the line
// model makes it through the maker the editor registers.
TMutationList* makeMirrorInfoStep(TEditManagerSession* session, TVNKMirrorInfoMetaLine* meta,
                                  const TMirrorInfo& record);
