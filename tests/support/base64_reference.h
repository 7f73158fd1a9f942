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
    // Sized once, padding included, and filled in place: the test code is
    // built unoptimised, where appending a character at a time took a good
    // share of a test that encodes the library's images.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    char* to = out.data();
    for (size_t i = 0; i < bytes.size(); i += 3, to += 4) {
        const size_t left = bytes.size() - i;
        unsigned group = from[i] << 16;
        if (left > 1) group |= from[i + 1] << 8;
        if (left > 2) group |= from[i + 2];
        to[0] = alphabet[(group >> 18) & 63];
        to[1] = alphabet[(group >> 12) & 63];
        if (left > 1) to[2] = alphabet[(group >> 6) & 63];
        if (left > 2) to[3] = alphabet[group & 63];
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
