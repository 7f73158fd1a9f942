/*
 * Turns the items of a group into separated text lines and saves them where the user chooses.
 * exportGroupContent runs the export, buildExportLines asks each item for its row, and addField
 * joins the fields. The lines are built before the dialog opens, so the file shows the group as it
 * was at that moment.
 */
#include "bins/part_bin_export.h"

#include <cstdio>

#include "app/shell/env_manager.h"
#include "base/path_utils.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_item.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_use_rec.h"
#include "bins/part_bin_view_filter.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

constexpr unsigned firstDirectColor = 0x2000000;
constexpr const char* exportHeader[] = {"name", "description", "colorNr", "colorName", "count"};

TWideString colorName(unsigned code)
{
    if (!libMan) return TWideString();
    TLDrawColor* color = code == partBinNoColorCode ? libMan->getInheritedColor()
                                                    : libMan->getColor(static_cast<int>(code), true);
    // A code without a record gives an empty name. Its separator is still written, because the
    // colour number already stands in the line.
    return color ? color->name : TWideString();
}

void addField(TWideString& line, const TWideString& field, const TWideString& separator)
{
    if (!line.isEmpty()) line += separator;
    TWideString clean = field;
    // The search goes on one place after the blank just written: "a\tb\tc" is changed at 1, then
    // searched from 2 and changed at 3. An empty separator must not enter the loop, as it would
    // match at every place and insert blanks.
    for (int at = clean.find(separator); !separator.isEmpty() && at >= 0; at = clean.find(separator, at + 1)) {
        clean.text.replace(static_cast<size_t>(at), separator.text.size(), L" ");
    }
    line += clean;
}

}  // namespace

TWideString exportColorNumber(unsigned code)
{
    // Code 4 is written as "4", while 0x2FF0000 is written as "0x2FF0000".
    if (code < firstDirectColor) return TWideString(static_cast<int>(code));
    char text[16];
    // The prefix, at most eight digits of a 32-bit code and the closing zero need 11 of the 16
    // characters.
    std::snprintf(text, sizeof text, "0x%07X", code);
    return TWideString(text);
}

void buildExportLines(TPartBinGroup& group, const TPartBinViewFilter* filter, TWideStringList& lines,
                      const TWideString& separator)
{
    lines.clear();
    TWideString header;
    for (const char* field : exportHeader) addField(header, TWideString(field), separator);
    lines.add(header);
    const bool filtering = filter && !filter->getText().isEmpty();
    for (TPartBinItem* item : group.getItems()) {
        if (filtering && !filter->passes(*item)) continue;
        int count = 0;
        unsigned code = partBinNoColorCode;
        TWideString name;
        TWideString description;
        item->getExportRow(count, code, name, description);
        TWideString line;
        addField(line, name, separator);
        addField(line, description, separator);
        addField(line, exportColorNumber(code), separator);
        addField(line, colorName(code), separator);
        addField(line, TWideString(count), separator);
        lines.add(line);
    }
}

bool exportGroupContent(TPartBinGroup* group, const TPartBinViewFilter* filter)
{
    if (!group || !envMan || !partBinMan) return false;
    TWideStringList lines;
    buildExportLines(*group, filter, lines, TWideString("\t"));
    // Goes into the dialog as the starting folder and comes back as the chosen file.
    TWideString path = partBinMan->lastExportDir;
    if (!envMan->runFileSaveDlg(TWideString(partBinExportCaption), TWideString(partBinExportExtension), path)) {
        return false;
    }
    // Remembered before the save, so the folder follows the choice even when writing fails; a
    // cancelled dialog leaves it alone.
    partBinMan->lastExportDir = extractFileDir(path, true);
    // The list writes a temporary file and renames it over the old one.
    return lines.saveToFile(path, "\n");
}
