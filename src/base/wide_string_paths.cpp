// TWideString: path text operations.
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "base/path_utils.h"
#include "base/wide_string.h"

namespace {

// Position of the '.' that starts the extension of the name part (after the
// last '/'), or npos when the name part has none.
size_t extensionDot(const std::wstring& path)
{
    const size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos) return dot;
    const size_t slash = path.rfind(L'/');
    return slash != std::wstring::npos && slash > dot ? std::wstring::npos : dot;
}

}  // namespace

void TWideString::fixDir(bool trailingSlash, bool keepRelative)
{
    trim(true, true);
    if (text.empty()) return;
    replaceChar(L'\\', L'/');
    if (trailingSlash) {
        if (text.back() != L'/') text += L'/';
    } else if (text.back() == L'/') {
        text.pop_back();
    }
    if (!keepRelative && (text.empty() || text.front() != L'/')) text.insert(0, 1, L'/');
}

void TWideString::setExt(const TWideString& ext)
{
    if (ext.text.empty()) return;
    const bool argHasDot = ext.text.front() == L'.';
    const size_t dot = extensionDot(text);
    if (dot != std::wstring::npos) {
        text.erase(argHasDot ? dot : dot + 1);
    } else if (!argHasDot) {
        text += L'.';
    }
    text += ext.text;
}

bool TWideString::forceExt(const TWideString& ext, int caseMode)
{
    const size_t dot = extensionDot(text);
    if (dot == std::wstring::npos || dot + 1 == text.size()) {
        if (dot == std::wstring::npos) text += L'.';
        TWideString added(ext);
        added.setCase(caseMode);
        text += added.text;
        return false;
    }
    if (caseMode == 0) return true;
    TWideString existing(text.substr(dot + 1));
    existing.setCase(caseMode);
    if (text.compare(dot + 1, std::wstring::npos, existing.text) == 0) return true;
    text.replace(dot + 1, std::wstring::npos, existing.text);
    return false;
}

void TWideString::splitPath(TWideString& folder, TWideString& name, bool keepSlash) const
{
    const std::wstring source = text;  // folder or name may be this string
    const size_t slash = source.rfind(L'/');
    if (slash == std::wstring::npos) {
        folder.text.clear();
        name.text.clear();
        return;
    }
    folder.text = source.substr(0, keepSlash ? slash + 1 : slash);
    name.text = source.substr(slash + 1);
}

bool TWideString::fixFileName(wchar_t replacement)
{
    bool clean = true;
    for (wchar_t& c : text) {
        if (std::wstring_view(fileNameBadChars).find(c) != std::wstring_view::npos) {
            c = replacement;
            clean = false;
        }
    }
    return clean;
}

bool TWideString::isValidPath() const
{
    return !text.empty() && text.find_first_of(pathBadChars) == std::wstring::npos;
}

bool TWideString::isAbsPath() const
{
    if (text.empty()) return false;
    if (text[0] == L'/' || text[0] == L'\\') return true;
    return text.size() > 2 && text[1] == L':' && text[2] == L'\\';
}

bool TWideString::isParentRel() const
{
    return text.size() > 2 && text[0] == L'.' && text[1] == L'.' && (text[2] == L'/' || text[2] == L'\\');
}

bool TWideString::flipPathSeps(bool toBackslash)
{
    const wchar_t from = toBackslash ? L'/' : L'\\';
    const wchar_t to = toBackslash ? L'\\' : L'/';
    bool changed = false;
    for (wchar_t& c : text) {
        if (c == from) {
            c = to;
            changed = true;
        }
    }
    return changed;
}

// --- free path functions ---

TWideString extractFileDir(const TWideString& path, bool withSlash)
{
    const size_t slash = path.text.rfind(L'/');
    if (slash == std::wstring::npos) return TWideString();
    return TWideString(path.text.substr(0, withSlash ? slash + 1 : slash));
}

