/*
 * Runs a two-page editor for the menu bar, where buttons shift rows between a sorted list of
 * available items and a list of what stands on the bar. The list boxes are themselves the working
 * copy: a row's client data carries the menu id or the action pointer, and on the tool page a null
 * pointer means a separator. The constructor fills them from the target, the handlers change the
 * lists, and accept() reads the bar lists back and hands them over. Available actions that the
 * filter rejects wait in hiddenActions, so that list and the visible one together hold what can
 * still be added.
 */
#include "app/dialogs/prefs/menu_bar_cfg_dlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdint>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/prefs/scripted_dialog_word.h"
#include "app/dialogs/prefs/menu_bar_cfg_target.h"
#include "app/shell/action.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int barBorder = 5;
const wxSize listSize(350, 250);
// Only what the row shows: a separator is known by its null client data, so moveItems() and
// accept() do not depend on this text.
const char* const separatorText = "---===SEP===---";

// The name is a suffix: buildPage() puts "menus" or "buttons" before it, so "Add" becomes
// "menusAdd" on one page and "buttonsAdd" on the other. The separator button is the exception and
// is named "addSep" outright.
struct TBarButtonText {
    const char* caption;
    const char* name;   // after the page's name
    const char* tip;
};

// Indexed by TPageButton, so the rows must stay in the order of that enum, with one row for each
// value before pbCount.
const TBarButtonText pageButtonTexts[] = {
    {">>>", "Add", "Add selected items to the menubar"},
    {"<<<", "Remove", "Remove the selected items from the menubar"},
    {"Add sep", "Sep", "Add separator, can be used to group tools"},
    {"Clear", "Clear", "Clear all items on currently on the menubar"},
    {"Move up", "Up", "Move selection up"},
    {"Move down", "Down", "Move selection down"},
};

// The id itself is stored in the pointer's bits and menuOf() takes it out again. Nothing is
// allocated, so a row can be deleted without freeing anything, and the pointer must not be
// dereferenced.
void* menuData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
int menuOf(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }

// Sorted in ascending order because callers rely on it: updateButtons() takes front() and back()
// as the topmost and lowest selected row, and moveItems() deletes from the back.
std::vector<int> selectedRows(const wxListBox* list)
{
    wxArrayInt selections;
    list->GetSelections(selections);
    std::vector<int> rows(selections.begin(), selections.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Works on a copy of the selected rows, so changing the selection inside the loop does not disturb
// the iteration.
void deselectAll(wxListBox* list)
{
    for (int row : selectedRows(list)) list->Deselect(row);
}

// Text, client data and selection of the two rows change places.
void swapRows(wxListBox* list, int a, int b)
{
    // Row a is read in full before it is overwritten with row b. The selection has to travel with
    // the text, or a moved item would lose its highlight and a second press of the button would
    // move another one.
    const wxString text = list->GetString(a);
    void* data = list->GetClientData(a);
    const bool selected = list->IsSelected(a);
    list->SetString(a, list->GetString(b));
    list->SetClientData(a, list->GetClientData(b));
    if (list->IsSelected(b)) list->SetSelection(a); else list->Deselect(a);
    list->SetString(b, text);
    list->SetClientData(b, data);
    if (selected) list->SetSelection(b); else list->Deselect(b);
}

// Gives the client data in row order, which for the bar lists is the order on the bar.
std::vector<void*> allData(const wxListBox* list)
{
    std::vector<void*> data;
    for (unsigned row = 0; row < list->GetCount(); row++) data.push_back(list->GetClientData(row));
    return data;
}

}  // namespace

// Without a toolkit that can show a dialog the answer is false and the bar is not touched. The
// shown text is taken before the dialog runs, so it describes the lists as they were loaded and
// not as they were edited.
bool TMenuBarCfgDlg::execute(wxWindow* parent, TMenuBarCfgTarget& bar)
{
    if (!toolkitCanShow("dialog")) return false;
    TMenuBarCfgDlg dialog(parent, bar);
    return runPagedDialog(dialog, title(), dialog.shownText(), dialog.acceptButton, dialog.accepted,
                          [&dialog](const std::string& word) { return workScriptedDialogWord(dialog, word); });
}

TMenuBarCfgDlg::TMenuBarCfgDlg(wxWindow* parent, TMenuBarCfgTarget& bar)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "menuBarConfiguration"),
      target(bar)
{
    auto* rows = new wxFlexGridSizer(2, 1, 0, 0);
    auto* pages = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "pages");
    pages->AddPage(buildPage(pages, menus, false), wxGetTranslation("Submenus"));
    pages->AddPage(buildPage(pages, tools, true), wxGetTranslation("Toolbuttons"));
    rows->Add(pages, 1, wxALL | wxEXPAND, barBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const int buttonFlags = wxALL | wxALIGN_CENTER_VERTICAL;
    acceptButton = makeNamedButton(this, wxID_ANY, "Accept", "accept", "Apply changes and close");
    acceptButton->SetDefault();
    buttons->Add(acceptButton, 2, buttonFlags, barBorder);
    // wxID_CANCEL makes wxDialog close itself, so this button needs no handler; as the edits live
    // in the list boxes, they vanish with the dialog.
    buttons->Add(makeNamedButton(this, wxID_CANCEL, "Discard", "discard", "Close without saving changes"), 2,
                 buttonFlags, barBorder);
    wxButton* defaults =
        makeNamedButton(this, wxID_ANY, "Load default", "loadDefault", "Load the default menubar configuration");
    buttons->Add(defaults, 2, buttonFlags, barBorder);
    rows->Add(buttons, 1, wxALIGN_CENTER_VERTICAL, 0);
    acceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { accept(); });
    defaults->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { loadDefault(); });

    // Both pages must be built by now, since the handlers are bound to the list boxes, the buttons
    // and the filter that buildPage() creates.
    connectHandlers();
    SetSizerAndFit(rows);
    // The fitted size becomes the smallest one, so it has to be read after SetSizerAndFit().
    SetMinSize(GetSize());
    setWindowIcon(this);
    refitOnEachShow(*this);
    // Comes last because it fills the list boxes and then sets the state of the page buttons, all
    // of which must exist.
    loadLists(false);
}

