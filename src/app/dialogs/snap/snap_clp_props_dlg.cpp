// TSnapClpPropsDlg: the dialog of a SNAP_CLP: names, scale and mirror rules,
// radius, length, centring and sliding.
#include "app/dialogs/snap/snap_meta_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"

// The constructor adds the rows and keeps their controls; exchangeProps later pairs each control
// with its record field. The pointers have no initial value, so a row must be created in the
// constructor before exchangeProps may use it.
class TSnapClpPropsDlg : public TSnapMetaPropsDlg {
public:
    TSnapClpPropsDlg(wxWindow* parent, const TSnapMetaPropsRecord& shown) : TSnapMetaPropsDlg(parent, "Clip", true)
    {
        addShapeRows(shown);
        radiusCtrl = addTextRow("Radius", "radius", "Clip inner radius.");
        lengthCtrl = addTextRow("Length", "length", "Clip length.");
        centerCtrl = addCenterRow();
        slideCtrl = addSlideRow();
    }

private:
    // Passing store on unchanged lets one list serve both loading and storing. A new row needs its
    // line here too, or its value never reaches the record.
    void exchangeProps(TSnapMetaPropsRecord& r, bool store) override
    {
        exchangeShapeRows(r, store);
        doubleTextIO(radiusCtrl, r.radius, store);
        doubleTextIO(lengthCtrl, r.length, store);
        checkBoxIO(centerCtrl, r.center, store);
        checkBoxIO(slideCtrl, r.slide, store);
    }

    wxTextCtrl* radiusCtrl;
    wxTextCtrl* lengthCtrl;
    wxCheckBox* centerCtrl;
    wxCheckBox* slideCtrl;
};

bool TSnapMetaPropsDlg::executeClp(wxWindow* parent, TSnapMetaPropsRecord& record)
{
    return runVariant(new TSnapClpPropsDlg(parent, record), record);
}
