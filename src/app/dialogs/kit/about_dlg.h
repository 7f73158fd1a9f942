#pragma once
// TAboutDlg: the program's about box: the version, the makers' line, a note
// on the LDraw parts library and the open-source projects the program uses,
// the links and disclaimers of the environment configuration, and "Close".
// An undecorated box without title or icon.
#include <wx/dialog.h>

#include "base/wide_string_list.h"

class TAboutDlg : public wxDialog {
public:
    // Builds, runs and destroys the box; true once it was closed, which
    // "Close" and Escape both do.
    static bool execute(wxWindow* parent);

    // websites holds pairs: an address, then its caption; a last address
    // without a caption is left out.
    TAboutDlg(wxWindow* parent, const TWideStringList& websites, const TWideStringList& disclaimers);

    // The lines of the information text.
    static TWideString infoText();

private:
    bool closed = false;
};
