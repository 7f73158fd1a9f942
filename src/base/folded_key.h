#pragma once
// TFoldedKey: names compared ignoring case, A-Z only, as TWideString compares
// them: a hash and an equality for the standard unordered containers, keyed
// by views of the names, so that a lookup folds on the fly and copies nothing.
#include <cstddef>
#include <string_view>

struct TFoldedKey {
    struct Hash {
        size_t operator()(std::wstring_view name) const;
    };
    struct Equal {
        bool operator()(std::wstring_view a, std::wstring_view b) const;
    };
};
