/*
 * Builds the panel's controls and carries edits between them and texts, which holds the values and
 * the wording of each display mode. Data runs in a circle: an event reads a group of fields, texts
 * takes over what differs and works out the other modes, and exchangeTexts writes the result back
 * into the fields. The counter updating marks the panel's own writes, and loaded blocks the
 * reading of fields until loadData has run. Menu commands follow the same route after readAll has
 * collected the pending edits.
 */
#include "app/dialogs/items/pos_ori_panel.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/pos_ori_menu_request.h"
#include "app/dialogs/kit/wx_text.h"

namespace {

constexpr int panelBorder = 5;
constexpr int placementFieldWidth = 90;
constexpr int axisCount = 3;
const char* const warningTip =
    "A negative determinant causes mirroring, a non orthogonal determinant causes scaling. Both situations will "
    "result in 'non realistic' part usage and will also affect rendering quality.";

wxTextCtrl* addPlacementField(wxWindow* parent, wxSizer* sizer, const std::string& name, const wxString& tip)
{
    // The parent window deletes its child controls, so the raw pointers the panel keeps must not
    // be deleted by it.
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(placementFieldWidth, -1), 0,
                                 wxDefaultValidator, name);
    field->SetToolTip(tip);
    sizer->Add(field, 1, wxALL | wxEXPAND, panelBorder);
    return field;
}

wxStaticText* addPlacementLabel(wxWindow* parent, wxSizer* sizer, const char* caption)
{
    auto* label = new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption));
    sizer->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, panelBorder);
    return label;
}

// A style of wxRB_GROUP starts a new radio group and the buttons created after it with style 0
// join that group, so the order of the calls decides which buttons exclude each other.
wxRadioButton* addPlacementChoice(wxWindow* parent, wxSizer* sizer, const char* name, const char* caption,
                                  const char* tip, long style)
{
    auto* button = new wxRadioButton(parent, wxID_ANY, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize,
                                     style, wxDefaultValidator, name);
    button->SetToolTip(wxGetTranslation(tip));
    sizer->Add(button, 0, wxALL | wxALIGN_CENTER_VERTICAL, panelBorder);
    return button;
}

// "X" field "Y" field "Z" field in one row, the fields sharing the width.
std::array<wxTextCtrl*, 3> addAxisFields(wxWindow* parent, wxSizer* column, const char* namePrefix,
                                         std::array<wxStaticText*, 3>* labels = nullptr)
{
    static const char* const axes[axisCount] = {"X", "Y", "Z"};
    static const char* const tips[axisCount] = {"Position on the X-Axis", "Position on the Y-Axis",
                                                "Position on the Z-Axis"};
    auto* row = new wxFlexGridSizer(1, 2 * axisCount, 0, 0);
    std::array<wxTextCtrl*, 3> fields{};
    for (int i = 0; i < axisCount; i++) {
        wxStaticText* label = addPlacementLabel(parent, row, axes[i]);
        if (labels) (*labels)[size_t(i)] = label;
        fields[size_t(i)] = addPlacementField(parent, row, std::string(namePrefix) + axes[i], wxGetTranslation(tips[i]));
        // Column 2 * i holds the label and 2 * i + 1 the field, so columns 1, 3 and 5 share the
        // spare width.
        row->AddGrowableCol(size_t(2 * i + 1), 1);
    }
    column->Add(row, 0, wxEXPAND);
    return fields;
}

}  // namespace

