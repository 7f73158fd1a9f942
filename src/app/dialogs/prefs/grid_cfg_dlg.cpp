/*
 * Edits the movement and rotation stepping presets as rows of two grids, with one set of functions
 * serving both panes through a list index. Loading copies the presets into the cells; typing,
 * moving and deleting then change only the grids, until a store writes every row back. "Default"
 * instead resets the list in the presets and reloads that grid from them. Each pane keeps its own
 * current row, separate from the grid's cell cursor, and the move and delete buttons act on that
 * row and are enabled by it. An open cell editor is closed before rows are rearranged or stored,
 * so that its text is not lost.
 */
#include "app/dialogs/prefs/grid_cfg_dlg.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/prefs/options_dlg_run.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int gridBorder = 5;
constexpr int closeGap = 2;    // below "Move up" and "New"
constexpr int groupGap = 20;   // below "Move down" and "Delete"
constexpr int gridHeight = 175;
constexpr int moveGridWidth = 650;
constexpr int colLabelHeight = 16;
constexpr int rowLabelWidth = 24;
constexpr int rowHeight = 20;
// The movement grid's caption column takes the grid's width less the column
// label height and what the seven number columns and the row labels need.
constexpr int moveNumbersWidth = 378;
constexpr int moveNumberColumn = 50;
constexpr int minCaptionColumn = 50;
constexpr int rotateColumnWidths[rotateSteppingCells] = {150, 75, 50};

// These captions also serve, through columnKey, as the column names of scripted answers, so
// rewording one changes the scripted name too.
const char* const moveColumns[moveSteppingCells] = {"Caption", "X step", "Y step", "Z step",
                                                    "X freq",  "Y freq", "Z freq", "Slide"};
const char* const rotateColumns[rotateSteppingCells] = {"Caption", "Step", "Freq"};

struct TPaneText {
    const char* name;   // of the grid, and the start of its buttons' names
    const char* box;
    const char* gridTip;
    const char* newTip;
    const char* defaultTip;
    const char* const* columns;
    int columnCount;
};

// Indexed by the list number, so the movement entry must stay at splMove and the rotation entry at
// splRotate. The first text is both the grid's name and the pane's name in scripted answers.
const TPaneText paneTexts[splCount] = {
    {"move", "Move stepping", "Move stepping lines", "Add move stepping", "Restore default movement grid.",
     moveColumns, moveSteppingCells},
    {"rotate", "Rotation stepping", "Rotation stepping lines", "Add rotation stepping",
     "Restore default rotation grid.", rotateColumns, rotateSteppingCells},
};

struct TButtonText {
    const char* caption;
    const char* tip;     // null: the pane's own
    const char* name;    // after the pane's name
    int gapBelow;
};

const char* const noTip = nullptr;

// Indexed by the button kind, so the order must follow the gb constants. A pane's name and the
// third text join to the button's full name, such as "moveUp" or "rotateDelete", by which scripted
// answers press it.
const TButtonText buttonTexts[] = {
    {"Move up", "Move current line up", "Up", closeGap},
    {"Move down", "Move current line down", "Down", groupGap},
    {"New", noTip, "New", closeGap},
    {"Delete", "Delete the selection", "Delete", groupGap},
    {"Default", noTip, "Default", 0},
};

const char* const emptyGridMessage = "Both rotation and movement must have at least one step.";

