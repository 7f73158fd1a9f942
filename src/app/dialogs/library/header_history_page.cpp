/*
 * Edits history entries in a list whose cell texts hold the data until store turns the rows back
 * into entries. load fills the list and makes row 0 current; from then on currentHistoryRow ties
 * the fields to one row. Selecting a row copies it into the fields, and an edit in a field writes
 * the row back and moves it if its date changed. Loading, adding and removing set
 * currentHistoryRow to -2 before they select, because selectHistoryRow returns early for a row
 * that is already current.
 */
#include "app/dialogs/library/header_history_page.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/history_list.h"

namespace {

constexpr int historyBorder = 5;
// The values are the list's column numbers and also index the text array in moveHistoryRow, so
// they must run from 0 without gaps, with hcText last.
enum THistoryColumn : int { hcDate = 0, hcUser = 1, hcText = 2 };
constexpr int dateColumnWidth = 70;
constexpr int userColumnWidth = 120;
// The comment column takes the rest of the list's width.
constexpr int fixedColumnsWidth = 230;
constexpr int minCommentWidth = 100;
const int historyCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;

// The caption goes to column and the field to column + 1, over span columns. The caller must keep
// these cells free, since a wxGridBagSizer does not let items overlap.
wxTextCtrl* addHistoryField(wxWindow* parent, wxGridBagSizer* grid, const char* caption, const char* name,
                            const char* tip, int row, int column, int span)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), wxGBPosition(row, column), wxDefaultSpan,
              historyCellFlags, historyBorder);
    auto* field =
        new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
    field->SetToolTip(wxGetTranslation(tip));
    grid->Add(field, wxGBPosition(row, column + 1), wxGBSpan(1, span), wxALL | wxEXPAND, historyBorder);
    return field;
}

wxButton* addHistoryButton(wxWindow* parent, wxSizer* column, const char* caption, const char* name, const char* tip)
{
    wxButton* button = makeNamedButton(parent, wxID_ANY, caption, name, tip);
    column->Add(button, 0, wxALL | wxEXPAND, historyBorder);
    return button;
}

}  // namespace

// Builds the controls only; the list has no columns or rows before load. The defaults are kept by
// reference, so the caller's object must outlive the page.
THeaderHistoryPage::THeaderHistoryPage(wxWindow* parent, const THeaderDlgDefaults& defaults)
    : wxPanel(parent, wxID_ANY), defaults(defaults)
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(0, 0);
    dateCtrl = addHistoryField(this, grid, "Date", "historyDate", "Mutation date (YYYY-MM)", 0, 0, 1);
    userCtrl = addHistoryField(this, grid, "User", "historyUser", "Name of person who made the changes", 0, 2, 2);
    isLDrawCtrl = new wxCheckBox(this, wxID_ANY, wxGetTranslation("Is LDraw username"), wxDefaultPosition,
                                 wxDefaultSize, 0, wxDefaultValidator, "historyIsLDraw");
    isLDrawCtrl->SetToolTip(wxGetTranslation("The given name is a LDraw username."));
    grid->Add(isLDrawCtrl, wxGBPosition(0, 5), wxDefaultSpan, historyCellFlags, historyBorder);
    textCtrl = addHistoryField(this, grid, "Text", "historyText", "Short description of the changes made", 1, 0, 5);
    // Column 4 lies in the spans of both the user field (3 to 4) and the text field (1 to 5), so
    // both grow with the page.
    grid->AddGrowableCol(4);
    root->Add(grid, 0, wxEXPAND);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxALWAYS_SHOW_SB, wxDefaultValidator, "historyList");
    lower->Add(list, 1, wxALL | wxEXPAND, historyBorder);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    addButton = addHistoryButton(this, buttons, "Add", "historyAdd", "Add as a new history line.");
    removeButton = addHistoryButton(this, buttons, "Remove", "historyRemove", "Remove the current line.");
    upButton = addHistoryButton(this, buttons, "Move up", "historyUp", "Move the current line up if possible.");
    downButton = addHistoryButton(this, buttons, "Move down", "historyDown", "Move the current line down if possible.");
    lower->Add(buttons, 0, wxEXPAND);
    root->Add(lower, 1, wxEXPAND);
    SetSizer(root);

    list->Bind(wxEVT_LIST_ITEM_SELECTED, &THeaderHistoryPage::onHistoryRowSelected, this);
    // The list gets its size only once the dialog is laid out.
    list->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // A size event can come before load has inserted the columns, when there is no comment
        // column to resize.
        if (list->GetColumnCount() > hcText) list->SetColumnWidth(hcText, commentColumnWidth());
        event.Skip();
    });
    addButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAddHistory(); });
    removeButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onRemoveHistory(); });
    upButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // At either end of the list the target falls outside it, and moveHistoryRow then does
        // nothing.
        moveHistoryRow(currentHistoryRow, currentHistoryRow - 1);
        updateHistoryButtons();
    });
    downButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        moveHistoryRow(currentHistoryRow, currentHistoryRow + 1);
        updateHistoryButtons();
    });
    for (wxTextCtrl* field : {dateCtrl, userCtrl, textCtrl}) {
        field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { onHistoryFieldEdited(); });
    }
    isLDrawCtrl->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { onHistoryFieldEdited(); });
}

