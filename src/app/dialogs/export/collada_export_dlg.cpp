/*
 * Builds the Collada settings dialog from the shared frame, with the seam and scale rows above the
 * destination rows, and runs it. The same record serves the seam fields and the frame, so one
 * store fills both parts.
 */
#include "app/dialogs/export/collada_export_dlg.h"

#include <wx/sizer.h>

#include "app/dialogs/export/template_export_dlg_record.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"

namespace {

constexpr int colladaSmallButton = 25;

}  // namespace

TColladaExportDlg::TColladaExportDlg(wxWindow*, TTemplateExportDlgRecord* options)
    : TExportDlgFrame(nullptr, title(), options), options(options)
{
    wxFlexGridSizer* grid = makeGrid();
    seams.addSeamRow(this, grid);
    seams.addScaleRow(this, grid);
    addDestinationRows(this, grid, standardLook(colladaSmallButton));
    // This loads the controls through controlsIO, so it has to follow the rows that create the
    // fields.
    initFrame(options->forAnimation);
    layOutGrid(grid, "Generate the png file(s).");
}

void TColladaExportDlg::controlsIO(bool store)
{
    seams.fieldsIO(*options, store);
    destinationIO(store);
}

bool TColladaExportDlg::execute(wxWindow* parent, TTemplateExportDlgRecord& options)
{
    // Without a toolkit that can show dialogs, the call ends as not accepted and the record stays
    // as it was.
    if (!toolkitCanShow("dialog")) return false;
    if (envMan) {
        envMan->runMessage(TWideString("The collada export is incomplete, it might be removed in a future version."));
    }
    TColladaExportDlg dialog(parent, &options);
    return dialog.run();
}
