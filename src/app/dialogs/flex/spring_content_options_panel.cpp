/*
 * Builds the panel behind the "Spring" page and moves its values to and from the page's record.
 * createPanel constructs the controls and then calls setup, which gives the panel the record's
 * address and fills the two choices. After that dataIO(true) shows the remaining values, while
 * dataIO(false) reads all controls back and lets the record's apply callback decide whether the
 * result is accepted.
 */
#include "app/dialogs/flex/spring_content_options_panel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/flex/path_dlg_fields.h"
#include "app/dialogs/kit/colour_code_field.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "app/dialogs/flex/spring_content_options_page.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"

namespace {

constexpr int springPanelBorder = 5;
constexpr int fallBackChoiceWidth = 175;
const char* const springFallBackNames[] = {"default", "never", "always", "remove"};
constexpr int springFallBackCount = 4;
const char* const springQualityNames[] = {"notSet", "LQ", "HQ"};
constexpr int springQualityCount = 3;

// A box of caption and field rows whose field column grows.
struct TSpringBox {
    TSpringBox(wxWindow* parent, const char* title)
        : sizer(new wxStaticBoxSizer(wxVERTICAL, parent, wxGetTranslation(title))),
          grid(new wxFlexGridSizer(2, 0, 0))
    {
        grid->AddGrowableCol(1);
        sizer->Add(grid, 1, wxEXPAND);
    }
    // Controls inside the box are made children of the static box itself, the parent wxWidgets
    // recommends for the contents of a wxStaticBoxSizer.
    wxWindow* parent() const { return sizer->GetStaticBox(); }
    void addRow(const char* label, wxWindow* field) { addRow(label, field, nullptr); }
    // Expects either a field or a sizer, with the other null. Together with the caption that makes
    // two cells; passing both would add a third and shift the rows below.
    void addRow(const char* label, wxWindow* field, wxSizer* cells)
    {
        grid->Add(new wxStaticText(parent(), wxID_ANY, wxGetTranslation(label)), 0,
                  wxALL | wxALIGN_CENTER_VERTICAL, springPanelBorder);
        if (field) grid->Add(field, 1, wxALL | wxEXPAND, springPanelBorder);
        if (cells) grid->Add(cells, 1, wxEXPAND);
    }
    wxTextCtrl* addText(const char* label, const char* name, const char* tip)
    {
        wxTextCtrl* field = makeFlexText(parent(), name, tip);
        addRow(label, field);
        return field;
    }
    // Plain pointers without a delete: the box owns the grid, and the panel's layout takes over
    // the box when it is added, so both live on after this helper goes out of scope.
    wxStaticBoxSizer* sizer;
    wxFlexGridSizer* grid;
};

// Leaves the list empty, because the entries are filled in by setup. A width of -1 lets the
// control use its default width.
wxChoice* optionChoice(wxWindow* parent, const char* name, const char* tip, int width)
{
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxSize(width, -1), 0, nullptr, 0,
                                wxDefaultValidator, name);
    choice->SetToolTip(wxGetTranslation(tip));
    return choice;
}

}  // namespace

wxWindow* TSpringContentOptionsPage::createPanel(wxWindow* notebook)
{
    panel = new TSpringPropsPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    // The panel keeps the address of the page's own record, so the page must not be destroyed or
    // moved while the panel still uses it.
    panel->setup(&record);
    return panel;
}

// Before createPanel has run there are no controls to read or fill, which counts as success.
bool TSpringContentOptionsPage::dataIO(bool load) { return panel ? panel->dataIO(load) : true; }