void THeaderHistoryPage::load(const THistoryList& history)
{
    // ClearAll drops the columns along with the rows, so each load inserts them again.
    list->ClearAll();
    list->InsertColumn(hcDate, wxGetTranslation("Date"), wxLIST_FORMAT_LEFT, dateColumnWidth);
    list->InsertColumn(hcUser, wxGetTranslation("User"), wxLIST_FORMAT_LEFT, userColumnWidth);
    list->InsertColumn(hcText, wxGetTranslation("Comment"), wxLIST_FORMAT_LEFT, commentColumnWidth());
    // Unsorted, so the entries keep their own order even where their dates are out of sequence.
    for (int i = 0; i < history.count(); i++) insertHistoryRow(history[i], false);
    currentHistoryRow = -2;
    selectHistoryRow(0);
}

// Does not clear the history first; what it already holds is up to the caller.
void THeaderHistoryPage::store(THistoryList& history) const
{
    for (int row = 0; row < list->GetItemCount(); row++) {
        auto entry = std::make_unique<THistoryEntry>();
        historyRowIO(row, *entry, true);
        history.add(std::move(entry));
    }
}

int THeaderHistoryPage::commentColumnWidth() const
{
    // A client width of 500 leaves 270 for the comments; 300 would leave 70, so the minimum of 100
    // applies.
    const int width = list->GetClientSize().x - fixedColumnsWidth;
    return width > minCommentWidth ? width : minCommentWidth;
}

wxString THeaderHistoryPage::rowDate(int row) const { return list->GetItemText(row, hcDate); }

// The user cell holds the text made by formatUser, which carries the name and its kind together;
// reading hands that text to setUser. Rows outside the list are accepted so that callers can pass
// -1 for "no row".
void THeaderHistoryPage::historyRowIO(int row, THistoryEntry& entry, bool store) const
{
    if (row < 0 || row >= list->GetItemCount()) {
        if (store) entry.clear();
        return;
    }
    if (store) {
        entry.setDate(wx2str(list->GetItemText(row, hcDate)));
        entry.setUser(wx2str(list->GetItemText(row, hcUser)));
        entry.setText(wx2str(list->GetItemText(row, hcText)));
        return;
    }
    TWideString user;
    entry.formatUser(user);
    list->SetItem(row, hcDate, str2wx(entry.date));
    list->SetItem(row, hcUser, str2wx(user));
    list->SetItem(row, hcText, str2wx(entry.text));
}

void THeaderHistoryPage::historyFieldsIO(THistoryEntry& entry, bool store)
{
    historyLive = false;
    if (store) {
        entry.date = wx2str(dateCtrl->GetValue());
        entry.userName = wx2str(userCtrl->GetValue());
        entry.text = wx2str(textCtrl->GetValue());
        entry.userIsLDraw = isLDrawCtrl->GetValue();
    } else {
        // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so filling the fields does not count
        // as an edit.
        dateCtrl->ChangeValue(str2wx(entry.date));
        userCtrl->ChangeValue(str2wx(entry.userName));
        textCtrl->ChangeValue(str2wx(entry.text));
        isLDrawCtrl->SetValue(entry.userIsLDraw);
    }
    historyLive = true;
}

// Scans from the bottom for the first row that is not later. With the dates 2008-01, 2010-05,
// 2012-03 and row 0 skipped, 2011-01 stops at row 1; as the skipped row lies above it, the answer
// is 1, which is between the other two once row 0 is taken out.
int THeaderHistoryPage::findHistoryInsertPos(const wxString& date, int skippedRow) const
{
    for (int row = list->GetItemCount() - 1; row >= 0; row--) {
        if (row == skippedRow) continue;
        if (rowDate(row).compare(date) > 0) continue;
        // Counted in the list without the skipped row.
        return skippedRow >= 0 && skippedRow < row ? row : row + 1;
    }
    return 0;
}

int THeaderHistoryPage::insertHistoryRow(const THistoryEntry& entry, bool sorted)
{
    const int row = sorted ? findHistoryInsertPos(str2wx(entry.date), -1) : list->GetItemCount();
    list->InsertItem(row, wxString());
    // historyRowIO takes a non-const entry because it can also read into it, hence the copy.
    THistoryEntry shown(entry.date, entry.userName, entry.text, entry.userIsLDraw);
    historyRowIO(row, shown, false);
    return row;
}

