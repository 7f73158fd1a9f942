/*
 * Decides whether a meta line may be put in a subfile: the subfile must hold a spring, and the
 * number of lines of that kind already there must be below its limit. The message is written on
 * refusal alone and may be null.
 */
#include "flex/spring_part_rules.h"

#include "base/grow_array.h"
#include "base/wide_string.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_content_meta_line.h"

bool checkInSpringPart(const TLDSubFile* target, TWideString* message)
{
    if (target && target->contentHandler && target->contentHandler->getContentKind() == ckSpring) return true;
    if (message) *message = TWideString("Part usage not allowed in this kind of subfile.");
    return false;
}

bool checkSpringMetaRoom(TLDSubFile* target, const TLDLine* line, int metaId, TWideString* message)
{
    if (!checkInSpringPart(target, message)) return false;
    TGrowArray<TLDLine*> listed;
    target->contentHandler->listMetas(metaId, listed);
    int others = 0;
    // The line being checked does not count against itself, so one already listed can be checked
    // again in a full part.
    for (TLDLine* other : listed) others += other != line ? 1 : 0;
    const bool point = metaId == miSpringPoint;
    if (others < (point ? springMaxPoints : springMaxAnchors)) return true;
    if (message) {
        *message = TWideString(point ? "Maximum number of spring points present."
                                     : "Maximum number of spring anchors present.");
    }
    return false;
}
