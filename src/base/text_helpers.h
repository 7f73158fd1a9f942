#pragma once
// Small text helpers used all over the program: printf-style formatting into a
// narrow string, C-string slots, byte sizes, version pairs and base-62 numbers.
#include <cstdint>
#include <string>

#include "base/wide_string.h"

// printf-style formatting. The result is at most 1023 bytes; longer output is
// cut silently, so callers that build long texts join shorter ones.
std::string strFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// n copies of the byte; empty when n is 0 or less.
std::string repeatChar(char c, int n);

// The slot receives a heap copy (malloc'd) of the string, reusing its old block;
// a null or empty string frees the slot and sets it to null.
void assignCStr(char*& slot, const char* text);

// Like strcmp, but either string may be null: a null string sorts before any
// string and two nulls are equal.
int strCompareNull(const char* a, const char* b);

// True for space, tab, line feed and carriage return.
bool isWhiteSpace(wchar_t c);

// The count as a number plus unit ("Bytes", "KiB", "MiB", "GiB"): divided by
// 1024 while it is at least 1024, at most three times, written with up to the
// given decimals and the locale's decimal point: 1536, 1 -> "1.5 KiB".
TWideString byteSizeToStr(int32_t bytes, int decimals);

// A version number as major and minor part.
struct TVersion {
    int32_t major = 0;
    int32_t minor = 0;
};

// Reads "major.minor". Without a '.' only the major part is set. The minor part
// is cut at its last '0' before it is read, which is how the two-digit minor
// numbers of graphics driver versions are meant: "4.60" gives 4 and 6, "1.10"
// gives 1 and 1. An empty major part leaves the major number unchanged.
void strToVersion(TVersion& version, const TWideString& text);
// "major.minor" in plain decimals.
TWideString versionToStr(const TVersion& version);

// Base 62 with the digits 0-9, A-Z, a-z, most significant first; 0 gives the
// empty text.
TWideString uint64ToBase62(uint64_t value);
// The value of a base-62 text; a character outside the digits counts 0 but keeps
// its place, the sum wraps modulo 2^64 and an empty text gives 0.
void base62ToUInt64(uint64_t& value, const TWideString& text);