// Loads the fields before the index is clamped, so a row outside the list empties them. On an
// empty list, row 0 reads as an empty entry and the current row ends as -1, which disables the
// fields.
void THeaderHistoryPage::selectHistoryRow(int row)
{
    if (row == currentHistoryRow) return;
    currentHistoryRow = row;
    THistoryEntry entry;
    historyRowIO(row, entry, true);
    historyFieldsIO(entry, false);
    const int last = list->GetItemCount() - 1;
    if (currentHistoryRow > last) currentHistoryRow = last;
    if (currentHistoryRow < -1) currentHistoryRow = -1;
    if (currentHistoryRow >= 0) {
        // The selection event this raises comes back with the row that is already current and ends
        // at the first check.
        list->SetItemState(currentHistoryRow, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    updateHistoryButtons();
}

// The target is counted in the list without the moved row, as findHistoryInsertPos answers it,
// because the row is deleted before it is inserted again.
void THeaderHistoryPage::moveHistoryRow(int from, int to)
{
    const int count = list->GetItemCount();
    if (from == to || from < 0 || from >= count || to < 0 || to >= count) return;
    wxString texts[3];
    for (int column = hcDate; column <= hcText; column++) texts[column] = list->GetItemText(from, column);
    list->DeleteItem(from);
    list->InsertItem(to, wxString());
    for (int column = hcDate; column <= hcText; column++) list->SetItem(to, column, texts[column]);
    if (from != currentHistoryRow) return;
    // Set before the row is selected, so that the selection event finds it current and does not
    // reload the fields while the user is typing in them.
    currentHistoryRow = to;
    list->SetItemState(to, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

// Moving is allowed only past a neighbour with the same date text, which keeps the buttons from
// breaking the date order. It depends on the current row and its neighbours, so it has to run
// after each change of either.
void THeaderHistoryPage::updateHistoryButtons()
{
    const bool current = currentHistoryRow >= 0;
    for (wxWindow* field : {static_cast<wxWindow*>(dateCtrl), static_cast<wxWindow*>(userCtrl),
                            static_cast<wxWindow*>(isLDrawCtrl), static_cast<wxWindow*>(textCtrl)}) {
        field->Enable(current);
    }
    removeButton->Enable(current);
    const int last = list->GetItemCount() - 1;
    const wxString date = current ? rowDate(currentHistoryRow) : wxString();
    upButton->Enable(current && currentHistoryRow > 0 && rowDate(currentHistoryRow - 1) == date);
    downButton->Enable(current && currentHistoryRow < last && rowDate(currentHistoryRow + 1) == date);
}

void THeaderHistoryPage::onHistoryRowSelected(wxListEvent& event) { selectHistoryRow(int(event.GetIndex())); }

void THeaderHistoryPage::onAddHistory()
{
    THistoryEntry entry;
    entry.initNew();
    // The dialog's own defaults: "Use as def" may have changed them just now.
    const bool ownUser = !defaults.user.isEmpty();
    // Without a default user the author's real name stands in, and that is never marked as an
    // LDraw name, whatever the flag says.
    entry.userName = ownUser ? defaults.user : defaults.author;
    entry.userIsLDraw = ownUser && defaults.userIsLDraw;
    const int row = insertHistoryRow(entry, true);
    // The new row may take the current row's index: its fields load anyway.
    currentHistoryRow = -2;
    selectHistoryRow(row);
}

void THeaderHistoryPage::onRemoveHistory()
{
    if (currentHistoryRow < 0) return;
    const int removed = currentHistoryRow;
    list->DeleteItem(removed);
    const int last = list->GetItemCount() - 1;
    currentHistoryRow = -2;
    // The row that moved up into the gap becomes current, or the new last row if the last was
    // removed. Removing the only row selects -1, which empties the fields.
    selectHistoryRow(removed > last ? last : removed);
}

// Runs on each change of a field, so a half-typed date already re-sorts the row.
void THeaderHistoryPage::onHistoryFieldEdited()
{
    if (!historyLive) return;
    THistoryEntry entry;
    historyFieldsIO(entry, true);
    // Has to be compared before the row is written, since writing puts the new date into the cell.
    const bool dateChanged = currentHistoryRow >= 0 && dateCtrl->GetValue() != rowDate(currentHistoryRow);
    historyRowIO(currentHistoryRow, entry, false);
    if (dateChanged) moveHistoryRow(currentHistoryRow, findHistoryInsertPos(dateCtrl->GetValue(), currentHistoryRow));
    updateHistoryButtons();
}
