#pragma once
// TFileListDlg: edits an ordered list of files (the LDraw configuration
// files the library loads, in load order) or of folders (the user template
// locations). Items are picked with the file or folder picker; a
// configuration file may also be named relative to the library locations
// with the prefix "auto->". The caller's list changes only on "Accept".
#include <wx/dialog.h>

#include <string>

#include "base/wide_string.h"

class TWideStringList;
class wxButton;
class wxListBox;

class TFileListDlg : public wxDialog {
public:
    // True, with the list replaced by the dialog's, when accepted.
    static bool executeConfigFiles(wxWindow* parent, TWideStringList& list);
    static bool executeTemplateLocs(wxWindow* parent, TWideStringList& list);
    // The names scripted answers are given under.
    static const char* configFilesTitle() { return "LDraw configuration files"; }
    static const char* templateLocsTitle() { return "User template locations"; }

    TFileListDlg(wxWindow* parent, bool fileMode);
    // Load: the list box gets the items, nothing selected; store: the list
    // gets the list box's items.
    void controlsIO(TWideStringList& list, bool store);
    // A scripted answer works the dialog word by word: "select=<row>" (rows
    // counted from 1), "change", "new", "newAuto", "remove", "up", "down";
    // a button press runs its picker or input, which takes the next answer.
    void applyScripted(const std::string& value);
    bool acceptRefused() const { return false; }
    // The items, one per line.
    TWideString shownText() const;

private:
    bool applyWord(const std::string& word);
    void updateButtons();
    bool pickFile(TWideString& item);
    bool pickFolder(TWideString& item);
    bool pickItem(TWideString& item) { return fileMode ? pickFile(item) : pickFolder(item); }
    bool editAutoItem(TWideString& item);
    void onChange();
    // Appends the item and selects it.
    void appendItem(const TWideString& item);
    void onNew();
    void onNewAuto();
    void onRemove();
    // Swaps the selected item with its neighbour (step -1 up, 1 down).
    void onMove(int step);

    bool fileMode;
    TWideString pickMessage;
    TWideString lastFolder;   // where a picker for a new item starts
    wxListBox* list = nullptr;
    wxButton* change = nullptr;
    wxButton* add = nullptr;
    wxButton* addAuto = nullptr;
    wxButton* remove = nullptr;
    wxButton* up = nullptr;
    wxButton* down = nullptr;
};
