/*
 * Implements construction, 8-bit conversion, comparison, searching, editing and word cutting on
 * one wide string held by value. The members work directly on that string through the standard
 * string operations, with small local helpers supplying the ASCII case folding, the blank test and
 * the clamping of start positions. Searches turn the library's npos into -1. The word and token
 * readers leave the text alone and report where to go on, so a caller loops by handing the
 * position back, whereas cutWord shortens the text itself. Outputs that may be the string itself
 * are covered by copying the source first.
 */
#include "base/wide_string.h"

#include <algorithm>
#include <cstring>

#include "base/utf8_decoder.h"

namespace {

constexpr wchar_t fold(wchar_t c) { return (c >= L'A' && c <= L'Z') ? c + 32 : c; }

// Has to accept the same four characters as blankChars: delWhiteSpace and compareNatural test with
// this function, while trim and the word readers search with that list.
constexpr bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

constexpr bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool sameChar(wchar_t a, wchar_t b, bool ic) { return ic ? fold(a) == fold(b) : a == b; }

// Bytes widen by their unsigned value, so the characters 128-255 of byte-wise
// text are the Latin-1 reading and toStdString gives the same bytes back.
constexpr wchar_t widen(char b) { return static_cast<unsigned char>(b); }

void appendBytes(std::wstring& out, const char* bytes, size_t n)
{
    const size_t base = out.size();
    // Growing once and then filling in place avoids a capacity check per byte. The output iterator
    // is taken after the resize, because resizing can move the buffer.
    out.resize(base + n);
    std::transform(bytes, bytes + n, out.begin() + base, widen);
}

// The first-difference comparison shared by both compare overloads; other[i]
// gives the i-th character of the other text.
template <class Get>
int compareWith(const std::wstring& text, size_t otherLen, Get other, bool ic, int* firstDiff)
{
    const size_t n = std::min(text.size(), otherLen);
    for (size_t i = 0; i < n; ++i) {
        const wchar_t a = ic ? fold(text[i]) : text[i];
        const wchar_t b = ic ? fold(other(i)) : other(i);
        if (a != b) {
            if (firstDiff) *firstDiff = static_cast<int>(i);
            return a > b ? 1 : -1;
        }
    }
    // No difference within the shared part. "ab" against "abc" stores 2 and gives -1; equal texts
    // store their full length, so firstDiff alone does not tell a match.
    if (firstDiff) *firstDiff = static_cast<int>(n);
    if (text.size() == otherLen) return 0;
    return text.size() > otherLen ? 1 : -1;
}

// Only the lower bound is handled here. A start past the end stays as it is, and each caller
// either checks it, clips it or leaves it to a library search that then finds nothing.
size_t clampStart(int start) { return start < 0 ? 0 : static_cast<size_t>(start); }

// Natural comparison: reads a run of digits (with the blanks around it) at pos.
bool readNaturalNumber(const std::wstring& s, size_t& pos, uint64_t& value)
{
    size_t i = pos;
    while (i < s.size() && isBlank(s[i])) ++i;
    // Leaves before pos or value is written, so after a failure the caller still stands on the
    // blank or character it started from.
    if (i >= s.size() || !isDigit(s[i])) return false;
    value = 0;
    while (i < s.size() && isDigit(s[i])) value = value * 10 + static_cast<uint64_t>(s[i++] - L'0');
    while (i < s.size() && isBlank(s[i])) ++i;
    pos = i;
    return true;
}

}  // namespace

// --- construction and 8-bit conversion ---

TWideString::TWideString(const char* bytes, bool utf8)
{
    // Without utf8 the text is appended byte by byte, and a null pointer leaves it empty either
    // way.
    if (utf8) {
        setUTF8(bytes);
    } else {
        append(bytes);
    }
}

TWideString::TWideString(const std::string& bytes, bool utf8)
{
    if (utf8) {
        decodeUTF8(bytes);
    } else {
        // The size comes from the string, so zero bytes inside it become characters too; the
        // pointer constructor stops at the first one.
        appendBytes(text, bytes.data(), bytes.size());
    }
}

