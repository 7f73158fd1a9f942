/*
 * Reads a settings text into an ordered list of groups and writes that list back. addLines picks
 * the group kind from the header and hands the raw lines below it to that group's parseLine;
 * saveToFile collects the text again through writeTo. The groups array owns what newGroup creates,
 * so a pointer from a lookup is good only until its group is deleted or the list cleared.
 */
#include "base/ini_file.h"

#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "base/ini_text_group.h"
#include "base/ini_text_safety.h"
#include "base/logger.h"
#include "base/wide_string_list.h"

void TIniFile::afterLoad(bool loaded) {}

TIniFile::TIniFile() = default;

TIniFile::~TIniFile() = default;

bool TIniFile::loadFromFile(const TWideString& fileName)
{
    TWideStringList lines;
    const bool loaded = lines.loadFromFile(fileName);
    if (loaded) addLines(lines);
    afterLoad(loaded);
    return loaded;
}

void TIniFile::addLines(const TWideStringList& lines)
{
    TIniGroup* current = nullptr;
    for (int i = 0; i < lines.count(); ++i) {
        const TWideString& line = lines[i];
        if (vornik::iniLooksLikeHeader(line)) {
            const int kind = line[0] == L'[' ? TIniGroup::keyGroup : TIniGroup::lineGroup;
            // Cutting one character from both ends turns "<<a>>" into the line group "<a>". A
            // repeated header opens a further group of the same name, and findGroup then gives the
            // first of them.
            current = newGroup(line.subStr(1, line.length() - 2), kind, false);
        } else if (current) {
            current->parseLine(line);
        }
    }
}

bool TIniFile::saveToFile(const TWideString& fileName, const char* lineEnd) const
{
    TWideStringList out;
    TWideStringList groupLines;
    for (const TIniGroup* group : groups) {
        groupLines.clear();
        group->writeTo(groupLines);
        // A written group has at least its header line, so an empty list can only mean a refusal.
        // Testing before the separators are added keeps a refused group from leaving blank lines
        // behind.
        if (groupLines.isEmpty()) {
            continue;  // refused: its header could not be written
        }
        if (!out.isEmpty()) {
            out.add(TWideString());
            out.add(TWideString());
        }
        out.addStrings(groupLines);
    }
    return out.saveToFile(fileName, lineEnd);
}

TIniGroup* TIniFile::newGroup(const TWideString& name, int kind, bool skipDefaults)
{
    std::unique_ptr<TIniGroup> group;
    switch (kind) {
    case TIniGroup::keyGroup:
        group = std::make_unique<TIniKeyGroup>(this, name, skipDefaults);
        break;
    case TIniGroup::lineGroup:
        group = std::make_unique<TIniLineGroup>(this, name);
        break;
    case TIniGroup::textGroup:
        group = std::make_unique<TIniTextGroup>(this, name);
        break;
    default:
        logOutOfSync("TIniFile::newGroup");
        return nullptr;
    }
    return groups[groups.add(std::move(group))];
}

TIniGroup* TIniFile::getGroup(const TWideString& name, int kind, bool skipDefaults)
{
    TIniGroup* group = findGroup(name, kind);
    return group ? group : newGroup(name, kind, skipDefaults);
}

TIniGroup* TIniFile::findGroup(const TWideString& name, int kind) const
{
    for (TIniGroup* group : groups) {
        if ((kind == 0 || group->kind == kind) && group->name == name) {
            return group;
        }
    }
    return nullptr;
}

TIniKeyGroup* TIniFile::getKeyGroup(const TWideString& name, bool skipDefaults)
{
    // The cast holds because both ways through getGroup, finding and creating, ask for keyGroup,
    // and newGroup builds a TIniKeyGroup for that kind.
    return static_cast<TIniKeyGroup*>(getGroup(name, TIniGroup::keyGroup, skipDefaults));
}

void TIniFile::delGroup(int index)
{
    if (index >= 0 && index < groups.count) groups.removeAt(index);
}

TIniKeyGroup* TIniFile::getKeyGroupAt(int index) const
{
    if (index < 0 || index >= groups.count) {
        return nullptr;
    }
    TIniGroup* group = groups[index];
    return group->kind == TIniGroup::keyGroup ? static_cast<TIniKeyGroup*>(group) : nullptr;
}

void TIniFile::clear() { groups.clear(); }