// The column's name in scripted answers: its caption in lower case, blanks
// left out.
std::string columnKey(const char* caption)
{
    // "Y freq" becomes "yfreq". The cast to unsigned char is needed because tolower is undefined
    // for negative values other than EOF.
    std::string key;
    for (const char* c = caption; *c; c++) {
        if (*c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return key;
}

// The value in a cell being edited belongs to the grid before anything reads
// or rearranges its rows.
void commitEdit(wxGrid* grid)
{
    if (grid->IsCellEditControlEnabled()) grid->DisableCellEditControl();
}

wxString rowLabel(int row) { return wxString::Format("%d", row + 1); }

// A positive row number from the text; 0 when it is none.
int rowNumber(const std::string& text)
{
    // Anything but digits counts as no number, so "-1" and "2x" both give 0. Callers subtract 1 to
    // get a grid row, which turns 0 into -1 and fails their range check.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(text.c_str());
}

}  // namespace

bool TGridCfgDlg::execute(wxWindow* parent, TSteppingPresets& presets)
{
    // The presets go in twice: as the record to edit, and as the constructor's argument, so that
    // the dialog has its pointer from the start.
    return runOptionsDlg<TGridCfgDlg>(parent, presets, &presets);
}

TGridCfgDlg::TGridCfgDlg(wxWindow* parent, TSteppingPresets* presets)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "gridStepping"),
      presets(presets)
{
    // The two panes and the button row.
    auto* rows = new wxFlexGridSizer(splCount + 1, 1, 0, 0);
    rows->AddGrowableCol(0);
    // Building the panes creates the grids and buttons, so it has to come before the loop below
    // that binds their events.
    for (int list = 0; list < splCount; list++) rows->Add(buildPane(list), 1, wxALL | wxEXPAND, gridBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* accept = new wxButton(this, wxID_ANY, wxGetTranslation("Accept"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "accept");
    accept->SetToolTip(wxGetTranslation("Apply changes and close"));
    accept->SetDefault();
    buttons->Add(accept, 0, wxALL, gridBorder);
    auto* discard = new wxButton(this, wxID_CANCEL, wxGetTranslation("Discard"), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "discard");
    discard->SetToolTip(wxGetTranslation("Close without saving changes"));
    buttons->Add(discard, 0, wxALL, gridBorder);
    rows->Add(buttons, 1, 0, gridBorder);

    for (int list = 0; list < splCount; list++) {
        TPane& pane = panes[list];
        for (int kind = 0; kind < gbCount; kind++) {
            // The list and the kind are captured by value, as the loop variables are gone by the
            // time a button is pressed.
            pane.buttons[kind]->Bind(wxEVT_BUTTON, [this, list, kind](wxCommandEvent&) { onButton(list, kind); });
        }
        pane.grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this, list](wxGridEvent& event) { onCellLeftClick(list, event); });
        pane.grid->Bind(wxEVT_GRID_SELECT_CELL, [this, list](wxGridEvent& event) { onSelectCell(list, event); });
    }
    accept->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAccept(); });
    refitOnEachShow(*this);

    SetSizerAndFit(rows);
    setWindowIcon(this);
    SetMinSize(GetSize());
    // The grids have no rows yet, so this disables moving and deleting in both panes until a row
    // becomes current.
    updateButtons();
    SetFocus();
}

wxSizer* TGridCfgDlg::buildPane(int list)
{
    const TPaneText& texts = paneTexts[list];
    TPane& pane = panes[list];
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation(texts.box));
    // The movement grid has a fixed width, from which loadGrids works out its caption column; the
    // rotation grid stretches over the width left in its box.
    const wxSize size(list == splMove ? moveGridWidth : wxDefaultCoord, gridHeight);
    pane.grid = new wxGrid(box->GetStaticBox(), wxID_ANY, wxDefaultPosition, size, wxSUNKEN_BORDER | wxVSCROLL,
                           texts.name);
    pane.grid->SetToolTip(wxGetTranslation(texts.gridTip));
    setUpGrid(list);
    box->Add(pane.grid, list == splMove ? 0 : 1, wxALL | wxEXPAND, gridBorder);

    auto* column = new wxBoxSizer(wxVERTICAL);
    for (int kind = 0; kind < gbCount; kind++) {
        const TButtonText& text = buttonTexts[kind];
        auto* button = new wxButton(box->GetStaticBox(), wxID_ANY, wxGetTranslation(text.caption), wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, std::string(texts.name) + text.name);
        // Only "New" and "Default" have no tip of their own, so a null tip that is not for "New"
        // must be for "Default".
        const char* tip = text.tip ? text.tip : kind == gbNew ? texts.newTip : texts.defaultTip;
        button->SetToolTip(wxGetTranslation(tip));
        if (kind == gbDefault) {
            column->Add(button, 1, wxALIGN_CENTER, 0);
        } else {
            column->Add(button, 0, wxBOTTOM | wxEXPAND, text.gapBelow);
        }
        pane.buttons[kind] = button;
    }
    box->Add(column, 0, wxALL, gridBorder);
    return box;
}