// Creates the controls of one page and stores them in the given TPage. The flag selects the
// differences of the tool page: the filter above the available list, horizontal scrolling and the
// separator button. The available list is sorted by wxLB_SORT; the bar list is not, because its
// row order is the order on the bar.
wxPanel* TMenuBarCfgDlg::buildPage(wxWindow* pages, TPage& page, bool toolButtons)
{
    auto* panel = new wxPanel(pages, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* grid = new wxFlexGridSizer(1, 3, 0, 0);
    grid->AddGrowableRow(0);
    const char* listName = toolButtons ? "Buttons" : "Menus";
    const long scroll = toolButtons ? wxLB_HSCROLL : 0;
    page.available = new wxListBox(panel, wxID_ANY, wxDefaultPosition, listSize, 0, nullptr,
                                   wxLB_EXTENDED | wxLB_SORT | scroll, wxDefaultValidator,
                                   std::string("avail") + listName);
    page.available->SetToolTip(wxGetTranslation(toolButtons ? "Available items that can be used as toolbuttons on "
                                                              "the menubar."
                                                            : "Available submenus that can be placed on the menubar."));
    if (toolButtons) {
        auto* left = new wxFlexGridSizer(2, 1, 0, 0);
        auto* filterRow = new wxFlexGridSizer(1, 2, 0, 0);
        filterRow->AddGrowableCol(1);
        filterRow->Add(new wxStaticText(panel, wxID_ANY, wxGetTranslation("Filter")), 1, wxALL | wxALIGN_CENTER,
                       barBorder);
        // Created for the tool page alone, so the filter member is null until that page has been
        // built.
        filter = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER,
                                wxDefaultValidator, "filter");
        filter->SetToolTip(wxGetTranslation("Filter the available items on the given text."));
        filterRow->Add(filter, 1, wxALL | wxEXPAND, barBorder);
        left->Add(filterRow, 1, wxEXPAND, 0);
        left->Add(page.available, 1, wxALL | wxEXPAND, barBorder);
        grid->Add(left, 1, wxALIGN_CENTER, 0);
    } else {
        grid->Add(page.available, 1, wxALL | wxEXPAND, barBorder);
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    const std::string prefix = toolButtons ? "buttons" : "menus";
    for (int kind = 0; kind < pbCount; kind++) {
        // On the menus page the slot for pbSep stays null, so code that handles both pages alike
        // must not use it.
        if (kind == pbSep && !toolButtons) continue;
        const TBarButtonText& text = pageButtonTexts[kind];
        const std::string name = kind == pbSep ? std::string("addSep") : prefix + text.name;
        page.buttons[kind] = makeNamedButton(panel, wxID_ANY, text.caption, name.c_str(), text.tip);
        // The clear button, with "Add sep" on the tool buttons' page, stands
        // apart between two stretches.
        const int firstApart = toolButtons ? pbSep : pbClear;
        // On the tool page the stretches enclose "Add sep" and "Clear"; on the menus page they
        // enclose "Clear" alone.
        if (kind == firstApart) column->AddStretchSpacer();
        column->Add(page.buttons[kind], 1, wxALL | wxALIGN_CENTER, barBorder);
        if (kind == pbClear) column->AddStretchSpacer();
    }
    grid->Add(column, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    page.bar = new wxListBox(panel, wxID_ANY, wxDefaultPosition, listSize, 0, nullptr, wxLB_EXTENDED | scroll,
                             wxDefaultValidator, std::string("bar") + listName);
    page.bar->SetToolTip(wxGetTranslation(toolButtons ? "Toolbuttons displayed on the menubar."
                                                      : "Submenus displayed on the menubar."));
    grid->Add(page.bar, 1, wxALL | wxEXPAND, barBorder);
    panel->SetSizerAndFit(grid);
    return panel;
}

void TMenuBarCfgDlg::connectHandlers()
{
    for (wxListBox* list : {menus.available, menus.bar, tools.available, tools.bar}) {
        list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { updateButtons(); });
    }
    // The handler is captured by value, since the event binding outlives this function and the
    // temporary lambda passed in.
    auto bind = [](wxButton* button, auto handler) {
        button->Bind(wxEVT_BUTTON, [handler](wxCommandEvent&) { handler(); });
    };
    bind(menus.buttons[pbAdd], [this] { moveItems(menus.available, menus.bar, true, false); });
    bind(menus.buttons[pbRemove], [this] { moveItems(menus.bar, menus.available, false, false); });
    bind(menus.buttons[pbClear], [this] { moveItems(menus.bar, menus.available, false, true); });
    bind(menus.buttons[pbUp], [this] { moveSelection(menus.bar, true); });
    bind(menus.buttons[pbDown], [this] { moveSelection(menus.bar, false); });
    bind(tools.buttons[pbAdd], [this] { moveItems(tools.available, tools.bar, true, false); });
    bind(tools.buttons[pbRemove], [this] {
        // The filter goes first, so that the available list is rebuilt before the removed rows are
        // appended to it. The rebuild leaves the bar list and its selection alone, so the rows to
        // remove are still selected afterwards.
        clearFilter();
        moveItems(tools.bar, tools.available, false, false);
    });
    bind(tools.buttons[pbSep], [this] { addSeparator(); });
    // The filter text stays: what comes back is filtered at its next change.
    bind(tools.buttons[pbClear], [this] { moveItems(tools.bar, tools.available, false, true); });
    bind(tools.buttons[pbUp], [this] { moveSelection(tools.bar, true); });
    bind(tools.buttons[pbDown], [this] { moveSelection(tools.bar, false); });
    // Filtering rebuilds the available list and so drops its selection; the buttons are updated
    // afterwards to switch "Add" off again.
    filter->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        applyFilter(filter->GetValue());
        updateButtons();
    });
}

