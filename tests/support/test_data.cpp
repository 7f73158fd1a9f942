#include "support/test_data.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vornik::test {

std::optional<std::filesystem::path> testDataDir()
{
    const char* value = std::getenv("VORNIK_TEST_DATA");
    if (!value || !*value) {
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::path dir(value);
    if (!std::filesystem::is_directory(dir, ec)) {
        return std::nullopt;
    }
    return std::filesystem::absolute(dir, ec);
}

namespace {

// A word in capitals (digits and '_' among them) or one that starts with '!'.
bool isKeyword(std::string_view word)
{
    if (word.starts_with('!')) return true;
    const bool letters = std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return letters && std::all_of(word.begin(), word.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// The words of a line, into a list kept between lines.
constexpr std::string_view lineBlanks = " \t\r";
void wordsOf(std::string_view line, std::vector<std::string_view>& words) { splitWords(line, lineBlanks, words); }

// Adds the kind unless it is there (most lines are of a kind seen before).
void addKind(TLineKinds& kinds, std::string_view kind)
{
    if (!kinds.contains(kind)) kinds.emplace(kind);
}

// The kind of a reference line's placement: "1 flat" when a row or a column
// of its matrix is zero, which the reader corrects.
std::string_view placementKind(const std::vector<std::string_view>& words)
{
    constexpr size_t matrixStart = 5;
    constexpr size_t referenceWords = 15;
    if (words.size() < referenceWords) return "1 short";
    auto zero = [&](size_t i) { return words[matrixStart + i].find_first_not_of("+-0.") == std::string_view::npos; };
    for (size_t k = 0; k < 3; k++) {
        if (zero(3 * k) && zero(3 * k + 1) && zero(3 * k + 2)) return "1 flat";
        if (zero(k) && zero(k + 3) && zero(k + 6)) return "1 flat";
    }
    return "1";
}

// The next word of the text, taken off its front; empty at its end.
std::string_view nextWord(std::string_view& text)
{
    const size_t start = std::min(text.find_first_not_of(lineBlanks), text.size());
    const size_t end = std::min(text.find_first_of(lineBlanks, start), text.size());
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

// A geometry line's kind, and its colour when the reader treats it apart:
// the main and edge colours, and direct colours.
void addGeometryKind(TLineKinds& kinds, std::string_view type, std::string_view kind, std::string_view colour)
{
    addKind(kinds, kind);
    const bool special = colour == "16" || colour == "24" || colour.starts_with("0x") || colour.starts_with('#');
    if (special) addKind(kinds, std::string(type) + " colour " + std::string(colour));
}

}  // namespace

TLineKinds lineKinds(std::string_view text)
{
    TLineKinds kinds;
    std::vector<std::string_view> words;
    std::string meta;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Most lines are polygons and edges, whose kind is in their first two
        // words: the rest of such a line is not split.
        std::string_view rest = line;
        const std::string_view type = nextWord(rest);
        if (type.empty()) continue;
        if (type != "0" && type != "1") {
            addGeometryKind(kinds, type, type, nextWord(rest));
            continue;
        }
        wordsOf(line, words);
        if (words[0] != "0" || words.size() == 1) {
            addGeometryKind(kinds, words[0], words[0] == "1" ? placementKind(words) : words[0],
                            words.size() > 1 ? words[1] : std::string_view());
            continue;
        }
        // A comment's first word is free text, a header's ends with ':'.
        if (words[1].ends_with(':')) {
            addKind(kinds, "0 " + std::string(words[1]));
        } else if (isKeyword(words[1])) {
            meta = "0";
            for (std::string_view word : words) {
                if (isKeyword(word)) meta.append(" ").append(word);
            }
            addKind(kinds, meta);
        } else {
            addKind(kinds, "0");
        }
    }
    return kinds;
}

void splitWords(std::string_view text, std::string_view blanks, std::vector<std::string_view>& words)
{
    const auto blank = [&](char c) { return std::any_of(blanks.begin(), blanks.end(), [c](char b) { return b == c; }); };
    words.clear();
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && blank(text[at])) at++;
        const size_t start = at;
        while (at < text.size() && !blank(text[at])) at++;
        if (at > start) words.push_back(text.substr(start, at - start));
    }
}

bool runningInCI()
{
    const char* value = std::getenv("CI");
    return value && std::string(value) == "true";
}

TempDir::TempDir()
{
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("vornik-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vornik::test