void TGridCfgDlg::setUpGrid(int list)
{
    const TPaneText& texts = paneTexts[list];
    wxGrid* grid = panes[list].grid;
    // CreateGrid has to come before the settings below, which need the grid's table. It starts
    // with no rows; appendRow adds them one at a time.
    grid->CreateGrid(0, texts.columnCount, wxGrid::wxGridSelectRows);
    grid->EnableEditing(true);
    grid->EnableGridLines(true);
    grid->EnableDragGridSize(false);
    grid->SetColLabelSize(colLabelHeight);
    grid->SetRowLabelSize(rowLabelWidth);
    grid->SetDefaultRowSize(rowHeight, true);
    grid->SetDefaultCellFont(grid->GetFont());
    grid->SetDefaultCellTextColour(grid->GetForegroundColour());
    for (int c = 0; c < texts.columnCount; c++) grid->SetColLabelValue(c, wxGetTranslation(texts.columns[c]));
}

// The pointer is moved to the record passed in, so a later "Default" resets the same record that
// was last loaded or stored.
void TGridCfgDlg::controlsIO(TSteppingPresets& record, bool store)
{
    presets = &record;
    if (store) {
        storeGrids();
    } else {
        loadGrids(true, true);
    }
}

// Refills only the lists asked for, so restoring one pane's defaults keeps unsaved edits in the
// other. The current row number survives a reload while the new list is long enough to have it.
void TGridCfgDlg::loadGrids(bool move, bool rotate)
{
    const bool wanted[splCount] = {move, rotate};
    for (int list = 0; list < splCount; list++) {
        if (!wanted[list]) continue;
        TPane& pane = panes[list];
        wxGrid* grid = pane.grid;
        // The editor must be closed before its row is deleted.
        commitEdit(grid);
        grid->Freeze();
        if (grid->GetNumberRows() > 0) grid->DeleteRows(0, grid->GetNumberRows());
        if (list == splMove) {
            // The caption column takes what the numbers leave. With a client width of 630 it gets
            // 630 - 16 - 378 = 236; from 444 downwards it stays at the minimum of 50.
            const int rest = grid->GetClientSize().x - colLabelHeight - moveNumbersWidth;
            grid->SetColSize(0, std::max(minCaptionColumn, rest));
            for (int c = 1; c < moveSteppingCells; c++) grid->SetColSize(c, moveNumberColumn);
        } else {
            for (int c = 0; c < rotateSteppingCells; c++) grid->SetColSize(c, rotateColumnWidths[c]);
        }
        const int count = presets->presetCount(list);
        for (int i = 0; i < count; i++) {
            const int row = appendRow(list, false);
            const TSteppingCells cells = presets->presetCells(list, i);
            // A preset with fewer cells than the grid has columns leaves the rest blank, and
            // surplus cells are dropped.
            for (int c = 0; c < static_cast<int>(cells.size()) && c < grid->GetNumberCols(); c++) {
                grid->SetCellValue(row, c, str2wx(cells[c]));
            }
        }
        grid->Thaw();
        // Deleting the old rows also removed the selection, so a current row that still exists is
        // selected again. With 3 presets, a current row of 2 is kept and 3 becomes -1, meaning
        // none.
        if (pane.currentRow >= count) {
            pane.currentRow = -1;
        } else if (pane.currentRow >= 0) {
            grid->SelectRow(pane.currentRow);
        }
    }
    updateButtons();
}

// Adds a blank row at the end and returns its index, which equals the row count before the call.
// Loading passes false so that filling the grid does not select each row in turn.
int TGridCfgDlg::appendRow(int list, bool select)
{
    wxGrid* grid = panes[list].grid;
    const int row = grid->GetNumberRows();
    grid->AppendRows(1);
    grid->SetRowLabelValue(row, rowLabel(row));
    // The grid takes over the new editor and releases it, so nothing here deletes it.
    if (list == splMove) grid->SetCellEditor(row, 0, new wxGridCellTextEditor);
    if (select) grid->SelectRow(row);
    return row;
}

