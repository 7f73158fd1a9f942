// TSnapInclPropsDlg: the dialog of a SNAP_INCL: the included file and the
// grid its snap metas repeat on. A name the meta refuses (one that would make
// the file include itself) is shown and keeps the dialog open.
#include "app/dialogs/snap/snap_meta_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/shell/env_manager.h"

class TSnapInclPropsDlg : public TSnapMetaPropsDlg {
public:
    explicit TSnapInclPropsDlg(wxWindow* parent) : TSnapMetaPropsDlg(parent, "Include", true)
    {
        refCtrl = addTextRow("Reference", "ref", "Part (.dat) to copy snap info from.");
        for (int axis = 0; axis < 3; axis++) addGridAxisRow(axis);
    }

private:
    void exchangeProps(TSnapMetaPropsRecord& r, bool store) override
    {
        textFieldIO(refCtrl, r.ref, store);
        exchangeGrid(r.grid, store);
    }

    bool validateValues(TSnapMetaPropsRecord& r) override
    {
        TWideString message;
        if (!r.checkReference || r.checkReference(r.ref, message)) return true;
        if (envMan) envMan->runMessage(message, TWideString());
        refCtrl->SetFocus();
        return false;
    }

    wxTextCtrl* refCtrl;
};

bool TSnapMetaPropsDlg::executeIncl(wxWindow* parent, TSnapMetaPropsRecord& record)
{
    return runVariant(new TSnapInclPropsDlg(parent), record);
}
