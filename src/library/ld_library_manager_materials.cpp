// The material list and the avatar list, both built on the GUI thread from the
// lines of the applied LDConfig files.
#include <mutex>
#include <unordered_set>

#include "base/event_hub.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_avatar_meta_line.h"
#include "ldraw/lines/ld_colour_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_avatar.h"
#include "library/ld_avatar_list.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

using TColorSet = std::unordered_set<const TLDrawColor*>;

// The active metas of the kind in the user content of every gathered file, in
// file and line order. A file still loading is its worker's and is left out.
TGrowArray<TLDLine*> gatheredMetas(const TGrowArray<TLDSubFile*>* subFiles, int metaId)
{
    TGrowArray<TLDLine*> metas;
    if (!subFiles) return metas;
    for (const TLDSubFile* subFile : *subFiles) {
        if (subFile->state <= sfLoading) continue;
        subFile->findMetas(0, subFile->getUserContentEnd(false) - 1, metaId, metas, 0, false);
    }
    return metas;
}

// A record that is in the table, defined by a file (or calculated in this
// update) and not missing; null otherwise.
const TLDrawColor* definedColor(TLDLibraryManager& manager, unsigned code, const TColorSet& defined)
{
    const TLDrawColor* color = manager.findColorUnlocked(code, false);
    if (!color || color->origin == TLDrawColor::missing || !defined.count(color)) return nullptr;
    return color;
}

// The record a calculated colour goes into: the existing one of the code, or a
// new one inserted into the table. It counts as defined from now on.
TLDrawColor* calculationTarget(TLDLibraryManager& manager, unsigned code, TColorSet& defined)
{
    TLDrawColor* color = manager.findColorUnlocked(code, false);
    if (!color) {
        auto made = std::make_unique<TLDrawColor>();
        made->code = code;
        color = manager.insertColorSorted(std::move(made));
    }
    defined.insert(color);
    return color;
}

// Codes 256 + 16a + b that no file defines: the dither of the defined colours a and b.
int addDitheredColors(TLDLibraryManager& manager, TColorSet& defined)
{
    int added = 0;
    for (unsigned i = 0; i < 256; i++) {
        const unsigned code = 256 + i;
        if (definedColor(manager, code, defined)) continue;
        const TLDrawColor* first = definedColor(manager, i / 16, defined);
        const TLDrawColor* second = definedColor(manager, i % 16, defined);
        if (!first || !second) continue;
        calculationTarget(manager, code, defined)->setDithered(static_cast<int>(code), *first, *second);
        added++;
    }
    return added;
}

// Codes 32 + j that no file defines: the transparent form of the defined colour j.
int addTransparentColors(TLDLibraryManager& manager, TColorSet& defined)
{
    int added = 0;
    for (unsigned j = 0; j < 32; j++) {
        const unsigned code = 32 + j;
        if (definedColor(manager, code, defined)) continue;
        const TLDrawColor* source = definedColor(manager, j, defined);
        if (!source) continue;
        calculationTarget(manager, code, defined)->setAutoTransparent(static_cast<int>(code), *source);
        added++;
    }
    return added;
}

void logCount(TLogContext* log, int level, const char* format, int count)
{
    if (logAdmits(level)) logMsg(log, level, format, count);
}

}  // namespace

void TLDLibraryManager::updateMaterialList()
{
    TLogSection log(logLevelProgress, TLogSection::endDone, "%s", "Updating LDraw material list.");
    const TGrowArray<TLDLine*> colourLines = gatheredMetas(ldConfigSubFiles.get(), miColour);
    int dithers = -1;
    int transparents = -1;
    int available = 0;
    {
        std::lock_guard lock(colorMutex);
        TColorSet defined;
        // A code defined again by a later line or file takes the later definition.
        for (TLDLine* line : colourLines) {
            const auto* colourLine = static_cast<const TLDColourMetaLine*>(line);
            TLDrawColor* color = findColorUnlocked(colourLine->colourDef.code, false);
            if (!color) {
                auto made = std::make_unique<TLDrawColor>();
                made->setFromMeta(*colourLine);
                color = insertColorSorted(std::move(made));
            } else {
                color->setFromMeta(*colourLine);
            }
            defined.insert(color);
        }
        if (calcMissingDitheredMaterial) dithers = addDitheredColors(*this, defined);
        if (calcMissingTransMaterial) transparents = addTransparentColors(*this, defined);
        // Codes that lost their definition return to their decoded form.
        for (TLDrawColor* color : colorTable) {
            if (defined.count(color)) {
                available++;
            } else {
                color->decode(color->code);
            }
        }
    }
    // Logged once the colour lock is released: it is never held with another.
    if (dithers >= 0) logCount(&log, logLevelProgress, "Added %i calculated dithered materials.", dithers);
    if (transparents >= 0) {
        logCount(&log, logLevelProgress, "Added %i calculated transparent materials.", transparents);
    }
    logCount(&log, logLevelInfo, "%i materials available.", available);
    materialsPending = false;
    TLDEvent updated(hubChannelMaterialList, nullptr, nullptr);
    if (eventHub) eventHub->post(&updated);
}

void TLDLibraryManager::updateAvatars()
{
    TLogSection log(logLevelProgress, TLogSection::endDone, "%s", "Updating Avatar list.");
    freeAvatars();
    avatars = std::make_unique<TLDAvatarList>();
    for (TLDLine* line : gatheredMetas(ldConfigSubFiles.get(), miAvatar)) {
        const auto* avatarLine = static_cast<const TLDAvatarMetaLine*>(line);
        TWideString key = avatarLine->props.category;
        key.setCase(-1);
        // The last line of a category wins.
        TLDAvatar* avatar = avatars->find(key);
        if (!avatar) {
            avatar = new TLDAvatar;
            avatars->add(key, 0, avatar);
        }
        avatar->setFromMeta(avatarLine);
    }
    logCount(&log, logLevelInfo, "%i avatars available.", avatars->count());
    TLDEvent rebuilt(hubChannelAvatarList, nullptr, nullptr);
    if (eventHub) eventHub->post(&rebuilt);
}

void TLDLibraryManager::freeAvatars()
{
    avatars.reset();
}

void TLDLibraryManager::onAvatarLineChanged(TLDLine* line)
{
    // A file still loading is its worker's; applying it frees the list anyway.
    if (!line->subFile || line->subFile->state <= sfLoading) return;
    if (avatars && isLDConfigFile(line->subFile)) freeAvatars();
}

TLDAvatar* TLDLibraryManager::findAvatar(const TWideString& category) const
{
    return avatars ? avatars->find(category) : nullptr;
}