TPosOriPanel::TPosOriPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "posOriPanel"),
      menu(this, pmgAll, true, this)
{
    // Stays above zero until the layout is done, so the handlers ignore events that come from
    // building the controls.
    updating++;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* modes = new wxBoxSizer(wxHORIZONTAL);
    absolute = addPlacementChoice(this, modes, "absolute", "Absolute grid values", "All values in absolute model space",
                                  wxRB_GROUP);
    relative = addPlacementChoice(this, modes, "relative", "Relative grid values",
                                  "All values relative to the current grid orientation", 0);
    column->Add(modes, 0);

    positionHeading = new wxBoxSizer(wxHORIZONTAL);
    addPlacementLabel(this, positionHeading, "Part position:");
    positionHeading->AddStretchSpacer();
    warning = new wxStaticText(this, wxID_ANY, "<dyn>", wxDefaultPosition, wxDefaultSize, 0, "warning");
    warning->SetForegroundColour(*wxRED);
    warning->SetToolTip(wxGetTranslation(warningTip));
    positionHeading->Add(warning, 0, wxALL | wxALIGN_CENTER_VERTICAL, panelBorder);
    column->Add(positionHeading, 0, wxEXPAND);
    position = addAxisFields(this, column, "pos");

    column->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("Part orientation:")), 0, wxALL, panelBorder);
    auto* matrix = new wxGridSizer(axisCount, axisCount, 0, 0);
    for (int row = 0; row < axisCount; row++) {
        for (int col = 0; col < axisCount; col++) {
            // Row 1, col 2 gives index 5: the field is named oriF and its tip counts from one,
            // "row 2 col 3".
            const size_t at = size_t(row * axisCount + col);
            const wxString tip = wxString::Format(wxGetTranslation("Rotation matrix row %i col %i"), row + 1, col + 1);
            orientation[at] = addPlacementField(this, matrix, std::string("ori") + char('A' + at), tip);
        }
    }
    column->Add(matrix, 0, wxEXPAND);

    auto* centreHeading = new wxBoxSizer(wxHORIZONTAL);
    customCentre = new wxCheckBox(this, wxID_ANY, wxGetTranslation("Use custom selection center:"), wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "customCenter");
    customCentre->SetToolTip(
        wxGetTranslation("Acustom  selection center is used to manipulate the selection using a different origin."));
    centreHeading->Add(customCentre, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2 * panelBorder);
    // A radio group of its own, apart from the absolute / relative pair.
    auto* spacePanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* spaces = new wxBoxSizer(wxHORIZONTAL);
    modelSpace = addPlacementChoice(spacePanel, spaces, "modelSpace", "Modelspace",
                                    "Display the selection center below in (rel/abs) modelspace coordinates", wxRB_GROUP);
    partSpace = addPlacementChoice(spacePanel, spaces, "partSpace", "Partspace",
                                   "Display the selection center below in absolute partspace coordinates", 0);
    spacePanel->SetSizer(spaces);
    centreHeading->Add(spacePanel, 0, wxALIGN_CENTER_VERTICAL);
    column->Add(centreHeading, 0);
    centreFields = addAxisFields(this, column, "center", &centreLabels);

    // A radio button reports its own selection, so both buttons of each pair are bound to the one
    // handler.
    for (wxRadioButton* mode : {absolute, relative, modelSpace, partSpace}) {
        mode->Bind(wxEVT_RADIOBUTTON, &TPosOriPanel::onModeChanged, this);
    }
    customCentre->Bind(wxEVT_CHECKBOX, &TPosOriPanel::onCustomToggled, this);
    // Focus events do not travel up to the parent window as command events do, so each field is
    // bound by itself.
    for (wxTextCtrl* field : position) field->Bind(wxEVT_KILL_FOCUS, &TPosOriPanel::onFieldLeft, this);
    for (wxTextCtrl* field : orientation) field->Bind(wxEVT_KILL_FOCUS, &TPosOriPanel::onFieldLeft, this);
    for (wxTextCtrl* field : centreFields) field->Bind(wxEVT_KILL_FOCUS, &TPosOriPanel::onFieldLeft, this);
    menu.showPosOriMenu(TWideString("position"));
    SetSizerAndFit(column);
    // The first fit still counted the warning's placeholder, so the size hints are worked out
    // again once it is hidden.
    warning->Hide();
    GetSizer()->SetSizeHints(this);
    updating--;
}

