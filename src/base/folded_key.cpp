#include "base/folded_key.h"

#include <cstdint>

namespace {

constexpr wchar_t foldedChar(wchar_t c) { return c >= L'A' && c <= L'Z' ? c + (L'a' - L'A') : c; }

}  // namespace

size_t TFoldedKey::Hash::operator()(std::wstring_view name) const
{
    // FNV-1a over the folded characters.
    constexpr uint64_t offsetBasis = 14695981039346656037ULL;
    constexpr uint64_t prime = 1099511628211ULL;
    uint64_t hash = offsetBasis;
    for (const wchar_t c : name) hash = (hash ^ static_cast<uint32_t>(foldedChar(c))) * prime;
    return static_cast<size_t>(hash);
}

bool TFoldedKey::Equal::operator()(std::wstring_view a, std::wstring_view b) const
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        if (foldedChar(a[i]) != foldedChar(b[i])) return false;
    }
    return true;
}
