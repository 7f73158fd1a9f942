#pragma once
// TSpringPropsPanel: the "Spring" page of the header dialog of a spring part:
// the coil (resolution, fall-back resolution, inner diameter, roll), the wire
// (resolution, fall-back resolution, diameter, colour), and whether the coil
// always goes into a sub-part, with the fall-back code generation and the
// quality. Loading fills the fields from the record; storing reads them back
// as typed (the spring fixes what it cannot use) and hands the record to its
// apply.
#include <memory>

#include <wx/panel.h>

#include "app/dialogs/flex/spring_content_options_record.h"

class TColourCodeField;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class TSpringPropsPanel : public wxPanel {
public:
    TSpringPropsPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    ~TSpringPropsPanel() override;

    // Binds the panel to the record it edits; before any dataIO.
    void setup(TSpringContentOptionsRecord* options);
    // Load fills the fields; store reads them and commits; true.
    bool dataIO(bool load);

private:
    TSpringContentOptionsRecord* options = nullptr;
    wxTextCtrl* cResCtrl = nullptr;
    wxTextCtrl* cResLDCtrl = nullptr;
    wxTextCtrl* cDiaCtrl = nullptr;
    wxTextCtrl* cRollCtrl = nullptr;
    wxTextCtrl* wResCtrl = nullptr;
    wxTextCtrl* wResLDCtrl = nullptr;
    wxTextCtrl* wDiaCtrl = nullptr;
    std::unique_ptr<TColourCodeField> colourField;
    wxChoice* fallBackCtrl = nullptr;
    wxChoice* qualityCtrl = nullptr;
    wxCheckBox* sepMeshCtrl = nullptr;
};
