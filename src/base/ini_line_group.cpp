/*
 * Moves a group's plain lines between settings text and string lists; saving through linesIO feeds
 * each item to parseLine, so list items are trimmed just like parsed lines.
 */
#include "base/ini_line_group.h"

#include "base/ini_text_safety.h"

TIniLineGroup::TIniLineGroup(TIniFile* owner, const TWideString& name) : TIniGroup(lineGroup, owner, name) {}

void TIniLineGroup::clear()
{
    lines.clear();
}

void TIniLineGroup::writeTo(TWideStringList& out) const
{
    if (!writeHeader(out, "<", ">")) {
        return;
    }
    TWideString written;
    for (int i = 0; i < lines.count(); ++i) {
        if (vornik::iniPlainLine(lines[i], written)) {
            out.add(written);
        } else {
            vornik::logRefusedIniText("Settings line", lines[i], &name);
        }
    }
}

void TIniLineGroup::parseLine(const TWideString& line)
{
    TWideString trimmed = line;
    trimmed.trim();
    if (!trimmed.isEmpty()) {
        lines.add(trimmed);
    }
}

void TIniLineGroup::linesIO(bool load, TWideStringList& list)
{
    // The list must be another object than this group's own lines: both directions empty the
    // target before reading the source.
    if (load) {
        list.clear();
        list.addStrings(lines);
        return;
    }
    lines.clear();
    for (int i = 0; i < list.count(); ++i) {
        parseLine(list[i]);
    }
}