// SelectRow replaces the earlier selection, so the highlighted row and the current row agree. The
// buttons are refreshed last because they depend on the new row.
void TGridCfgDlg::makeCurrent(int list, int row)
{
    panes[list].currentRow = row;
    panes[list].grid->SelectRow(row);
    updateButtons();
}

void TGridCfgDlg::deleteRow(int list)
{
    TPane& pane = panes[list];
    if (pane.currentRow < 0) return;
    commitEdit(pane.grid);
    const int row = pane.currentRow;
    // Cleared before the row goes, so that a cell selection event raised during the deletion finds
    // no current row to select again.
    pane.currentRow = -1;
    pane.grid->DeleteRows(row);
    pane.grid->ClearSelection();
    // The rows below have moved up by one and need new numbers: after deleting index 1 of 4 rows,
    // indexes 1 and 2 are labelled 2 and 3. No row is current afterwards, so another delete needs
    // a new choice.
    for (int r = row; r < pane.grid->GetNumberRows(); r++) relabel(list, r);
    updateButtons();
}

// Swaps the texts of the current row and its neighbour, by being -1 for up and 1 for down. The
// current row then follows the moved text, so repeated presses carry the same line onwards.
void TGridCfgDlg::moveRow(int list, int by)
{
    TPane& pane = panes[list];
    wxGrid* grid = pane.grid;
    const int other = pane.currentRow + by;
    // The current row needs its own test: with none (-1) and a move down, the neighbour would be
    // row 0, which passes the range check.
    if (pane.currentRow < 0 || other < 0 || other >= grid->GetNumberRows()) return;
    commitEdit(grid);
    for (int c = 0; c < grid->GetNumberCols(); c++) {
        const wxString text = grid->GetCellValue(pane.currentRow, c);
        grid->SetCellValue(pane.currentRow, c, grid->GetCellValue(other, c));
        grid->SetCellValue(other, c, text);
    }
    relabel(list, pane.currentRow);
    relabel(list, other);
    makeCurrent(list, other);
}

void TGridCfgDlg::restoreDefaults(int list)
{
    presets->loadDefaults(list);
    loadGrids(list == splMove, list == splRotate);
}

void TGridCfgDlg::relabel(int list, int row) { panes[list].grid->SetRowLabelValue(row, rowLabel(row)); }

// With 3 rows, row 0 allows only down and delete, row 2 only up and delete, and no current row
// allows none of them. "New" and "Default" are not touched here and stay enabled.
void TGridCfgDlg::updateButtons()
{
    for (TPane& pane : panes) {
        const int row = pane.currentRow;
        const int count = pane.grid->GetNumberRows();
        pane.buttons[gbUp]->Enable(row > 0);
        pane.buttons[gbDown]->Enable(row >= 0 && row < count - 1);
        pane.buttons[gbDelete]->Enable(row >= 0);
    }
}

void TGridCfgDlg::storeGrids()
{
    for (int list = 0; list < splCount; list++) {
        wxGrid* grid = panes[list].grid;
        commitEdit(grid);
        // Every grid row is handed over with all its columns, blank cells as empty texts, and the
        // rows replace the list in the order shown.
        std::vector<TSteppingCells> rows(grid->GetNumberRows());
        for (int r = 0; r < grid->GetNumberRows(); r++) {
            for (int c = 0; c < grid->GetNumberCols(); c++) rows[r].push_back(wx2str(grid->GetCellValue(r, c)));
        }
        presets->setPresets(list, rows);
    }
}

void TGridCfgDlg::onButton(int list, int kind)
{
    switch (kind) {
    case gbUp: moveRow(list, -1); break;
    case gbDown: moveRow(list, 1); break;
    // appendRow runs first and its result becomes the current row, so the new line can be moved or
    // deleted straight away.
    case gbNew: makeCurrent(list, appendRow(list, true)); break;
    case gbDelete: deleteRow(list); break;
    case gbDefault: restoreDefaults(list); break;
    default: break;
    }
}

void TGridCfgDlg::onCellLeftClick(int list, wxGridEvent& event)
{
    if (event.GetRow() >= 0) makeCurrent(list, event.GetRow());
    // Skip passes the click on to the grid, which still needs it to place its cell cursor.
    event.Skip();
}