TWideString extractFileName(const TWideString& path)
{
    const size_t slash = path.text.rfind(L'/');
    return slash == std::wstring::npos ? path : TWideString(path.text.substr(slash + 1));
}

TWideString extractFileBaseName(const TWideString& path)
{
    TWideString name = extractFileName(path);
    const size_t dot = name.text.rfind(L'.');
    if (dot != std::wstring::npos) name.text.erase(dot);
    return name;
}

bool leavesFolder(const TWideString& name)
{
    if (name.startsWith("/") || (name.length() > 1 && name[1] == L':')) return true;
    int start = 0;
    while (start <= name.length()) {
        int end = name.findChar(L'/', start);
        if (end < 0) end = name.length();
        if (end - start == 2 && name[start] == L'.' && name[start + 1] == L'.') return true;
        start = end + 1;
    }
    return false;
}

void splitExtension(const TWideString& name, TWideString& base, TWideString& extension)
{
    const int dot = name.findCharRev(L'.');
    const int slash = std::max(name.findCharRev(L'/'), name.findCharRev(L'\\'));
    if (dot > 0 && dot > slash + 1) {
        base = name.subStr(0, dot);
        extension = name.subStr(dot);
    } else {
        base = name;
        extension = TWideString();
    }
}

TWideString extractFileExt(const TWideString& path, int caseMode, bool withDot)
{
    const size_t dot = extensionDot(path.text);
    if (dot == std::wstring::npos) return TWideString();
    TWideString ext(path.text.substr(withDot ? dot : dot + 1));
    ext.setCase(caseMode);
    return ext;
}

TWideString extractParentDir(const TWideString& path, int levels)
{
    if (levels <= 0) return path;
    const std::wstring& s = path.text;
    int found = 0;
    for (size_t i = s.size(); i-- > 0;) {
        // A slash that only ends the path does not count as a level.
        if (s[i] == L'/' && i + 1 != s.size() && ++found == levels) return TWideString(s.substr(0, i));
    }
    return TWideString();
}

namespace {

bool extIsOneOf(const TWideString& path, std::initializer_list<const wchar_t*> names)
{
    const TWideString ext = extractFileExt(path, -1, false);
    return std::any_of(names.begin(), names.end(), [&](const wchar_t* n) { return ext.text == n; });
}

// One part (base name or extension) of a camel-case identifier.
void appendCamelPart(std::wstring& out, const std::wstring& part)
{
    bool seenLetter = false;
    bool afterGap = false;
    for (wchar_t c : part) {
        if (c >= L'A' && c <= L'Z') c += 32;
        if (c >= L'a' && c <= L'z') {
            out += seenLetter && afterGap ? c - 32 : c;
            seenLetter = true;
            afterGap = false;
        } else if (seenLetter) {
            afterGap = true;
            if (c == L'-' || c == L'_' || (c >= L'0' && c <= L'9')) out += c;
        }
    }
}

}  // namespace

bool hasLDrawExt(const TWideString& path) { return extIsOneOf(path, {L"mpd", L"ldr", L"dat"}); }

bool hasPNGExt(const TWideString& path) { return extIsOneOf(path, {L"png"}); }

bool hasLuaExt(const TWideString& path) { return extIsOneOf(path, {L"lua"}); }

bool hasControlChars(const TWideString& name)
{
    constexpr wchar_t firstPrintable = 0x20;
    constexpr wchar_t deleteChar = 0x7f;
    constexpr wchar_t lastC1Control = 0x9f;
    for (int i = 0; i < name.length(); i++) {
        const wchar_t c = name[i];
        if (c < firstPrintable || (c >= deleteChar && c <= lastC1Control)) return true;
    }
    return false;
}

TWideString makeCamelIdent(const TWideString& path)
{
    TWideString result;
    appendCamelPart(result.text, extractFileBaseName(path).text);
    const TWideString ext = extractFileExt(path, 0, false);
    if (!ext.text.empty()) {
        result.text += L'.';
        appendCamelPart(result.text, ext.text);
    }
    return result;
}
