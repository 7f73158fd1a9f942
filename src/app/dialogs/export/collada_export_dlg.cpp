#include "app/dialogs/export/collada_export_dlg.h"

#include <wx/sizer.h>

#include "app/dialogs/export/template_export_dlg_record.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"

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
    initFrame(options->forAnimation);

    auto* root = new wxFlexGridSizer(1, 0, 0);
    root->Add(grid, 0, wxALIGN_CENTER);
    root->Add(makeButtonRow("Generate the png file(s)."), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    setDialogSizer(this, root);
    refitOnEachShow(*this);
    setWindowIcon(this);
}

void TColladaExportDlg::controlsIO(bool store)
{
    seams.fieldsIO(*options, store);
    destinationIO(store);
}

bool TColladaExportDlg::execute(wxWindow* parent, TTemplateExportDlgRecord& options)
{
    if (!toolkitCanShow("dialog")) return false;
    if (envMan) {
        envMan->runMessage(TWideString("The collada export is incomplete, it might be removed in a future version."));
    }
    TColladaExportDlg dialog(parent, &options);
    return dialog.run();
}
