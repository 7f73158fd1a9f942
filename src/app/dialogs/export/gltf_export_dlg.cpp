/*
 * Lets the user edit the settings of a glTF export and writes them into the caller's record. The
 * static execute builds the dialog on the stack and runs it, the constructor lays out the rows,
 * and controlsIO carries the values between the controls and the record, its store flag choosing
 * the direction. The record is held by pointer and edited in place, so it has to outlive the
 * dialog.
 */
#include "app/dialogs/export/gltf_export_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/export/export_dlg_fields.h"
#include "app/dialogs/export/gltf_export_dlg_record.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/app_environment.h"
#include "base/wide_string_list.h"

namespace {

constexpr int templateWidth = 300;
constexpr int viewportField = 50;

constexpr int glTfSmallButton = 40;

}  // namespace

TGlTfExportDlg::TGlTfExportDlg(wxWindow*, TGlTfExportDlgRecord* options)
    : TExportDlgFrame(nullptr, title(), options), options(options)
{
    wxFlexGridSizer* grid = makeGrid();
    templateName = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(templateWidth, -1), 0, nullptr, 0,
                                wxDefaultValidator, "templateName");
    templateName->SetToolTip(wxGetTranslation("Select the configuration folder to use."));
    addRow(this, grid, "Templates", templateName);
    seams.addSeamRow(this, grid);

    inclLights = makeCheck(this, "Light(s)", "inclLights", "Generate light nodes");
    inclCams = makeCheck(this, "Camera(s)", "inclCams", "Generate camera nodes.");
    auto* include = new wxBoxSizer(wxHORIZONTAL);
    include->Add(inclLights, 1, wxALL | wxALIGN_CENTER, cellBorder);
    include->Add(inclCams, 1, wxALL | wxALIGN_CENTER, cellBorder);
    addRow(this, grid, "Include", include);

    viewportWidth = makeText(this, "viewportWidth", nullptr, viewportField);
    viewportHeight = makeText(this, "viewportHeight", nullptr, viewportField);
    auto* viewport = new wxBoxSizer(wxHORIZONTAL);
    viewport->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("Width")), 0, wxALL | wxALIGN_CENTER, cellBorder);
    viewport->Add(viewportWidth, 0, wxALL | wxALIGN_CENTER, cellBorder);
    viewport->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("Height")), 0, wxALL | wxALIGN_CENTER,
                  cellBorder);
    viewport->Add(viewportHeight, 0, wxALL | wxALIGN_CENTER, cellBorder);
    addRow(this, grid, "Viewport", viewport);
    seams.addScaleRow(this, grid);
    addDestinationRows(this, grid, standardLook(glTfSmallButton));
    initFrame(options->forAnimation);
    layOutGrid(grid, "Generate the png file(s).");
}

void TGlTfExportDlg::loadTemplates()
{
    TWideStringList folders;
    const int defaultAt = TAppEnvironment::listCfgFolders(options->getTemplateDir(), folders);
    const int named = folders.indexOf(options->templateName);
    // Emptied first, because each load lists the folders anew.
    templateName->Clear();
    // A negative index means not found. With defaultAt 2, a record name found at 4 selects 4, a
    // name that is not listed selects 2, and with no default folder either the index falls to 0.
    fillChoiceFromList(templateName, named >= 0 ? named : (defaultAt >= 0 ? defaultAt : 0), folders);
}

void TGlTfExportDlg::controlsIO(bool store)
{
    // The record keeps the folder's name, not its index, since the index can shift when folders
    // are added or removed between two loads.
    if (store) options->templateName = getChoiceString(templateName, 0);
    else loadTemplates();
    checkBoxIO(inclCams, options->inclCams, store);
    checkBoxIO(inclLights, options->inclLights, store);
    seams.fieldsIO(*options, store);
    destinationIO(store);
    intFieldIO(viewportWidth, options->viewportWidth, store);
    intFieldIO(viewportHeight, options->viewportHeight, store);
}

bool TGlTfExportDlg::execute(wxWindow* parent, TGlTfExportDlgRecord& options)
{
    // Where no dialog can be shown, this returns before any control is created and the options
    // stay as they were.
    if (!toolkitCanShow("dialog")) return false;
    TGlTfExportDlg dialog(parent, &options);
    return dialog.run();
}
