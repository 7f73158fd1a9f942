/*
 * Connects the line model to the running editor by registering functions and objects that it calls
 * back later. The adapter classes hold no data: each call reads or changes editMan, or asks the
 * session and the installed views, at that moment. The two provider functions give null while no
 * editor runs, which keeps callers from reaching editMan's settings through them.
 */
#include "edit/editor_line_hooks.h"

#include "edit/block_rewrite_step.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/editor_views.h"
#include "edit/line_props_commit_step.h"
#include "edit/mirror_info_mutation.h"
#include "edit/mutation_list.h"
#include "edit/ref_file_name_mutation.h"
#include "edit/tex_map_file_name_mutation.h"
#include "ldraw/documents/block_rewrite_recorder.h"
#include "ldraw/documents/ref_name_recorder.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_props_commit.h"
#include "ldraw/lines/new_line_defaults.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"

namespace {

// The settings of the running editor; asked only while editMan is set.
class TEditorLineDefaults final : public TNewLineDefaults {
public:
    const TWideString& author() const override { return editMan->defAuthor; }
    const TWideString& user() const override { return editMan->defUser; }
    bool userIsLDraw() const override { return editMan->defUserIsLDraw; }
    const TWideString& license() const override { return editMan->defLicense; }
    bool addNameTag() const override { return editMan->defAddNameTag; }
    const TWideString& shadowAuthor() const override { return editMan->shadowHeaderCfg.author; }
    const TMatrix& stepRotation() const override { return editMan->defStepRotOri; }
};

const TNewLineDefaults* runningEditorDefaults()
{
    static const TEditorLineDefaults defaults{};
    // editMan is tested at each call and not at registration, so the hook can be registered before
    // an editor exists and gives null again once editMan is null.
    return editMan ? &defaults : nullptr;
}

// The settings of the running editor that the line dialogs change.
class TEditorUserDefaults final : public TUserDefaults {
public:
    // These getters hand out references into editMan, so what a dialog assigns changes the
    // editor's setting directly. A reference must not be kept longer than the editor lives.
    TWideString& author() override { return editMan->defAuthor; }
    TWideString& user() override { return editMan->defUser; }
    bool& userIsLDraw() override { return editMan->defUserIsLDraw; }
    TWideString& license() override { return editMan->defLicense; }
    TWideStringList& licenses() override { return editMan->licenses; }
};

TUserDefaults* runningEditorUserDefaults()
{
    static TEditorUserDefaults defaults{};
    return editMan ? &defaults : nullptr;
}

// The session's last used editing view, through the views the editor has.
class TEditorStepViewAccess final : public TStepViewAccess {
public:
    bool viewOrientation(TEditManagerSession* session, TMatrix& out, bool& flat) override
    {
        TEditView* view = session ? session->getActiveView() : nullptr;
        // Without a session or an active view, out and flat are left untouched; the caller may use
        // them only after a true result.
        if (!view) return false;
        TEditorViews::current()->getViewOri(view, out, false);
        // The base is3DView answers false, so a view that cannot tell its kind is reported as
        // flat.
        flat = !TEditorViews::current()->is3DView(view);
        return true;
    }
    bool turnView(TEditManagerSession* session, const TMatrix& ori) override
    {
        TEditView* view = session ? session->getActiveView() : nullptr;
        // The view is tested first, so without one nothing is turned and the result is false.
        return view && TEditorViews::current()->turnView(view, ori);
    }
};

// A TEXMAP line's record renames its texture, any other line's its reference.
void addRefNameRecord(TMutationList* step, TLDLine* line, TLDSubFile* target)
{
    // The meta id decides which record fits, and it also makes the cast to the TEXMAP line class
    // valid. The early return keeps such a line from getting a second record.
    if (line->getMetaId() == miTexMap) {
        step->add(std::make_unique<TTexMapFileNameMutation>(static_cast<TLDTexMapMetaLine*>(line), target));
        return;
    }
    step->add(std::make_unique<TRefFileNameMutation>(line, target));
}

}  // namespace

void registerEditorLineHooks()
{
    registerNewLineDefaults(runningEditorDefaults);
    registerMirrorInfoStepMaker(makeMirrorInfoStep);
    registerRefNameRecorder(addRefNameRecord);
    registerBlockRewriteRecorder(TBlockRewriteStep::start);
    registerLinePropsCommitter(commitLinePropsStep);
    registerUserDefaults(runningEditorUserDefaults);
    // Static because its address is registered for later calls and has to outlive this function.
    static TEditorStepViewAccess viewAccess;
    registerStepViewAccess(&viewAccess);
}
