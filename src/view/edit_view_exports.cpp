// The view's exports: the edit manager's options of the kind, their dialog,
// then the exporter run with the view as its source.
#include "app/shell/env_manager.h"
#include "base/file_utils.h"
#include "base/folder_paths.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "export/opengl_exporter.h"
#include "export/scene_exporter.h"
#include "view/edit_view.h"
#include "view/view_export_source.h"

namespace {

// Whether the export may write its file: one (or a folder) of that name is
// replaced only when the user says so, however the name was given.
bool mayReplace(const TWideString& name)
{
    const std::string fileName = name.toUTF8();
    if (!fileExists(fileName)) return true;
    const TWideString question(strFormat("File \"%s\" exists, overwrite?", fileName.c_str()), true);
    if (envMan->runConfirm(TWideString("Confirm"), question) == TEnvManager::answerYes) return true;
    if (logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "Export to \"%s\" not run, the existing file is kept.", fileName.c_str());
    }
    return false;
}

// Runs the options' dialog, then the exporter; the edit manager knows that an
// export runs while it does.
bool runExport(TEditView& view, TExportOptions& options, TExporter& exporter)
{
    if (!envMan || !options.execDialog(nullptr)) return false;
    const TWideString path = options.exportPath(view.session ? view.session->subFile : nullptr);
    if (!mayReplace(path)) return false;
    // The default destination is a folder named after the document, made
    // by the first export into it.
    makeDirs(path, false);
    TViewExportSource source(view);
    editMan->exportRunning = true;
    const bool done = exporter.run(source, path);
    editMan->exportRunning = false;
    return done;
}

bool exportScene(TEditView& view, TTemplateExportOptions& options)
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
