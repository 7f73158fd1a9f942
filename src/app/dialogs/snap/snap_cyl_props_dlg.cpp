// TSnapCylPropsDlg: the dialog of a SNAP_CYL: names, scale and mirror rules, gender, caps,
// the sections as written, centring, sliding and the grid.
#include "app/dialogs/snap/snap_meta_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"

// Gender and caps are choice rows that already take the record's value when they are built, which
// is why the constructor needs the record as well as exchangeProps.
class TSnapCylPropsDlg : public TSnapMetaPropsDlg {
public:
    TSnapCylPropsDlg(wxWindow* parent, const TSnapMetaPropsRecord& shown) : TSnapMetaPropsDlg(parent, "Cylinder", true)
    {
        addShapeRows(shown);
        genderCtrl = addChoiceRow("Gender", "gender", "Gender of this snap meta.", shown.gender);
        capsCtrl = addChoiceRow("Caps", "caps", "Cap rules for this snap meta.", shown.caps);
        secsCtrl = addTextRow("Sections", "secs", "Section pattern (<Shape> <Radius> <Length)+.");
        centerCtrl = addCenterRow();
        slideCtrl = addSlideRow();
        // The three grid rows, axes 0 to 2, leave no pointer in this class; the single
        // exchangeGrid call below moves r.grid for all of them.
        for (int axis = 0; axis < 3; axis++) addGridAxisRow(axis);
    }

private:
    void exchangeProps(TSnapMetaPropsRecord& r, bool store) override
    {
        exchangeShapeRows(r, store);
        enumChoiceIO(genderCtrl, r.gender, store);
        enumChoiceIO(capsCtrl, r.caps, store);
        // The sections stay one text in the record, unlike the clip's radius and length, which go
        // through doubleTextIO.
        textFieldIO(secsCtrl, r.secs, store);
        checkBoxIO(centerCtrl, r.center, store);
        checkBoxIO(slideCtrl, r.slide, store);
        exchangeGrid(r.grid, store);
    }

    wxChoice* genderCtrl;
    wxChoice* capsCtrl;
    wxTextCtrl* secsCtrl;
    wxCheckBox* centerCtrl;
    wxCheckBox* slideCtrl;
};

bool TSnapMetaPropsDlg::executeCyl(wxWindow* parent, TSnapMetaPropsRecord& record)
{
    // The record is passed twice: the constructor reads it to build the rows, and runVariant gets
    // it for the run itself.
    return runVariant(new TSnapCylPropsDlg(parent, record), record);
}
