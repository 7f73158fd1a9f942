#pragma once
// TFileHeaderDlg: "Edit header", the header of a model or part sub-file on
// pages: "Main" (file name, name tag, description, author, user, licence),
// "Tags" (file type line, theme, category, BFC, command line, keywords),
// "Help", "History" and "Scripting" (the model's main script), or, for a
// generated path or spring part, that part's content page. "Accept" hands
// the header to the session; a sub-file name another sub-file of the file
// has is refused. The "Use as def" buttons change the defaults for new
// headers at once, also when the dialog is later discarded.
#include <wx/dialog.h>

#include "base/wide_string.h"

class THeaderHistoryPage;
class wxBookCtrlEvent;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxFlexGridSizer;
class wxListBox;
class wxNotebook;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
struct THeaderDlgRecord;

class TFileHeaderDlg : public wxDialog {
public:
    // Builds, loads and runs the dialog on the record's sub-file; true when
    // an accepted header was applied.
    static bool execute(wxWindow* parent, THeaderDlgRecord& record);
    static const char* title() { return "Edit header"; }

    TFileHeaderDlg(wxWindow* parent, THeaderDlgRecord& record);
    // Loads the sub-file's header into the controls.
    void loadHeader();
    // Enable rules; with focus the keyboard focus goes to the first field
    // that can be edited.
    void updateControls(bool focus);
    bool wasAccepted() const { return accepted; }

private:
    wxWindow* buildMainPage(wxWindow* pages);
    wxWindow* buildTagsPage(wxWindow* pages);
    wxWindow* buildHelpPage(wxWindow* pages);
    wxWindow* buildLastPage(wxWindow* pages);
    wxSizer* buildButtonRow();
    void bindHandlers();

    void syncNameTag();
    void onFileNameLeft();
    void onNameTagLeft();
    void onPageChanged(wxBookCtrlEvent& event);
    void onAddKeyword();
    void onRemoveKeyword();
    void onUseAuthorAsDefault();
    void onUseUserAsDefault();
    void onUseLicenseAsDefault();
    void onLoadDefaults();
    // The script row's "..": an open-file dialog for the script.
    void onLocateScript();
    // The script row's "Templates": a new script beside the model, copied
    // from the template the user picks.
    void onScriptTemplates();
    void onAccept();
    // The "Accept" steps after the header was applied: the settings.
    void storeAcceptedDefaults(const TWideString& author, const TWideString& user, bool userIsLDraw,
                               const TWideString& license);

    THeaderDlgRecord& record;
    wxNotebook* pages = nullptr;
    wxStaticText* fileNameCaption = nullptr;
    wxTextCtrl* fileNameCtrl = nullptr;
    wxStaticText* nameTagCaption = nullptr;
    wxTextCtrl* nameTagCtrl = nullptr;
    wxCheckBox* syncNameCtrl = nullptr;
    wxCheckBox* addNameTagCtrl = nullptr;
    wxTextCtrl* descriptionCtrl = nullptr;
    wxTextCtrl* authorCtrl = nullptr;
    wxTextCtrl* userCtrl = nullptr;
    wxCheckBox* isLDrawCtrl = nullptr;
    wxComboBox* licenseCtrl = nullptr;
    wxCheckBox* forceOfficialCtrl = nullptr;
    wxCheckBox* officialCtrl = nullptr;
    wxChoice* typeCtrl = nullptr;
    wxCheckBox* aliasCtrl = nullptr;
    wxCheckBox* physicalColourCtrl = nullptr;
    wxCheckBox* flexibleSectionCtrl = nullptr;
    wxTextCtrl* extraQualifiersCtrl = nullptr;
    wxTextCtrl* dateCtrl = nullptr;
    wxCheckBox* updateCtrl = nullptr;
    wxComboBox* themeCtrl = nullptr;
    wxComboBox* categoryCtrl = nullptr;
    wxChoice* bfcCtrl = nullptr;
    wxTextCtrl* commandCtrl = nullptr;
    wxComboBox* keywordCtrl = nullptr;
    wxListBox* keywordList = nullptr;
    wxButton* keywordAdd = nullptr;
    wxButton* keywordRemove = nullptr;
    wxButton* keywordClear = nullptr;
    wxTextCtrl* helpCtrl = nullptr;
    THeaderHistoryPage* historyPage = nullptr;
    // The model's main script; null for a generated part, whose content
    // page stands in its place.
    wxTextCtrl* scriptCtrl = nullptr;
    wxButton* acceptButton = nullptr;
    wxStaticText* uniqueNote = nullptr;
    wxChoice* showKindCtrl = nullptr;
    wxSizer* buttonRow = nullptr;

    bool scriptTemplateApplied = false;   // a script was made from a template: it is set even when named as before
    bool placeholderName = false;  // "[New file]" stands for a file without a name
    int loadedType = 0;            // an obsolete type word survives the edit
    int loadedUpdateKind = 0;
    bool categoriesFilled = false;
    bool keywordsFilled = false;
    bool accepted = false;
    bool finished = false;   // the run is over: no handler may reach the record
};
