#include "view/edit_plane_action.h"

#include "app/shell/hot_key.h"
#include "edit/edit_manager_session.h"
#include "view/edit_view.h"
#include "view/view_action_target.h"

namespace {

const char* const planeNames[editPlaneActionCount] = {"editWin_planeSetSides", "editWin_planeSetTop",
                                                 "editWin_planeSetFront"};
const char* const planeKeys[editPlaneActionCount] = {"S", "T", "F"};
const char* const planeCaptions[editPlaneActionCount] = {"Sides", "Top and bottom", "Front and back"};
const char* const planeHints[editPlaneActionCount] = {"Change the editing view to 'sides' (YZ plane)",
                                                 "Change the editing view to 'top/bottom' (XZ plane)",
                                                 "Change the editing view to 'front/back' (XY plane)"};

}  // namespace

void TEditPlaneAction::getName(TWideString& out) const { out = TWideString(planeNames[index]); }
int TEditPlaneAction::getDefHotKey() const { return str2HotKey(TWideString(planeKeys[index])); }
void TEditPlaneAction::getCaption(TWideString& out) const { out = TWideString(planeCaptions[index]); }
void TEditPlaneAction::getHint(TWideString& out) const { out = TWideString(planeHints[index]); }
void TEditPlaneAction::getCategory(TWideString& out) const { out = TWideString("Plane state"); }

bool TEditPlaneAction::isEnabled() const
{
    view = currentEditView();
    return view != nullptr;
}

bool TEditPlaneAction::execute(int)
{
    if (!view || (view->session && view->session->pickMode != pmNone)) return false;
    return view->setEditPlane(index, true);
}
