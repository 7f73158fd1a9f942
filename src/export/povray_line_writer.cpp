/*
 * Builds scene text as a list of lines and formats the values that go into them. Most line methods
 * end in addLine, the one place that applies and changes the indentation, while dividers and blank
 * lines enter the list directly and stand at column zero. Arrays go through beginArray, item rows
 * and endArray, which have to be paired to restore the level. The static text functions touch no
 * writer state; callers pass their results in as values, and joined turns the list into one
 * string.
 */
#include "export/povray_line_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/matrix.h"

namespace {

struct TIdentReplacement {
    const char* from;
    const char* to;
};

// Applied in this order, each to every occurrence.
constexpr TIdentReplacement identReplacements[] = {
    {".", "_dot_"}, {"\\", "_bsl_"}, {"/", "_sl_"}, {"-", "_neg_"}, {" ", "_sp_"}, {"?", "_q_"},
    {"+", "_pl_"},  {"'", "_q_"},    {"&", "_and_"}, {"(", "_o1_"}, {")", "_c1_"}, {"{", "_o2_"},
    {"}", "_c2_"},  {"[", "_o3_"},   {"]", "_c3_"}};

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement that contained its own pattern
    // could not loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool identChar(char c)
{
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The code point of the UTF-8 sequence at the position; the position moves past it.
unsigned decodeUtf8(const std::string& text, size_t& at)
{
    // Takes at least one byte, so a caller's loop always advances. For the bytes C3 A9 the lead
    // gives 3 and the follower 0x29, making 3 * 64 + 41 = 233.
    const auto lead = static_cast<unsigned char>(text[at++]);
    int follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    unsigned code = follow == 3 ? lead & 0x07u : follow == 2 ? lead & 0x0Fu : follow == 1 ? lead & 0x1Fu : lead;
    for (; follow > 0 && at < text.size(); --follow) {
        const auto next = static_cast<unsigned char>(text[at]);
        // A byte that is no continuation ends the sequence early and stays unread, so it is
        // handled as the next character.
        if ((next & 0xC0u) != 0x80u) break;
        code = (code << 6) | (next & 0x3Fu);
        ++at;
    }
    return code;
}

template <class T>
std::string vectorText(const T* values, int count, bool braces)
{
    std::string out(1, braces ? '{' : '<');
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += TPovLineWriter::numText(static_cast<double>(values[i]));
    }
    return out + (braces ? '}' : '>');
}

}  // namespace

void TPovLineWriter::addLine(const std::string& text, int delta)
{
    // Levels stop at zero, which also keeps the size_t conversion below from turning a negative
    // count into a huge one.
    if (delta < 0) indent = std::max(0, indent + delta);
    lines.push_back(std::string(static_cast<size_t>(indent), ' ') + text);
    if (delta > 0) indent += delta;
}

void TPovLineWriter::addBranchLine(const std::string& text)
{
    // At level 2 the line stands at level 1 and the level returns to 2 for the next branch.
    addLine(text, -1);
    indent++;
}

void TPovLineWriter::addBlankLines(int count)
{
    for (int i = 0; i < count; ++i) lines.emplace_back();
}

void TPovLineWriter::addSectionTitle(const std::string& title, char fill)
{
    if (title.empty()) {
        lines.push_back("//" + std::string(titleWidth, fill));
        return;
    }
    // A 20-character title leaves 95 fill characters after the lead of 5. Above 115 characters the
    // rest is negative and counts as zero, so the line just grows wider.
    const int rest = titleWidth - titleLead - static_cast<int>(title.size());
    lines.push_back("//" + std::string(titleLead, fill) + title + std::string(static_cast<size_t>(std::max(rest, 0)), fill));
}

void TPovLineWriter::addComment(const std::string& text, bool centred)
{
    // A centred text of 20 characters gets (120 - 20) / 2 = 50 spaces, added after the slashes and
    // on top of the current indentation.
    const int pad = centred ? (titleWidth - static_cast<int>(text.size())) / 2 : 0;
    addLine("//" + std::string(static_cast<size_t>(std::max(pad, 0)), ' ') + text);
}

