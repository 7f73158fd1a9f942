#pragma once
// Wide texts and the base library's text lists as standard values, so that
// assertions compare and print them.
#include <filesystem>
#include <string>
#include <vector>

#include "base/ini_key_list.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

namespace vornik::test {

inline TWideString W(const wchar_t* s) { return TWideString(s); }

inline TWideString pathText(const std::filesystem::path& path) { return TWideString(path.c_str(), true); }

inline std::vector<std::wstring> itemsOf(const TWideStringList& list)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list[i].text);
    return items;
}

inline std::vector<std::string> utf8ItemsOf(const TWideStringList& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list[i].toUTF8());
    return items;
}

// Keys and values of a key list as "key=value" texts.
inline std::vector<std::wstring> pairsOf(const TIniKeyList& keys)
{
    std::vector<std::wstring> pairs;
    for (int i = 0; i < keys.count(); ++i) pairs.push_back(keys.keys[i].text + L"=" + keys.values[i].text);
    return pairs;
}

}  // namespace vornik::test
