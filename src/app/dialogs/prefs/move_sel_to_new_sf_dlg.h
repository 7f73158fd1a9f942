#pragma once
// TMoveSel2NewSfOptionsDlg: the modal "Move selection to new submodel"
// dialog: whether the selection goes into a new MPD submodel or a new file,
// and how its lines are placed relative to the reference left in their place.
#include <wx/dialog.h>

#include <string>

#include "base/wide_string.h"

class wxRadioButton;

// The values the dialog edits, as the edit manager keeps them.
struct TMoveSel2NewSfDlgValues {
    bool doMPD = true;
    int placement = 0;   // 0 relative position, 1 relative, 2 absolute
};

class TMoveSel2NewSfOptionsDlg : public wxDialog {
public:
    // True, with the values holding the choices, when closed with "Accept";
    // otherwise the values stay as they were.
    static bool execute(wxWindow* parent, TMoveSel2NewSfDlgValues& values);
    static const char* title() { return "Move selection to new submodel"; }

    explicit TMoveSel2NewSfOptionsDlg(wxWindow* parent);
    void controlsIO(TMoveSel2NewSfDlgValues& values, bool store);
    // A scripted answer clicks the radio buttons named by its words: "file",
    // "mpd", "relpos", "rel", "abs".
    void applyScripted(const std::string& value);
    bool acceptRefused() const { return false; }
    TWideString shownText() const;

private:
    wxRadioButton* newFile = nullptr;
    wxRadioButton* newMPD = nullptr;
    wxRadioButton* placements[3] = {};
};
