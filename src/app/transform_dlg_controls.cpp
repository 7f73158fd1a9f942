#include "app/transform_dlg_controls.h"

#include <string>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/wx_text.h"

namespace {

const int cellFlags = wxALL | wxALIGN_CENTER;

}  // namespace

void addDlgLabel(wxWindow* parent, wxSizer* sizer, const char* caption)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 1, cellFlags, transformDlgBorder);
}

wxTextCtrl* addDlgField(wxWindow* parent, wxSizer* sizer, const char* tip, int width)
{
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, -1));
    if (*tip) field->SetToolTip(wxGetTranslation(tip));
    sizer->Add(field, 1, cellFlags, transformDlgBorder);
    return field;
}

TVectorCtrls addDlgVectorFields(wxWindow* parent, wxSizer* sizer, const std::array<const char*, 3>& tips,
                                const char* labelSuffix, int width)
{
    static const char* const axes[3] = {"X", "Y", "Z"};
    TVectorCtrls ctrls{};
    for (size_t i = 0; i < ctrls.size(); i++) {
        addDlgLabel(parent, sizer, (std::string(axes[i]) + labelSuffix).c_str());
        ctrls[i] = addDlgField(parent, sizer, tips[i], width);
    }
    return ctrls;
}

void showVectorFields(const TVectorCtrls& ctrls, const TVectorFields& fields)
{
    for (size_t i = 0; i < ctrls.size(); i++) ctrls[i]->ChangeValue(str2wx(fields[i]));
}

void takeVectorFields(const TVectorCtrls& ctrls, TVectorFields& fields)
{
    for (size_t i = 0; i < ctrls.size(); i++) fields[i] = wx2str(ctrls[i]->GetValue());
}

void enableVectorFields(const TVectorCtrls& ctrls, bool on)
{
    for (wxTextCtrl* ctrl : ctrls) ctrl->Enable(on);
}

wxButton* addDlgAcceptButton(wxWindow* parent, wxSizer* sizer)
{
    auto* accept = new wxButton(parent, wxID_ANY, wxGetTranslation("Accept"));
    accept->SetToolTip(wxGetTranslation("Apply and close"));
    accept->SetDefault();
    sizer->Add(accept, 1, cellFlags, transformDlgBorder);
    return accept;
}

void addDlgDiscardButton(wxWindow* parent, wxSizer* sizer)
{
    auto* discard = new wxButton(parent, wxID_CANCEL, wxGetTranslation("Discard"));
    discard->SetToolTip(wxGetTranslation("Close and do nothing"));
    sizer->Add(discard, 1, cellFlags, transformDlgBorder);
}