TWideString::TWideString(const wchar_t* chars)
{
    if (chars) text = chars;
}

void TWideString::setUTF8(const char* bytes)
{
    text.clear();
    if (bytes) TUTF8Decoder::decode(bytes, std::strlen(bytes), text);
}

void TWideString::decodeUTF8(const std::string& bytes)
{
    text.clear();
    TUTF8Decoder::decode(bytes.data(), bytes.size(), text);
}

void TWideString::append(const char* bytes)
{
    if (bytes) appendBytes(text, bytes, std::strlen(bytes));
}

std::string TWideString::toUTF8() const
{
    std::string out;
    // One byte per character is the least ASCII text needs; other characters make the string grow
    // beyond it.
    out.reserve(text.size());
    for (const wchar_t wc : text) {
        // The unsigned view sends a negative wchar_t past every range below, so it is dropped like
        // other values beyond Unicode.
        const auto c = static_cast<uint32_t>(wc);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The lead byte carries the top bits and each following byte six more: 0xE9 gives 0xC3
            // (0xE9 >> 6 is 3) and 0xA9 (0xE9 & 0x3F is 0x29).
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x110000) {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        // Values beyond Unicode have no encoding and are left out.
    }
    return out;
}

std::string TWideString::toStdString() const
{
    std::string out(text.size(), '\0');
    // Lossy above 255: U+0141 comes out as 0x41, the letter A.
    std::transform(text.begin(), text.end(), out.begin(),
                   [](wchar_t c) { return static_cast<char>(c & 0xFF); });
    return out;
}

std::string TWideString::toASCII(char replacement) const
{
    std::string out(text.size(), '\0');
    std::transform(text.begin(), text.end(), out.begin(), [replacement](wchar_t c) {
        // Compared as unsigned, so a negative wchar_t is replaced as well instead of passing for
        // ASCII.
        return static_cast<uint32_t>(c) < 128 ? static_cast<char>(c) : replacement;
    });
    return out;
}

void TWideString::reserveMore(int n)
{
    // n counts characters on top of the current length, not a total capacity.
    if (n > 0) text.reserve(text.size() + static_cast<size_t>(n));
}

TWideString operator+(const TWideString& a, const TWideString& b) { return TWideString(a.text + b.text); }

// --- comparison ---

int TWideString::compare(const TWideString& other, bool ic, int* firstDiff) const
{
    return compareWith(text, other.text.size(), [&](size_t i) { return other.text[i]; }, ic,
                       firstDiff);
}

int TWideString::compare(const char* other, bool ic, int* firstDiff) const
{
    // Null compares as empty text, unlike in startsWith, where a null prefix is never a match.
    if (!other) other = "";
    return compareWith(text, std::strlen(other), [&](size_t i) { return widen(other[i]); }, ic,
                       firstDiff);
}

// Walks both texts with separate positions, since equal numbers may differ in width. "a 10"
// against "a9" matches the a, then reads 10 and 9 and gives 1. A result of 0 does not mean
// identical texts: "a01", "a 1" and "a1" all compare equal, so use operator== for identity.
int TWideString::compareNatural(const TWideString& other, bool ic) const
{
    const std::wstring& a = text;
    const std::wstring& b = other.text;
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        // The text that runs out first is the smaller one. Blanks after a number were consumed
        // with it, so "a1 " and "a1" end together and give 0.
        if (i >= a.size()) return j >= b.size() ? 0 : -1;
        if (j >= b.size()) return 1;
        // Most places hold a letter on both sides: no number starts there.
        const auto plain = [](wchar_t c) { return !isDigit(c) && !isBlank(c); };
        if (plain(a[i]) && plain(b[j])) {
            const wchar_t ca = ic ? fold(a[i]) : a[i];
            const wchar_t cb = ic ? fold(b[j]) : b[j];
            if (ca != cb) return ca > cb ? 1 : -1;
            ++i;
            ++j;
            continue;
        }
        uint64_t va = 0;
        uint64_t vb = 0;
        const bool numA = readNaturalNumber(a, i, va);
        const bool numB = readNaturalNumber(b, j, vb);
        if (numA && numB) {
            if (va != vb) return va > vb ? 1 : -1;
            continue;
        }
        // A number sorts before anything else, so "a1" comes before "ab". The position already
        // moved by the successful read no longer matters, because the comparison ends here.
        if (numA) return -1;
        if (numB) return 1;
        // Neither side held a number and both positions are unchanged, so a blank counts as an
        // ordinary character here: "a b" sorts before "ab". Advancing both afterwards keeps the
        // loop from standing still.
        const wchar_t ca = ic ? fold(a[i]) : a[i];
        const wchar_t cb = ic ? fold(b[j]) : b[j];
        if (ca != cb) return ca > cb ? 1 : -1;
        ++i;
        ++j;
    }
}

