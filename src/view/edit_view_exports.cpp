// The view's exports and the animation's image sequence: the options of the
// kind, their dialog, then the export job run with the view as its source
// and the shell's dialogs as its feedback. The edit manager knows that an
// export runs while it does.
#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "export/collada_exporter.h"
#include "export/opengl_exporter.h"
#include "export/scene_exporter.h"
#include "script/ani_manager.h"
#include "view/edit_view.h"
#include "view/view_export_feedback.h"
#include "view/view_export_source.h"

namespace {

// Runs the options' dialog, then the job; false when the dialog was not
// confirmed or the job failed.
bool runExport(TEditView& view, TExportOptions& options, TExporter& exporter)
{
    if (!envMan || !options.execDialog(nullptr)) return false;
    // The job makes the destination folder and asks before it replaces a file.
    const TWideString path = options.exportPath(view.session ? view.session->subFile : nullptr);
    TViewExportSource source(view);
    TViewExportFeedback feedback;
    editMan->exportRunning = true;
    const bool done = exporter.run(source, feedback, path);
    editMan->exportRunning = false;
    view.requestRedraw();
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
    TOpenGLExporter exporter(editMan->openGLExportOptions, false);
    return runExport(*this, editMan->openGLExportOptions, exporter);
}

bool TEditView::exportAniOpenGL()
{
    if (!editMan || !aniMan || !session) return false;
    aniMan->setPlayMode(apmStopped, false);
    const TAnimation* animation = aniMan->getCurrent();
    if (!animation || animation->session != session || session->interactionMode != imAni) return false;
    TOpenGLExporter exporter(editMan->aniOpenGLExportOptions, true);
    return runExport(*this, editMan->aniOpenGLExportOptions, exporter);
}

bool TEditView::exportCollada()
{
    if (!editMan) return false;
    TColladaExporter exporter(editMan->colladaExportOptions);
    return runExport(*this, editMan->colladaExportOptions, exporter);
}

bool TEditView::exportGlTf() { return editMan && exportScene(*this, editMan->glTfExportOptions); }
