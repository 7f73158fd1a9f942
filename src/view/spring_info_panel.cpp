/*
 * Fills the panel with the spring's figures from top to bottom, with y as a running position that
 * grows by the height of what was just added. The geometry is in LDraw units, so lengths are
 * multiplied by 0.4 for millimetres or passed to bricks for whole brick counts. The spring has to
 * be prepared before its geometry is read.
 */
#include "view/spring_info_panel.h"

#include <cmath>
#include <string>

#include "base/text_helpers.h"
#include "base/wide_string.h"
#include "flex/spring.h"
#include "ldraw/documents/ld_sub_file.h"

namespace {

// Millimetres in one LDraw unit: a brick width of 20 units gives 8 mm.
constexpr double springPanelMmPerLdu = 0.4;
constexpr int springPanelDecimals = 2;
// A brick is 20 units wide and 24 high; a third of its height counts as a
// plate more, half its width as a stud more.
constexpr double brickWidth = 20;
constexpr double brickHeight = 24;
constexpr double brickWidthRoundUp = 0.5;
// Slightly less than a third, so that 8 of 24 units round up whatever the last digits of the
// division are.
constexpr double brickHeightRoundUp = 0.33;

// The number with at most two decimals, the locale's decimal point, trailing zeros trimmed.
std::string figure(double value) { return TWideString(value, springPanelDecimals, false, true).toUTF8(); }

TWideString sizeText(double x, double y, double z)
{
    return TWideString(figure(x) + "x" + figure(y) + "x" + figure(z), true);
}

// Whole bricks, plus one when the remainder reaches roundUp. A width of 30 gives 1.5 and so 2; a
// height of 31 gives 1.29 and stays 1, while 32 gives 1.33 and becomes 2.
int bricks(double units, double per, double roundUp)
{
    const double count = units / per;
    const double whole = std::floor(count);
    return static_cast<int>(whole) + (count - whole >= roundUp ? 1 : 0);
}

}  // namespace

// The cast yields null both for a missing content handler and for one of another kind, and
// fillRows then adds nothing.
TSpringInfoPanel::TSpringInfoPanel(TLDSubFile* subFile)
    : subFile(subFile), spring(subFile ? dynamic_cast<TSpring*>(subFile->contentHandler.get()) : nullptr)
{
}

void TSpringInfoPanel::addGroupHeader(int& y, const char* caption)
{
    y += addHeader(y, TWideString(caption));
    y += getTextLineSpacing();
}

void TSpringInfoPanel::fillRows(int& y)
{
    if (!subFile || !spring) return;
    // Has to come before the figures below, which are read straight from the geometry.
    spring->ensurePrepared();
    const TSpringGeometry& geometry = spring->geometry;
    const double used = geometry.usedLength();
    addGroupHeader(y, "Spring length");
    y += addRow(y, TWideString("Available"), TWideString(figure(geometry.available * springPanelMmPerLdu) + "mm", true));
    y += addRow(y, TWideString("Used"), TWideString(figure(used * springPanelMmPerLdu) + "mm", true));

    y += getCaptionLineSpacing();
    addGroupHeader(y, "Misc");
    y += addRow(y, TWideString("Sections"),
                TWideString(strFormat("%i", static_cast<int>(geometry.sections.size())), true));
    y += addRow(y, TWideString("Windings"), TWideString(figure(geometry.totalWindings()), true));
    int caps = 0;
    int distinct = 0;
    spring->getCapCounts(caps, distinct);
    y += addRow(y, TWideString("Sub parts"), TWideString(strFormat("%i (%i)", caps, distinct), true));

    // Across the axis the coil's mesh reaches its outer diameter.
    const double width = geometry.meanDiameter + 2 * geometry.wireRadius;
    y += getCaptionLineSpacing();
    addGroupHeader(y, "Spring size (XxYxZ)");
    y += addRow(y, TWideString("In ldu"), sizeText(width, used, width));
    y += addRow(y, TWideString("In mm"),
                sizeText(width * springPanelMmPerLdu, used * springPanelMmPerLdu, width * springPanelMmPerLdu));
    // The coil is round, so one count serves X and Z. A width of 30 and a used length of 100 give
    // 2x4x2.
    const int across = bricks(width, brickWidth, brickWidthRoundUp);
    y += addRow(y, TWideString("In bricks"),
                TWideString(strFormat("%ix%ix%i", across, bricks(used, brickHeight, brickHeightRoundUp), across), true));
}