bool TWideString::startsWith(const TWideString& prefix, bool ic) const
{
    // Must come first: std::equal reads as many characters from the text as the prefix has, and
    // would run past the end of a shorter text. An empty prefix matches everything.
    if (prefix.text.size() > text.size()) return false;
    return std::equal(prefix.text.begin(), prefix.text.end(), text.begin(),
                      [ic](wchar_t a, wchar_t b) { return sameChar(a, b, ic); });
}

bool TWideString::startsWith(const char* prefix, bool ic) const
{
    if (!prefix) return false;
    const size_t n = std::strlen(prefix);
    if (n > text.size()) return false;
    return std::equal(prefix, prefix + n, text.begin(),
                      [ic](char a, wchar_t b) { return sameChar(widen(a), b, ic); });
}

bool TWideString::endsWith(const TWideString& suffix) const
{
    return !suffix.text.empty() && text.ends_with(suffix.text);
}

int TWideString::indexIn(const char* const* table, int count, int def, bool ic) const
{
    // Empty text gives def even when the table holds an empty entry. Null entries are skipped but
    // keep their index.
    if (text.empty() || !table) return def;
    for (int i = 0; i < count; ++i) {
        if (table[i] && compare(table[i], ic) == 0) return i;
    }
    return def;
}

// --- search ---

int TWideString::find(const TWideString& sub, int start, bool ic) const
{
    const size_t from = clampStart(start);
    // Keeps the iterator arithmetic of the case-ignoring search inside the text. A start equal to
    // the length is still allowed.
    if (from > text.size()) return -1;
    if (!ic) {
        const size_t p = text.find(sub.text, from);
        return p == std::wstring::npos ? -1 : static_cast<int>(p);
    }
    const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                sub.text.begin(), sub.text.end(),
                                [](wchar_t a, wchar_t b) { return fold(a) == fold(b); });
    // An empty sub is found at the start position, which may be the end of the text. Only a
    // non-empty sub at end() means not found, which matches the case-sensitive branch.
    if (it == text.end() && !sub.text.empty()) return -1;
    return static_cast<int>(it - text.begin());
}

int TWideString::findChar(wchar_t c, int start, bool ic) const
{
    for (size_t i = clampStart(start); i < text.size(); ++i) {
        if (sameChar(text[i], c, ic)) return static_cast<int>(i);
    }
    return -1;
}

int TWideString::findCharRev(wchar_t c, int start, bool ic) const
{
    // For empty text this gives -1 and the loop does not run.
    int i = (start < 0 || start >= length()) ? length() - 1 : start;
    for (; i >= 0; --i) {
        if (sameChar(text[i], c, ic)) return i;
    }
    return -1;
}