TSpringPropsPanel::TSpringPropsPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL, "springOptions")
{
    auto* layout = new wxGridBagSizer(0, 0);

    TSpringBox coil(this, "Coil");
    cResCtrl = coil.addText("Resolution", "cRes", "Number of points to use in the spring coil 'circle'");
    cResLDCtrl = coil.addText("Fallback resolution", "cResLD",
                              "LDraw fallback code number of points to use in the spring coil 'circle'");
    cDiaCtrl = coil.addText("Inner diameter", "cDia",
                            "Diameter of the axle the spring is wound around. The use of mm is optional.");
    cRollCtrl = coil.addText("Roll", "cRoll", "Angle to roll the spring around it's axis");
    layout->Add(coil.sizer, wxGBPosition(0, 0), wxDefaultSpan, wxALL | wxEXPAND, springPanelBorder);

    TSpringBox wire(this, "Wire");
    wResCtrl = wire.addText("Resolution", "wRes", "Number of points to use in the wire 'circle'");
    wResLDCtrl = wire.addText("Fallback resolution", "wResLD",
                              "LDraw fallback number of points to use in the wire 'circle'");
    wDiaCtrl = wire.addText("Diameter", "wDia",
                            "Diameter (Thickness) of the spring wire.  The use of mm is optional.");
    // Made as a child of the wire box and added as a row of cells instead of a single field, hence
    // the null in the call below.
    colourField = std::make_unique<TColourCodeField>(wire.parent());
    wire.addRow("Color", nullptr, colourField->row());
    layout->Add(wire.sizer, wxGBPosition(0, 1), wxDefaultSpan, wxALL | wxEXPAND, springPanelBorder);

    auto* misc = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation("Misc"));
    wxWindow* miscParent = misc->GetStaticBox();
    auto addMisc = [misc, miscParent](const char* label, wxWindow* control) {
        // The check box brings its own text and passes no label.
        if (label) {
            misc->Add(new wxStaticText(miscParent, wxID_ANY, wxGetTranslation(label)), 0,
                      wxALL | wxALIGN_CENTER_VERTICAL, springPanelBorder);
        }
        misc->Add(control, 0, wxALL | wxALIGN_CENTER_VERTICAL, springPanelBorder);
    };
    fallBackCtrl = optionChoice(miscParent, "addFallBack", "Fallback code generation behaviour", fallBackChoiceWidth);
    addMisc("Code gen", fallBackCtrl);
    qualityCtrl = optionChoice(miscParent, "quality", "Quality indication", -1);
    addMisc("Quality", qualityCtrl);
    sepMeshCtrl = makeFlexCheck(miscParent, "Always use subpart for spring mesh", "sepMesh",
                                "Place the spring mesh in a subfile even when color 16 is used. Only exception is a "
                                "spring without caps using color 16.");
    addMisc(nullptr, sepMeshCtrl);
    // Spans both columns, below the coil and wire boxes.
    layout->Add(misc, wxGBPosition(1, 0), wxGBSpan(1, 2), wxALL | wxEXPAND, springPanelBorder);

    layout->AddGrowableCol(0);
    layout->AddGrowableCol(1);
    SetSizer(layout);
}

TSpringPropsPanel::~TSpringPropsPanel() = default;

// Must run before dataIO, which does nothing without a record. The choices get both their entries
// and their current selection here.
void TSpringPropsPanel::setup(TSpringContentOptionsRecord* edited)
{
    options = edited;
    if (!options) return;
    fillEnumChoice(fallBackCtrl, options->addFallBack, springFallBackNames, springFallBackCount);
    fillEnumChoice(qualityCtrl, options->quality, springQualityNames, springQualityCount);
}

bool TSpringPropsPanel::dataIO(bool load)
{
    if (!options) return true;
    // The helpers take the opposite flag: true means from the control into the value.
    const bool store = !load;
    intTextIO(cResCtrl, options->cRes, store);
    intTextIO(cResLDCtrl, options->cResLD, store);
    lengthTextIO(cDiaCtrl, options->cDia, store);
    threeDecimalsIO(cRollCtrl, options->cRoll, store);
    intTextIO(wResCtrl, options->wRes, store);
    intTextIO(wResLDCtrl, options->wResLD, store);
    lengthTextIO(wDiaCtrl, options->wDia, store);
    checkBoxIO(sepMeshCtrl, options->sepMesh, store);
    // Loading ends here, without the two choices, as setup has already selected their entries.
    if (load) {
        colourField->load(options->wCol);
        return true;
    }
    options->wCol = colourField->store();
    options->addFallBack = getChoiceClientData(fallBackCtrl, 0);
    options->quality = getChoiceClientData(qualityCtrl, 0);
    // Without a callback storing succeeds; otherwise the callback's answer is returned, so a false
    // from apply makes dataIO(false) fail although the record already holds the new values.
    return !options->apply || options->apply(*options);
}
