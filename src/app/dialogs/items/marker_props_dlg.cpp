/*
 * Shows a marker's name, kind and placement and writes them back to the caller's record. execute
 * creates the dialog, loads the record and runs it; accept copies the name and kind and then
 * passes the record to applyRecord. The dialog keeps a pointer to the record, which therefore has
 * to outlive it.
 */
#include "app/dialogs/items/marker_props_dlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/pos_ori_panel.h"
#include "app/dialogs/kit/wx_text.h"

namespace {

constexpr int kindRowBorder = 5;

}  // namespace

TMarkerPropsDlg::TMarkerPropsDlg(wxWindow* parent) : TItemPropsDlg(parent, "Marker/ selection properties")
{
    nameCtrl = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              "name");
    nameCtrl->SetToolTip(wxGetTranslation("Descriptive name for this marker"));
    addMainRow("Name", nameCtrl);
    auto* kinds = new wxBoxSizer(wxHORIZONTAL);
    tempRadio = new wxRadioButton(this, wxID_ANY, wxGetTranslation("Temparary"), wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP, wxDefaultValidator, "temporary");
    tempRadio->SetToolTip(wxGetTranslation("Set as temporary marker (it will not be saved to file)"));
    staticRadio = new wxRadioButton(this, wxID_ANY, wxGetTranslation("Static"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "static");
    staticRadio->SetToolTip(wxGetTranslation("Set as static marker (it will will be saved to file)"));
    kinds->Add(tempRadio, 0, wxALL, kindRowBorder);
    kinds->Add(staticRadio, 0, wxALL, kindRowBorder);
    addMainRow("Kind", kinds);
    finishLayout();
    nameCtrl->SetFocus();
}

bool TMarkerPropsDlg::execute(wxWindow* parent, TItemPropsRecord& record)
{
    // wxWidgets top-level windows are closed with Destroy, which lets pending events finish, so
    // the pointer gets this deleter in place of delete.
    auto dialog = std::unique_ptr<TMarkerPropsDlg, void (*)(TMarkerPropsDlg*)>(
        new TMarkerPropsDlg(parent), [](TMarkerPropsDlg* shown) { shown->Destroy(); });
    dialog->loadValues(record);
    return dialog->run();
}

void TMarkerPropsDlg::loadValues(TItemPropsRecord& shown)
{
    record = &shown;
    shownName = shown.name;
    nameCtrl->ChangeValue(str2wx(shown.name));
    tempRadio->SetValue(shown.temporary);
    staticRadio->SetValue(!shown.temporary);
    posOriPanel->loadData(shown);
    // Laid out again, now that the controls hold the record's values.
    finishLayout();
}

bool TMarkerPropsDlg::accept()
{
    // Without a loaded record there is nothing to write, and accepting succeeds.
    if (!record) return true;
    record->name = wx2str(nameCtrl->GetValue());
    record->temporary = tempRadio->GetValue();
    // The name and kind must be in the record before this call, whose result decides whether
    // accepting succeeds.
    return applyRecord(*record);
}
