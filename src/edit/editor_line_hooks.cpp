#include "edit/editor_line_hooks.h"

#include "edit/edit_manager.h"
#include "edit/mirror_info_mutation.h"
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
    const TWideString& shadowAuthor() const override { return editMan->shadowHeaderCfg.author; }
    const TMatrix& stepRotation() const override { return editMan->defStepRotOri; }
};

const TNewLineDefaults* runningEditorDefaults()
{
    static const TEditorLineDefaults defaults{};
    return editMan ? &defaults : nullptr;
}

}  // namespace

void registerEditorLineHooks()
{
    registerNewLineDefaults(runningEditorDefaults);
    registerMirrorInfoStepMaker(makeMirrorInfoStep);
}
