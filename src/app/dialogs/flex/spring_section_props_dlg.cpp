/*
 * Fills two number fields from a record and, on acceptance, reads them back into that same record
 * and passes it to the record's apply. The dialog keeps a pointer to the caller's record, not a
 * copy, so the record must outlive the run; execute ensures this by returning only once the run is
 * over.
 */
#include "app/dialogs/flex/spring_section_props_dlg.h"

#include <wx/textctrl.h>

#include "app/dialogs/flex/path_dlg_fields.h"
#include "app/dialogs/kit/dlg_number_io.h"

TSpringSectionPropsDlg::TSpringSectionPropsDlg(wxWindow* parent)
    : TItemPropsDlg(parent, "Spring section properties", false, false)
{
    // The base made no main grid, as its last argument is false, so this must come before the
    // first addMainRow, which uses mainGrid unchecked.
    addBareMainGrid();
    windingsCtrl = makeFlexText(this, "windingCnt", "Number of windings around the coil for this section");
    addMainRow("Number of windings", windingsCtrl);
    proportionCtrl = makeFlexText(this, "proportion",
                                  "Proportion of total spring length to use for this section. Use 0 if you want "
                                  "this section thigtly wound)");
    addMainRow("Proportion", proportionCtrl);
    finishLayout();
}

bool TSpringSectionPropsDlg::execute(wxWindow* parent, TSpringSectionDlgRecord& record)
{
    return runLoaded(new TSpringSectionPropsDlg(parent), record);
}

void TSpringSectionPropsDlg::loadData(TSpringSectionDlgRecord& shown)
{
    record = &shown;
    threeDecimalsIO(windingsCtrl, shown.windingCnt, false);
    threeDecimalsIO(proportionCtrl, shown.proportion, false);
    finishLayout();
}

bool TSpringSectionPropsDlg::accept()
{
    if (!record) return true;
    threeDecimalsIO(windingsCtrl, record->windingCnt, true);
    threeDecimalsIO(proportionCtrl, record->proportion, true);
    if (record->apply) record->apply(*record);
    return true;
}
