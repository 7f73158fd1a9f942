/*
 * Reads, writes and describes the lines that end a building step, with rotStep.mode deciding
 * between the STEP and ROTSTEP forms. The keyword, the item kind and the property panel all follow
 * the current mode, so a change of mode turns one kind of line into the other without a new
 * object. Step numbers come from the step list kept in the sub-file's header info.
 */
#include "ldraw/lines/ld_step_meta_line.h"

#include "base/text_helpers.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_step_list.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"
#include "library/copy_paste_options.h"

TLDStepMetaLine::TLDStepMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, bool isRot)
    : TLDMetaLine(file, text, subFile, miStep)
{
    // parseLine looks at this mode to decide whether to read parameters, so it must be set before
    // parsing. TLDRotStepInfo::parse never yields the plain mode, so a ROTSTEP remains one.
    rotStep.mode = isRot ? rsmAbs : rsmStep;
}

void TLDStepMetaLine::parseLine(TWideString& text, TLogContext*)
{
    if (isRotStep()) rotStep.parse(text);
    state = lsActive;
}

void TLDStepMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = isRotStep() ? kwRotStep : kwStep;
    // The parameter text is empty for a plain STEP.
    writeMetaLine(out, &keywordId, 1, rotStep.paramText());
}

TLDLine* TLDStepMetaLine::createNew(int itemKind, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    // The rotation of this line is not handed on: a new ROTSTEP starts as ABS with all angles 0.
    return new TLDStepMetaLine(newFile, TWideString(), newSubFile, itemKind == ikRotStep || itemKind == ikNone);
}

void TLDStepMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText(TWideString("0"), "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(isRotStep() ? kwRotStep : kwStep), "LDrawHL_step")) return;
    if (!isRotStep()) return;
    if (rotStep.mode == rsmEnd) {
        if (block.addSpace(1)) block.addText(TWideString(rotStepKindNames[rsmEnd]), "LDrawHL_metaParam");
        return;
    }
    for (const double angle : {rotStep.angleX, rotStep.angleY, rotStep.angleZ}) {
        // Two decimals are for display only; the file text comes from paramText, which keeps more.
        if (!block.addSpace(1) || !block.addText(TWideString(angle, 2, true, true), "LDrawHL_pos")) return;
    }
    const int modeWord = rotStep.mode < rsmEnd ? rotStep.mode : rsmRel;
    if (block.addSpace(1)) block.addText(TWideString(rotStepKindNames[modeWord]), "LDrawHL_metaValue");
}

int TLDStepMetaLine::getItemKind() const { return isRotStep() ? ikRotStep : ikStep; }

bool TLDStepMetaLine::isStep() const { return true; }

void TLDStepMetaLine::getDescription(TWideString& out) const
{
    if (!subFile || subFile->state == sfMissing) {
        out = TWideString(isRotStep() ? "Rotated building step meta." : "Building step meta.");
        return;
    }
    // The step list counts a step line to the step it ends, which is the number wanted here. A
    // line with a negative index is reported as step 1.
    const int step = subFile->headerInfo.getSteps().getStepOfLine(index < 0 ? -1 : index);
    out = TWideString(strFormat("Step meta indicating the end of building step %i.", step).c_str());
}

bool TLDStepMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    // Generated content is rebuilt by its generator and data sub-files hold no
    // model: a step means nothing in either.
    const bool allowed = target && !target->contentHandler && !target->isData;
    if (!allowed && message) {
        *message = TWideString("Step meta's aren\u2019t allowed in this kind of subfile.", true);
    }
    return allowed;
}

bool TLDStepMetaLine::isAllowedForPaste(const TCopyPasteOptions& options, bool copying) const
{
    // Only the option for the current direction counts: stripping on copy does not affect a paste.
    return !TCopyPasteOptions::applies(copying ? options.copyStripSteps : options.pasteStripSteps);
}

bool TLDStepMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}
