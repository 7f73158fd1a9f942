#pragma once
// THotKeyManDlg: the modal "Hotkey management" dialog. It lists the actions
// of every hot key group with their keys, filtered by group and by words of
// their descriptions, and edits a working copy of the keys: the current
// row's key from the modifier boxes and the key choice, sampled from the
// keyboard, cleared or reset, and whole groups cleared or reset. A key that
// another action of the same group holds, or of another of the groups that
// take the keys no window took (global, menus, macros), is taken all the
// same, and the rows of the actions sharing it are shown in red, so that
// two keys can be swapped one after the other. "Accept" gives every action
// its working key, shared or not, and saves the hot key file; "Discard"
// drops the working copy.
#include <wx/dialog.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/prefs/hot_key_entry.h"
#include "base/wide_string.h"

class THotKeyListView;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxKeyEvent;
class wxTextCtrl;

class THotKeyManDlg : public wxDialog {
public:
    // True when closed with "Accept", the keys then given and saved.
    static bool execute(wxWindow* parent);
    static const char* title() { return "Hotkey management"; }

    // A scripted answer names the controls: group (a caption or an index of
    // the group choice), filter, ctrl, alt and shift (1 or 0), key (a key
    // name), list (a row index), and the buttons sample, none, reset,
    // clearGroup, resetGroup and resetAll; the dialog's answer is "accept".
    explicit THotKeyManDlg(wxWindow* parent);
    ~THotKeyManDlg() override;

    // How many rows are shown, the current one and each red one, "rows=2
    // current=<its description>=<its key> red=<description>=<key> ...", for
    // the record of a scripted answer.
    TWideString shownText() const;

    wxButton* acceptButton = nullptr;
    bool accepted = false;

private:
    void buildControls();
    void connectHandlers();
    void fillControls();
    void updateList(bool force);
    void updateConflicts();
    void showCurrentKey();
    void setCurrentKey(int code);
    void readKeyControls();
    void sampleKey(wxKeyEvent& event, int direction);
    void resetKeys(bool all);
    void clearShownKeys();
    void onAccept();
    // Gives the entry the key and marks anew every entry that shares one.
    void takeKey(THotKeyEntry& entry, int code);
    // Whether another entry whose group shares keys with the entry's has
    // the entry's key.
    bool clashes(const THotKeyEntry& entry) const;
    void apply();
    THotKeyEntry* currentEntry() const;

    wxChoice* groupChoice = nullptr;
    wxTextCtrl* filterBox = nullptr;
    wxCheckBox* ctrlBox = nullptr;
    wxCheckBox* altBox = nullptr;
    wxCheckBox* shiftBox = nullptr;
    wxChoice* keyChoice = nullptr;
    wxButton* sampleButton = nullptr;
    wxButton* noneButton = nullptr;
    wxButton* resetButton = nullptr;
    THotKeyListView* list = nullptr;
    wxButton* clearGroupButton = nullptr;
    wxButton* resetGroupButton = nullptr;
    wxButton* resetAllButton = nullptr;

    wxString sampleLabel;
    int current = -1;   // index in shown, -1 for none
    std::vector<std::unique_ptr<THotKeyEntry>> entries;
    std::vector<THotKeyEntry*> shown;
};
