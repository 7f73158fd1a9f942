/*
 * Builds a source-window row from a list of keyword ids, stopping at the first piece the block
 * does not take.
 */
#include "ldraw/lines/ld_keyword_source_text.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/source_text_writer.h"

bool writeKeywordSourceText(TSourceTextWriter& block, const int* keywordIds, const char* const* colours,
                            int count, const TWideString& extra, const char* extraColour)
{
    if (!block.addText(TWideString("0"), "LDrawHL_lineType")) return false;
    for (int i = 0; i < count; i++) {
        // Skipped before the gap is written, so an absent keyword leaves no double blank; its
        // colour entry is passed over too, keeping both arrays aligned.
        if (keywordIds[i] == kwNone) continue;
        const char* colour = colours && colours[i] ? colours[i] : "LDrawHL_default";
        if (!block.addSpace(1) || !block.addText(keywordText(keywordIds[i]), colour)) return false;
    }
    if (extra.isEmpty()) return true;
    return block.addSpace(1) && block.addText(extra, extraColour ? extraColour : "LDrawHL_default");
}
