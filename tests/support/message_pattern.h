#pragma once
// Log messages of one kind counted together: the numbers and quoted names of a
// message are replaced by placeholders.
#include <cctype>
#include <string>

namespace vornik::test {

inline std::string messagePattern(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            const size_t end = text.find('"', i + 1);
            out += "\"<name>\"";
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
            i++;
            while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) i++;
            out += "<n>";
        } else {
            out += c;
            i++;
        }
    }
    return out;
}

}  // namespace vornik::test
