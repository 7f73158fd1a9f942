#include "edit/content_regen.h"

#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "edit/mutation_list.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"

namespace {

// The kinds of steps that change what a generated part is made of.
bool changesGeneratedPart(int undoChannel)
{
    switch (undoChannel) {
    case hubChannelChangeSubFileTouched:
    case hubChannelChangeLinesInserted:
    case hubChannelChangeLinesRemoved:
    case hubChannelChangePlacement:
    case hubChannelChangeRefName:
    case hubChannelChangeColour:
    case hubChannelChangeLinesReplaced:
    case hubChannelChangePathPoint:
    case hubChannelChangePathSkin:
    case hubChannelChangeSpringPoint:
    case hubChannelChangeSpringSection: return true;
    default: return false;
    }
}

}  // namespace

void followContentRegen(const TMutationList& step)
{
    TEditManagerSession* session = step.session;
    TLDSubFile* subFile = session ? session->subFile : nullptr;
    if (!subFile || !subFile->contentHandler || !changesGeneratedPart(step.undoChannel)) return;
    // A part still being prepared picks the change up when it is ready.
    if (subFile->state != sfReady || !step.concernsSubfile(subFile)) return;
    switch (session->contentHandlerRegenMode) {
    case rgMajorBG: subFile->dropRenderData(); break;
    case rgMajorDir: break;
    default: return;
    }
    subFile->contentHandler->fallBackDirty = true;
    subFile->contentHandler->markFileChanged(nullptr);
}
