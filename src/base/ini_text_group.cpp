#include "base/ini_text_group.h"

#include "base/ini_text_safety.h"

TIniTextGroup::TIniTextGroup(TIniFile* owner, const TWideString& name) : TIniGroup(textGroup, owner, name) {}

void TIniTextGroup::clear()
{
    lines.clear();
}

void TIniTextGroup::writeTo(TWideStringList& out) const
{
    if (!writeHeader(out, "<<", ">>")) {
        return;
    }
    // Text lines are kept exactly as they are, so one that would split or pose
    // as a header cannot be made safe and is left out.
    for (int i = 0; i < lines.count(); ++i) {
        if (vornik::iniHasLineBreak(lines[i]) || vornik::iniLooksLikeHeader(lines[i])) {
            vornik::logRefusedIniText("Settings line", lines[i], &name);
        } else {
            out.add(lines[i]);
        }
    }
}

void TIniTextGroup::parseLine(const TWideString& line)
{
    lines.add(line);
}
