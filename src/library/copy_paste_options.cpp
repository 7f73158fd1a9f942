#include "library/copy_paste_options.h"

#include "base/ini_key_list.h"
#include "base/matrix.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_list.h"

namespace {

constexpr int optionCount = 10;
constexpr int copyOptionCount = 5;
const char* const optionKeys[optionCount] = {
    "copyMoveMainLine",  "copyCorPos",  "copyCorOri",      "copyStripSteps",  "copyStripNonVis",
    "pasteIgnoreWrkOri", "pasteCorPos", "pasteCorOri",     "pasteStripSteps", "pasteStripNonVis",
};

// The options in key order.
TCopyPasteOption TCopyPasteOptions::* const optionFields[optionCount] = {
    &TCopyPasteOptions::copyMoveMainLine,  &TCopyPasteOptions::copyCorPos,
    &TCopyPasteOptions::copyCorOri,        &TCopyPasteOptions::copyStripSteps,
    &TCopyPasteOptions::copyStripNonVis,   &TCopyPasteOptions::pasteIgnoreWrkOri,
    &TCopyPasteOptions::pasteCorPos,       &TCopyPasteOptions::pasteCorOri,
    &TCopyPasteOptions::pasteStripSteps,   &TCopyPasteOptions::pasteStripNonVis,
};

// Placements closer than this to the origin or the identity count as unchanged.
constexpr double placementTolerance = 0.0001;

// A main line inside generated content must stay where its handler put it;
// no handler answers the question, so such a line never moves.
bool mainLineMayMove(const TLDLine* mainLine)
{
    return !mainLine->subFile || !mainLine->subFile->contentHandler;
}

const TLDLine* firstColouredLine(const TLineList& lines)
{
    for (const TLDLine* line : lines) {
        if (line && line->getColour()) return line;
    }
    return nullptr;
}

}  // namespace

void TCopyPasteOptions::settingsIO(TIniKeyList& keys, bool load)
{
    for (int i = 0; i < optionCount; i++) (this->*optionFields[i]).keyIO(keys, TWideString(optionKeys[i]), load);
}

void TCopyPasteOptions::setCopyEnabled(bool enabled)
{
    for (int i = 0; i < copyOptionCount; i++) (this->*optionFields[i]).enabled = enabled;
}

void TCopyPasteOptions::setPasteEnabled(bool enabled)
{
    for (int i = copyOptionCount; i < optionCount; i++) (this->*optionFields[i]).enabled = enabled;
}

void TCopyPasteOptions::setPlainCopy()
{
    for (int i = 0; i < copyOptionCount; i++) this->*optionFields[i] = {true, never};
}

void TCopyPasteOptions::setPlainPaste()
{
    pasteIgnoreWrkOri = {true, always};
    for (int i = copyOptionCount + 1; i < optionCount; i++) this->*optionFields[i] = {true, never};
}

bool TCopyPasteOptions::anyApplies() const
{
    for (TCopyPasteOption TCopyPasteOptions::* field : optionFields) {
        const TCopyPasteOption& option = this->*field;
        if (option.enabled && (option.mode == yes || option.mode == no)) return true;
    }
    return false;
}

void TCopyPasteOptions::prepareStrip(const TLineList& lines, TCopyPasteOption& steps, TCopyPasteOption& nonVis)
{
    steps.enabled = lines.containsStep();
    nonVis.enabled = lines.hasNonPlaceable(true);
}

void TCopyPasteOptions::prepareCopy(const TLineList& lines, TLDLine* mainLine)
{
    setPasteEnabled(false);
    const bool mayMove = mainLine && mainLineMayMove(mainLine);
    copyMoveMainLine.enabled = firstColouredLine(lines) != mainLine && mayMove;
    bool posChanged = false;
    bool oriChanged = false;
    if (const TMatrix* placement = mainLine ? mainLine->getPosOri() : nullptr) {
        placement->getDiffFromIdentity(posChanged, oriChanged, true, placementTolerance);
    }
    copyCorPos.enabled = posChanged;
    copyCorOri.enabled = oriChanged;
    prepareStrip(lines, copyStripSteps, copyStripNonVis);
}

void TCopyPasteOptions::preparePaste(const TLineList& lines, TLDLine* mainLine, const TMatrix& workMatrix)
{
    setCopyEnabled(false);
    bool posChanged = false;
    bool oriChanged = false;
    const TMatrix* placement = !lines.isEmpty() && mainLine ? mainLine->getPosOri() : nullptr;
    if (placement) placement->getDiffFromIdentity(posChanged, oriChanged, true, placementTolerance);
    pasteCorPos.enabled = posChanged;
    pasteCorOri.enabled = oriChanged;
    bool workPosChanged = false;
    bool workOriChanged = false;
    workMatrix.getDiffFromIdentity(workPosChanged, workOriChanged, true, placementTolerance);
    pasteIgnoreWrkOri.enabled = (posChanged || oriChanged) && workOriChanged;
    prepareStrip(lines, pasteStripSteps, pasteStripNonVis);
}