void TGridCfgDlg::onSelectCell(int list, wxGridEvent& event)
{
    // The cell cursor moves; the current row stays what was clicked.
    TPane& pane = panes[list];
    // Moving the cursor, for example with the keyboard, would otherwise leave the highlight on a
    // row other than the one the buttons act on. The range check covers a current row beyond the
    // rows now in the grid.
    if (pane.currentRow >= 0 && pane.currentRow < pane.grid->GetNumberRows()) pane.grid->SelectRow(pane.currentRow);
    updateButtons();
    event.Skip();
}

// Returns true when the dialog has to stay open, which is when either grid is empty. Without
// envMan the refusal still holds, only without the message.
bool TGridCfgDlg::acceptRefused()
{
    for (TPane& pane : panes) commitEdit(pane.grid);
    if (panes[splMove].grid->GetNumberRows() > 0 && panes[splRotate].grid->GetNumberRows() > 0) return false;
    if (envMan) envMan->runMessage(TWideString(emptyGridMessage));
    return true;
}

void TGridCfgDlg::onAccept()
{
    if (!acceptRefused()) EndModal(wxID_OK);
}

void TGridCfgDlg::applyScripted(const std::string& value)
{
    applyScriptedWords(value, title(), [this](const std::string& word) { return applyScriptedWord(word); });
}

// Takes a button name to press, "move.2" to make a row current, or "move.2.xstep=5" to fill a
// cell. False means that the word named nothing usable or a disabled button.
bool TGridCfgDlg::applyScriptedWord(const std::string& word)
{
    for (TPane& pane : panes) {
        for (wxButton* button : pane.buttons) {
            if (button->GetName() != word) continue;
            // A user cannot press a disabled button either.
            if (!button->IsEnabled()) return false;
            // A made-up button event goes through the same handler as a mouse press, so scripted
            // and manual presses have the same effect.
            wxCommandEvent press(wxEVT_BUTTON, button->GetId());
            press.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(press);
            return true;
        }
    }
    // "<list>.<row>" or "<list>.<row>.<column>=<text>".
    const size_t equals = word.find('=');
    std::vector<std::string> parts;
    // Only the part before the equals sign is split at dots, so a value may contain them:
    // "move.2.xstep=0.5" gives three parts and the text "0.5". Without an equals sign the whole
    // word is split.
    std::istringstream target(word.substr(0, equals));
    for (std::string part; std::getline(target, part, '.');) parts.push_back(part);
    const bool typing = equals != std::string::npos;
    if (parts.size() != (typing ? 3u : 2u)) return false;
    for (int list = 0; list < splCount; list++) {
        const TPaneText& texts = paneTexts[list];
        if (parts[0] != texts.name) continue;
        wxGrid* grid = panes[list].grid;
        const int row = rowNumber(parts[1]) - 1;
        if (row < 0 || row >= grid->GetNumberRows()) return false;
        if (!typing) {
            makeCurrent(list, row);
            return true;
        }
        for (int c = 0; c < texts.columnCount; c++) {
            if (columnKey(texts.columns[c]) != parts[2]) continue;
            // Filling a cell does not make its row current; a button word that should act on this
            // row needs a "<list>.<row>" word first.
            grid->SetCellValue(row, c, wxString::FromUTF8(word.substr(equals + 1)));
            return true;
        }
    }
    return false;
}

// Lists each pane's name and then its rows, such as "rotate 1=Fine,15,1", with the cells joined by
// commas. Text still in an open cell editor is not included, as nothing is committed here.
TWideString TGridCfgDlg::shownText() const
{
    std::string shown;
    for (int list = 0; list < splCount; list++) {
        wxGrid* grid = panes[list].grid;
        if (!shown.empty()) shown += " ";
        shown += paneTexts[list].name;
        for (int r = 0; r < grid->GetNumberRows(); r++) {
            shown += " " + std::to_string(r + 1) + "=";
            for (int c = 0; c < grid->GetNumberCols(); c++) {
                if (c > 0) shown += ",";
                shown += grid->GetCellValue(r, c).utf8_string();
            }
        }
    }
    return TWideString(shown, true);
}
