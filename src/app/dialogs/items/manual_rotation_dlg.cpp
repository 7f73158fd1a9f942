/*
 * Builds the modal rotation dialog, fills it from the caller's input object and writes the
 * controls back into that object. execute creates the controls and sets their first state with
 * showInput and updateControls. From then on its recheck closure runs takeInput, checkMatrix and
 * updateControls when the page changes, a matrix field loses focus or "Accept" is pressed. A
 * scripted answer drives the same controls through workRotationWord. The page order in the book
 * has to match TPage, because the book's selection index is stored as the input's page.
 */
#include "app/dialogs/items/manual_rotation_dlg.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choicebk.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/items/manual_rotation_input.h"
#include "app/dialogs/items/transform_dlg_controls.h"
#include "app/dialogs/kit/fields_clip_menu.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int vectorFieldWidth = 75;

// The controls of the dialog, moved to and from the input as a whole.
struct TRotationCtrls {
    // Pages are identified by their index here, so adding one in another order than TPage would
    // mix up the rotation methods.
    wxChoicebook* book = nullptr;
    // The pages that carry a clipboard menu.
    wxPanel* vectorPage = nullptr;
    wxPanel* matrixPage = nullptr;
    wxPanel* optionsPage = nullptr;
    wxTextCtrl* planeAngle = nullptr;
    std::array<wxTextCtrl*, 3> rollPitchYaw{};
    TVectorCtrls axis{};
    wxTextCtrl* axisAngle = nullptr;
    std::array<wxTextCtrl*, 9> matrix{};
    wxCheckBox* overrideCentre = nullptr;
    wxRadioButton* modelSpace = nullptr;
    wxRadioButton* mainSpace = nullptr;
    // Kept so that updateControls can walk the row and switch its label and fields together.
    wxFlexGridSizer* centreRow = nullptr;
    TVectorCtrls centre{};
    wxStaticText* hint = nullptr;
    wxButton* accept = nullptr;
    wxCheckBox* absolute = nullptr;
};

// Appends a page to the book and hands its sizer back through grid. The page owns the sizer, so
// callers fill it but must not delete it.
wxPanel* addPage(wxChoicebook* book, const char* caption, wxSizer*& grid, int rows, int cols)
{
    auto* page = new wxPanel(book);
    grid = new wxFlexGridSizer(rows, cols, 0, 0);
    page->SetSizer(grid);
    book->AddPage(page, wxGetTranslation(caption));
    return page;
}

void addNote(wxWindow* parent, wxSizer* sizer, const char* caption, const char* tip)
{
    auto* note = new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption));
    // tip must not be null, as it is dereferenced; an empty one leaves the note without a tooltip.
    if (*tip) note->SetToolTip(wxGetTranslation(tip));
    sizer->Add(note, 1, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, transformDlgBorder);
}

void buildRotationPages(TRotationCtrls& c)
{
    wxSizer* grid = nullptr;
    wxPanel* page = addPage(c.book, "Current editing plane rotation", grid, 1, 2);
    addDlgLabel(page, grid, "Angle");
    c.planeAngle = addDlgField(page, grid, "Angle of rotation to use");

    page = addPage(c.book, "Roll - Pitch - Yaw rotation", grid, 3, 3);
    static const char* const rpyCaptions[3] = {"Roll", "Pitch", "Yaw"};
    // The axes have to agree with TManualRotationInput::rotation, which turns index 0 about Z,
    // index 1 about X and index 2 about Y.
    static const char* const rpyTips[3] = {"Rotation around the Z-Axis", "Rotation around the X-Axis",
                                           "Rotation around the Y-Axis"};
    static const char* const rpyNotes[3] = {"(Imagine being in a plane, it will lean left / right)",
                                            "(Imagine being in a plane, it will lean forward/backward)",
                                            "(Imagine a carousel spinning)"};
    for (int i = 0; i < 3; i++) {
        addDlgLabel(page, grid, rpyCaptions[i]);
        c.rollPitchYaw[i] = addDlgField(page, grid, rpyTips[i]);
        addNote(page, grid, rpyNotes[i], i < 2 ? rpyTips[i] : "");
    }

    page = addPage(c.book, "Custom vector rotation", grid, 2, 2);
    c.vectorPage = page;
    addDlgLabel(page, grid, "Vector");
    auto* vectorRow = new wxFlexGridSizer(1, 7, 0, 0);
    c.axis = addDlgVectorFields(page, vectorRow, {"X-Value", "Y-Value", "Z-Value"}, ":", vectorFieldWidth);
    grid->Add(vectorRow, 1, wxALIGN_CENTER_VERTICAL, 0);
    addDlgLabel(page, grid, "Angle");
    c.axisAngle = addDlgField(page, grid, "Angle to use");

    page = addPage(c.book, "Rotation matrix", grid, 3, 4);
    c.matrixPage = page;
    static const char* const rowCaptions[3] = {"x-Axis", "Y-Axis", "Z-Axis"};
    static const char* const rowNames[3] = {"X-Axis", "Y-Axis", "Z-Axis"};
    static const char* const columnNames[3] = {"X", "Y", "Z"};
    for (int row = 0; row < 3; row++) {
        addDlgLabel(page, grid, rowCaptions[row]);
        for (int col = 0; col < 3; col++) {
            const wxString tip = wxString(rowNames[row]) + " " + columnNames[col] + " value";
            // Row by row, as readMatrix expects: row 1, column 2 goes to index 5. The UTF-8 buffer
            // is a temporary that ends with this statement.
            c.matrix[row * 3 + col] = addDlgField(page, grid, tip.utf8_str());
        }
    }
}