void TPosOriPanel::loadData(const TItemPropsRecord& record)
{
    updating++;
    allowCustomCentre = record.allowCustomCentre;
    selectionCentre = record.centre;
    texts.load(record.placement, record.centre, record.grid, record.decimals);
    // Has to follow texts.load, because gridIsIdentity looks at the grid stored there.
    texts.relative = !texts.gridIsIdentity();
    absolute->SetValue(!texts.relative);
    relative->SetValue(texts.relative);
    texts.customChecked = record.customCentre;
    customCentre->SetValue(record.customCentre);
    // Each load starts with the centre in model space, whatever was chosen before.
    texts.partSpace = false;
    modelSpace->SetValue(true);
    // Released before exchangeTexts, which returns at once while the counter is above zero and
    // would leave the old texts in the fields.
    updating--;
    exchangeTexts();
    updateDeterminantWarning();
    updateCenterEnabling();
    // Set last: before the first load the empty fields would differ from the stored texts and be
    // taken over as zeros.
    loaded = true;
}

template <size_t n>
std::array<TWideString, n> TPosOriPanel::fieldTexts(const std::array<wxTextCtrl*, n>& fields) const
{
    std::array<TWideString, n> typed;
    for (size_t i = 0; i < n; i++) typed[i] = wx2str(fields[i]->GetValue());
    return typed;
}

bool TPosOriPanel::readPosition()
{
    // An unedited group matches the shown texts and gives false, so merely tabbing through the
    // fields does not replace the exact position by its rounded text.
    if (!loaded || !texts.takePosition(fieldTexts(position))) return false;
    exchangeTexts();
    return true;
}

bool TPosOriPanel::readOrientation()
{
    if (!loaded || !texts.takeOrientation(fieldTexts(orientation))) return false;
    exchangeTexts();
    // The warning depends on the orientation alone, so readPosition and readCenter leave it as it
    // is.
    updateDeterminantWarning();
    return true;
}

bool TPosOriPanel::readCenter()
{
    if (!loaded || !texts.takeCentre(fieldTexts(centreFields))) return false;
    exchangeTexts();
    return true;
}

void TPosOriPanel::readAll()
{
    if (!loaded) return;
    // Which groups were edited is decided before any is taken over: taking
    // the position moves the centre's texts, which the centre fields have
    // not followed yet and must not take back.
    const TPosFieldTexts typedPos = fieldTexts(position);
    const TOriFieldTexts typedOri = fieldTexts(orientation);
    const TPosFieldTexts typedCentre = fieldTexts(centreFields);
    // Without a custom centre, moving the part from x = 0 to x = 10 turns the centre's text into
    // 10 while its field still says 0. Compared after takePosition, that 0 would pass for an edit
    // and pull the centre back.
    const bool centreEdited = typedCentre != texts.shownCentre();
    bool took = texts.takePosition(typedPos);
    // The call stands left of the || so that it runs even when took is already true.
    took = texts.takeOrientation(typedOri) || took;
    // The centre comes last because one typed in part space is converted with the placement, which
    // must already hold the new position and orientation.
    if (centreEdited) took = texts.takeCentre(typedCentre) || took;
    if (!took) return;
    exchangeTexts();
    updateDeterminantWarning();
}

void TPosOriPanel::exchangeTexts()
{
    if (updating > 0) return;
    updating++;
    // All three groups are refreshed after any edit, since a new position or orientation can also
    // change the centre's texts.
    const TPosFieldTexts shownPos = texts.shownPosition();
    const TOriFieldTexts shownOri = texts.shownOrientation();
    const TPosFieldTexts shownCentre = texts.shownCentre();
    // ChangeValue sends no text event, unlike SetValue.
    for (size_t i = 0; i < position.size(); i++) position[i]->ChangeValue(str2wx(shownPos[i]));
    for (size_t i = 0; i < orientation.size(); i++) orientation[i]->ChangeValue(str2wx(shownOri[i]));
    for (size_t i = 0; i < centreFields.size(); i++) centreFields[i]->ChangeValue(str2wx(shownCentre[i]));
    updating--;
}

