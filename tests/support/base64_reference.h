#pragma once
// A plain base64 encoder (RFC 4648, standard alphabet, "=" padding) written for
// the tests, independent of the line model, to make the "!:" lines of
// embedded files the way an LDraw exporter writes them.
#include <string>
#include <vector>

namespace vornik::test {

inline std::string base64Encode(const std::string& bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[group & 63] : '=';
    }
    return out;
}

// The text cut into lines of at most width characters.
inline std::vector<std::string> splitIntoLines(const std::string& text, size_t width)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < text.size(); i += width) lines.push_back(text.substr(i, width));
    return lines;
}

}  // namespace vornik::test
