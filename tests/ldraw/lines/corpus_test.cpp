// Every text line of the real LDraw parts library and of the sample models goes
// through the factory and its class's parser, is written back from its fields
// (as after an edit, not from the kept raw text) and read again. The second
// reading must give the same class, kind, state, fields and numbers, and the
// written tokens must equal the original ones apart from the normalisations the
// line model makes on purpose (number format, keyword spelling) and the lines
// whose parse reported a correction. Files are split into lines by the same
// string-list reader the document loader uses.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "base/ini_key_list.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/program_version.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "ldraw/lines/ld_geo_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_generated_meta_line.h"
#include "ldraw/lines/vornik_meta_line.h"
#include "support/byte_files.h"
#include "support/message_pattern.h"
#include "support/test_data.h"
#include "support/zip_entries.h"
#include "support/scoped_log.h"

namespace {

using vornik::test::TZipEntry;

struct TMessage {
    int level;
    std::string text;
};

// The log section of the file being read; records what the parsers report.
class TRecordingFileSection : public TLogFileSection {
public:
    using TLogFileSection::TLogFileSection;
    void write(int level, const char* text) override { messages.push_back({level, text}); }
    std::vector<TMessage> messages;
};

// 'level: text' with the message's numbers and names as placeholders.
std::string messagePattern(const TMessage& message)
{
    return std::to_string(message.level) + ": " + vornik::test::messagePattern(message.text);
}

// The blanks between tokens, the zero byte among them. Searched for by the
// string's own searches: a loop over the characters here, in the unoptimised
// test code, was a good share of the time of reading every library line.
constexpr std::string_view tokenBlanks(" \t\r\n\0", 5);

std::vector<std::string> tokensOf(const std::string& text)
{
    std::vector<std::string_view> words;
    vornik::test::splitWords(text, tokenBlanks, words);
    return {words.begin(), words.end()};
}

// The value of a token that is wholly a decimal number.
bool numberOf(const std::string& token, double& value)
{
    if (token.empty() || token.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
    char* end = nullptr;
    value = std::strtod(token.c_str(), &end);
    return end == token.c_str() + token.size();
}

// A number as the line model writes it: no sign but '-', no exponent, no
// leading zeros, no trailing zeros after the point, never "-0".
bool isCanonicalNumber(const std::string& token)
{
    size_t i = token[0] == '-' ? 1 : 0;
    const size_t digits = token.find_first_not_of("0123456789", i);
    const size_t intEnd = digits == std::string::npos ? token.size() : digits;
    if (intEnd == i || (intEnd - i > 1 && token[i] == '0')) return false;
    if (intEnd < token.size()) {
        if (token[intEnd] != '.' || intEnd + 1 == token.size() || token.back() == '0') return false;
        if (token.find_first_not_of("0123456789", intEnd + 1) != std::string::npos) return false;
    }
    return token != "-0";
}

// Written numbers carry 8 decimals (no sub-file): the written value is the
// original rounded to them. Read back into a field, it may differ further by
// the field's precision (relative).
constexpr double doublePrecision = 1e-15;
constexpr double floatPrecision = 1.2e-7;

bool sameNumber(double a, double b, double precision = doublePrecision)
{
    return std::fabs(a - b) <= 0.5e-8 + 1e-13 + precision * std::fabs(a);
}

// An integer written in hexadecimal ("0x2FF0000" or "#2FF0000": LDraw direct
// colours) and its decimal form.
bool sameHexInteger(const std::string& hex, const std::string& decimal)
{
    size_t start = hex.starts_with("0x") || hex.starts_with("0X") ? 2 : hex.starts_with("#") ? 1 : 0;
    if (start == 0 || start == hex.size() || decimal.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(hex.c_str() + start, &end, 16);
    return *end == '\0' && std::to_string(value) == decimal;
}

// Compares the original tokens with the written ones. Answers an empty text
// when they agree, with `normalisation` naming what the writer changed ("" for
// nothing); otherwise the first difference.
std::string compareTokens(const std::string& original, const std::string& written, std::string& normalisation)
{
    const std::vector<std::string> a = tokensOf(original);
    const std::vector<std::string> b = tokensOf(written);
    normalisation.clear();
    bool numberFormat = false, floatField = false, keywordSpelling = false, hexInteger = false;
    bool trailingText = false;
    // Geometry lines read their colour and points and ignore what follows.
    const size_t geometryTokens = a.empty() ? 0 : a[0] == "2" ? 8 : (a[0] == "3") ? 11 : (a[0] == "4" || a[0] == "5") ? 14 : 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()); i++) {
        if (i >= a.size()) return "token added: token " + std::to_string(i + 1) + " '" + b[i] + "'";
        if (i >= b.size() && b.size() == geometryTokens) {
            trailingText = true;
            break;
        }
        if (i >= b.size()) return "token lost: token " + std::to_string(i + 1) + " '" + a[i] + "'";
        if (a[i] == b[i]) continue;
        if (sameHexInteger(a[i], b[i])) {
            hexInteger = true;
            continue;
        }
        double x = 0, y = 0;
        if (numberOf(a[i], x) && numberOf(b[i], y)) {
            if (isCanonicalNumber(b[i]) && sameNumber(x, y)) {
                numberFormat = true;
                continue;
            }
            // Coordinates are held as floats: the written number is the
            // shortest that reads back to the same float.
            if (isCanonicalNumber(b[i]) && static_cast<float>(x) == static_cast<float>(y) &&
                geometryTokens != 0 && i >= 2) {
                floatField = true;
                continue;
            }
            const char* why = !sameNumber(x, y) ? (static_cast<float>(x) == static_cast<float>(y)
                                                        ? "number changed by float rounding"
                                                        : "number changed")
                                                : "number not in the written form";
            return std::string(why) + ": token " + std::to_string(i + 1) + " '" + a[i] + "' written as '" +
                   b[i] + "'";
        }
        if (TWideString(a[i], true).compare(TWideString(b[i], true), true) == 0 &&
            keywordIdOf(TWideString(b[i], true)) != kwNone && keywordText(keywordIdOf(TWideString(b[i], true))).toUTF8() == b[i]) {
            keywordSpelling = true;
            continue;
        }
        return "token changed: token " + std::to_string(i + 1) + " '" + a[i] + "' written as '" + b[i] + "'";
    }
    for (const auto& [applies, name] : {std::pair{numberFormat, "number format"},
                                         std::pair{floatField, "number written at the float precision of its field"},
                                         std::pair{trailingText, "text behind the last point dropped"},
                                         std::pair{hexInteger, "hexadecimal colour code written in decimal"},
                                         std::pair{keywordSpelling, "keyword spelling"}}) {
        if (!applies) continue;
        if (!normalisation.empty()) normalisation += " + ";
        normalisation += name;
    }
    return {};
}

// Own metas ("0 !VORNIK KEYWORD [key=value] ..."): the writer adds the keys of
// this version that the line did not have (at their defaults) in front of the
// keys of other versions, and GENERATED names the version that writes it.
// Answers what was normalised, or an empty text when the line differs
// otherwise (a key lost, moved or changed).
std::string ownMetaNormalisation(const TLDLine& line, const std::string& original, const std::string& written)
{
    if (!dynamic_cast<const TVornikMetaLine*>(&line)) return {};
    const size_t originalOpen = original.find('[');
    const size_t writtenOpen = written.find('[');
    if (tokensOf(original.substr(0, originalOpen)) != tokensOf(written.substr(0, writtenOpen))) return {};
    TIniKeyList read, out;
    if (originalOpen != std::string::npos) read.setText(TWideString(original.substr(originalOpen), true));
    if (writtenOpen != std::string::npos) out.setText(TWideString(written.substr(writtenOpen), true));
    const TWideString generatorKey("generator");
    bool newGenerator = false;
    int at = -1;
    for (int i = 0; i < read.count(); i++) {
        int found = at + 1;
        while (found < out.count() && !(out.keys[found] == read.keys[i])) found++;
        if (found >= out.count()) return {};
        if (!(out.values[found] == read.values[i])) {
            if (line.getMetaId() != miGenerated || !(read.keys[i] == generatorKey) ||
                !(out.values[found] == TWideString(vornik::programTitle(), true))) {
                return {};
            }
            newGenerator = true;
        }
        at = found;
    }
    std::string normalisation;
    if (out.count() > read.count()) normalisation = "own meta with the keys of this version added";
    if (newGenerator) normalisation += std::string(normalisation.empty() ? "" : " + ") + "generator of this version";
    return normalisation;
}

// The items of a "0 !KEYWORDS a, b" line: cut at the commas, trimmed, empty
// items dropped (as the keywords line reads them).
std::vector<std::string> keywordItems(const std::string& line)
{
    std::vector<std::string> items;
    const std::vector<std::string> tokens = tokensOf(line);
    if (tokens.size() < 2) return items;
    std::string rest = line.substr(line.find(tokens[1]) + tokens[1].size());
    std::stringstream parts(rest);
    for (std::string item; std::getline(parts, item, ',');) {
        const std::vector<std::string> words = tokensOf(item);
        std::string joined;
        for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
        if (!joined.empty()) items.push_back(joined);
    }
    return items;
}

// Kind, state and fields of two lines agree; the fields are compared through
// the text each writes from them and, for placed and geometry lines, number by
// number.
std::string compareLines(TLDLine& a, TLDLine& b, const TWideString& writtenA)
{
    if (typeid(a) != typeid(b)) return std::string("class ") + typeid(a).name() + " read back as " + typeid(b).name();
    if (a.lineType != b.lineType) return "line type " + std::to_string(a.lineType) + " -> " + std::to_string(b.lineType);
    if (a.getItemKind() != b.getItemKind()) {
        return "item kind " + std::to_string(a.getItemKind()) + " -> " + std::to_string(b.getItemKind());
    }
    if (a.getMetaId() != b.getMetaId()) return "meta id " + std::to_string(a.getMetaId()) + " -> " + std::to_string(b.getMetaId());
    if (a.state != b.state) return "state " + std::to_string(a.state) + " -> " + std::to_string(b.state);
    if (a.texMapGeo != b.texMapGeo) return "TEXMAP geometry flag lost";
    TWideString writtenB;
    b.getLineText(writtenB, true, true);
    if (!(writtenA == writtenB)) return "fields written again as '" + writtenB.toUTF8() + "'";
    if (auto* ga = dynamic_cast<TLDGeoLine*>(&a)) {
        auto& gb = dynamic_cast<TLDGeoLine&>(b);
        if (ga->colourCode != gb.colourCode) return "colour code differs";
        for (int i = 0; i < ga->pointCount; i++) {
            const TVec3f& p = ga->points[i];
            const TVec3f& q = gb.points[i];
            if (!sameNumber(p.x, q.x, floatPrecision) || !sameNumber(p.y, q.y, floatPrecision) ||
                !sameNumber(p.z, q.z, floatPrecision)) {
                return "point " + std::to_string(i + 1) + " differs";
            }
        }
    }
    if (auto* ra = dynamic_cast<TLDRefLine*>(&a)) {
        auto& rb = dynamic_cast<TLDRefLine&>(b);
        if (ra->colourCode != rb.colourCode) return "colour code differs";
        if (!(ra->ref.name == rb.ref.name)) return "file name differs";
        for (int i = 0; i < 16; i++) {
            if (!sameNumber(ra->posOri[i], rb.posOri[i])) return "placement element " + std::to_string(i) + " differs";
        }
    }
    return {};
}

struct TFault {
    std::string where;  // file:line
    std::string what;
};

// The kind of a difference: its description up to the first detail (a number
// or a quoted text).
std::string faultKind(const std::string& what)
{
    std::string kind = what.substr(0, what.find_first_of("'\"0123456789"));
    for (const char* tail : {" token", " line", " point", " element"}) {
        if (kind.size() > std::strlen(tail) && kind.ends_with(tail)) kind.resize(kind.size() - std::strlen(tail));
    }
    while (!kind.empty() && (kind.back() == ' ' || kind.back() == ':')) kind.pop_back();
    return kind;
}

// Examples kept per kind of difference and thread.
constexpr size_t examplesKept = 20;

// What one worker found; merged at the end.
struct TCorpusTally {
    long files = 0;
    long lines = 0;
    std::map<std::string, long> messages;        // per message pattern
    std::map<std::string, long> normalisations;  // per kind of accepted difference
    std::map<std::string, long> faultCounts;     // per kind of unexplained difference
    std::map<std::string, std::vector<TFault>> faults;  // the first examples of each kind

