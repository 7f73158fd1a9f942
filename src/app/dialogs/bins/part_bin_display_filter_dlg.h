#pragma once
// TPartBinDisplayFilterDlg: the modal "Part bin display filter" dialog of one
// part bin level: its filter text, how the words are matched, the texts
// searched and the kinds of parts shown. Its options copy the settings from
// or to the program-wide default and to the filters of every level of the
// bin's window or of every part bin window, at once and without closing it.
#include <wx/dialog.h>
#include <wx/menu.h>

#include "base/wide_string.h"

class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;
class TPartBinDisplayFilter;
class TPartBinFilterTarget;

// The entries of the "Options ..." menu, in menu order.
enum TPartBinFilterOption : int {
    pbfoLoadDefault = 0,
    pbfoSetAsDefault,
    pbfoApplyToBin,
    pbfoApplyToAll,
    pbfoApplyToAllAsDefault,
    pbfoCount
};

class TPartBinDisplayFilterDlg : public wxDialog {
public:
    // True when closed with "Accept", which stores the controls into the
    // filter; the options' changes stay whatever the end.
    static bool execute(wxWindow* parent, TPartBinFilterTarget& filter);
    static const char* title() { return "Part bin display filter"; }

    TPartBinDisplayFilterDlg(wxWindow* parent, TPartBinFilterTarget& filter);
    // Between the controls and the record; without one, the filter's text and record.
    void filterIO(bool load, TPartBinDisplayFilter* record);
    void runOption(int option);
    wxButton* getAcceptButton() const { return acceptButton; }
    bool isAccepted() const { return accepted; }
    TWideString shownText() const;

private:
    void buildControls();
    void onAccept();
    void onOptions();
    // The controls into a record of the defaults, applied to many levels.
    void applyControls(bool allWindows);

    TPartBinFilterTarget& filter;   // not owned; outlives the dialog
    wxTextCtrl* textField = nullptr;
    wxRadioButton* kindButtons[4] = {};     // by match kind
    wxCheckBox* testBoxes[4] = {};          // name, description, keywords, update tag
    wxCheckBox* inclusionBoxes[7] = {};     // in record order
    wxButton* acceptButton = nullptr;
    wxMenu optionsMenu;
    int firstOptionId = 0;
    bool accepted = false;
};
