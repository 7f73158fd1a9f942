// TSnapFgrPropsDlg: the dialog of a SNAP_FGR: names, scale and mirror rules,
// the first finger's gender, radius, the finger widths and centring.
#include "app/dialogs/snap/snap_meta_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"

// Shares the shape rows and the centring row with the clip and cylinder dialogs but has neither a
// sliding row nor grid rows, so slide and grid are not touched by the exchange below.
class TSnapFgrPropsDlg : public TSnapMetaPropsDlg {
public:
    TSnapFgrPropsDlg(wxWindow* parent, const TSnapMetaPropsRecord& shown) : TSnapMetaPropsDlg(parent, "Fingers", true)
    {
        addShapeRows(shown);
        genderCtrl = addChoiceRow("Gender offset", "genderOfs", "Gender of first item in this snap meta.", shown.gender);
        radiusCtrl = addTextRow("Radius", "radius", "Main shape radius.");
        seqCtrl = addTextRow("Sequence", "seq", "Interlocking finger length sequence.");
        centerCtrl = addCenterRow();
    }

private:
    void exchangeProps(TSnapMetaPropsRecord& r, bool store) override
    {
        exchangeShapeRows(r, store);
        // Although the row is named "genderOfs", it edits r.gender, the same field as the
        // cylinder's gender row.
        enumChoiceIO(genderCtrl, r.gender, store);
        doubleTextIO(radiusCtrl, r.radius, store);
        // The finger widths travel as one text, while the radius above is exchanged as a number.
        textFieldIO(seqCtrl, r.seq, store);
        checkBoxIO(centerCtrl, r.center, store);
    }

    wxChoice* genderCtrl;
    wxTextCtrl* radiusCtrl;
    wxTextCtrl* seqCtrl;
    wxCheckBox* centerCtrl;
};

bool TSnapMetaPropsDlg::executeFgr(wxWindow* parent, TSnapMetaPropsRecord& record)
{
    return runVariant(new TSnapFgrPropsDlg(parent, record), record);
}
