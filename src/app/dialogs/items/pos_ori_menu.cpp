/*
 * Fills a popup menu from a bit set of command groups and turns a chosen command into a request.
 * The constructor only stores its settings; showPosOriMenu builds the entries and binds the
 * window's events. A command then arrives at onMenuCommand, which finds the kind for its id and
 * calls the listener or, without one, the virtual onPosOriMenu. The receiver uses the static copy
 * and paste functions, which convert between values and text and reach the clipboard through
 * envMan.
 */
#include "app/dialogs/items/pos_ori_menu.h"

#include <wx/intl.h>
#include <wx/window.h>

#include <array>

#include "app/dialogs/items/pos_ori_menu_listener.h"
#include "app/dialogs/items/pos_ori_menu_request.h"
#include "app/dialogs/kit/dialog_field_text.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"
#include "library/ld_library_manager.h"

namespace {

// Without a library the clipboard keeps the library's default decimals.
constexpr int clipDecimalsWithoutLibrary = 8;
constexpr int oriEntryCount = 9;
// Indices into TMatrix::m that give the orientation row by row: 0, 4, 8 is the first row, so
// neighbours in a row lie 4 apart.
constexpr std::array<int, oriEntryCount> ldrawOriEntries = {0, 4, 8, 1, 5, 9, 2, 6, 10};
constexpr std::array<int, 3> posEntries = {12, 13, 14};

// The ids of the sixteen commands, drawn once in the order of the menu's
// groups: item and orientation, item, orientation, centre, centre and
// orientation, normalize; reset, copy, paste within a group.
const std::array<int, pmkLast + 1>& posOriCommandIds()
{
    // Drawn at the first call and then kept, so menus created later get the same ids. The array is
    // indexed by kind, while the list below fixes the order in which ids are drawn.
    static const std::array<int, pmkLast + 1> ids = [] {
        std::array<int, pmkLast + 1> drawn{};
        for (int kind : {pmkResetItemOri, pmkCopyItemOri, pmkPasteItemOri, pmkResetItem, pmkCopyItem, pmkPasteItem,
                         pmkResetOri, pmkCopyOri, pmkPasteOri, pmkResetCentre, pmkCopyCentre, pmkPasteCentre,
                         pmkResetCentreOri, pmkCopyCentreOri, pmkPasteCentreOri, pmkNormalize}) {
            drawn[size_t(kind)] = wxNewId();
        }
        return drawn;
    }();
    return ids;
}

int clipDecimals(int decimals)
{
    // Zero is a real count and is kept; a negative one takes the library's setting as it stands at
    // the time of the call.
    if (decimals >= 0) return decimals;
    return libMan ? libMan->clipBoardDecCnt : clipDecimalsWithoutLibrary;
}

void appendNumber(TWideString& text, double value, int decimals)
{
    if (!text.isEmpty()) text += TWideString(" ");
    text += numberFieldText(value, decimals);
}

}  // namespace

TPosOriMenu::TPosOriMenu(wxWindow* window, int groups, bool popupOnRightUp, TPosOriMenuListener* listener)
    : window(window), groups(groups), popupOnRightUp(popupOnRightUp), listener(listener)
{
}

int TPosOriMenu::commandId(int kind)
{
    // Keeps a kind outside the command range from indexing past the table.
    if (kind < pmkResetItem || kind > pmkLast) return wxID_NONE;
    return posOriCommandIds()[size_t(kind)];
}

void TPosOriMenu::appendGroup(int resetKind, const wxString& subject, bool composed)
{
    static const char* const verbs[3] = {"Copy ", "Paste ", "Reset "};
    // Relies on the enumerators of a group following each other as reset, copy, paste; the menu
    // lists them as copy, paste, reset.
    const int kinds[3] = {resetKind + 1, resetKind + 2, resetKind};
    for (int i = 0; i < 3; i++) {
        // A fixed caption is translated whole, a composed one by its parts.
        const wxString caption = composed ? wxGetTranslation(verbs[i]) + subject
                                          : wxGetTranslation(wxString(verbs[i]) + subject);
        menu.Append(commandId(kinds[i]), caption, wxString());
    }
}

