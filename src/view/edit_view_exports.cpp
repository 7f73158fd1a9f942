// The view's exports and the animation's image sequence: the options of the
// kind, their dialog, then the export job run with the view as its source
// and the shell's dialogs as its feedback. The edit manager knows that an
// export runs while it does.
#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "export/collada_exporter.h"
#include "export/gltf_exporter.h"
#include "export/opengl_exporter.h"
#include "export/povray_exporter.h"
#include "script/ani_manager.h"
#include "view/edit_view.h"
#include "view/view_export_dlg_view.h"
#include "view/view_export_feedback.h"
#include "view/view_export_source.h"

namespace {

// Runs the options' dialog, then the job; false when the dialog was not
// confirmed or the job failed.
bool runExport(TEditView& view, TExportOptions& options, TExporter& exporter)
{
    TViewExportDlgView dialogView(view);
    if (!envMan || !options.execDialog(&dialogView)) return false;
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

// Whether the view's session is in the animation mode with the current
// animation, which an animation export needs; playback stops for the export.
bool showsCurrentAnimation(const TEditView& view)
{
    if (!aniMan || !view.session) return false;
    aniMan->setPlayMode(apmStopped, false);
    const TAnimation* animation = aniMan->getCurrent();
    return animation && animation->session == view.session && view.session->interactionMode == imAni;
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
    if (!editMan || !showsCurrentAnimation(*this)) return false;
    TOpenGLExporter exporter(editMan->aniOpenGLExportOptions, true);
    return runExport(*this, editMan->aniOpenGLExportOptions, exporter);
}

bool TEditView::exportPovRay()
{
    if (!editMan) return false;
    TPovRayExporter exporter(editMan->povExportOptions, false);
    return runExport(*this, editMan->povExportOptions, exporter);
}

bool TEditView::exportAniPovRay()
{
    if (!editMan || !showsCurrentAnimation(*this)) return false;
    TPovRayExporter exporter(editMan->aniPovExportOptions, true);
    return runExport(*this, editMan->aniPovExportOptions, exporter);
}

bool TEditView::exportCollada()
{
    if (!editMan) return false;
    TColladaExporter exporter(editMan->colladaExportOptions);
    return runExport(*this, editMan->colladaExportOptions, exporter);
}

bool TEditView::exportGlTf()
{
    if (!editMan) return false;
    TGlTfExporter exporter(editMan->glTfExportOptions, false);
    return runExport(*this, editMan->glTfExportOptions, exporter);
}

bool TEditView::exportAniGlTf()
{
    if (!editMan || !showsCurrentAnimation(*this)) return false;
    TGlTfExporter exporter(editMan->aniGlTfExportOptions, true);
    return runExport(*this, editMan->aniGlTfExportOptions, exporter);
}
