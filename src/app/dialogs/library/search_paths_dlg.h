#pragma once
// TSearchPathsDlg: the "LDraw search paths" dialog. It edits the caller's
// list of library locations in place, in search order: each row one folder
// or archive of a type (official, unofficial, user folder, donors), a library
// row with its shadow location and an optional name. "Accept" refuses a list
// with two equal locations of one type or with folders inside one another.
// The library opens its locations at start-up only, so a changed list takes
// effect at the next start.
#include <wx/dialog.h>

#include "base/wide_string.h"
#include "library/ld_search_path.h"

class TLDSearchPathList;
class wxButton;
class wxListCtrl;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class TSearchPathsDlg : public wxDialog {
public:
    // True when closed with "Accept"; the list holds the edits either way.
    static bool execute(wxWindow* parent, TLDSearchPathList& list);
    static const char* title() { return "LDraw search paths"; }

    TSearchPathsDlg(wxWindow* parent, TLDSearchPathList& list);
    // The rows of the list; the last one becomes current.
    void loadList();
    // The rows as the list shows them, recorded with a scripted answer.
    TWideString shownText() const;

    wxButton* acceptButton = nullptr;
    bool accepted = false;

private:
    void buildItemBox(wxSizer* root);
    void buildOrderBox(wxSizer* root);
    void buildButtonRow(wxSizer* root);
    TLDSearchPath* currentEntry() const;
    bool currentIsLibrary() const;
    int appendRow();
    void fillRow(int row);
    void selectRow(int row);
    void loadItemControls();
    void storeItemControls();
    void updateShadowControls();
    void updateListButtons();
    bool fieldHasFocus() const;
    void onRowSelected(int row);
    void onTypeClicked();
    void onNew();
    void onDelete();
    // Swaps the current entry with its neighbour (step -1 up, 1 down).
    void onMove(int step);
    void onShadowNone();
    void onBrowse(bool shadowField, bool archive);
    // The picker until the user keeps a choice or cancels; path is where it
    // starts and, on true, the choice.
    bool browseLocation(bool folderMode, TWideString& path, const TWideString& message, const TWideString& filter);
    // The first entry that is not unique or overlaps another, told; false then.
    bool validateList();
    void onAccept();

    TLDSearchPathList& list;   // the caller's, edited in place
    int current = -1;
    int updateLock = 0;        // raised while the dialog writes the controls itself
    wxStaticText* locationCaption = nullptr;
    wxTextCtrl* locationField = nullptr;
    wxButton* locationFolder = nullptr;
    wxButton* locationArchive = nullptr;
    wxStaticText* shadowCaption = nullptr;
    wxTextCtrl* shadowField = nullptr;
    wxButton* shadowNone = nullptr;
    wxButton* shadowFolder = nullptr;
    wxButton* shadowArchive = nullptr;
    wxStaticText* typeCaption = nullptr;
    wxRadioButton* typeButtons[spkCount] = {};   // by type value
    wxStaticText* nameCaption = nullptr;
    wxTextCtrl* nameField = nullptr;
    wxListCtrl* rows = nullptr;
    wxButton* upButton = nullptr;
    wxButton* downButton = nullptr;
    wxButton* newButton = nullptr;
    wxButton* deleteButton = nullptr;
};