    void merge(const TCorpusTally& other)
    {
        files += other.files;
        lines += other.lines;
        for (const auto& [k, n] : other.messages) messages[k] += n;
        for (const auto& [k, n] : other.normalisations) normalisations[k] += n;
        for (const auto& [k, n] : other.faultCounts) faultCounts[k] += n;
        for (const auto& [k, list] : other.faults) faults[k].insert(faults[k].end(), list.begin(), list.end());
    }

    void addFault(TFault fault)
    {
        const std::string kind = faultKind(fault.what);
        faultCounts[kind]++;
        std::vector<TFault>& examples = faults[kind];
        if (examples.size() < examplesKept) examples.push_back(std::move(fault));
    }

    long faultTotal() const
    {
        long total = 0;
        for (const auto& [k, n] : faultCounts) total += n;
        return total;
    }
};

struct TParsed {
    std::unique_ptr<TLDLine> line;
    std::vector<TMessage> messages;
};

TParsed parseOne(const TWideString& text, TRecordingFileSection& log)
{
    log.messages.clear();
    TWideString rest;
    TParsed parsed{std::unique_ptr<TLDLine>(createLineFromText(nullptr, nullptr, text, rest)), {}};
    parsed.line->parseText(rest, false, &log);
    parsed.messages = std::move(log.messages);
    log.messages.clear();
    return parsed;
}

std::vector<TWideString> splitWritten(const TWideString& text)
{
    std::vector<TWideString> pieces;
    const TWideString lineEnd("\r\n");
    int start = 0;
    for (int at; (at = text.find(lineEnd, start)) >= 0; start = at + 2) pieces.push_back(text.subStr(start, at - start));
    pieces.push_back(text.subStr(start));
    return pieces;
}

// Reads one file line by line the way the document loader does and checks
// every line.
class TFileChecker : public TWideStringList {
public:
    TFileChecker(const std::string& fileName, TCorpusTally& tally)
        : fileName(fileName), tally(tally), log("Corpus", TWideString(fileName, true))
    {
    }

