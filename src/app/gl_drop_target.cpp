/*
 * Converts the dropped file names to a list for envMan and returns its answer; without envMan it
 * refuses.
 */
#include "app/gl_drop_target.h"

#include "app/env_manager.h"
#include "base/wide_string_list.h"

bool TGLDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names)
{
    if (!envMan) return false;
    TWideStringList list;
    for (const wxString& name : names) list.add(TWideString(name.utf8_string().c_str(), true));
    return envMan->dropFiles(list, true);
}
