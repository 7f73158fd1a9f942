/*
 * Writes a marker's name and kind through one helper for both directions.
 */
#include "edit/marker_props_mutation.h"

#include "ldraw/lines/vnk_marker_meta_line.h"

TMarkerPropsMutation::TMarkerPropsMutation(TVNKMarkerMetaLine* line, const TWideString& newName, bool newStatic)
    : TMutation(line), oldName(line->name), newName(newName), oldStatic(!line->isTemp), newStatic(newStatic)
{
}

void TMarkerPropsMutation::write(const TWideString& name, bool isStatic)
{
    auto* marker = static_cast<TVNKMarkerMetaLine*>(line);
    marker->name = name;
    // The record speaks of static and the line of temporary, so the flag is inverted here as in
    // the constructor: newStatic true stores isTemp false, and undo reverses it from oldStatic.
    marker->isTemp = !isStatic;
    // A temporary marker is drawn in its own colour.
    marker->listDirty = true;
    marker->markChanged();
}

void TMarkerPropsMutation::apply() { write(newName, newStatic); }

bool TMarkerPropsMutation::undo()
{
    write(oldName, oldStatic);
    return true;
}
