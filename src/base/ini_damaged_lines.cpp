#include "base/ini_damaged_lines.h"

#include <algorithm>
#include <cwctype>

#include "base/ini_group.h"
#include "base/ini_text_safety.h"
#include "base/wide_string_list.h"

namespace {

bool iniLineHolds(const TWideString& text, wchar_t c) { return text.text.find(c) != std::wstring::npos; }

bool isNameChar(wchar_t c) { return std::iswalnum(static_cast<wint_t>(c)) || c == L'_'; }

// A group name with one of its brackets lost: "[rendering", "rendering]",
// "<LDrawPaths". The program's group names are letters and digits; the lines
// of a group that start or end with a bracket hold other characters too.
bool isHalfHeader(const TWideString& trimmed)
{
    const std::wstring& text = trimmed.text;
    std::wstring name;
    if (text.front() == L'[' || text.front() == L'<') {
        name = text.substr(1);
    } else if (text.back() == L']' || text.back() == L'>') {
        name = text.substr(0, text.size() - 1);
    } else {
        return false;
    }
    return std::all_of(name.begin(), name.end(), isNameChar);
}

// A header the reader does not take for one. The writer's own lines that
// would pose as a header carry one blank after them.
bool isBrokenHeader(const TWideString& line, const TWideString& trimmed)
{
    if (vornik::iniLooksLikeHeader(trimmed)) return !(line == trimmed + TWideString(" "));
    return isHalfHeader(trimmed);
}

}  // namespace

std::vector<bool> iniDamagedLines(const TWideStringList& lines)
{
    std::vector<bool> damaged(static_cast<size_t>(lines.count()), false);
    int currentKind = 0;  // none before the first header, and under a broken one
    for (int i = 0; i < lines.count(); i++) {
        const TWideString& line = lines[i];
        if (vornik::iniLooksLikeHeader(line)) {
            currentKind = line[0] == L'[' ? TIniGroup::keyGroup : TIniGroup::lineGroup;
            continue;
        }
        TWideString trimmed = line;
        trimmed.trim();
        if (trimmed.isEmpty()) continue;
        if (isBrokenHeader(line, trimmed)) {
            damaged[size_t(i)] = true;
            currentKind = 0;
            continue;
        }
        damaged[size_t(i)] = currentKind == 0 || (currentKind == TIniGroup::keyGroup && !iniLineHolds(trimmed, L'='));
    }
    return damaged;
}
