#pragma once
// Times as text. A time is a count of seconds since the epoch; every
// conversion uses local time.
#include <cstdint>
#include <string>

class TWideString;

// The strftime formats by index: 0 "%H:%M:%S, %d - %m - %Y", 1 "%d - %m - %Y",
// 2 "%Y-%m-%d", 3 "%H:%M:%S", 4 "%Y-%m-%d_%H:%M:%S" (log lines),
// 5 "%Y-%m-%d-%H-%M-%S" (log file names), 6 "%Y-%m-%dT%H:%M:%S" (ISO 8601).
constexpr int dateTimeFormatCount = 7;
// The index of the "%Y-%m-%d" dates of history lines.
constexpr int isoDateFormat = 2;
extern const char* const dateTimeFormats[dateTimeFormatCount];

// The local time formatted by the format of the index; empty for an index
// outside 0..6.
std::string timeToStr(int64_t time, int formatIndex);

// Reads a date written by format 2 ("YYYY-MM-DD", a year after 2010) as that
// day at the current time of day; a day beyond the month's end rolls into the
// next month. Every other format index and every text that is not such a date
// gives time 0. Returns whether a time was read.
bool strToTime(int64_t& time, const TWideString& text, int formatIndex);
