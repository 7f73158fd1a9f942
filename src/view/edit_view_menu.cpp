// The context menus of an edit window and its view: the zoomed compass's
// menu, else the menu of an information box under the pointer, else the
// session's (its hot object's or its selection's), else the menu of the
// session's interaction mode; a window without a view offers the editing
// views menu. The compass's stepping menu is found here too.
#include <iterator>

#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"
#include "view/edit_compass.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/part_info_panel.h"
#include "view/view_info_box.h"
#include "view/view_info_boxes.h"

namespace {

// The menu of each interaction mode: view, editing, nested editing,
// animation and waiting for the model to load.
constexpr int interactionModeMenus[] = {miView, miEdit, miEdit, miAnimation, miView};

TMenuItem* findMenu(int id) { return menuMan ? menuMan->findMenuById(id) : nullptr; }

// The menus the compass opens: its step cells the stepping menu (the grid
// and rotation steps), a right click on it the editing views menu.
constexpr char compassSteppingMenu[] = "grid";
constexpr char compassContextMenu[] = "editViews";

TMenuItem* findMenuNamed(const char* name)
{
    const int id = menuIdOfText(name);
    return id == miNone ? nullptr : findMenu(id);
}

}  // namespace

TMenuItem* TViewInfoBox::getContextMenu() { return nullptr; }

TMenuItem* TPartInfoPanel::getContextMenu() { return findMenu(miEdit); }

TMenuItem* TEditCompass::getSteppingMenu() { return findMenuNamed(compassSteppingMenu); }

TMenuItem* TEditCompass::getContextMenu() { return zoomed ? findMenuNamed(compassContextMenu) : nullptr; }

TMenuItem* TEditView::getContextMenu(int x, int y)
{
    // The zoomed compass lies over everything else of the view.
    if (TMenuItem* menu = compassShown() ? compass->getContextMenu() : nullptr) return menu;
    int viewX = 0;
    int viewY = 0;
    toViewPixels(x, y, viewX, viewY);
    TViewInfoBox* box = infoBoxes->hitTest(viewX, viewY);
    if (TMenuItem* menu = box ? box->getContextMenu() : nullptr) return menu;
    if (TMenuItem* menu = session ? session->getContextMenu() : nullptr) return menu;
    const int mode = session ? session->interactionMode : imView;
    const bool known = mode >= 0 && mode < int(std::size(interactionModeMenus));
    return findMenu(known ? interactionModeMenus[mode] : miView);
}

TMenuItem* TEditWin::getContextMenu(int x, int y)
{
    return currentView ? currentView->getContextMenu(x, y) : findMenu(miEditViews);
}