void TPosOriPanel::onFieldLeft(wxFocusEvent& event)
{
    // The toolkit still needs the focus change itself.
    event.Skip();
    if (updating > 0) return;
    // The sender is only compared by address to find its group; leaving one field takes over the
    // whole group it belongs to.
    const wxObject* field = event.GetEventObject();
    for (wxTextCtrl* ctrl : position) {
        if (ctrl == field) readPosition();
    }
    for (wxTextCtrl* ctrl : orientation) {
        if (ctrl == field) readOrientation();
    }
    for (wxTextCtrl* ctrl : centreFields) {
        if (ctrl == field) readCenter();
    }
}

void TPosOriPanel::onModeChanged(wxCommandEvent& event)
{
    event.Skip();
    if (updating > 0 || !loaded) return;
    // Edits of the fields still in focus belong to the mode they were typed in.
    readAll();
    // The flags choose the slots that readAll compares with and stores into. Set any earlier, they
    // would measure the fields against the texts of the new mode and turn a mere change of display
    // into an edit.
    texts.relative = relative->GetValue();
    texts.partSpace = partSpace->GetValue();
    // No conversion is needed here, as texts keeps the wording of each mode up to date.
    exchangeTexts();
}

void TPosOriPanel::onCustomToggled(wxCommandEvent& event)
{
    event.Skip();
    if (updating > 0 || !loaded) return;
    texts.customChecked = customCentre->GetValue();
    // Unticked, the centre goes back to the selection's own.
    if (!texts.customChecked) texts.resetCentre(selectionCentre);
    exchangeTexts();
    // Ticking the box alone changes no value: the centre stays where it is and its fields open for
    // editing.
    updateCenterEnabling();
}

void TPosOriPanel::onPosOriMenu(const TPosOriMenuRequest& request)
{
    if (!loaded) return;
    // A command acts on what the fields show, also on an edit not yet left.
    readAll();
    // Copying changes nothing in the panel, so it returns before the fields and the warning are
    // refreshed.
    if (request.copy) {
        TPosOriMenu::setClipboardText(texts.copyText(request));
        return;
    }
    if (request.normalize) {
        texts.normalize();
    } else if (request.paste || request.reset) {
        // For a reset the text stays empty, and pasteOrReset fills in the zeros and the identity
        // itself.
        TWideString clipboard;
        if (request.paste) TPosOriMenu::getClipboardText(clipboard);
        texts.pasteOrReset(request, clipboard);
    }
    exchangeTexts();
    updateDeterminantWarning();
}

bool TPosOriPanel::chooseMenuItem(const wxString& caption) { return menu.chooseItem(caption); }

wxString TPosOriPanel::warningText() const
{
    const TWideString text = texts.warningText();
    // An empty text means there is no warning; any other text is the key under which its
    // translation is looked up.
    return text.isEmpty() ? wxString() : wxGetTranslation(str2wx(text));
}

void TPosOriPanel::updateDeterminantWarning()
{
    const wxString text = warningText();
    warning->SetLabel(text);
    // The panel and its dialog take the size of what is shown.
    if (warning->Show(!text.empty()) || !text.empty()) {
        // Reached when Show changed the visibility or a text is on display, since a new text may
        // need another width. With no warning before and after, the dialog keeps its size.
        positionHeading->Layout();
        // The panel's minimum size is renewed before the top window is fitted, so that the fit can
        // allow for it.
        GetSizer()->SetSizeHints(this);
        if (wxWindow* top = wxGetTopLevelParent(this)) {
            top->Layout();
            top->Fit();
        }
    }
    Layout();
}

void TPosOriPanel::updateCenterEnabling()
{
    customCentre->Enable(allowCustomCentre);
    // The tick counts only while the record allows a custom centre; a ticked box that is not
    // allowed still leaves the fields disabled.
    const bool on = allowCustomCentre && customCentre->GetValue();
    for (wxTextCtrl* field : centreFields) field->Enable(on);
    for (wxStaticText* label : centreLabels) label->Enable(on);
}
