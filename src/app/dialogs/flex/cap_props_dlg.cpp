/*
 * Edits the cap of a path or a spring: its part, colour, group, inlining and placement, and for a
 * path also an extra length. The constructor builds the same controls for both kinds and hides the
 * length row for a spring. loadData keeps the address of the caller's record, and accept writes
 * the controls back into it before applyPlacedWith gets the callback that runs the record's apply.
 */
#include "app/dialogs/flex/cap_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/flex/path_dlg_fields.h"
#include "app/dialogs/kit/colour_code_field.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "app/dialogs/items/pos_ori_panel.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/wx_text.h"

namespace {

constexpr int capRowBorder = 5;

}  // namespace

const char* TCapPropsDlg::titleOf(int capKind)
{
    return capKind == capDlgSpring ? "Spring cap / selection properties" : "Path cap / selection properties";
}

TCapPropsDlg::TCapPropsDlg(wxWindow* parent, int capKind) : TItemPropsDlg(parent, titleOf(capKind))
{
    referenceCtrl = makeFlexText(this, "reference", "Name of part to be placed at given location");
    addMainRow("Reference", referenceCtrl);
    colour = std::make_unique<TColourCodeField>(this);
    addMainRow("Color number", colour->row());
    groupCtrl = makeFlexChoice(this, "group", "Cap group this part belongs to", flexGroupDisplayNames,
                               flexGroupDisplayCount);
    addMainRow("Group", groupCtrl);
    extraLenCaption = new wxStaticText(this, wxID_ANY, wxGetTranslation("Extra length"));
    // This row is built by hand because the caption's pointer is needed below to hide it together
    // with its field.
    mainGrid->Add(extraLenCaption, 0, wxALL | wxALIGN_CENTER_VERTICAL, capRowBorder);
    extraLenCtrl = makeFlexText(this, "extraLen",
                                "Extra length to include for the part length calculations (mm is allowed)");
    mainGrid->Add(extraLenCtrl, 1, wxALL | wxEXPAND, capRowBorder);
    // Only a path's length counts it.
    const bool withLength = capKind == capDlgPath;
    // The row is hidden rather than left out. loadData and accept test the kind before they touch
    // the field, so a spring cap's extraLen is neither shown nor overwritten.
    extraLenCaption->Show(withLength);
    extraLenCtrl->Show(withLength);
    inlineCtrl = makeFlexCheck(this, nullptr, "inline",
                               "Inline the cap (donor) part to reduce 3rd party file dependencies, only applied if "
                               "part exists entirely out of type 1 lines.");
    addMainRow("Inline", inlineCtrl);
    finishLayout();
    referenceCtrl->SetFocus();
}

// Defined here, where TColourCodeField is a complete type: the header just declares it, and
// unique_ptr cannot delete an incomplete type.
TCapPropsDlg::~TCapPropsDlg() = default;

bool TCapPropsDlg::execute(wxWindow* parent, TCapDlgRecord& record)
{
    return runLoaded(new TCapPropsDlg(parent, record.kind), record);
}

void TCapPropsDlg::loadData(TCapDlgRecord& shown)
{
    record = &shown;
    shownName = shown.reference;
    selectChoiceByClientData(groupCtrl, shown.group);
    if (shown.kind == capDlgPath) lengthTextIO(extraLenCtrl, shown.extraLen, false);
    checkBoxIO(inlineCtrl, shown.inlineRef, false);
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    referenceCtrl->ChangeValue(str2wx(shown.reference));
    colour->load(shown.colour);
    posOriPanel->loadData(shown.item);
    finishLayout();
}

bool TCapPropsDlg::accept()
{
    if (!record) return true;
    record->colour = colour->store();
    if (record->kind == capDlgPath) {
        // An empty field is no length at all, in millimetres.
        record->extraLen = TLength(TLength::mm, 0);
        lengthTextIO(extraLenCtrl, record->extraLen, true);
    }
    checkBoxIO(inlineCtrl, record->inlineRef, true);
    record->group = getChoiceClientData(groupCtrl, 0);
    record->reference = wx2str(referenceCtrl->GetValue());
    // By now the other fields are in the record, so apply sees them together. The callback
    // captures this and therefore needs the dialog alive while it runs; an empty apply is skipped.
    return applyPlacedWith(record->item, [this] {
        if (record->apply) record->apply(*record);
    });
}
