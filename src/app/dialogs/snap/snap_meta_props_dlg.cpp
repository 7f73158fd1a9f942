/*
 * Runs a snap meta's property dialog from a record and writes the accepted values back into it.
 * execute picks the variant by kind, and the variant hands its new dialog to runVariant, which
 * loads the record and runs it. One method, exchangeProps, moves the values both ways: loadValues
 * calls it with store false, accept with store true, followed by the check, the placement and
 * apply. The dialog keeps a pointer to the caller's record, which therefore has to outlive the
 * run.
 */
#include "app/dialogs/snap/snap_meta_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/dialogs/items/pos_ori_panel.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/wx_text.h"
#include "base/text_helpers.h"

namespace {

constexpr int gridRowBorder = 5;
constexpr int shownDecimals = 3;
const char* const axisCountLabels[] = {"X count", "Y count", "Z count"};
const char* const axisCountNames[] = {"countX", "countY", "countZ"};
const char* const axisStepNames[] = {"stepX", "stepY", "stepZ"};
const char* const axisCentreNames[] = {"gridCenterX", "gridCenterY", "gridCenterZ"};

// A number with at most the decimals given, without trailing zeros.
wxString numberText(double value)
{
    // Fixed decimals first, then the tail is cut: 2.5 goes from "2.500" to "2.5". The cut stops
    // once the point is gone, so "10.000" becomes "10" and not "1".
    std::string text = strFormat("%.*f", shownDecimals, value);
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        const bool point = text.back() == '.';
        text.pop_back();
        if (point) break;
    }
    // A small negative value rounds to minus zero: -0.0001 gives "-0.000", which the loop cuts to
    // "-0".
    if (text == "-0") text = "0";
    return wxString::FromUTF8(text);
}

}  // namespace

// Static because the constructor calls it for an argument of the base class, before this object is
// built.
std::string TSnapMetaPropsDlg::titleOf(const char* kindCaption)
{
    return std::string(kindCaption) + " snap meta properties";
}

TSnapMetaPropsDlg::TSnapMetaPropsDlg(wxWindow* parent, const char* kindCaption, bool withPlacement)
    : TItemPropsDlg(parent, titleOf(kindCaption).c_str(), withPlacement, withPlacement)
{
    // A meta without a placement shows its rows alone, without the "Main" caption.
    if (!withPlacement) addBareMainGrid();
}

// A kind outside the six cases, snapDlgCount included, shows nothing and answers false as if
// discarded.
bool TSnapMetaPropsDlg::execute(wxWindow* parent, TSnapMetaPropsRecord& record)
{
    switch (record.kind) {
    case snapDlgCyl: return executeCyl(parent, record);
    case snapDlgClp: return executeClp(parent, record);
    case snapDlgFgr: return executeFgr(parent, record);
    case snapDlgGen: return executeGen(parent, record);
    case snapDlgIncl: return executeIncl(parent, record);
    case snapDlgClear: return executeClear(parent, record);
    default: return false;
    }
}

// Takes over the dialog. The deleter calls Destroy, the way wxWidgets wants windows deleted, and
// does so on every way out, also when loading throws. The result of run is taken before that.
bool TSnapMetaPropsDlg::runVariant(TSnapMetaPropsDlg* dialog, TSnapMetaPropsRecord& record)
{
    auto shown = std::unique_ptr<TSnapMetaPropsDlg, void (*)(TSnapMetaPropsDlg*)>(
        dialog, [](TSnapMetaPropsDlg* done) { done->Destroy(); });
    shown->loadValues(record);
    return shown->run();
}

void TSnapMetaPropsDlg::loadValues(TSnapMetaPropsRecord& shown)
{
    // Kept for accept, which writes into this same record.
    record = &shown;
    // An include goes by its file name, the other kinds by their ID.
    shownName = shown.kind == snapDlgIncl ? shown.ref : shown.id;
    exchangeProps(shown, false);
    if (posOriPanel) posOriPanel->loadData(shown.item);
    finishLayout();
}

