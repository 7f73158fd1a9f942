// The view's exports: the edit manager's options of the kind, their dialog,
// then the exporter run with the view as its source.
#include "app/env_manager.h"
#include "edit/edit_manager.h"
#include "export/opengl_exporter.h"
#include "export/scene_exporter.h"
#include "view/edit_view.h"
#include "view/view_export_source.h"

namespace {

// Runs the options' dialog, then the exporter; the edit manager knows that an
// export runs while it does.
bool runExport(TEditView& view, TExportOptions& options, TExporter& exporter)
{
    if (!envMan || !envMan->runExportOptionsDlg(options)) return false;
    TViewExportSource source(view);
    editMan->exportRunning = true;
    const bool done = exporter.run(source);
    editMan->exportRunning = false;
    return done;
}

bool exportScene(TEditView& view, TSceneExportOptions& options)
{
    TSceneExporter exporter(options);
    return runExport(view, options, exporter);
}

}  // namespace

bool TEditView::exportOpenGL()
{
    if (!editMan) return false;
    TOpenGLExporter exporter(editMan->openGLExportOptions);
    const bool done = runExport(*this, editMan->openGLExportOptions, exporter);
    requestRedraw();
    return done;
}

bool TEditView::exportCollada() { return editMan && exportScene(*this, editMan->colladaExportOptions); }

bool TEditView::exportGlTf() { return editMan && exportScene(*this, editMan->glTfExportOptions); }
