#pragma once
// TGridCfgDlg: the modal "Grid stepping" dialog: the movement and the
// rotation stepping presets, each list in a grid of its own with buttons to
// reorder, add, delete and restore the defaults. The rows go back into the
// presets on "Accept", which refuses while either grid has no row.
#include <wx/dialog.h>

#include <array>
#include <string>

#include "app/shell/stepping_presets.h"
#include "base/wide_string.h"

class wxButton;
class wxGrid;
class wxGridEvent;
class wxSizer;

class TGridCfgDlg : public wxDialog {
public:
    // True, with the presets rewritten from the grids, when closed with
    // "Accept". A "Default" button resets its list of the presets at once,
    // whatever the end; the caller keeps the presets only on true.
    static bool execute(wxWindow* parent, TSteppingPresets& presets);
    static const char* title() { return "Grid stepping"; }

    TGridCfgDlg(wxWindow* parent, TSteppingPresets* presets);
    // Both grids from the presets (store false), or the presets from them.
    void controlsIO(TSteppingPresets& presets, bool store);
    // A scripted answer works the dialog as the user does, word by word:
    // "<list>.<row>" clicks a row (rows counted from 1 as labelled),
    // "<list>.<row>.<column>=<text>" types into a cell, and a button's name
    // ("moveNew", "rotateDefault", ...) presses it; <list> is "move" or
    // "rotate", the columns are named as in the column captions, lower
    // case without blanks ("caption", "xstep", "zfreq", "step", ...).
    void applyScripted(const std::string& value);
    // Shows why when either grid has no row; the dialog then stays open.
    bool acceptRefused();
    // Every row of both grids, "move 1=Fine,1,1,1,5,5,5,1 ... rotate 1=...".
    TWideString shownText() const;

private:
    enum TButtonKind : int { gbUp, gbDown, gbNew, gbDelete, gbDefault, gbCount };
    struct TPane {
        wxGrid* grid = nullptr;
        std::array<wxButton*, gbCount> buttons{};
        int currentRow = -1;   // -1: none
    };

    wxSizer* buildPane(int list);
    void setUpGrid(int list);
    void loadGrids(bool move, bool rotate);
    int appendRow(int list, bool select);
    void makeCurrent(int list, int row);
    void deleteRow(int list);
    void moveRow(int list, int by);
    void restoreDefaults(int list);
    void relabel(int list, int row);
    void updateButtons();
    void storeGrids();
    void onButton(int list, int kind);
    void onCellLeftClick(int list, wxGridEvent& event);
    void onSelectCell(int list, wxGridEvent& event);
    void onAccept();
    bool applyScriptedWord(const std::string& word);

    TSteppingPresets* presets = nullptr;
    std::array<TPane, splCount> panes;
};
