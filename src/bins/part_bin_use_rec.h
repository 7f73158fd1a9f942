#pragma once
// TPartBinUseRec: one favourite or history entry, a part in a colour. The
// pair (name, colour code) identifies it; the sub-file is a cache that the
// owning list drops whenever the file closes.
#include <cstdint>

#include "base/wide_string.h"

class TLDSubFile;

// The colour code that stands for no colour.
constexpr unsigned partBinNoColorCode = 16;

struct TPartBinUseRec {
    TWideString name;                        // the reference name of the part
    unsigned colorCode = partBinNoColorCode;
    int64_t timeStamp = 0;                   // history: last use; favourites: 0
    TLDSubFile* subFile = nullptr;           // cache, not owned; null until resolved

    // The sub-file of the name, resolved through the library when not cached.
    TLDSubFile* resolveSubFile();
};
