/*
 * Shows a group's name, layers and placement from a record and writes them back on acceptance,
 * inside the frame the base dialog builds. The static execute creates, loads and runs the dialog;
 * accept then stores the name and layers itself and leaves the placement and the call of apply to
 * applyRecord. The record is edited in place through a pointer, so it must outlive the dialog.
 */
#include "app/dialogs/items/group_props_dlg.h"

#include <wx/textctrl.h>

#include <memory>

#include "app/dialogs/items/group_layers_text.h"
#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/pos_ori_panel.h"
#include "app/dialogs/kit/wx_text.h"

namespace {

// What a flexible part's end group shows for its layers, which it keeps.
const char* const allLayersText = "All of them";

}  // namespace

TGroupPropsDlg::TGroupPropsDlg(wxWindow* parent) : TItemPropsDlg(parent, "Group / selection properties")
{
    nameCtrl = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              "name");
    nameCtrl->SetToolTip(wxGetTranslation("Name of part to be placed at given location"));
    addMainRow("Name", nameCtrl);
    layersCtrl = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "layers");
    layersCtrl->SetToolTip(wxGetTranslation("Group layer(s) in wich this group is visible (e.g. \"1,2,3\")"));
    addMainRow("Layers", layersCtrl);
    finishLayout();
    nameCtrl->SetFocus();
}

bool TGroupPropsDlg::execute(wxWindow* parent, TItemPropsRecord& record)
{
    // Destroy takes the place of delete, as wxWidgets expects for top-level windows, and the
    // deleter runs however this method is left.
    auto dialog = std::unique_ptr<TGroupPropsDlg, void (*)(TGroupPropsDlg*)>(
        new TGroupPropsDlg(parent), [](TGroupPropsDlg* shown) { shown->Destroy(); });
    dialog->loadValues(record);
    return dialog->run();
}

void TGroupPropsDlg::loadValues(TItemPropsRecord& shown)
{
    record = &shown;
    shownName = shown.name;
    nameCtrl->ChangeValue(str2wx(shown.name));
    layersCtrl->ChangeValue(shown.fixedGroup ? wxGetTranslation(allLayersText) : str2wx(layersToText(shown.layerBits)));
    nameCtrl->Enable(!shown.fixedGroup);
    layersCtrl->Enable(!shown.fixedGroup);
    posOriPanel->loadData(shown);
    finishLayout();
}

// The session refuses a name another group of it has; the dialog stays open.
bool TGroupPropsDlg::accept()
{
    if (!record) return true;
    // A fixed group's layers field holds a caption instead of numbers; reading it would yield the
    // mask 0 and wipe the group's layers.
    if (!record->fixedGroup) {
        record->name = wx2str(nameCtrl->GetValue());
        record->layerBits = textToLayers(wx2str(layersCtrl->GetValue()));
    }
    // After a refusal the record keeps the typed values, but the next press reads the controls
    // afresh.
    return applyRecord(*record);
}