// Fills all four lists from the target, either with the present bar or with the default one. The
// fill methods append, so the lists must be empty on entry: the constructor calls this on new
// lists and loadDefault() clears them first.
void TMenuBarCfgDlg::loadLists(bool defaults)
{
    std::vector<int> candidateMenus;
    std::vector<TAction*> candidateActions;
    target.getCandidates(candidateMenus, candidateActions);
    std::vector<int> barMenus;
    std::vector<TAction*> barButtons;
    target.getBar(barMenus, barButtons, defaults);
    fillMenuLists(candidateMenus, barMenus);
    fillButtonLists(candidateActions, &barButtons);
    updateButtons();
}

// A submenu goes either to the available list or to the bar list. With candidates 1, 2, 3 and a
// bar of 3, 1, the available list gets 2 and the bar list gets 3, 1 in that order.
void TMenuBarCfgDlg::fillMenuLists(const std::vector<int>& candidates, const std::vector<int>& onBar)
{
    menus.available->Freeze();
    for (int id : candidates) {
        if (std::find(onBar.begin(), onBar.end(), id) == onBar.end()) {
            menus.available->Append(str2wx(target.menuLabel(id)), menuData(id));
        }
    }
    menus.available->Thaw();
    menus.bar->Freeze();
    for (int id : onBar) menus.bar->Append(str2wx(target.menuLabel(id)), menuData(id));
    menus.bar->Thaw();
}

