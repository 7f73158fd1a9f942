/*
 * Lists the measures of a path part in three groups: lengths, pieces and size. All of them are
 * read from the path's layout and its sub-file at rebuild time, so the path has to be laid out
 * before the first row is written. The size comes from a bounding box that joins the sub-file's
 * own box with the samples of the curve.
 */
#include "view/path_info_panel.h"

#include <cmath>

#include "base/bounding_box.h"
#include "base/matrix.h"
#include "base/text_helpers.h"
#include "base/vec3d.h"
#include "flex/path.h"
#include "flex/vnk_path_content_meta_line.h"
#include "ldraw/documents/ld_model_stats.h"
#include "ldraw/documents/ld_sub_file.h"

namespace {

constexpr double pathLduPerMM = 2.5;

// Converts to whole millimetres, rounded to the nearest: 99 LDU / 2.5 = 39.6 reads "40 mm".
TWideString pathMmText(double ldu) { return TWideString(strFormat("%i mm", static_cast<int>(std::lround(ldu / pathLduPerMM))), true); }

TWideString pathSizeText(int x, int y, int z) { return TWideString(strFormat("%ix%ix%i", x, y, z), true); }

}  // namespace

TPathInfoPanel::TPathInfoPanel(TLDSubFile* subFile)
    : subFile(subFile), path(subFile ? dynamic_cast<TPath*>(subFile->contentHandler.get()) : nullptr)
{
}

void TPathInfoPanel::addGroupHeader(int& y, const char* caption)
{
    y += addHeader(y, TWideString(caption));
    y += getTextLineSpacing();
}

void TPathInfoPanel::fillRows(int& y)
{
    if (!subFile || !path) return;
    // This must come before layout is read, or the figures could belong to an earlier state of the
    // path.
    path->ensureLaidOut();
    const TPathLayout& layout = path->layout;
    addGroupHeader(y, "Length");
    y += addRow(y, TWideString("Path"), pathMmText(layout.curve.curveLength));
    y += addRow(y, TWideString("Drawn"), pathMmText(layout.fit.drawnLength));
    y += addRow(y, TWideString("Part"),
                TWideString(strFormat("%i mm", path->getPartLength().getRoundedMM()), true));
    const TVNKPathContentMetaLine* content = path->getContentMeta();
    // The rows above are already in millimetres, so the length is repeated only when the path
    // displays it in another kind.
    if (content && content->displayKind != pdkMM) {
        TWideString display;
        path->getLengthText(display, false, false);
        y += addRow(y, TWideString("Display"), display);
    }

    y += getCaptionLineSpacing();
    addGroupHeader(y, "Pieces");
    y += addRow(y, TWideString("Segments"), TWideString(strFormat("%i", static_cast<int>(layout.segments.size())), true));
    int pieces = 0;
    int distinct = 0;
    // Both counters are filled by reference; the row shows the total and, in brackets, the
    // distinct parts.
    path->countParts(pieces, distinct);
    y += addRow(y, TWideString("Parts"), TWideString(strFormat("%i (%i)", pieces, distinct), true));

    TBoundingBox box;
    subFile->calcBoundingBox(box, TMatrix());
    // The curve lies within the part; it gives the size while the part has
    // no mesh of its own yet.
    for (const TVec3d& sample : layout.curve.samples) box.addPoint(sample);
    TLDModelStats size;
    setModelSize(size, box);
    y += getCaptionLineSpacing();
    addGroupHeader(y, "Size (XxYxZ)");
    y += addRow(y, TWideString("In bricks"), pathSizeText(size.sizeBricksX, size.sizeBricksY, size.sizeBricksZ));
    y += addRow(y, TWideString("In mm"), pathSizeText(size.sizeMmX, size.sizeMmY, size.sizeMmZ));
}