// The default for kinds whose values need no check; a variant overrides it to refuse.
bool TSnapMetaPropsDlg::validateValues(TSnapMetaPropsRecord&) { return true; }

bool TSnapMetaPropsDlg::accept()
{
    if (!record) return true;
    // Stored before the check because validateValues looks at the record, not at the controls.
    // After a refusal the record already holds the edited rows, but its placement is unchanged and
    // apply has not run; the next accept stores the rows again.
    exchangeProps(*record, true);
    if (!validateValues(*record)) return false;
    if (posOriPanel) {
        // A field still being edited counts as left.
        posOriPanel->readAll();
        record->item.placement = posOriPanel->posOri();
        record->item.customCentre = posOriPanel->customCentreTicked();
        record->item.centre = posOriPanel->centre();
    }
    // Last, so that apply gets the rows and the placement together. An empty std::function would
    // throw when called, hence the test.
    if (record->apply) record->apply(*record);
    return true;
}

// ---- rows ----

wxTextCtrl* TSnapMetaPropsDlg::addTextRow(const char* label, const char* name, const char* tip)
{
    auto* text = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                name);
    text->SetToolTip(wxGetTranslation(tip));
    addMainRow(label, text);
    return text;
}

wxChoice* TSnapMetaPropsDlg::addChoiceRow(const char* label, const char* name, const char* tip,
                                          const TSnapEnumField& field)
{
    auto* choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                                name);
    // Without names the list stays empty. The selection is made later, when exchangeProps loads
    // the value.
    if (field.names) fillEnumChoice(choice, 0, field.names, field.count);
    choice->SetToolTip(wxGetTranslation(tip));
    addMainRow(label, choice);
    return choice;
}

wxComboBox* TSnapMetaPropsDlg::addComboRow(const char* label, const char* name, const char* tip,
                                           const TSnapEnumField& field)
{
    // Without wxCB_READONLY the user can also type a text that is not in the list.
    auto* combo = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                 wxCB_DROPDOWN, wxDefaultValidator, name);
    if (field.names) fillEnumChoice(combo, 0, field.names, field.count);
    combo->SetToolTip(wxGetTranslation(tip));
    addMainRow(label, combo);
    return combo;
}

wxCheckBox* TSnapMetaPropsDlg::addCheckRow(const char* label, const char* name, const char* tip)
{
    // The box has no text of its own, as the row's label already names it.
    auto* box = new wxCheckBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               name);
    box->SetToolTip(wxGetTranslation(tip));
    addMainRow(label, box);
    return box;
}

wxTextCtrl* TSnapMetaPropsDlg::addIdRow() { return addTextRow("ID", "ID", "Optional identifier for this snap meta."); }

wxTextCtrl* TSnapMetaPropsDlg::addGroupRow()
{
    return addTextRow("Group", "group", "Limit matches to identical groups.");
}

wxChoice* TSnapMetaPropsDlg::addScaleRow(const TSnapEnumField& field)
{
    return addChoiceRow("Scale", "scale", "Scaling rules for this snap meta.", field);
}

wxChoice* TSnapMetaPropsDlg::addMirrorRow(const TSnapEnumField& field)
{
    return addChoiceRow("Mirror", "mirror", "Mirroring rules for this snap meta.", field);
}

wxCheckBox* TSnapMetaPropsDlg::addCenterRow() { return addCheckRow("Center", "center", "Center align Y size."); }

wxCheckBox* TSnapMetaPropsDlg::addSlideRow() { return addCheckRow("Slide", "slide", "Allow sliding."); }

// Takes only the names for Scale and Mirror from the record; the values follow through
// exchangeShapeRows, which relies on the controls made here.
void TSnapMetaPropsDlg::addShapeRows(const TSnapMetaPropsRecord& shown)
{
    idCtrl = addIdRow();
    groupCtrl = addGroupRow();
    scaleCtrl = addScaleRow(shown.scale);
    mirrorCtrl = addMirrorRow(shown.mirror);
}

