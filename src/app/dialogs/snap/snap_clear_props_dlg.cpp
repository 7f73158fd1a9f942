// TSnapClearPropsDlg: the dialog of a SNAP_CLEAR: the ID whose snap metas
// it drops (empty: all). It has no placement.
#include "app/dialogs/snap/snap_meta_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"

namespace {

constexpr int clearIdWidth = 200;

}  // namespace

class TSnapClearPropsDlg : public TSnapMetaPropsDlg {
public:
    explicit TSnapClearPropsDlg(wxWindow* parent) : TSnapMetaPropsDlg(parent, "Clear", false)
    {
        idCtrl = addTextRow("Clear ID", "clearId", "ID of snap meta(s) to discard from this point in the source on.");
        idCtrl->SetMinSize(wxSize(clearIdWidth, -1));
    }

private:
    void exchangeProps(TSnapMetaPropsRecord& r, bool store) override { textFieldIO(idCtrl, r.id, store); }
};

bool TSnapMetaPropsDlg::executeClear(wxWindow* parent, TSnapMetaPropsRecord& record)
{
    return runVariant(new TSnapClearPropsDlg(parent), record);
}
