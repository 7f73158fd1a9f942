// TSnapGenPropsDlg: the dialog of a SNAP_GEN: names, scale and mirror rules,
// gender, the bounding shape and its sizes, the match level and the placement
// rule. The three lists are combo boxes: a typed text picks no entry and
// stores the first value.
#include "app/dialogs/snap/snap_meta_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"

class TSnapGenPropsDlg : public TSnapMetaPropsDlg {
public:
    TSnapGenPropsDlg(wxWindow* parent, const TSnapMetaPropsRecord& shown) : TSnapMetaPropsDlg(parent, "Generic", true)
    {
        addShapeRows(shown);
        genderCtrl = addChoiceRow("Gender", "gender", "Gender of this snap meta.", shown.gender);
        shapeCtrl = addComboRow("Shape", "shape", "Genereral (boundingbox) shape.", shown.bounding);
        sizesCtrl = addTextRow("Size(s)", "sizes", "Shape measurements.");
        matchCtrl = addComboRow("Match", "match", "Match level, influances how pairs are matched.", shown.match);
        placementCtrl = addComboRow("Placement", "placement",
                                    "Determins how matching pairs snap together orientation wise..", shown.placement);
    }

private:
    void exchangeProps(TSnapMetaPropsRecord& r, bool store) override
    {
        exchangeShapeRows(r, store);
        enumChoiceIO(genderCtrl, r.gender, store);
        enumChoiceIO(shapeCtrl, r.bounding, store);
        textFieldIO(sizesCtrl, r.sizes, store);
        enumChoiceIO(matchCtrl, r.match, store);
        enumChoiceIO(placementCtrl, r.placement, store);
    }

    wxChoice* genderCtrl;
    wxComboBox* shapeCtrl;
    wxTextCtrl* sizesCtrl;
    wxComboBox* matchCtrl;
    wxComboBox* placementCtrl;
};

bool TSnapMetaPropsDlg::executeGen(wxWindow* parent, TSnapMetaPropsRecord& record)
{
    return runVariant(new TSnapGenPropsDlg(parent, record), record);
}
