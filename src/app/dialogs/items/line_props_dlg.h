#pragma once
// TLinePropsDlg: the property dialog of LDraw lines and meta lines, built at
// run time: a "Main" page with the line as it is written, a "Position and
// orientation" page when the line has a placement, the page of its kind, and
// the "Accept" and "Discard" buttons. The kind pages show the line's
// description; editing rows come with the pages that override the hooks.
#include <wx/dialog.h>

#include "base/wide_string.h"

class TEditManagerSession;
class TLDLine;
class wxNotebook;
class wxPanel;

class TLinePropsDlg : public wxDialog {
public:
    // Window name "dialog", the toolkit's default dialog style.
    TLinePropsDlg(wxWindow* parent, const TWideString& caption, TLDLine* line, TEditManagerSession* session);

    // Adds the page of the line's kind under the title.
    void buildKindPage(const char* title);
    // Loads the controls, shows the dialog modally and applies on "Accept";
    // true when the changes were applied.
    bool runModal();

    wxNotebook* pages = nullptr;

protected:
    // The hooks of the pages that edit: by default nothing is loaded or
    // laid out, everything is valid and nothing is applied.
    virtual void loadHook();
    virtual void layoutHook();
    virtual bool validateHook();
    virtual void applyHook();

    TLDLine* line;
    TEditManagerSession* session;

private:
    // A page with one read-only text row.
    wxPanel* addTextPage(const char* title, const char* label, const TWideString& text);
    void addPlacementPage();
    void onAccept(wxCommandEvent& event);
};
