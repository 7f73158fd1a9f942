// The header and text metas against real files: the models of the test data
// (packed ones embed whole library parts) and official library files. Every line
// that one of these classes reads must parse without a message, and its text
// written from the fields must read back to the same line.
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "parse_log_capture.h"

namespace {

using namespace vornik::test;

// The meta ids of the classes tested here.
const std::set<int> testedMetaIds = {miUnknown, miComment, miBufExchg, miPrint,    miWrite,   miClear,
                                     miPause,   miSave,    miFileType, miName,     miAuthor,  miCmdLine,
                                     miLicense, miTheme,   miCategory, miHistory,  miHelp,    miKeywords,
                                     miPreview, miFile,    miNoFile,   miData,     miMLCad,   miMLCadGroup,
                                     miSynth,   miLPub};

// Header lines whose text written from the fields equals the text as read, up
// to runs of blanks (the writers separate words by one blank).
const std::set<int> canonicalMetaIds = {miFileType, miName,    miAuthor,  miLicense, miHistory, miCategory,
                                        miKeywords, miCmdLine, miHelp,    miTheme,   miFile,    miNoFile};

// Cuts at '\n' and drops one '\r' before it, so files with either line ending give the same text.
// Empty lines are kept, a last line without a line end is kept too, and a final line end adds no
// extra empty line.
std::vector<std::string> readLines(std::istream& in)
{
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Runs the unzip program and collects its standard output. Its exit status is not looked at: a
// program that fails to start or an entry that is not found shows only as an empty list, which
// callers have to check for.
std::vector<std::string> zipEntryLines(const std::filesystem::path& zip, const std::string& entry)
{
    const std::string command = "unzip -p '" + zip.string() + "' '" + entry + "'";
    // The deleter is pclose, because a stream from popen must not be closed with fclose. A null
    // pipe skips both the reading loop and the deleter.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string content;
    char buffer[4096];
    size_t n;
    while (pipe && (n = fread(buffer, 1, sizeof(buffer), pipe.get())) > 0) content.append(buffer, n);
    std::istringstream in(content);
    return readLines(in);
}

// Turns each run of spaces and tabs into one space and drops blanks at both ends: "0
// Name:\t3001.dat " becomes "0 Name: 3001.dat".
std::string collapseBlanks(const TWideString& text)
{
    std::string out;
    for (char c : text.toUTF8()) {
        const bool blank = c == ' ' || c == '\t';
        // Tabs are stored as spaces, so looking for a space at the end of the output also catches
        // mixed runs. The empty test drops leading blanks.
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The metas that are only kept as text say so whenever they are read.
bool reportsSupport(int metaId)
{
    return metaId == miMLCad || metaId == miSynth || metaId == miLPub || metaId == miPrint || metaId == miWrite ||
           metaId == miMLCadGroup;
}

bool isTested(const TLDLine& line)
{
    return line.lineType == ltEmpty || (line.lineType == ltMeta && testedMetaIds.count(line.getMetaId()) > 0);
}

class RealHeaderLinesTest : public ParseTest {
protected:
    // The factory chooses the class from the text and fills the rest, which parseText then reads,
    // so the two calls must stay in this order. The caller owns the line.
    std::unique_ptr<TLDLine> build(const TWideString& text, TLogContext* context)
    {
        TWideString rest;
        std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, text, rest));
        line->parseText(rest, false, context);
        return line;
    }

    // Takes each line through text, fields, text, fields and text again. The first written text is
    // compared with the source where the form is fixed, the second with the first for every tested
    // line.
    void check(const std::vector<std::string>& lines, const std::string& source)
    {
        for (const std::string& raw : lines) {
            const TWideString text(raw, true);
            // Lines that are skipped below are parsed with the same log, so without clearing,
            // their messages would be blamed on the next tested line.
            log.entries.clear();
            std::unique_ptr<TLDLine> line = build(text, &log);
            if (!isTested(*line)) continue;
            ++checked;
            SCOPED_TRACE(source + ": " + raw);
            if (!reportsSupport(line->getMetaId())) {
                // The streamed part is evaluated only when the expectation fails, so there is a
                // first entry to show.
                EXPECT_TRUE(log.entries.empty()) << log.entries[0].text;
            }
            EXPECT_EQ(line->state, lsActive);

            TWideString written;
            line->writeLineText(written, true, true);
            if (line->lineType == ltMeta && canonicalMetaIds.count(line->getMetaId())) {
                std::string expected = collapseBlanks(text);
                // An empty keyword behind a last comma is dropped.
                if (line->getMetaId() == miKeywords && expected.back() == ',') expected.pop_back();
                EXPECT_EQ(collapseBlanks(written), expected);
            }
            // Parsed without a log: this reading is judged by its type, ids and rewritten text
            // alone.
            std::unique_ptr<TLDLine> again = build(written, nullptr);
            EXPECT_EQ(again->lineType, line->lineType);
            EXPECT_EQ(again->getMetaId(), line->getMetaId());
            EXPECT_EQ(again->getItemKind(), line->getItemKind());
            TWideString writtenAgain;
            again->writeLineText(writtenAgain, true, true);
            // Catches a field that the second reading lost or changed while the line's class and
            // ids stayed the same.
            EXPECT_EQ(utf8(writtenAgain), utf8(written));
        }
    }

    // Adds up over all calls of check within one test; googletest builds a new fixture for each
    // test, so it starts at 0. The tests compare it with a minimum so that they cannot pass by
    // skipping everything.
    int checked = 0;
};

TEST_F(RealHeaderLinesTest, ModelsOfTheTestData)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "models")) {
        if (entry.path().extension() != ".mpd") continue;
        // Binary mode leaves line ends untouched on every platform; readLines strips the '\r'
        // itself.
        std::ifstream in(entry.path(), std::ios::binary);
        check(readLines(in), entry.path().filename().string());
        ++files;
    }
    EXPECT_GT(files, 0);
    EXPECT_GT(checked, 1000);
}

