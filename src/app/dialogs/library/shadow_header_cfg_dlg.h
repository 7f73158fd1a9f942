#pragma once
// TShadowHeaderCfgDlg: the modal "Shadow header generation options" dialog:
// how shadow headers are written (free or official format, author, user,
// licence, which lines are forced), whether a shadow file left with only its
// header is removed, and the history cool-down. The official format fixes
// the user, licence and force options; their controls are then disabled.
#include <wx/dialog.h>

#include <string>

#include "base/wide_string.h"

class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxSpinCtrl;
class wxTextCtrl;
class TShadowHeaderCfg;
class TWideStringList;

class TShadowHeaderCfgDlg : public wxDialog {
public:
    // True, with the options as the controls show them, when closed with
    // "Accept"; otherwise the options stay as they were. The licences fill
    // the licence box's list; a licence typed in is taken as it is.
    static bool execute(wxWindow* parent, TShadowHeaderCfg& options, const TWideStringList& licenses);
    static const char* title() { return "Shadow header generation options"; }

    TShadowHeaderCfgDlg(wxWindow* parent, const TWideStringList* licenses);
    // The controls from the options (store false, which also sets which
    // controls are enabled), or the options from the controls.
    void controlsIO(TShadowHeaderCfg& options, bool store);
    // A scripted answer sets controls by name, "name=value" words: the text
    // fields "author" and "user", the licence box "license", the check boxes
    // "userIsLDraw", "forceDescr", "forceAuthor", "forceLic", "delEmptyFile"
    // (1 ticks, 0 clears), the radio buttons "custom" and "official" (=1) and
    // the spin control "hisCoolDown". A disabled control takes no value.
    void applyScripted(const std::string& value);
    // Every combination is accepted.
    bool acceptRefused() const { return false; }
    TWideString shownText() const;

private:
    void updateEnabled();
    void onFormat();
    bool applyScriptedWord(const std::string& word);

    wxRadioButton* custom = nullptr;
    wxRadioButton* official = nullptr;
    wxTextCtrl* author = nullptr;
    wxTextCtrl* user = nullptr;
    wxCheckBox* userIsLDraw = nullptr;
    wxComboBox* license = nullptr;
    wxCheckBox* forceDescr = nullptr;
    wxCheckBox* forceAuthor = nullptr;
    wxCheckBox* forceLic = nullptr;
    wxCheckBox* delEmptyFile = nullptr;
    wxSpinCtrl* coolDown = nullptr;
};
