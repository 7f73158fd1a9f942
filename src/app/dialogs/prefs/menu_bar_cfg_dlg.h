#pragma once
// TMenuBarCfgDlg: the modal "Menubar configuration" dialog: on one page the
// submenus, on the other the tool buttons and separators the menu bar shows,
// each page an available list, a list of what stands on the bar in its
// order and buttons that move items between them and within the bar. The
// available tool buttons can be filtered by a text. "Accept" hands both bar
// lists to the menu bar; "Discard" leaves it as it was.
#include <wx/dialog.h>

#include <vector>

#include "base/wide_string.h"

class TAction;
class TMenuBarCfgTarget;
class wxButton;
class wxListBox;
class wxPanel;
class wxSizer;
class wxTextCtrl;

class TMenuBarCfgDlg : public wxDialog {
public:
    // True when closed with "Accept", the bar then changed.
    static bool execute(wxWindow* parent, TMenuBarCfgTarget& bar);
    static const char* title() { return "Menubar configuration"; }

    // A scripted answer names the controls: the lists availMenus, barMenus,
    // availButtons and barButtons (a row index selects that row too), filter,
    // the pages by caption ("pages=Toolbuttons"), and the buttons menusAdd,
    // menusRemove, menusClear, menusUp, menusDown, buttonsAdd, buttonsRemove,
    // addSep, buttonsClear, buttonsUp, buttonsDown and loadDefault.
    TMenuBarCfgDlg(wxWindow* parent, TMenuBarCfgTarget& bar);

    // Both bar lists, "menus=File,Session ... buttons=<hint>,---===SEP===---,...".
    TWideString shownText() const;

    wxButton* acceptButton = nullptr;
    bool accepted = false;

private:
    enum TPageButton : int { pbAdd, pbRemove, pbSep, pbClear, pbUp, pbDown, pbCount };
    struct TPage {
        wxListBox* available = nullptr;
        wxListBox* bar = nullptr;
        wxButton* buttons[pbCount] = {};
    };

    wxPanel* buildPage(wxWindow* pages, TPage& page, bool tools);
    void connectHandlers();
    void loadLists(bool defaults);
    void fillMenuLists(const std::vector<int>& candidates, const std::vector<int>& onBar);
    void fillButtonLists(const std::vector<TAction*>& candidates, const std::vector<TAction*>* onBar);
    void appendAction(wxListBox* list, TAction* action);
    void updateButtons();
    void moveItems(wxListBox* source, wxListBox* destination, bool selectMoved, bool allItems);
    void moveSelection(wxListBox* list, bool up);
    void addSeparator();
    void applyFilter(const wxString& text);
    void clearFilter();
    void accept();
    void loadDefault();
    TWideString labelOf(const TAction& action) const;

    TMenuBarCfgTarget& target;
    TPage menus;
    TPage tools;
    wxTextCtrl* filter = nullptr;
    // The available actions the filter keeps out of the list.
    std::vector<TAction*> hiddenActions;
};
