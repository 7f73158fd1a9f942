#pragma once
// TPosOriMenu: the right-button popup menu of clipboard commands that a
// dialog window carries for up to three values: a named item (a position
// unless named otherwise), an orientation and a selection centre, each alone
// or with the orientation, and "Normalize orientation". The chosen command
// reaches the listener, or without one the object's own onPosOriMenu, as a
// request; the receiver does the work with the clipboard operations below.
//
// The clipboard text is the number text of the dialogs' fields: a position
// x y z and an orientation a b c d e f g h i in the order of an LDraw
// reference line, numbers separated by single blanks.
#include <wx/event.h>
#include <wx/menu.h>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/wide_string.h"

class TPosOriMenuListener;
struct TPosOriMenuRequest;
class wxWindow;

// The command groups a menu offers, as a bit set.
enum TPosOriMenuGroup : int {
    pmgItem = 0x01,
    pmgOri = 0x02,
    pmgItemOri = 0x04,
    pmgCentre = 0x08,
    pmgCentreOri = 0x10,
    pmgNormalize = 0x20,
    pmgAll = 0x3F
};

class TPosOriMenu : public wxEvtHandler {
public:
    // window (not owned) carries the menu and its bindings; listener (not
    // owned, may be null) receives the requests. Both must outlive it.
    TPosOriMenu(wxWindow* window, int groups, bool popupOnRightUp, TPosOriMenuListener* listener);

    // Fills the menu with the groups and binds the window's events; once.
    void showPosOriMenu(const TWideString& itemName = TWideString("position"));
    // Receives the requests when there is no listener; the default ignores them.
    virtual void onPosOriMenu(const TPosOriMenuRequest& request);

    // The clipboard's text; false when it holds none.
    static bool getClipboardText(TWideString& out);
    static void setClipboardText(const TWideString& text);
    // The matrix text of the request's parts (a negative count of decimals
    // takes the clipboard's setting) on the clipboard.
    static void copyMatrixToClipboard(const TMatrix& matrix, const TPosOriMenuRequest& request, int decimals = -1);
    // The request's parts from the clipboard, missing or unreadable numbers
    // 0; without text the identity and false.
    static bool pasteMatrixFromClipboard(TMatrix& out, const TPosOriMenuRequest& request);
    static void copyVectorToClipboard(const TVec3d& vector, int decimals = -1);
    // Three numbers, missing or unreadable ones 0; without text 0 0 0 and false.
    static bool pasteVectorFromClipboard(TVec3d& out);
    // Orthonormalizes the orientation (keeping the Z axis's direction) for a
    // normalize request; other requests change nothing.
    static void applyNormalize(TMatrix& matrix, const TPosOriMenuRequest& request);

    // The text of a matrix's parts and of a vector as the clipboard gets it.
    static TWideString matrixText(const TMatrix& matrix, const TPosOriMenuRequest& request, int decimals);
    static TWideString vectorText(const TVec3d& vector, int decimals);
    // The command id of a request kind, shared by every menu of the program.
    static int commandId(int kind);

    const wxMenu& getMenu() const { return menu; }
    // Chooses the item with the caption as the popup menu's user does;
    // false when the menu has none.
    bool chooseItem(const wxString& caption);

private:
    void onRightUp(wxMouseEvent& event);
    void onMenuCommand(wxCommandEvent& event);
    void appendGroup(int resetKind, const wxString& subject, bool composed);

    wxWindow* window;
    int groups;
    bool popupOnRightUp;
    TPosOriMenuListener* listener;
    wxMenu menu;
    bool shown = false;
};
