#include "edit/content_regen.h"

#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "edit/mutation_list.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"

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

// The kinds of steps that change the look of a sub-file, and with it the
// look of a generated part made from it (a path's donor or cap part).
bool changesLook(int undoChannel)
{
    switch (undoChannel) {
    case hubChannelChangeLinesAdded:
    case hubChannelChangePathCap:
    case hubChannelChangeSpringCap:
    case hubChannelChangeLineProps:
    case hubChannelChangeGeoLineProps:
    case hubChannelChangeScriptBatch: return true;
    default: return changesGeneratedPart(undoChannel);
    }
}

// The session's own generated part, changed by the step.
void refreshOwnPart(const TMutationList& step, TEditManagerSession* session, TLDSubFile* subFile)
{
    if (!subFile->contentHandler || !changesGeneratedPart(step.undoChannel)) return;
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

// A generated part made from a sub-file that another session changed, in
// whatever state the part is: its session's mode decides whether its saved
// block follows ("Manual" waits for the user), and without a session of its
// own it follows as in a new session.
void refreshPartMadeFrom(TLDSubFile* part)
{
    if (holdsGeneratedShape(part)) return;
    TContentHandler* handler = part->contentHandler.get();
    const int mode = part->session ? part->session->contentHandlerRegenMode : rgMajorBG;
    // The change reaches the users of the sub-file only when its caches
    // were refreshed since the last change; what the part built from it
    // must not outlive this one, or the save writes the old look.
    handler->invalidateMeshes();
    if (mode == rgMajorBG && part->state == sfReady) part->dropRenderData();
    handler->fallBackDirty = true;
    handler->markFileChanged(nullptr);
}

void refreshPartsMadeFrom(TLDSubFile* donor)
{
    if (!libMan) return;
    TGrowArray<TLDSubFile*> users;
    libMan->collectGeneratedUsers(donor, users);
    for (TLDSubFile* user : users) refreshPartMadeFrom(user);
}

// What the part is made of is taken anew at its next preparation.
void retakeSources(TLDSubFile* subFile)
{
    if (subFile->contentHandler) subFile->contentHandler->invalidateMeshes();
}

}  // namespace

bool holdsGeneratedShape(const TLDSubFile* part)
{
    return part->session && part->session->contentHandlerRegenMode == rgManualBG;
}

bool regenerateContent(TLDSubFile* subFile, bool recursive)
{
    if (!recursive) {
        const bool done = subFile->applyAnimationUpdate(true, false);
        retakeSources(subFile);
        return done;
    }
    TLDFile* file = subFile->file;
    if (!file) return false;
    const bool done = file->applyAnimationUpdate(true);
    for (TLDSubFile* each : file->subFiles) retakeSources(each);
    return done;
}

void followContentRegen(const TMutationList& step)
{
    TEditManagerSession* session = step.session;
    TLDSubFile* subFile = session ? session->subFile : nullptr;
    if (!subFile) return;
    refreshOwnPart(step, session, subFile);
    if (changesLook(step.undoChannel) && step.concernsSubfile(subFile)) refreshPartsMadeFrom(subFile);
}
