#pragma once
// The part list export of a part bin group: one line per item that the
// shown level's filter lets through, in the group's order, as tab-separated
// text (".tsv") with a header line.
#include "base/wide_string.h"

class TPartBinGroup;
class TPartBinViewFilter;
class TWideStringList;

constexpr char partBinExportCaption[] = "Export current part bin group content.";
constexpr char partBinExportExtension[] = ".tsv";

// The colour number as the export writes it: decimal, or "0x" and seven
// upper-case hexadecimal digits for a direct colour.
TWideString exportColorNumber(unsigned code);
// The header and the item lines; a separator inside a field becomes a blank.
// filter may be null; one with an empty text lets every item through.
void buildExportLines(TPartBinGroup& group, const TPartBinViewFilter* filter, TWideStringList& lines,
                      const TWideString& separator);
// Asks for the file (starting in the part bin's last export folder, which
// then follows the choice) and writes the group's lines to it; true when a
// file was written.
bool exportGroupContent(TPartBinGroup* group, const TPartBinViewFilter* filter);