void TPovLineWriter::addDeclare(const std::string& name, const std::string& value, const std::string& comment)
{
    addLine("#declare " + name + "=" + value + ";" + (comment.empty() ? "" : " //" + comment));
}

void TPovLineWriter::addLocal(const std::string& name, const std::string& value, const std::string& comment)
{
    addLine("#local " + name + "=" + value + ";" + (comment.empty() ? "" : " //" + comment));
}

void TPovLineWriter::addInclude(const std::string& fileName)
{
    if (!fileName.empty()) addLine("#include \"" + fileName + "\"");
}

void TPovLineWriter::beginArray(const std::string& name, int n, int m, const std::string& comment)
{
    std::string text = "#declare " + name + "=array[" + std::to_string(n);
    if (m > 0) text += "][" + std::to_string(m);
    text += "] {";
    if (!comment.empty()) text += " //" + comment;
    addLine(text, 1);
}

void TPovLineWriter::endArray()
{
    addLine("};", -1);
    addBlankLines(1);
}

void TPovLineWriter::addArray(const std::string& name, const std::vector<std::string>& items, int perLine, int m)
{
    // The first dimension is the item count even when m is given, so each item must then be the
    // text of a whole row.
    beginArray(name, static_cast<int>(items.size()), m);
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
        line += items[i];
        const bool last = i + 1 == items.size();
        if (!last) line += ",";
        // Five items at two per line give rows of 2, 2 and 1; the last item closes its row however
        // short it is. The modulo needs a perLine other than zero.
        if (last || (i + 1) % static_cast<size_t>(perLine) == 0) {
            addLine(line);
            line.clear();
        }
    }
    endArray();
}

void TPovLineWriter::addIntArray(const std::string& name, const std::vector<int>& values)
{
    std::vector<std::string> items;
    items.reserve(values.size());
    for (int value : values) items.push_back(std::to_string(value));
    addArray(name, items, intsPerLine);
}

void TPovLineWriter::clear()
{
    lines.clear();
    indent = 0;
}

std::string TPovLineWriter::joined() const
{
    size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 1;
    std::string out;
    out.reserve(size);
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

std::string TPovLineWriter::numText(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // Negative zero compares equal to zero and is replaced by the positive one here; infinities
    // and NaN are written as 0 as well.
    if (rounded == 0.0 || !std::isfinite(rounded)) rounded = 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string text(buffer);
    // Only fractions are trimmed: 2.5000000 becomes 2.5 and 3.0000000 becomes 3, while 100 printed
    // with no decimals keeps its zeros.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string TPovLineWriter::vecText(const double* values, int count, bool braces)
{
    return vectorText(values, count, braces);
}

std::string TPovLineWriter::vecText(const float* values, int count, bool braces)
{
    return vectorText(values, count, braces);
}

std::string TPovLineWriter::matrixText(const TMatrix& matrix, bool braces)
{
    // Skips elements 3, 7, 11 and 15, the fourth of each group of four.
    constexpr int used[] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14};
    double values[12];
    for (int i = 0; i < 12; ++i) values[i] = matrix.m[used[i]];
    return vectorText(values, 12, braces);
}

std::string TPovLineWriter::mangleIdent(const std::string& text)
{
    if (text.empty()) return text;
    std::string replaced = text;
    // The replacements consist of identifier characters only, so no later entry alters what an
    // earlier one inserted.
    for (const TIdentReplacement& r : identReplacements) replaceAll(replaced, r.from, r.to);
    std::string out;
    out.reserve(replaced.size());
    for (size_t at = 0; at < replaced.size();) {
        if (identChar(replaced[at])) {
            out += replaced[at++];
            continue;
        }
        // Whatever the table left over is written as its code point: "#" becomes _u35_.
        out += "_u" + std::to_string(decodeUtf8(replaced, at)) + "_";
    }
    // An identifier can't begin with a digit, so "3-a" ends up as _3_neg_a.
    if (out[0] >= '0' && out[0] <= '9') out.insert(out.begin(), '_');
    return out;
}
