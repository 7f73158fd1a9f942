// Walks of the active lines for the reference lines that descend into the
// sub-file: its box, picking, region tests and snap information.
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

bool TLDSubFile::calcBoundingBox(TBoundingBox& box, const TMatrix& posOri)
{
    return calcBoundingBox(box, &posOri);
}

bool TLDSubFile::pick(TPickRay& ray, TLDSubFileRenderHelper* helper)
{
    bool hit = false;
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state == lsActive && line->pickItem(ray, helper)) hit = true;
    }
    return hit;
}

bool TLDSubFile::pickRefs(TPickRay& ray, TLDSubFileRenderHelper* helper)
{
    bool hit = false;
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state == lsActive && line->lineType == ltRef && line->pickSnapInfo(ray, helper)) hit = true;
    }
    return hit;
}

bool TLDSubFile::hitTestRegion(TPickRegion& region, TLDSubFileRenderHelper* helper)
{
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state == lsActive && line->hitTestRegion(region, helper, nullptr)) return true;
    }
    return false;
}

bool TLDSubFile::renderSnapInfo(TLDSubFileRenderHelper* helper, const TMatrix& posOri, TLDrawColor* colour)
{
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || !(line->isSnapInfo() || line->lineType == ltRef)) continue;
        line->renderSnapInfo(helper, posOri, colour);
    }
    return true;
}

bool TLDSubFile::collectSnapInfo(TBoundingBox& box, TLinePath* path, const TMatrix& posOri, bool exact)
{
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || !(line->isSnapInfo() || line->lineType == ltRef)) continue;
        line->collectSnapInfo(box, path, &posOri, exact);
    }
    return box.valid;
}