    bool loadLine(const TWideString& text) override
    {
        log.lineNo = ++lineNo;
        tally.lines++;
        checkLine(text);
        return true;
    }

private:
    void fault(const TWideString& text, const std::string& what, const TWideString& written)
    {
        tally.addFault({fileName + ":" + std::to_string(lineNo),
                        what + "\n      read:    " + text.toUTF8() + "\n      written: " + written.toUTF8()});
    }

    void checkLine(const TWideString& text)
    {
        TParsed first = parseOne(text, log);
        for (const TMessage& m : first.messages) tally.messages[messagePattern(m)]++;
        const bool corrected = !first.messages.empty() || first.line->changeState == csCorrected;
        if (hasMalformedNumber(first)) {
            // Its fields could not hold what the text says: it is saved as read.
            TWideString saved;
            first.line->getLineText(saved, true, false);
            if (first.line->state == lsMalformed && saved == text) {
                tally.normalisations["malformed number: line saved as read"]++;
            } else {
                fault(text, "a line with a malformed number is not saved as read", saved);
            }
            return;
        }

        TWideString written;
        first.line->getLineText(written, true, true);
        const std::vector<TWideString> pieces = splitWritten(written);
        if (pieces.size() > 1) {
            checkSplit(text, written, pieces, corrected);
            return;
        }

        TParsed again = parseOne(written, log);
        if (const std::string diff = compareLines(*first.line, *again.line, written); !diff.empty()) {
            // A repair may turn the line into another kind (a conditional line
            // with a shared point into an edge); the repaired line reads cleanly.
            if (corrected && readsBackCleanly(again, written)) {
                tally.normalisations["read back as " + kindName(*again.line) + " (reported correction)"]++;
            } else {
                fault(text, "read back differently: " + diff, written);
            }
            return;
        }
        for (const TMessage& m : again.messages) {
            const std::string pattern = messagePattern(m);
            if (std::none_of(first.messages.begin(), first.messages.end(),
                             [&](const TMessage& f) { return messagePattern(f) == pattern; })) {
                fault(text, "the written text draws a new message: " + m.text, written);
                return;
            }
        }
        if (again.line->changeState == csCorrected && !corrected) {
            fault(text, "the written text needs a correction", written);
            return;
        }

        std::string normalisation;
        const std::string diff = compareTokens(text.toUTF8(), written.toUTF8(), normalisation);
        if (diff.empty()) {
            tally.normalisations[normalisation.empty() ? "tokens unchanged" : normalisation]++;
        } else if (first.line->getMetaId() == miKeywords &&
                   keywordItems(text.toUTF8()) == keywordItems(written.toUTF8())) {
            tally.normalisations["keyword list without its empty items"]++;
        } else if (corrected) {
            tally.normalisations["tokens changed by a reported correction"]++;
        } else if (const std::string own = ownMetaNormalisation(*first.line, text.toUTF8(), written.toUTF8());
                   !own.empty()) {
            tally.normalisations[own]++;
        } else {
            fault(text, diff, written);
        }
    }

