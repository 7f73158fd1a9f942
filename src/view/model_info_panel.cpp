/*
 * Collects the statistics of one sub-file in a single call and lays them out as three counted
 * groups and a size group. The running y is passed by reference through the group helpers, while
 * addHeader and addRow only answer a height that has to be added to it.
 */
#include "view/model_info_panel.h"

#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_model_stats.h"
#include "ldraw/documents/ld_sub_file.h"

namespace {

// The total with the number of different ones in brackets: 12 parts of 5 kinds read "12 (5)".
TWideString countText(int count, int distinct) { return TWideString(strFormat("%i (%i)", count, distinct), true); }

TWideString countText(int count) { return TWideString(strFormat("%i", count), true); }

TWideString sizeText(int x, int y, int z) { return TWideString(strFormat("%ix%ix%i", x, y, z), true); }

}  // namespace

bool TModelInfoPanel::onStepChanged(TEvent*) { return true; }

void TModelInfoPanel::fillRows(int& y)
{
    // This is the edit manager's session at the time of the rebuild, not one stored with the
    // sub-file, so step and selection come from whichever session is current.
    TEditManagerSession* session = editMan ? editMan->curSession : nullptr;
    // Without a session there is no step to count and nothing selected.
    const int step = session ? session->getCurStepNr() : 0;
    TLDModelStats stats;
    if (subFile) subFile->getStatistics(stats, true, step);
    const bool withSelection = session && session->selection.getTotalLineCount() > 0;

    addScopeGroup(y, "Parts", withSelection, countText(stats.selParts, stats.selPartsDistinct),
                  countText(stats.stepParts, stats.stepPartsDistinct),
                  countText(stats.modelParts, stats.modelPartsDistinct));
    // The gap between groups is one caption line; the gap below a header is one text line.
    y += getCaptionLineSpacing();
    addScopeGroup(y, "Sub models", withSelection, countText(stats.selSubModels, stats.selSubModelsDistinct),
                  countText(stats.stepSubModels, stats.stepSubModelsDistinct),
                  countText(stats.modelSubModels, stats.modelSubModelsDistinct));
    y += getCaptionLineSpacing();
    addScopeGroup(y, "Colors", withSelection, countText(stats.selColours), countText(stats.stepColours),
                  countText(stats.modelColours));
    y += getCaptionLineSpacing();
    addGroupHeader(y, "Size (XxYxZ)");
    y += addRow(y, "in bricks", sizeText(stats.sizeBricksX, stats.sizeBricksY, stats.sizeBricksZ));
    y += addRow(y, "in mm", sizeText(stats.sizeMmX, stats.sizeMmY, stats.sizeMmZ));
}

void TModelInfoPanel::addGroupHeader(int& y, const char* caption)
{
    y += addHeader(y, caption);
    y += getTextLineSpacing();
}

void TModelInfoPanel::addScopeGroup(int& y, const char* caption, bool withSelection, const TWideString& selection,
                                    const TWideString& step, const TWideString& model)
{
    addGroupHeader(y, caption);
    // Without a selection the row is left out rather than shown as zero, so the group is one text
    // line shorter. With spacings of 20 and 15 it takes 65, and 80 with the row.
    if (withSelection) y += addRow(y, "Selection", selection);
    y += addRow(y, "Step", step);
    y += addRow(y, "Model", model);
}
