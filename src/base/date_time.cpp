#include "base/date_time.h"

#include <ctime>

#include "base/wide_string.h"

const char* const dateTimeFormats[dateTimeFormatCount] = {
    "%H:%M:%S, %d - %m - %Y", "%d - %m - %Y",      "%Y-%m-%d",          "%H:%M:%S",
    "%Y-%m-%d_%H:%M:%S",      "%Y-%m-%d-%H-%M-%S", "%Y-%m-%dT%H:%M:%S",
};

std::string timeToStr(int64_t time, int formatIndex)
{
    if (formatIndex < 0 || formatIndex >= dateTimeFormatCount) {
        return std::string();
    }
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&value, &local)) {
        return std::string();
    }
    char buffer[8192];
    const size_t length = std::strftime(buffer, sizeof(buffer), dateTimeFormats[formatIndex], &local);
    return std::string(buffer, length);
}

bool strToTime(int64_t& time, const TWideString& text, int formatIndex)
{
    time = 0;
    if (formatIndex != 2 || text.length() != 10 || text[4] != L'-' || text[7] != L'-') {
        return false;
    }
    const int year = text.subStr(0, 4).toInt(0);
    const int month = text.subStr(5, 2).toInt(0);
    const int day = text.subStr(8, 2).toInt(0);
    if (month < 1 || month > 12 || year <= 2010 || day < 1 || day > 31) {
        return false;
    }
    // The time of day (and the daylight-saving flag) are those of now.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) {
        return false;
    }
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    const std::time_t result = std::mktime(&local);
    if (result <= 0) {
        return false;
    }
    time = static_cast<int64_t>(result);
    return true;
}