// With onBar null, as applyFilter() calls it, only the available list is filled and the bar list
// keeps its rows. Otherwise actions already on the bar are left out of the available list. Actions
// that are not built in go to neither list, and a null entry is skipped among the candidates but
// is a separator on the bar.
void TMenuBarCfgDlg::fillButtonLists(const std::vector<TAction*>& candidates, const std::vector<TAction*>* onBar)
{
    tools.available->Freeze();
    for (TAction* action : candidates) {
        if (!action || !action->isBuiltIn()) continue;
        if (onBar && std::find(onBar->begin(), onBar->end(), action) != onBar->end()) continue;
        appendAction(tools.available, action);
    }
    tools.available->Thaw();
    if (!onBar) return;
    tools.bar->Freeze();
    for (TAction* action : *onBar) {
        if (!action) {
            // The cast selects the overload for untyped data; a bare nullptr would fit the
            // wxClientData pointer as well and be ambiguous.
            tools.bar->Append(wxString::FromUTF8(separatorText), static_cast<void*>(nullptr));
        } else if (action->isBuiltIn()) {
            appendAction(tools.bar, action);
        }
    }
    tools.bar->Thaw();
}

// The row refers to the action without owning it, so clearing or deleting rows leaves the action
// itself alone.
void TMenuBarCfgDlg::appendAction(wxListBox* list, TAction* action)
{
    list->Append(str2wx(labelOf(*action)), static_cast<void*>(action));
}

// Used for the rows and for the filter alike, so a filter text is compared with what the user sees
// in the list.
TWideString TMenuBarCfgDlg::labelOf(const TAction& action) const
{
    TWideString label;
    action.getHintWithHotKey(label, true);
    return label;
}

// Changing a list box from code sends no selection event, so the methods that alter rows or
// selections must call this themselves.
void TMenuBarCfgDlg::updateButtons()
{
    for (TPage* page : {&menus, &tools}) {
        const std::vector<int> barRows = selectedRows(page->bar);
        const int count = int(page->bar->GetCount());
        page->buttons[pbAdd]->Enable(!selectedRows(page->available).empty());
        page->buttons[pbClear]->Enable(count > 0);
        // Up needs the topmost selected row to have one above it, and Down the lowest to have one
        // below. With rows 1 and 3 of four selected, Up is on because 1 > 0 and Down is off
        // because 3 is the last row.
        page->buttons[pbUp]->Enable(!barRows.empty() && barRows.front() > 0);
        page->buttons[pbDown]->Enable(!barRows.empty() && barRows.back() < count - 1);
    }
    // Pressed with nothing selected, the tool page's "<<<" still empties the filter.
    menus.buttons[pbRemove]->Enable(!selectedRows(menus.bar).empty());
}

// Copies the rows with text and client data to the end of the destination, or to their sorted
// place in an available list, and then deletes them from the source. With nothing selected no row
// moves, but the destination still loses its selection.
void TMenuBarCfgDlg::moveItems(wxListBox* source, wxListBox* destination, bool selectMoved, bool allItems)
{
    std::vector<int> rows;
    if (allItems) {
        for (unsigned row = 0; row < source->GetCount(); row++) rows.push_back(int(row));
    } else {
        rows = selectedRows(source);
    }
    // After this the rows just added are the only ones selected on the bar, so Up and Down act on
    // them at once.
    deselectAll(destination);
    for (int row : rows) {
        void* data = source->GetClientData(row);
        // A separator taken off the bar is gone.
        if (destination == tools.available && !data) continue;
        const int at = destination->Append(source->GetString(row), data);
        if (selectMoved) destination->SetSelection(at);
    }
    if (allItems) {
        source->Clear();
    } else {
        // Deleting from the bottom keeps the remaining indices valid: with rows 1 and 3 chosen,
        // deleting 1 first would shift the other to row 2.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) source->Delete(unsigned(*row));
    }
    updateButtons();
}

