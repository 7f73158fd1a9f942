/*
 * Reads and writes the patterns as one comma-separated text through patternsIO.
 */
#include "bins/part_bin_rule_pattern.h"

#include "bins/part_bin_rule_text.h"

void TPartBinPatternRule::io(bool load, TWideString& text, TLogContext*) { patternsIO(patterns, load, text); }
