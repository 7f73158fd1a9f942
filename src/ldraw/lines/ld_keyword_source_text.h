#pragma once
// The source-window row of a meta line that consists of keywords only (BFC,
// the file type line): "0", then each keyword in its colour, then an optional
// extra text.
#include "base/wide_string.h"

class TSourceTextWriter;

// Writes "0" in LDrawHL_lineType, then for each keyword id other than kwNone a
// one-blank gap and the keyword in colours[i] (LDrawHL_default when colours or
// the entry is null), then, when extra is not empty, a gap and extra in
// extraColour (LDrawHL_default when null). False as soon as the block is full.
bool writeKeywordSourceText(TSourceTextWriter& block, const int* keywordIds, const char* const* colours,
                            int count, const TWideString& extra, const char* extraColour);