// Moves each selected row by one place, walking in the direction that meets the leading row first.
// Going up with rows 1 and 2 selected, row 1 changes with 0 and then row 2 with 1, which leaves
// rows 0 and 1 selected in their old order.
void TMenuBarCfgDlg::moveSelection(wxListBox* list, bool up)
{
    const int count = int(list->GetCount());
    if (up) {
        for (int row = 1; row < count; row++) {
            if (list->IsSelected(row)) swapRows(list, row, row - 1);
        }
    } else {
        // Walks from the bottom for the same reason: from the top, a row moved down would be met
        // again at its new place and carried on to the end.
        for (int row = count - 2; row >= 0; row--) {
            if (list->IsSelected(row)) swapRows(list, row, row + 1);
        }
    }
    updateButtons();
}

// Appended at the end as the only selected row, so it can be moved into place with "Move up"
// straight away.
void TMenuBarCfgDlg::addSeparator()
{
    deselectAll(tools.bar);
    const int at = tools.bar->Append(wxString::FromUTF8(separatorText), static_cast<void*>(nullptr));
    tools.bar->SetSelection(at);
    updateButtons();
}

// Splits the available actions anew at every change of the text, starting from the visible and the
// hidden ones together, so that shortening the text brings back what a longer one had hidden. Both
// sides go through the same case conversion before they are compared.
void TMenuBarCfgDlg::applyFilter(const wxString& text)
{
    TWideString wanted = wx2str(text);
    wanted.trim();
    wanted.setCase(-1);
    std::vector<TAction*> working;
    for (void* data : allData(tools.available)) working.push_back(static_cast<TAction*>(data));
    working.insert(working.end(), hiddenActions.begin(), hiddenActions.end());
    hiddenActions.clear();
    std::vector<TAction*> kept;
    // Dereferencing is possible because the list never holds a null: fillButtonLists() skips null
    // candidates and moveItems() drops separators on their way here.
    for (TAction* action : working) {
        TWideString label = labelOf(*action);
        label.setCase(-1);
        (label.find(wanted) >= 0 ? kept : hiddenActions).push_back(action);
    }
    tools.available->Clear();
    fillButtonLists(kept, nullptr);
}

void TMenuBarCfgDlg::clearFilter()
{
    if (filter->GetValue().IsEmpty()) return;
    // Setting the text filters through the text handler.
    filter->SetValue(wxString());
}

// Hands the rows to the target in bar order, separators as null. This is the one place where the
// dialog changes the target.
void TMenuBarCfgDlg::accept()
{
    std::vector<int> barMenus;
    for (void* data : allData(menus.bar)) barMenus.push_back(menuOf(data));
    std::vector<TAction*> barButtons;
    for (void* data : allData(tools.bar)) barButtons.push_back(static_cast<TAction*>(data));
    target.setBar(barMenus, barButtons);
    accepted = true;
    // EndModal() is valid only while the dialog runs modally, so the result is also kept in
    // accepted.
    if (IsModal()) EndModal(wxID_OK);
}

// Resets the working copy alone; the bar changes only if the user then accepts.
void TMenuBarCfgDlg::loadDefault()
{
    for (wxListBox* list : {menus.available, menus.bar, tools.available, tools.bar}) list->Clear();
    hiddenActions.clear();
    // ChangeValue() sends no text event, unlike SetValue(), so the filter handler does not run on
    // the emptied lists before they are reloaded.
    filter->ChangeValue(wxString());
    loadLists(true);
}

// The submenus are given by label, the tool page by its row count with separators included: File
// and Session, two buttons and a separator give "menus=File,Session buttons=3".
TWideString TMenuBarCfgDlg::shownText() const
{
    std::string text = "menus=";
    for (unsigned row = 0; row < menus.bar->GetCount(); row++) {
        if (row > 0) text += ",";
        text += menus.bar->GetString(row).utf8_string();
    }
    text += " buttons=" + std::to_string(tools.bar->GetCount());
    return TWideString(text, true);
}
