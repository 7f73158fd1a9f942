#pragma once
// TMirrorOptionsDlg: the modal "Mirror options" dialog: the axis mirrored
// across and whether orientations, positions, counterpart parts and model
// references take part.
#include <wx/dialog.h>

#include <string>

#include "base/wide_string.h"

class wxCheckBox;
class wxChoice;
struct TMirrorRequest;

class TMirrorOptionsDlg : public wxDialog {
public:
    // True, with the record holding the controls, when closed with "Accept";
    // otherwise the record stays as it was.
    static bool execute(wxWindow* parent, TMirrorRequest& options);
    static const char* title() { return "Mirror options"; }

    explicit TMirrorOptionsDlg(wxWindow* parent);
    // The controls from the record (store false) or into it.
    void controlsIO(TMirrorRequest& options, bool store);
    // A scripted answer works the controls: "x", "y" or "z" picks the axis,
    // "rotate", "position", "substitute" and "models" click their box.
    void applyScripted(const std::string& value);
    // Every combination is accepted.
    bool acceptRefused() const { return false; }
    TWideString shownText() const;

private:
    wxChoice* direction = nullptr;
    wxCheckBox* rotate = nullptr;
    wxCheckBox* position = nullptr;
    wxCheckBox* substitute = nullptr;
    wxCheckBox* inclModels = nullptr;
};