int TWideString::findFirstOf(const TWideString& set, int start) const
{
    const size_t p = text.find_first_of(set.text, clampStart(start));
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int TWideString::findFirstNotOf(const TWideString& set, int start) const
{
    const size_t p = text.find_first_not_of(set.text, clampStart(start));
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int TWideString::findLastOf(const TWideString& set) const
{
    const size_t p = text.find_last_of(set.text);
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int TWideString::findWord(const TWideString& word, int start) const
{
    if (text.empty() || word.text.empty()) return -1;
    // Only this first hit is examined: "cat" in "concat (cat)" gives -1, because the hit at 3
    // follows an n.
    const size_t p = text.find(word.text, clampStart(start));
    if (p == std::wstring::npos) return -1;
    const size_t end = p + word.text.size();
    const bool before = p == 0 || text[p - 1] == L' ' || text[p - 1] == L'(';
    const bool after = end == text.size() || text[end] == L' ' || text[end] == L')';
    return before && after ? static_cast<int>(p) : -1;
}

// --- editing ---

void TWideString::trim(bool left, bool right)
{
    if (right) {
        // In all-blank text nothing is found and everything is erased; the left pass then works on
        // empty text.
        const size_t last = text.find_last_not_of(blankChars);
        text.erase(last == std::wstring::npos ? 0 : last + 1);
    }
    if (left) {
        const size_t first = text.find_first_not_of(blankChars);
        text.erase(0, first == std::wstring::npos ? text.size() : first);
    }
}

void TWideString::delWhiteSpace() { std::erase_if(text, isBlank); }

void TWideString::setCase(int mode)
{
    if (mode > 0) {
        for (wchar_t& c : text) {
            if (c >= L'a' && c <= L'z') c -= 32;
        }
    } else if (mode < 0) {
        for (wchar_t& c : text) c = fold(c);
    }
}

void TWideString::upFirst()
{
    // Only a lower-case ASCII letter changes, as in setCase; the two cases lie 32 apart.
    if (!text.empty() && text[0] >= L'a' && text[0] <= L'z') text[0] -= 32;
}

void TWideString::makeTitle()
{
    // Underscores become spaces before the pairs are removed, so three of them leave one space and
    // two leave none.
    replaceChar(L'_', L' ');
    // Two spaces in a row vanish together; the search goes on where they were.
    for (size_t p = text.find(L"  "); p != std::wstring::npos; p = text.find(L"  ", p)) {
        text.erase(p, 2);
    }
    trim(true, true);
    upFirst();
}

void TWideString::makeIdent()
{
    // Replaces one character for one, so positions stay valid: "Part 3/4" becomes "Part_3_4".
    for (wchar_t& c : text) {
        const bool keep = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || isDigit(c) ||
                          c == L'-' || c == L'_';
        if (!keep) c = L'_';
    }
    trim(true, true);
}

void TWideString::del(int pos, int count)
{
    // A pos equal to the length passes and erases nothing; anything further would make erase
    // throw.
    if (pos < 0 || pos > length()) return;
    if (count > 0) {
        text.erase(static_cast<size_t>(pos), static_cast<size_t>(count));
    } else if (count == -1) {
        text.erase(static_cast<size_t>(pos));
    }
}

void TWideString::delLast(int n)
{
    // An n larger than the length leaves the text as it is instead of emptying it.
    if (n > 0 && n <= length()) text.erase(text.size() - static_cast<size_t>(n));
}

bool TWideString::delAt(const TWideString& sub, int pos)
{
    // The sub has to fit completely behind pos. This also keeps pos within the range that compare
    // accepts without throwing.
    if (pos < 0 || static_cast<size_t>(pos) + sub.text.size() > text.size()) return false;
    if (text.compare(static_cast<size_t>(pos), sub.text.size(), sub.text) != 0) return false;
    text.erase(static_cast<size_t>(pos), sub.text.size());
    return true;
}

// Widened the same way as appended bytes, so a char with a negative value still finds its
// character in 128-255.
void TWideString::delChar(char c) { std::erase(text, widen(c)); }

void TWideString::delSuffix(const TWideString& suffix)
{
    // The suffix must be shorter than the text, so the result is never empty: ".dat" is cut from
    // "part.dat", but a text of just ".dat" stays.
    if (!suffix.text.empty() && suffix.text.size() < text.size() && text.ends_with(suffix.text)) {
        text.erase(text.size() - suffix.text.size());
    }
}

void TWideString::replace(const TWideString& search, const TWideString& replacement, int start,
                          int maxCount)
{
    // An empty search would match at every position, and the loop below might never end.
    if (search.text.empty()) return;
    int done = 0;
    size_t p = clampStart(start);
    while ((p = text.find(search.text, p)) != std::wstring::npos) {
        text.replace(p, search.text.size(), replacement.text);
        // Continues behind the inserted text, so a replacement containing the search text is not
        // replaced again: "a" by "aa" turns "aba" into "aabaa".
        p += replacement.text.size();
        if (maxCount > 0 && ++done >= maxCount) break;
    }
}

void TWideString::replaceChar(wchar_t from, wchar_t to) { std::replace(text.begin(), text.end(), from, to); }

TWideString TWideString::replaceChars(const TWideString& set, wchar_t c) const
{
    TWideString result(*this);
    for (wchar_t& ch : result.text) {
        if (set.text.find(ch) != std::wstring::npos) ch = c;
    }
    return result;
}

TWideString TWideString::subStr(int pos, int count, int caseMode) const
{
    // Checked here because substr throws for a pos beyond the end. A count reaching past the end
    // is simply clipped, and 0 gives empty text.
    if (pos < 0 || pos >= length()) return TWideString();
    TWideString result(text.substr(static_cast<size_t>(pos),
                                   count < 0 ? std::wstring::npos : static_cast<size_t>(count)));
    result.setCase(caseMode);
    return result;
}

void TWideString::splitAt(const TWideString& sep, TWideString& left, TWideString& right,
                          bool noSepToLeft, bool trim) const
{
    const std::wstring source = text;  // left or right may be this string
    // Splits at the first separator only, so "a=b=c" with "=" gives "a" and "b=c".
    const size_t p = source.find(sep.text);
    if (p != std::wstring::npos) {
        left.text = source.substr(0, p);
        right.text = source.substr(p + sep.text.size());
    } else if (noSepToLeft) {
        left.text = source;
        right.text.clear();
    } else {
        left.text.clear();
        right.text = source;
    }
    if (trim) {
        left.trim(true, true);
        right.trim(true, true);
    }
}

void TWideString::splitAtPos(int pos, TWideString& left, TWideString& right, bool trim) const
{
    const std::wstring source = text;  // left or right may be this string
    // Clamped at both ends: a negative pos puts everything in right, one past the end puts
    // everything in left.
    const size_t p = std::min(clampStart(pos), source.size());
    left.text = source.substr(0, p);
    right.text = source.substr(p);
    if (trim) {
        left.trim(true, true);
        right.trim(true, true);
    }
}

void TWideString::insertWithSep(const TWideString& inserted, const TWideString& sep, int pos)
{
    if (inserted.text.empty()) return;
    const size_t p = std::min(clampStart(pos), text.size());
    // The separator follows the inserted text wherever it goes and is left out when there is
    // nothing to separate: "a" put before "b" with "," gives "a,b", into empty text just "a".
    if (!text.empty() && !sep.text.empty()) {
        text.insert(p, inserted.text + sep.text);
    } else {
        text.insert(p, inserted.text);
    }
}

// --- words, tokens and quoting ---

bool TWideString::cutWord(TWideString& word, const TWideString& def, int start)
{
    const size_t from = clampStart(start);
    const size_t first = from < text.size() ? text.find_first_not_of(blankChars, from) : std::wstring::npos;
    if (first == std::wstring::npos) {
        // Here the text keeps even its blanks; only a successful cut changes it.
        word = def;
        return false;
    }
    size_t end = text.find_first_of(blankChars, first);
    if (end == std::wstring::npos) end = text.size();
    // Copied out before the erase destroys it. For "  12  red" first is 2, end 4 and next 6, so
    // the word is "12" and erasing six characters leaves "red".
    std::wstring cut = text.substr(first, end - first);
    const size_t next = text.find_first_not_of(blankChars, end);
    text.erase(from, next == std::wstring::npos ? std::wstring::npos : next - from);
    // Assigned last, so if word is this string it ends up holding the word and not the remainder.
    word.text = std::move(cut);
    return true;
}

TWideString TWideString::getWord(int start, int* next) const
{
    const size_t from = clampStart(start);
    const size_t first = from < text.size() ? text.find_first_not_of(blankChars, from) : std::wstring::npos;
    if (first == std::wstring::npos) {
        if (next) *next = start;
        return TWideString();
    }
    size_t end = text.find_first_of(blankChars, first);
    if (end == std::wstring::npos) end = text.size();
    // Steps over one ending blank; further blanks are skipped by the next call. After the last
    // word this is length + 1, which the next call treats as no word left.
    if (next) *next = static_cast<int>(end) + 1;
    return TWideString(text.substr(first, end - first));
}

TWideString TWideString::getWordNr(int n) const
{
    // Words count from 1. Running out of words earlier ends the loop with empty text.
    if (n < 1) return TWideString();
    int pos = 0;
    TWideString word;
    for (int i = 0; i < n; ++i) {
        word = getWord(pos, &pos);
        if (word.text.empty()) return word;
    }
    return word;
}

TWideString TWideString::getToken(int& pos) const
{
    // A pos of -1 left by an earlier call fails this test and stays -1, so a caller can loop until
    // pos is negative.
    const size_t first =
        pos >= 0 && pos < length() ? text.find_first_not_of(blankChars, static_cast<size_t>(pos)) : std::wstring::npos;
    if (first == std::wstring::npos) {
        pos = -1;
        return TWideString();
    }
    if (text[first] == L'"') {
        const size_t close = text.find(L'"', first + 1);
        // Without a closing quote the rest of the text is the token.
        if (close == std::wstring::npos) {
            pos = -1;
            return TWideString(text.substr(first + 1));
        }
        // After a quoted token pos may equal the length; the next call then gives empty text and
        // -1. Since "" is a valid empty token, pos and not the text tells the end. Backslashes
        // have no meaning here, unlike in getQuotedStr.
        pos = static_cast<int>(close) + 1;
        return TWideString(text.substr(first + 1, close - first - 1));
    }
    const size_t end = text.find_first_of(blankChars, first);
    pos = end == std::wstring::npos ? -1 : static_cast<int>(end);
    return TWideString(text.substr(first, end == std::wstring::npos ? std::wstring::npos : end - first));
}

TWideString TWideString::getQuotedStr(int& pos) const
{
    const size_t first =
        pos >= 0 && pos < length() ? text.find_first_not_of(blankChars, static_cast<size_t>(pos)) : std::wstring::npos;
    if (first == std::wstring::npos) {
        pos = -1;
        return TWideString();
    }
    if (text[first] != L'"') {
        // Something other than a quote comes next: pos moves up to it and nothing is consumed, so
        // the caller can read it another way.
        pos = static_cast<int>(first);
        return TWideString();
    }
    TWideString result;
    for (size_t i = first + 1; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c == L'"') {
            pos = static_cast<int>(i) + 1;
            return result;
        }
        // The character after a backslash is taken literally, so an escaped quote does not end the
        // text. A backslash as the very last character is kept.
        if (c == L'\\' && i + 1 < text.size()) c = text[++i];
        result.text += c;
    }
    // The closing quote is missing: what was collected is returned and pos stands at the end.
    pos = length();
    return result;
}

void TWideString::quote(const TWideString& t)
{
    const std::wstring source = t.text;  // t may be this string
    text += L'"';
    // Backslashes are escaped too: getQuotedStr resolves every backslash
    // escape, so a lone one would be lost on reading.
    for (const wchar_t c : source) {
        if (c == L'"' || c == L'\\') text += L'\\';
        text += c;
    }
    text += L'"';
}

void TWideString::quoteIfBlank()
{
    // Only a space triggers the quoting; other texts stay untouched.
    if (text.find(L' ') == std::wstring::npos) return;
    std::wstring out;
    out.reserve(text.size() + 2);
    out += L'"';
    for (const wchar_t c : text) {
        if (c == L'"' || c == L'\\') out += c;
        out += c;
    }
    out += L'"';
    text = std::move(out);
}

int64_t TWideString::codePointSum() const
{
    // The order of characters does not count: "ab" and "ba" both give 195. Different sums prove
    // different texts, but equal sums still need a real comparison.
    int64_t sum = 0;
    for (wchar_t c : text) sum += c;
    return sum;
}
