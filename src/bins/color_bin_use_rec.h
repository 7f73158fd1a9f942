#pragma once
// TColorBinUseRec: one entry of the colour favourites or of the colour usage
// history, and its line in colorBin.fav and colorBin.his.
#include <cstdint>

#include "base/wide_string.h"

class TLDrawColor;

class TColorBinUseRec {
public:
    TColorBinUseRec(int code, int64_t timeStamp) : code(code), timeStamp(timeStamp) {}
    // Reads "code:time"; a missing or unreadable code gives 16, a missing or
    // unreadable time 0, so every line gives a record.
    explicit TColorBinUseRec(const TWideString& line);

    // "code:time", both decimal.
    TWideString toLine() const;
    // Whether the trimmed line is one the program writes or a user would: a
    // code (decimal, or hexadecimal after "0x") and, after a colon, a time.
    static bool isRecordLine(const TWideString& line);

    int code;
    int64_t timeStamp;               // seconds since the epoch: added (favourite) or last used
    TLDrawColor* color = nullptr;    // looked up on first need; not owned
};
