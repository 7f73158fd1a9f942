#pragma once
// What the path and spring content handlers do alike: numbering their meta
// lists, pointing the log at a line, refusing templates, turning a dropped
// part into a start cap, and drawing and bounding their caps' parts.
#include "base/bounding_box.h"
#include "base/grow_array.h"
#include "base/matrix.h"
#include "flex/flex_end_group.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ldraw_color.h"

class TLogFileSection;
class TWideString;

// Gives each line its position in the list, the last one marked.
template <class T>
void numberFlexList(TGrowArray<T*>& list)
{
    for (int i = 0; i < list.count; i++) list[i]->setListIndex(i, i == list.count - 1);
}

// Writes the warning with the log pointed at the line.
void warnAtFlexLine(TLogFileSection* log, const TLDLine* line, const char* format, const char* a = "",
                    const char* b = "");

// Whether the item may be used in a flexible part: not a template; the
// refusal goes to out when given.
bool allowFlexItem(const TLDSubFile* item, const char* refusal, TWideString* out);

// A new start cap of the part's kind for the dropped or pasted item, in the
// colour (16 without one) and placement, placed behind the last cap when
// appended.
template <class Cap>
bool insertFlexCap(TContentHandler& handler, TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour,
                   int& position, bool append, TGrowArray<TLDLine*>& output, bool& refAdded)
{
    TLDSubFile* subFile = handler.subFile;
    if (!subFile || !item) return false;
    auto* cap = new Cap(subFile->file, TWideString(), subFile);
    cap->state = lsActive;
    cap->group = fegStart;
    if (colour) cap->colourCode = static_cast<int>(colour->code);
    if (matrix) cap->posOri = *matrix;
    cap->setRefSubFile(item);
    const int at =
        handler.insertMetaLine(position, cap, append ? TContentHandler::mimAfterLastOfKind : TContentHandler::mimAt);
    if (at < 0) return false;
    if (!append) position = at + 1;
    output.add(cap);
    refAdded = true;
    return true;
}

// Adds the caps' parts to the render walk, each in its own colour (else the
// given one); false when any could not be added.
template <class Cap>
bool drawFlexCaps(TLDRenderWalk* helper, const TGrowArray<Cap*>& caps, const TMatrix* matrix, TLDrawColor* colour)
{
    bool complete = true;
    for (Cap* cap : caps) {
        TLDSubFile* part = cap->getRefSubFile();
        if (!part) continue;
        TMatrix placement = cap->posOri;
        if (matrix) placement.setMul(cap->posOri, *matrix);
        TLDrawColor* own = cap->getColour();
        if (!helper->addSubFile(part, &placement, own ? own : colour)) complete = false;
    }
    return complete;
}

// Grows the box by the caps' placed parts; false when a box is not final yet.
template <class Cap>
bool addFlexCapBounds(const TGrowArray<Cap*>& caps, TBoundingBox& box)
{
    bool final = true;
    for (Cap* cap : caps) {
        TLDSubFile* part = cap->getRefSubFile();
        if (!part) continue;
        TBoundingBox placed;
        if (!part->calcBoundingBox(placed, cap->posOri)) final = false;
        if (placed.valid) box.addBox(placed);
    }
    return final;
}
