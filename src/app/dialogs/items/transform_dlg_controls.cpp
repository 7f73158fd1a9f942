#include "app/dialogs/items/transform_dlg_controls.h"

#include <string>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/wx_text.h"

const int transformDlgCellFlags = wxALL | wxALIGN_CENTER;

void addDlgLabel(wxWindow* parent, wxSizer* sizer, const char* caption)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 1, transformDlgCellFlags,
               transformDlgBorder);
}

wxTextCtrl* addDlgField(wxWindow* parent, wxSizer* sizer, const char* tip, int width)
{
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, -1));
    if (*tip) field->SetToolTip(wxGetTranslation(tip));
    sizer->Add(field, 1, transformDlgCellFlags, transformDlgBorder);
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

TWideString vectorText(const TVectorFields& fields)
{
    return fields[0] + TWideString(" ") + fields[1] + TWideString(" ") + fields[2];
}

wxButton* addDlgAcceptButton(wxWindow* parent, wxSizer* sizer)
{
    auto* accept = new wxButton(parent, wxID_ANY, wxGetTranslation("Accept"));
    accept->SetToolTip(wxGetTranslation("Apply and close"));
    accept->SetDefault();
    sizer->Add(accept, 1, transformDlgCellFlags, transformDlgBorder);
    return accept;
}

void addDlgDiscardButton(wxWindow* parent, wxSizer* sizer)
{
    auto* discard = new wxButton(parent, wxID_CANCEL, wxGetTranslation("Discard"));
    discard->SetToolTip(wxGetTranslation("Close and do nothing"));
    sizer->Add(discard, 1, transformDlgCellFlags, transformDlgBorder);
}

TDlgChoicePair addDlgChoicePair(wxWindow* parent, wxSizer* sizer, const char* first, const char* firstTip,
                                const char* second, const char* secondTip)
{
    auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* row = new wxFlexGridSizer(1, 2, 0, 0);
    TDlgChoicePair pair;
    pair.first = new wxRadioButton(panel, wxID_ANY, wxGetTranslation(first), wxDefaultPosition, wxDefaultSize,
                                   wxRB_GROUP);
    pair.first->SetToolTip(wxGetTranslation(firstTip));
    pair.second = new wxRadioButton(panel, wxID_ANY, wxGetTranslation(second));
    pair.second->SetToolTip(wxGetTranslation(secondTip));
    row->Add(pair.first, 1, wxALL | wxALIGN_CENTER, transformDlgBorder);
    row->Add(pair.second, 1, wxALL | wxALIGN_CENTER, transformDlgBorder);
    panel->SetSizer(row);
    sizer->Add(panel, 1, wxALIGN_CENTER_VERTICAL, 0);
    return pair;
}