    static bool hasMalformedNumber(const TParsed& parsed)
    {
        return std::any_of(parsed.messages.begin(), parsed.messages.end(),
                           [](const TMessage& m) { return m.text.starts_with("Malformed number"); });
    }

    static bool readsBackCleanly(const TParsed& parsed, const TWideString& written)
    {
        TWideString again;
        parsed.line->getLineText(again, true, true);
        return parsed.line->state == lsActive && parsed.messages.empty() && again == written;
    }

    static std::string kindName(const TLDLine& line)
    {
        TWideString description;
        line.getDescription(description);
        return description.toUTF8();
    }

    // A line written as several lines (a non-flat quad as two triangles): only
    // as a reported correction, and each written line reads cleanly.
    void checkSplit(const TWideString& text, const TWideString& written, const std::vector<TWideString>& pieces,
                    bool corrected)
    {
        if (!corrected) {
            fault(text, "written as several lines without a reported correction", written);
            return;
        }
        for (const TWideString& piece : pieces) {
            if (!readsBackCleanly(parseOne(piece, log), piece)) {
                fault(text, "a written line does not read back cleanly: " + piece.toUTF8(), written);
                return;
            }
        }
        tally.normalisations["written as " + std::to_string(pieces.size()) + " lines (reported correction)"]++;
    }