// Has to run after buildRotationPages so that this page gets index 4, rpAdvanced, the one
// acceptEnabled refuses.
void buildOptionsPage(TRotationCtrls& c)
{
    wxSizer* grid = nullptr;
    wxPanel* page = addPage(c.book, "Advanced options", grid, 2, 1);
    c.optionsPage = page;
    auto* options = new wxFlexGridSizer(1, 3, 0, 0);
    c.overrideCentre = new wxCheckBox(page, wxID_ANY, wxGetTranslation("Override rotation center"));
    c.modelSpace = new wxRadioButton(page, wxID_ANY, wxGetTranslation("Modelspace"), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
    c.mainSpace = new wxRadioButton(page, wxID_ANY, wxGetTranslation("Mainpart space"));
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (wxWindow* option : {static_cast<wxWindow*>(c.overrideCentre), static_cast<wxWindow*>(c.modelSpace),
                             static_cast<wxWindow*>(c.mainSpace)}) {
        options->Add(option, 1, wxALL, transformDlgBorder);
    }
    grid->Add(options, 1, 0, 0);
    c.centreRow = new wxFlexGridSizer(1, 7, 0, 0);
    addDlgLabel(page, c.centreRow, "Center");
    c.centre = addDlgVectorFields(page, c.centreRow, {"", "", ""});
    grid->Add(c.centreRow, 1, 0, 0);
}

// ChangeSelection and ChangeValue send no change events, unlike SetSelection and the text
// controls' SetValue. That matters when spaceChanged calls this with the handlers bound: a page
// event in the middle would run recheck and read half-filled controls back into the input.
void showInput(const TRotationCtrls& c, const TManualRotationInput& in)
{
    c.book->ChangeSelection(in.page);
    c.planeAngle->ChangeValue(str2wx(in.planeAngle));
    for (size_t i = 0; i < c.rollPitchYaw.size(); i++) c.rollPitchYaw[i]->ChangeValue(str2wx(in.rollPitchYaw[i]));
    showVectorFields(c.axis, in.axis);
    c.axisAngle->ChangeValue(str2wx(in.axisAngle));
    for (size_t i = 0; i < c.matrix.size(); i++) c.matrix[i]->ChangeValue(str2wx(in.matrix[i]));
    c.overrideCentre->SetValue(in.overrideCentre);
    c.modelSpace->SetValue(!in.mainPartSpace);
    c.mainSpace->SetValue(in.mainPartSpace);
    showVectorFields(c.centre, in.centre);
    c.absolute->SetValue(in.absolute);
}

// Copies the controls into the input except for the choice of space. That one has to go through
// setMainPartSpace, which returns early when the value is unchanged; storing it here first would
// leave the centre fields unconverted.
void takeInput(const TRotationCtrls& c, TManualRotationInput& in)
{
    in.page = c.book->GetSelection();
    in.planeAngle = wx2str(c.planeAngle->GetValue());
    for (size_t i = 0; i < c.rollPitchYaw.size(); i++) in.rollPitchYaw[i] = wx2str(c.rollPitchYaw[i]->GetValue());
    takeVectorFields(c.axis, in.axis);
    in.axisAngle = wx2str(c.axisAngle->GetValue());
    for (size_t i = 0; i < c.matrix.size(); i++) in.matrix[i] = wx2str(c.matrix[i]->GetValue());
    in.overrideCentre = c.overrideCentre->GetValue();
    takeVectorFields(c.centre, in.centre);
    in.absolute = c.absolute->GetValue() && in.absoluteAllowed;
}

// The fields a scripted answer types into on the page, in order: the page's
// own, the centre on the options page.
std::vector<wxTextCtrl*> pageFields(const TRotationCtrls& c, int page)
{
    switch (page) {
    case TManualRotationInput::rpPlane: return {c.planeAngle};
    case TManualRotationInput::rpRollPitchYaw: return {c.rollPitchYaw.begin(), c.rollPitchYaw.end()};
    // The angle follows the axis, so the words vector, 0, 1, 0, 90 give the axis 0 1 0 and the
    // angle 90.
    case TManualRotationInput::rpVector: return {c.axis[0], c.axis[1], c.axis[2], c.axisAngle};
    case TManualRotationInput::rpMatrix: return {c.matrix.begin(), c.matrix.end()};
    case TManualRotationInput::rpAdvanced: return {c.centre.begin(), c.centre.end()};
    default: return {};
    }
}

// The page a scripted answer names by its word, -1 for another word.
int pageOfWord(const std::string& word)
{
    // In TPage order, with one word per page: a new page without a word would leave a null pointer
    // here, which must not be compared with a std::string.
    static const char* const pageWords[TManualRotationInput::rpCount] = {"plane", "rpy", "vector", "matrix",
                                                                         "advanced"};
    for (int i = 0; i < TManualRotationInput::rpCount; i++) {
        if (word == pageWords[i]) return i;
    }
    return -1;
}

// One word of a scripted answer worked on the dialog: a page's word turns to
// it (recheck runs as for the user's turn), the options go by name, anything
// else is typed into the page's next field (next counts them).
bool workRotationWord(const TRotationCtrls& c, const std::string& word, size_t& next,
                      const std::function<void()>& recheck)
{
    const int page = pageOfWord(word);
    if (page >= 0) {
        c.book->SetSelection(page);
        // SetSelection sends a page event only when the page changes; this call also covers a word
        // that names the page already shown.
        recheck();
        next = 0;
        return true;
    }
    const std::pair<const char*, wxWindow*> switches[] = {{"override", c.overrideCentre}, {"absolute", c.absolute}};
    for (const auto& [name, control] : switches) {
        // The prefix "no" switches an option off: "nooverride" matches the second comparison, so
        // false is passed on.
        if (word == name || word == std::string("no") + name) return switchScripted(control, word == name);
    }
    if (word == "model" || word == "main") return switchScripted(word == "main" ? c.mainSpace : c.modelSpace, true);
    const std::vector<wxTextCtrl*> fields = pageFields(c, c.book->GetSelection());
    // A word beyond the page's last field fails: the plane page has one field, so a second number
    // returns false. next advances even if the typing itself fails.
    return next < fields.size() && typeScriptedText(fields[next++], word);
}

// The enabled states follow the options, the page and the last matrix check.
void updateControls(const TRotationCtrls& c, const TManualRotationInput& in)
{
    c.absolute->Enable(in.absoluteAllowed);
    c.accept->Enable(in.acceptEnabled());
    // Read from the control and not from the input, so the checkbox handler can call this without
    // takeInput. The input catches up at the next takeInput.
    const bool centreOn = c.overrideCentre->GetValue();
    c.modelSpace->Enable(centreOn);
    c.mainSpace->Enable(centreOn);
    for (wxSizerItem* item : c.centreRow->GetChildren()) {
        if (item->GetWindow()) item->GetWindow()->Enable(centreOn);
    }
    c.hint->SetLabel(str2wx(in.hint));
    // wxNullColour restores the default text colour once a bad matrix is corrected or its page is
    // left.
    c.hint->SetForegroundColour(in.matrixValid ? wxNullColour : *wxRED);
}

}  // namespace

