/*
 * Formats a time stamp, an XML name and a float as plain text and writes finished text to disk;
 * the functions share no state.
 */
#include "export/export_text.h"

#include <charconv>
#include <ctime>

#include "base/replace_file.h"

std::string utcTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[sizeof "YYYY-MM-DDTHH:MM:SSZ" + 1];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

namespace {

bool ncNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool ncNameChar(char c) { return ncNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

}  // namespace

std::string xmlNcName(const std::string& name)
{
    std::string out;
    out.reserve(name.size() + 1);
    for (char c : name) {
        // The bytes of one UTF-8 character collapse like any other run: "3 x 4.dat" becomes
        // "3_x_4.dat" here and "_3_x_4.dat" below.
        if (ncNameChar(c)) out += c;
        else if (out.empty() || out.back() != '_') out += '_';
    }
    if (out.empty()) return "unnamed";
    if (!ncNameStart(out[0])) out.insert(out.begin(), '_');
    return out;
}

std::string floatText(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating null, so the end comes from result.ptr.
    return std::string(text, result.ptr);
}

bool replaceFileText(const std::string& fileName, const std::string& text)
{
    return replaceFileContents(fileName, [&text](std::FILE* file) {
        // A short write makes the callback answer false; empty text passes, as 0 equals 0.
        return std::fwrite(text.data(), 1, text.size(), file) == text.size();
    });
}