    std::string fileName;
    TCorpusTally& tally;
    TRecordingFileSection log;
    int lineNo = 0;
};

struct TCorpusFile {
    std::string name;
    std::string bytes;
};

// The library's files (a sample of them under the sanitizers) and every model.
std::vector<TCorpusFile> corpusFiles(const std::filesystem::path& dataDir, size_t& libraryFileCount)
{
    std::vector<TZipEntry> entries = vornik::test::readZipEntries(dataDir / "ldraw" / "complete.zip", true);
    libraryFileCount = entries.size();
    vornik::test::keepLineKindSample(entries, vornik::test::wholeLibrarySampleStep,
                                     [](const TZipEntry& entry) -> std::string_view { return entry.bytes; });
    std::vector<TCorpusFile> files;
    for (TZipEntry& entry : entries) files.push_back({"complete.zip:" + entry.name, std::move(entry.bytes)});
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(dataDir / "models", ec)) {
        if (item.path().extension() != ".mpd") continue;
        files.push_back({"models/" + item.path().filename().string(), vornik::test::readBytes(item.path())});
    }
    return files;
}

TCorpusTally checkAll(const std::vector<TCorpusFile>& files)
{
    // Largest files first, so that no thread is left with a big one at the end.
    std::vector<size_t> order(files.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return files[a].bytes.size() > files[b].bytes.size(); });

    const unsigned threadCount = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<TCorpusTally> tallies(threadCount);
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; t++) {
        threads.emplace_back([&, t] {
            for (size_t i; (i = next.fetch_add(1)) < order.size();) {
                const TCorpusFile& file = files[order[i]];
                TFileChecker checker(file.name, tallies[t]);
                checker.loadFromBuffer(file.bytes.data(), static_cast<int>(file.bytes.size()));
                tallies[t].files++;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    TCorpusTally total;
    for (const TCorpusTally& tally : tallies) total.merge(tally);
    for (auto& [kind, examples] : total.faults) {
        std::sort(examples.begin(), examples.end(), [](const TFault& a, const TFault& b) { return a.where < b.where; });
    }
    return total;
}

void printCounts(const char* title, const std::map<std::string, long>& counts)
{
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto& [text, n] : counts) sorted.push_back({n, text});
    std::sort(sorted.rbegin(), sorted.rend());
    std::printf("%s\n", title);
    for (const auto& [n, text] : sorted) std::printf("  %9ld  %s\n", n, text.c_str());
}

TEST(CorpusTest, EveryLibraryAndModelLineReadsWritesAndReadsBackTheSame)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    size_t libraryFileCount = 0;
    const std::vector<TCorpusFile> files = corpusFiles(dataDir, libraryFileCount);
    ASSERT_GT(libraryFileCount, 20000u) << "the parts library was not read";

    // Parsers report only while a logger is enabled; the log file itself is a
    // by-product (each file section writes its start and end).
    vornik::test::TempDir dir;
    auto log = std::make_unique<vornik::test::TScopedLog>();
    ASSERT_TRUE(log->open(TWideString((dir / "log.txt").string(), true)));
    const auto start = std::chrono::steady_clock::now();
    const TCorpusTally tally = checkAll(files);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    log.reset();

    std::printf("%ld files, %ld lines, checked in %.1f s\n", tally.files, tally.lines, took.count());
    printCounts("Messages of the first reading:", tally.messages);
    printCounts("Written text against the original:", tally.normalisations);
    const long faultTotal = tally.faultTotal();
    if (faultTotal > 0) {
        // About 20 examples in all, at least one of each kind.
        const size_t perKind = std::max<size_t>(1, 20 / tally.faultCounts.size());
        printCounts("Unexplained differences:", tally.faultCounts);
        std::printf("The first of each kind:\n");
        for (const auto& [kind, examples] : tally.faults) {
            for (size_t i = 0; i < std::min(perKind, examples.size()); i++) {
                std::printf("  %s: %s\n", examples[i].where.c_str(), examples[i].what.c_str());
            }
        }
    }
    EXPECT_EQ(tally.files, static_cast<long>(files.size()));
    EXPECT_GT(tally.lines, 5000000 / static_cast<long>(vornik::test::wholeLibrarySampleStep));
    EXPECT_EQ(faultTotal, 0) << "lines differ after writing and reading back";
}

}  // namespace
