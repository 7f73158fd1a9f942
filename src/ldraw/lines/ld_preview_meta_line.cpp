/*
 * Reads a colour code and a placement from a meta line, repairs values that cannot be used, and
 * writes them back either as plain text or as styled pieces for a source view. Parsing takes the
 * numbers from the front of the text in a fixed order, so colour comes before position and
 * position before orientation. Both writers work from the two stored fields, which means a
 * repaired value is what appears in the output.
 */
#include "ldraw/lines/ld_preview_meta_line.h"

#include "base/logger.h"
#include "base/number_text.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

namespace {

// Colour 24 is the edge colour: it has no meaning for a whole preview.
constexpr int32_t previewEdgeColour = 24;
constexpr int32_t previewInheritedColour = 16;

}  // namespace

TLDPreviewMetaLine::TLDPreviewMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDMetaLine(file, text, subFile, miPreview)
{
}

void TLDPreviewMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    unsigned code = previewInheritedColour;
    text.cutUInt(code, previewInheritedColour);
    colour = static_cast<int32_t>(code);
    if (colour == previewEdgeColour) {
        if (log) {
            logMsg(log, logLevelWarning, "Preview meta has an invalid colour code (%i), will use 16 instead.",
                   previewEdgeColour);
        }
        // The correction is marked even without a log, so a silent parse records the repair as
        // well.
        markCorrected(false, lcMetaValue);
        colour = previewInheritedColour;
    }
    double v[12];
    for (double& number : v) text.cutDouble(number, 0.0);
    matrix.set(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
    if (!matrix.hasUnitDet(false, 0.0001)) {
        if (log) {
            logMsg(log, logLevelError, "Preview meta has an invalid rotation matrix, will use identity instead.");
        }
        markCorrected(false, lcMetaValue);
        // Replaces the orientation alone; the position that was just read stays.
        matrix.setOri(TMatrix());
    }
    // Reached for every input: bad values are replaced above, so the line is not rejected for
    // them.
    state = lsActive;
}

void TLDPreviewMetaLine::writeLineText(TWideString& out, bool forFile, bool) const
{
    TWideString params = uintToStr(static_cast<unsigned>(colour));
    params += L' ';
    params += matrixToStr(matrix, true, true, getDecimalCount(forFile), true, true, false);
    const int keywordId = kwPreview;
    writeMetaLine(out, &keywordId, 1, params);
}

TLDLine* TLDPreviewMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TLDPreviewMetaLine(file, TWideString(), subFile);
}

void TLDPreviewMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    const int decimals = getDecimalCount(false);
    // A false result from the writer ends the output here and in the steps below.
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwPreview), "LDrawHL_metaKW") || !block.addSpace(1)) return;
    if (!block.addText(uintToStr(static_cast<unsigned>(colour)), "LDrawHL_colNr") || !block.addSpace(2))
        return;
    // The matrix goes out in two calls, position first and orientation second, so that each part
    // gets its own style.
    if (!block.addText(matrixToStr(matrix, true, false, decimals, true, true, false), "LDrawHL_pos") ||
        !block.addSpace(1))
        return;
    block.addText(matrixToStr(matrix, false, true, decimals, true, true, false), "LDrawHL_ori");
}

int TLDPreviewMetaLine::getItemKind() const { return ikPreview; }
void TLDPreviewMetaLine::getDescription(TWideString& out) const { out = TWideString("Preview meta."); }

bool TLDPreviewMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

void TLDPreviewMetaLine::setPreview(int32_t colourCode, const TMatrix& placement)
{
    // The values are stored as given; the colour and rotation checks of parseLine are not run
    // here.
    colour = colourCode;
    matrix = placement;
    markChanged();
}
