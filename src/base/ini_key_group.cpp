/*
 * Turns the lines of a key group into entries of its TIniKeyList and back, leaving the check of
 * what can be written to iniKeyLine.
 */
#include "base/ini_key_group.h"

#include "base/ini_text_safety.h"

TIniKeyGroup::TIniKeyGroup(TIniFile* owner, const TWideString& name, bool skipDefaults)
    : TIniGroup(keyGroup, owner, name), keys(skipDefaults)
{
}

void TIniKeyGroup::clear()
{
    keys.clear();
}

void TIniKeyGroup::writeTo(TWideStringList& out) const
{
    if (!writeHeader(out, "[", "]")) {
        return;
    }
    TWideString line;
    for (int i = 0; i < keys.count(); ++i) {
        const TWideString& value = keys.values[i];
        // An empty value stands for a default here. Without skipDefaults the key is still written,
        // with nothing behind its "=".
        if (keys.skipDefaults && value.isEmpty()) {
            continue;
        }
        if (vornik::iniKeyLine(keys.keys[i], value, line)) {
            out.add(line);
        } else {
            vornik::logRefusedIniText("Settings key", keys.keys[i], &name);
        }
    }
}

void TIniKeyGroup::parseLine(const TWideString& line)
{
    if (line.findFirstNotOf(TWideString(blankChars), 0) >= 0) {
        keys.addKeyValueLine(line);
    }
}
