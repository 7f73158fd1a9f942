#pragma once
// THeaderHistoryPage: the "History" page of the header dialog: one list row
// per !HISTORY entry (date, user in square brackets for an LDraw user or in
// curly braces otherwise, text), fields that edit the current row, and "Add",
// "Remove", "Move up", "Move down". New and re-dated rows go to their date's
// place (after every row of the same or an earlier date, dates compared as
// texts); rows of one date change places by hand. Nothing reaches the
// document before the dialog reads the rows back on "Accept".
#include <wx/panel.h>

class THistoryEntry;
class THistoryList;
class wxButton;
class wxCheckBox;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;
struct THeaderDlgDefaults;

class THeaderHistoryPage : public wxPanel {
public:
    // defaults (not owned) give the user of new entries.
    THeaderHistoryPage(wxWindow* parent, const THeaderDlgDefaults& defaults);

    // Sets the columns up, appends one row per entry in order and makes
    // row 0 current.
    void load(const THistoryList& history);
    // Appends every row, in row order, as an entry.
    void store(THistoryList& history) const;

    // Inserts a row for the entry, at its date's place when sorted, else at
    // the end; answers the row.
    int insertHistoryRow(const THistoryEntry& entry, bool sorted);
    void selectHistoryRow(int row);
    // Reads the row into the entry (store) or writes the entry into it; a row
    // outside the list reads as an empty entry and takes no writing.
    void historyRowIO(int row, THistoryEntry& entry, bool store) const;
    // The place of a date: right after the last row whose date is not later,
    // counted without the skipped row (-1: none); 0 when every row is later.
    int findHistoryInsertPos(const wxString& date, int skippedRow) const;
    void moveHistoryRow(int from, int to);
    int currentRow() const { return currentHistoryRow; }

private:
    // The four fields and the entry; historyLive is off while they are filled.
    void historyFieldsIO(THistoryEntry& entry, bool store);
    void updateHistoryButtons();
    wxString rowDate(int row) const;
    // The list's width less the date and user columns.
    int commentColumnWidth() const;
    void onHistoryRowSelected(wxListEvent& event);
    void onAddHistory();
    void onRemoveHistory();
    void onHistoryFieldEdited();

    const THeaderDlgDefaults& defaults;
    wxTextCtrl* dateCtrl = nullptr;
    wxTextCtrl* userCtrl = nullptr;
    wxCheckBox* isLDrawCtrl = nullptr;
    wxTextCtrl* textCtrl = nullptr;
    wxListCtrl* list = nullptr;
    wxButton* addButton = nullptr;
    wxButton* removeButton = nullptr;
    wxButton* upButton = nullptr;
    wxButton* downButton = nullptr;
    // The row the fields show; -1 none; -2 before a selection that must
    // reload the fields.
    int currentHistoryRow = -2;
    bool historyLive = true;
};