TEST_F(RealHeaderLinesTest, OfficialLibraryFiles)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path zip = dataDir / "ldraw" / "complete.zip";
    for (const char* entry : {"ldraw/parts/3001.dat", "ldraw/parts/s/3001s01.dat", "ldraw/p/4-4cyli.dat",
                              "ldraw/p/48/4-4cyli.dat", "ldraw/p/8/4-4cyli.dat", "ldraw/parts/75347.dat",
                              "ldraw/parts/81772.dat", "ldraw/parts/27328p04k03.dat", "ldraw/parts/567c02.dat",
                              "ldraw/parts/2715.dat", "ldraw/parts/44341p02.dat", "ldraw/parts/2431dt1.dat",
                              "ldraw/LDConfig.ldr"}) {
        const std::vector<std::string> lines = zipEntryLines(zip, entry);
        // An entry that could not be read would otherwise pass through check without a single
        // comparison.
        ASSERT_FALSE(lines.empty()) << entry;
        check(lines, entry);
    }
    EXPECT_GT(checked, 100);
}

// The file type line of every file names a known type.
TEST_F(RealHeaderLinesTest, FileTypeLinesOfTheLibrary)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path zip = dataDir / "ldraw" / "complete.zip";
    // Each flag is true in exactly one row, so a flag that is stuck or mixed up with another fails
    // somewhere.
    const struct {
        const char* entry;
        int type;
        bool alias, physicalColour, flexibleSection;
    } cases[] = {
        {"ldraw/parts/3001.dat", 1, false, false, false},
        {"ldraw/parts/s/3001s01.dat", 2, false, false, false},
        {"ldraw/p/48/4-4cyli.dat", 5, false, false, false},
        {"ldraw/parts/75347.dat", 1, true, false, false},
        {"ldraw/parts/81772.dat", 1, false, true, false},
        {"ldraw/parts/27328p04k03.dat", 1, false, false, true},
        {"ldraw/parts/567c02.dat", 6, false, false, false},
        {"ldraw/LDConfig.ldr", 8, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        int found = 0;
        for (const std::string& raw : zipEntryLines(zip, c.entry)) {
            std::unique_ptr<TLDLine> line = build(TWideString(raw, true), &log);
            if (line->getMetaId() != miFileType) continue;
            // The cast relies on the meta id test above. The reference points into the line and
            // ends with this pass of the loop.
            const TLDFileTypeInfo& info = static_cast<const TLDFileTypeMetaLine&>(*line).info;
            EXPECT_EQ(info.type, c.type);
            EXPECT_TRUE(info.official);
            EXPECT_EQ(info.alias, c.alias);
            EXPECT_EQ(info.physicalColour, c.physicalColour);
            EXPECT_EQ(info.flexibleSection, c.flexibleSection);
            EXPECT_EQ(info.updateKind, ukUpdate);
            ++found;
        }
        // Also fails with 0 when the entry could not be read, so no separate check for an empty
        // list is needed.
        EXPECT_EQ(found, 1);
    }
}

}  // namespace
