/*
 * Converts the file names dropped on the canvas to the program's own string list and passes them
 * to envMan.
 */
#include "app/gl/gl_drop_target.h"

#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/shell/env_manager.h"
#include "base/wide_string_list.h"

bool TGLDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names)
{
    if (!envMan) return false;
    TWideStringList list;
    appendWxStrings(names, list);
    return envMan->dropFiles(list, true);
}
