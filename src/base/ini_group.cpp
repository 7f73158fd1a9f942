#include "base/ini_group.h"

#include "base/ini_text_safety.h"
#include "base/wide_string_list.h"

bool TIniGroup::writeHeader(TWideStringList& out, const char* open, const char* close) const
{
    // Any name reads back between the brackets, since only the first and last
    // characters of a header are tested; a line break would split the header.
    if (vornik::iniHasLineBreak(name)) {
        vornik::logRefusedIniText("Settings group", name, nullptr);
        return false;
    }
    TWideString header(open);
    header += name;
    header.append(close);
    out.add(header);
    return true;
}
