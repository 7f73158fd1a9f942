#pragma once
// TDataHeaderDlg: "Edit data header", the stand-in of the header dialog for an
// embedded data sub-file (a file such as a PNG texture kept as base64 text in
// an MPD document): its internal file name, the sizes of its content, "Load"
// to embed another file on "Accept" and "Save" to write the embedded content
// to a file. A name another sub-file of the document has is refused.
#include <wx/dialog.h>

#include "base/wide_string.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;
struct THeaderDlgRecord;

class TDataHeaderDlg : public wxDialog {
public:
    // True when closed with an accepted "Accept".
    static bool execute(wxWindow* parent, THeaderDlgRecord& record);
    static const char* title() { return "Edit data header"; }

    TDataHeaderDlg(wxWindow* parent, THeaderDlgRecord& record);
    // Shows the sub-file's name and the sizes of its content.
    void setSession();

private:
    // The size line of the chosen file (chosen) or of the embedded content;
    // false, with the line unchanged, when the chosen file is gone.
    bool updateDataInfo(bool chosen);
    // The folder of the document that holds the data sub-file.
    TWideString modelFolder() const;
    void onLoad();
    void onSave();
    void onAccept();

    THeaderDlgRecord& record;
    wxTextCtrl* fileNameCtrl = nullptr;
    wxStaticText* dataInfoText = nullptr;
    wxButton* saveButton = nullptr;
    wxButton* acceptButton = nullptr;
    bool newDataPending = false;  // a checked file waits to be embedded on "Accept"
    TWideString newDataPath;
    bool accepted = false;
};
