#pragma once
// TFileCleanupDlg: the "File cleanup" dialog. It edits the options of one
// clean-up of the current file: the name prefix swapped in its sub-files,
// the parts embedded, the redirections replaced, the sub-files removed and
// the header lines rewritten; "OMR settings" fills in what the Official Model
// Repository asks for. The file it cleans stays the one it was opened for,
// whatever template or preset is loaded. "Accept" refuses options that ask
// for nothing.
#include <wx/dialog.h>

#include "base/wide_string.h"

class TFileCleanupTemplate;
class TLDFile;
class TWideStringList;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxSizer;
class wxTextCtrl;

class TFileCleanupDlg : public wxDialog {
public:
    // True, with the options as the controls show them, when accepted.
    static bool execute(wxWindow* parent, TFileCleanupTemplate& options, const TWideStringList& licenses);
    static const char* title() { return "File cleanup"; }

    TFileCleanupDlg(wxWindow* parent, const TWideStringList& licenses);
    // Between the record and the controls; load keeps the record's file,
    // store writes the kept one.
    void optionsIO(TFileCleanupTemplate& options, bool store);
    // The options shown, recorded with a scripted answer.
    TWideString shownText();

    wxButton* acceptButton = nullptr;
    bool accepted = false;

private:
    void buildRows(wxSizer* grid, const TWideStringList& licenses);
    void buildButtons(wxSizer* root);
    void onAccept();
    void onClear();
    void onOmrSettings();
    void onDetect();
    void onOmrPrefix();
    void onDefaultAuthor();
    void onTemplates();

    TLDFile* target = nullptr;   // the file the options are for, not owned
    wxTextCtrl* prefixDel = nullptr;
    wxTextCtrl* prefixAdd = nullptr;
    wxCheckBox* embedUnOffParts = nullptr;
    wxCheckBox* embedOffParts = nullptr;
    wxCheckBox* subtMov = nullptr;
    wxCheckBox* subtAlias = nullptr;
    wxCheckBox* subtCol = nullptr;
    wxChoice* sfDel = nullptr;
    wxCheckBox* forceLineOrder = nullptr;
    wxCheckBox* syncName = nullptr;
    wxCheckBox* syncDescr = nullptr;
    wxTextCtrl* author = nullptr;
    wxTextCtrl* user = nullptr;
    wxCheckBox* userIsLDraw = nullptr;
    wxCheckBox* forceAuthor = nullptr;
    wxComboBox* license = nullptr;
    wxCheckBox* forceLicense = nullptr;
};