void TPosOriMenu::showPosOriMenu(const TWideString& itemName)
{
    // A second call would append every entry again and bind the handlers twice. It is ignored,
    // including its item name.
    if (shown) return;
    shown = true;
    const wxString name = str2wx(itemName);
    bool first = true;
    auto startGroup = [&]() {
        if (!first) menu.AppendSeparator();
        first = false;
    };
    if (groups & pmgItemOri) {
        startGroup();
        appendGroup(pmkResetItemOri, name + wxGetTranslation(" and orientation"), true);
    }
    if (groups & pmgItem) {
        startGroup();
        appendGroup(pmkResetItem, name, true);
    }
    if (groups & pmgOri) {
        startGroup();
        appendGroup(pmkResetOri, "orientation", false);
    }
    if (groups & pmgNormalize) {
        // Part of the orientation group when there is one.
        if (!(groups & pmgOri)) startGroup();
        menu.Append(commandId(pmkNormalize), wxGetTranslation("Normalize orientation"), wxString());
    }
    if (groups & pmgCentre) {
        startGroup();
        appendGroup(pmkResetCentre, "selection center", false);
    }
    if (groups & pmgCentreOri) {
        startGroup();
        appendGroup(pmkResetCentreOri, "selection center and orientation", false);
    }
    // Binds all kinds, whether or not their group was added; an id without an entry is simply not
    // sent by this menu.
    for (int kind = pmkResetItem; kind <= pmkLast; kind++) {
        window->Bind(wxEVT_MENU, &TPosOriMenu::onMenuCommand, this, commandId(kind));
    }
    if (popupOnRightUp) window->Bind(wxEVT_RIGHT_UP, &TPosOriMenu::onRightUp, this);
}

void TPosOriMenu::onPosOriMenu(const TPosOriMenuRequest&) {}

bool TPosOriMenu::chooseItem(const wxString& caption)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        // The caption is compared with the label without mnemonics and accelerators, and in its
        // translated form.
        if (item->IsSeparator() || item->GetItemLabelText() != caption) continue;
        // The command reaches the window as the popup menu's own does.
        wxCommandEvent chosen(wxEVT_MENU, item->GetId());
        chosen.SetEventObject(window);
        // Runs the handler before returning. The true below means that the entry was found, not
        // that the request had an effect.
        window->GetEventHandler()->ProcessEvent(chosen);
        return true;
    }
    return false;
}

void TPosOriMenu::onRightUp(wxMouseEvent& event) { window->PopupMenu(&menu, event.GetPosition()); }

void TPosOriMenu::onMenuCommand(wxCommandEvent& event)
{
    int kind = pmkNone;
    for (int k = pmkResetItem; k <= pmkLast; k++) {
        // Maps the id back to its kind; an id that matches none leaves pmkNone.
        if (commandId(k) == event.GetId()) kind = k;
    }
    TPosOriMenuRequest request;
    request.init(kind);
    // A listener takes precedence, so an override of onPosOriMenu in a subclass is reached only
    // when the listener is null.
    if (listener) {
        listener->onPosOriMenu(request);
    } else {
        onPosOriMenu(request);
    }
}

bool TPosOriMenu::getClipboardText(TWideString& out)
{
    // Cleared first, so that without an environment manager the caller gets an empty text along
    // with false.
    out = TWideString();
    return envMan && envMan->getClipboardText(out);
}

void TPosOriMenu::setClipboardText(const TWideString& text)
{
    if (envMan) envMan->setClipboardText(text);
}

TWideString TPosOriMenu::matrixText(const TMatrix& matrix, const TPosOriMenuRequest& request, int decimals)
{
    TWideString text;
    // Position or centre comes before the orientation; both share the same three elements. With an
    // orientation as well the text has 3 + 9 = 12 numbers.
    if (request.usesPos || request.usesCentre) {
        for (int entry : posEntries) appendNumber(text, matrix.m[entry], decimals);
    }
    if (request.usesOri) {
        for (int entry : ldrawOriEntries) appendNumber(text, matrix.m[entry], decimals);
    }
    return text;
}

TWideString TPosOriMenu::vectorText(const TVec3d& vector, int decimals)
{
    TWideString text;
    appendNumber(text, vector.x, decimals);
    appendNumber(text, vector.y, decimals);
    appendNumber(text, vector.z, decimals);
    return text;
}

void TPosOriMenu::copyMatrixToClipboard(const TMatrix& matrix, const TPosOriMenuRequest& request, int decimals)
{
    // A negative count is resolved here, since matrixText passes its decimals on as they are.
    setClipboardText(matrixText(matrix, request, clipDecimals(decimals)));
}

bool TPosOriMenu::pasteMatrixFromClipboard(TMatrix& out, const TPosOriMenuRequest& request)
{
    TWideString text;
    if (!getClipboardText(text)) {
        // The caller's matrix is overwritten on failure too, so the result has to be checked
        // before out is used.
        out.setIdentity();
        return false;
    }
    out = text.toMatrix(request.usesPos, request.usesOri, nullptr);
    return true;
}

void TPosOriMenu::copyVectorToClipboard(const TVec3d& vector, int decimals)
{
    setClipboardText(vectorText(vector, clipDecimals(decimals)));
}

bool TPosOriMenu::pasteVectorFromClipboard(TVec3d& out)
{
    TWideString text;
    if (!getClipboardText(text)) {
        out = TVec3d();
        return false;
    }
    out = text.toVec3d(nullptr);
    return true;
}

void TPosOriMenu::applyNormalize(TMatrix& matrix, const TPosOriMenuRequest& request)
{
    // Both flags are needed: a normalize request without an orientation leaves the matrix as it
    // is.
    if (request.normalize && request.usesOri) matrix.orthonormalize();
}