// The input serves as working state while the dialog is open, so it may have changed even when the
// user discards. Callers should use its contents only after a true result.
bool TManualRotationDlg::execute(wxWindow* parent, TManualRotationInput& input)
{
    wxDialog dialog(parent, wxID_ANY, wxGetTranslation("Manual rotation "), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id");
    TRotationCtrls c;
    auto* top = new wxFlexGridSizer(3, 1, 0, 0);
    c.book = new wxChoicebook(&dialog, wxID_ANY);
    c.book->SetToolTip(wxGetTranslation("Select rotation method"));
    buildRotationPages(c);
    buildOptionsPage(c);
    top->Add(c.book, 1, wxALL | wxEXPAND, transformDlgBorder);
    c.hint = new wxStaticText(&dialog, wxID_ANY, "??");
    top->Add(c.hint, 1, wxALIGN_CENTER, 0);
    auto* buttons = new wxFlexGridSizer(1, 4, 0, 0);
    buttons->AddGrowableCol(1);
    c.accept = addDlgAcceptButton(&dialog, buttons);
    addDlgDiscardButton(&dialog, buttons);
    buttons->AddStretchSpacer();
    c.absolute = new wxCheckBox(&dialog, wxID_ANY, wxGetTranslation("Absolute rotation"));
    c.absolute->SetToolTip(wxGetTranslation(
        input.absoluteAllowed ? "Check this option if you want to overwrite any current rotation"
                              : "Absolute rotation is not supported while an custom center is active."));
    buttons->Add(c.absolute, 1, transformDlgCellFlags, transformDlgBorder);
    top->Add(buttons, 1, wxEXPAND, 0);

    showInput(c, input);
    // Comes after showInput, because the centre controls are enabled by what the override checkbox
    // shows.
    updateControls(c, input);
    // The order matters: checkMatrix judges the page and texts that takeInput has just stored, and
    // updateControls shows its verdict. The layout is redone because the hint's length may change.
    auto recheck = [&]() {
        takeInput(c, input);
        input.checkMatrix();
        updateControls(c, input);
        dialog.Layout();
    };
    for (wxTextCtrl* field : c.matrix) {
        field->Bind(wxEVT_KILL_FOCUS, [&](wxFocusEvent& event) {
            recheck();
            // Lets the text control do its own focus handling as well.
            event.Skip();
        });
    }
    // Turning the page changes what can be accepted: the advanced page disables "Accept", and
    // leaving a bad matrix for another rotation page enables it again.
    c.book->Bind(wxEVT_CHOICEBOOK_PAGE_CHANGED, [&](wxBookCtrlEvent&) { recheck(); });
    c.overrideCentre->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent&) { updateControls(c, input); });
    // Typed text is taken first so that setMainPartSpace converts the current centre; showInput
    // then puts the converted numbers into the fields.
    auto spaceChanged = [&](wxCommandEvent&) {
        takeInput(c, input);
        input.setMainPartSpace(c.mainSpace->GetValue());
        showInput(c, input);
    };
    c.modelSpace->Bind(wxEVT_RADIOBUTTON, spaceChanged);
    c.mainSpace->Bind(wxEVT_RADIOBUTTON, spaceChanged);
    bool accepted = false;
    c.accept->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        // Checks the current texts once more, since a matrix field may have been edited without
        // losing focus.
        recheck();
        accepted = input.acceptEnabled();
        // EndModal is allowed only while the modal loop runs; otherwise accepted alone records the
        // outcome.
        if (accepted && dialog.IsModal()) dialog.EndModal(wxID_OK);
    });
    // A pasted or reset vector or centre is one of the user's own.
    auto overrideCentre = [&]() {
        // Setting the checkbox from code sends no wxEVT_CHECKBOX, so the controls are updated by
        // hand.
        c.overrideCentre->SetValue(true);
        updateControls(c, input);
    };
    TFieldsClipMenu vectorMenu(c.vectorPage, pmgItem, {c.axis.begin(), c.axis.end()}, input.decimals,
                               TWideString("vector"), overrideCentre);
    // The matrix uses the angle decimals, as writeMatrix does, and runs recheck so that a pasted
    // matrix is judged at once.
    TFieldsClipMenu matrixMenu(c.matrixPage, pmgOri, {c.matrix.begin(), c.matrix.end()}, angleFieldDecimals,
                               TWideString(), recheck);
    TFieldsClipMenu centerMenu(c.optionsPage, pmgItem, {c.centre.begin(), c.centre.end()}, input.decimals,
                               TWideString("center"), overrideCentre);
    setWindowIcon(&dialog);
    dialog.SetSizerAndFit(top);
    dialog.Centre(wxBOTH);
    // Lives across the words of one answer. Words typed before any page word start at the first
    // field of the page that was loaded.
    size_t next = 0;
    return runPagedDialog(dialog, "Manual rotation", vectorText(input.centre), c.accept, accepted,
                          [&](const std::string& word) { return workRotationWord(c, word, next, recheck); });
}