// The axis is 0 to 2 and indexes the controls and the name tables alike: 1 makes the "Y count" row
// with "countY", "stepY" and "gridCenterY".
void TSnapMetaPropsDlg::addGridAxisRow(int axis)
{
    auto* cells = new wxBoxSizer(wxHORIZONTAL);
    gridCount[axis] = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, axisCountNames[axis]);
    gridCount[axis]->SetToolTip(wxGetTranslation("Instance count for this axis."));
    gridStep[axis] = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, axisStepNames[axis]);
    gridStep[axis]->SetToolTip(wxGetTranslation("Stepping on this axis."));
    gridCentre[axis] = new wxCheckBox(this, wxID_ANY, wxGetTranslation("Center"), wxDefaultPosition, wxDefaultSize,
                                      0, wxDefaultValidator, axisCentreNames[axis]);
    gridCentre[axis]->SetToolTip(wxGetTranslation("Center this grid axis."));
    // The two number fields share the spare width equally (proportion 1); the "Step" text and the
    // check box keep their own.
    cells->Add(gridCount[axis], 1, wxALL | wxEXPAND, gridRowBorder);
    cells->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("Step")), 0, wxALL | wxALIGN_CENTER_VERTICAL,
               gridRowBorder);
    cells->Add(gridStep[axis], 1, wxALL | wxEXPAND, gridRowBorder);
    cells->Add(gridCentre[axis], 0, wxALL | wxALIGN_CENTER_VERTICAL, gridRowBorder);
    addMainRow(axisCountLabels[axis], cells);
}

// ---- value exchange ----

void TSnapMetaPropsDlg::intTextIO(wxTextCtrl* field, int& value, bool store)
{
    if (!store) {
        // ChangeValue, unlike SetValue, sends no text event, so loading does not look like typing.
        field->ChangeValue(wxString::Format("%d", value));
        return;
    }
    long read = 0;
    // Blanks at both ends are dropped, then the whole text must be an integer: " 4 " stores 4,
    // while "4.5" or an empty field stores 0.
    value = field->GetValue().Trim().Trim(false).ToLong(&read) ? static_cast<int>(read) : 0;
}

void TSnapMetaPropsDlg::doubleTextIO(wxTextCtrl* field, double& value, bool store)
{
    if (!store) {
        field->ChangeValue(numberText(value));
        return;
    }
    double read = 0;
    // ToCDouble expects a decimal point whatever the locale. The shown text is what gets stored,
    // so 0.12345 comes back as 0.123 even when the field was not touched.
    value = field->GetValue().Trim().Trim(false).ToCDouble(&read) ? read : 0;
}

// wxItemContainer is a base of both wxChoice and wxComboBox, so this serves either row. Only the
// value is exchanged; names and count stay as they are.
void TSnapMetaPropsDlg::enumChoiceIO(wxItemContainer* choice, TSnapEnumField& field, bool store)
{
    choiceDataIO(choice, field.value, store);
}

void TSnapMetaPropsDlg::exchangeShapeRows(TSnapMetaPropsRecord& r, bool store)
{
    textFieldIO(idCtrl, r.id, store);
    textFieldIO(groupCtrl, r.group, store);
    enumChoiceIO(scaleCtrl, r.scale, store);
    enumChoiceIO(mirrorCtrl, r.mirror, store);
}

// Needs addGridAxisRow to have run for all three axes, since the text helpers use the controls
// without a null test.
void TSnapMetaPropsDlg::exchangeGrid(TSnapGridFields& grid, bool store)
{
    for (int axis = 0; axis < 3; axis++) intTextIO(gridCount[axis], grid.count[axis], store);
    for (int axis = 0; axis < 3; axis++) doubleTextIO(gridStep[axis], grid.step[axis], store);
    for (int axis = 0; axis < 3; axis++) checkBoxIO(gridCentre[axis], grid.centred[axis], store);
}
