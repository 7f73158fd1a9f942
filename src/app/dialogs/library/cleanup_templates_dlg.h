#pragma once
// TCleanupTemplatesDlg: the "File cleanup option templates" dialog. It keeps
// the library's named sets of clean-up options: the options the clean-up
// dialog shows are saved into a new or a chosen template, a template is
// loaded back into that dialog, renamed, deleted or made the default that
// fills every later clean-up. What it does to the templates stays, however
// it is closed; only "Load" changes the caller's options.
#include <wx/dialog.h>

#include "base/wide_string.h"

class TFileCleanupTemplate;
class wxButton;
class wxChoice;

class TCleanupTemplatesDlg : public wxDialog {
public:
    // True when closed by "Load": the options then hold the template's.
    static bool execute(wxWindow* parent, TFileCleanupTemplate& options);
    static const char* title() { return "File cleanup option templates"; }

    TCleanupTemplatesDlg(wxWindow* parent, TFileCleanupTemplate& options);
    // The entries of the choice, recorded with a scripted answer.
    TWideString shownText() const;

    wxButton* loadButton = nullptr;
    bool loaded = false;

private:
    // Refills the choice from the library, selecting the template (or,
    // without one, the one selected before).
    void refreshList(const TFileCleanupTemplate* select);
    void updateButtons();
    TFileCleanupTemplate* selectedTemplate() const;
    int selectedIndex() const;
    // Asks for a name no other template has (ignoring case) until one is
    // given or the question is cancelled; skip is the template being renamed.
    bool askName(TWideString& name, int skip);
    void onSave();
    void onLoad();
    void onRename();
    void onDelete();
    void onDefault();

    TFileCleanupTemplate& options;   // the caller's, not owned
    wxChoice* names = nullptr;
    wxButton* renameButton = nullptr;
    wxButton* deleteButton = nullptr;
};
