#pragma once
// TPartBinGroupPropsDlg: the modal "Filtered partBin group options" dialog of
// one filter group: caption, description, picture and mascot, the order of
// the items, the id, the inventory the rules run over, the overrides of the
// display filter and the rules. "Accept" hands the controls to the group at
// once; when the group reports problems the dialog says so and stays open.
#include <wx/dialog.h>

#include "base/wide_string.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxSpinCtrl;
class wxTextCtrl;
struct TPartBinGroupProps;
class TPartBinGroupPropsTarget;

class TPartBinGroupPropsDlg : public wxDialog {
public:
    // True when closed by an "Accept" that the group took without problems;
    // the group holds the new properties by then.
    static bool execute(wxWindow* parent, TPartBinGroupPropsTarget& group);
    static const char* title() { return "Filtered partBin group options"; }

    TPartBinGroupPropsDlg(wxWindow* parent, TPartBinGroupPropsTarget& group);
    // The group's properties into the controls; a refusing group shows a fresh record.
    void loadFromGroup();
    // Between the record and the controls; store: the controls into the record.
    void propsIO(TPartBinGroupProps& props, bool store);
    // What the dialog shows, recorded with a scripted answer.
    TWideString shownText();

private:
    void buildOptions(wxSizer* root);
    void buildOverrides(wxSizer* root);
    void onCurrent();
    void onAccept();

    TPartBinGroupPropsTarget& group;   // not owned; outlives the dialog
    wxTextCtrl* captionField = nullptr;
    wxTextCtrl* descriptionField = nullptr;
    wxTextCtrl* pictureField = nullptr;
    wxTextCtrl* mascotField = nullptr;
    wxChoice* sortChoice = nullptr;
    wxCheckBox* descendingBox = nullptr;
    wxCheckBox* caseBox = nullptr;
    wxSpinCtrl* idSpin = nullptr;
    wxChoice* sourceChoice = nullptr;
    wxChoice* overrideChoices[7] = {};   // in the record's order
    wxTextCtrl* rulesField = nullptr;
    wxButton* acceptButton = nullptr;
    bool accepted = false;
};
