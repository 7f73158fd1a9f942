/*
 * Switches one line between active and removed, with apply() and undo() as mirror images chosen by
 * removeOnApply.
 */
#include "edit/line_ins_del_mutation.h"

#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"

void TLineInsDelMutation::bringBack()
{
    if (libMan && line->subFile) libMan->queueFileUpdate(line->subFile);
    // A line that is already active is left alone, though its sub-file has been queued either way.
    if (line->state == lsRemoved) line->setRemoved(false, true, false);
}

void TLineInsDelMutation::apply()
{
    if (removeOnApply)
        line->setRemoved(true, true, false);
    else
        bringBack();
}

bool TLineInsDelMutation::undo()
{
    if (removeOnApply)
        bringBack();
    else
        line->setRemoved(true, true, false);
    return true;
}
