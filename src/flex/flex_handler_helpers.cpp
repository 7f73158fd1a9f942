/*
 * Holds the parts of the shared path and spring helpers that need no template: warnings, the
 * template check, and saving, restoring and making pick hits.
 */
#include "flex/flex_handler_helpers.h"

#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/wide_string.h"
#include "flex/path_point_handles.h"
#include "ldraw/documents/ld_file.h"

void warnAtFlexLine(TLogFileSection* log, const TLDLine* line, const char* format, const char* a, const char* b)
{
    if (!log || !logAdmits(logLevelWarning)) return;
    const int before = log->lineNo;
    // Line indexes count from 0 and the log from 1. The old number is put back afterwards, so
    // later messages keep their own position.
    log->lineNo = line->index + 1;
    logMsg(log, logLevelWarning, format, a, b);
    log->lineNo = before;
}

bool allowFlexItem(const TLDSubFile* item, const char* refusal, TWideString* out)
{
    // A missing item, or one without a file, is allowed; only a file in a template location is
    // refused.
    if (!item || !item->file || !isTemplateLocation(item->file->locationKind)) return true;
    if (out) *out = TWideString(refusal);
    return false;
}

TPickedHit::TPickedHit(const TPickRay& ray, const TLDRenderWalk& walk)
    : item(ray.hitItem), kind(ray.hitKind), id(ray.hitId), depth(ray.bestDepth), eye(ray.eyeHit),
      local(ray.localHit), world(ray.worldHit), hit(ray.hit), path(walk.pickPath)
{
}

void TPickedHit::restore(TPickRay& ray, TLDRenderWalk& walk) const
{
    ray.hitItem = item;
    ray.hitKind = kind;
    ray.hitId = id;
    ray.bestDepth = depth;
    ray.eyeHit = eye;
    ray.localHit = local;
    ray.worldHit = world;
    ray.hit = hit;
    ray.noHitYet = false;
    walk.pickPath = path;
    // The walk may also report its path through pickTarget, which has to match the restored hit.
    if (walk.pickTarget) *walk.pickTarget = path;
}

bool pickFlexStandIn(TPickRay& ray, TRenderData& lines, TLDSubFile& part, TLDLine* parent, int hotKind)
{
    TLDLine* target = parent ? parent : part.getContentMetaLine();
    // Without a line to credit the hit to, nothing is picked.
    return target && lines.pickEdges(ray, pathPointLineTolerance, hotKind, target);
}
