// Saving real LDraw files: the models and a sample of the parts library are
// saved unchanged (nothing written) and with every line written from its
// fields (the file reads back as the same document); an edited model opens
// in LeoCAD, an independent LDraw reader, with the parts it should have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_version.h"
#include "document_fixture.h"
#include "leocad_check.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_generated_meta_line.h"
#include "ldraw/lines/vornik_meta_line.h"
#include "support/zip_entries.h"

namespace {

using vornik::test::readBytes;
using vornik::test::readNumber;
using vornik::test::widePath;

// The words of a line; a keyword list is compared by its keywords, so an
// empty entry (a trailing comma) does not count.
std::vector<std::string> wordsOf(const std::string& text, bool keywordList)
{
    // The blanks a stream reads words between, a comma too in a keyword list;
    // found by the string's own searches rather than a stream made per line,
    // which in the unoptimised test code took a fair share of the test.
    const std::string_view blanks = keywordList ? std::string_view(" \t\n\v\f\r,") : std::string_view(" \t\n\v\f\r");
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(blanks); start != std::string::npos;) {
        const size_t end = text.find_first_of(blanks, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
    // An empty comment behind a geometry line says nothing.
    if (words.size() > 1 && words.back() == "//" && words[0] != "0") words.pop_back();
    return words;
}

// Whether two line texts say the same: equal words, numbers within half a
// unit of the last decimal written, and within the precision of the single
// precision floats that geometry lines keep their points in.
bool sameWords(const std::string& a, const std::string& b, int decimals, bool keywordList)
{
    const std::vector<std::string> x = wordsOf(a, keywordList);
    const std::vector<std::string> y = wordsOf(b, keywordList);
    if (x.size() != y.size()) return false;
    const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-12;
    for (size_t i = 0; i < x.size(); i++) {
        std::string u = x[i];
        std::string v = y[i];
        double p = 0;
        double q = 0;
        if (readNumber(u, p) && readNumber(v, q)) {
            if (std::fabs(p - q) > tolerance + std::fabs(p) * 1.2e-7) return false;
        } else if (u != v) {
            // Reference names are written with "\\" separators.
            std::replace(u.begin(), u.end(), '\\', '/');
            std::replace(v.begin(), v.end(), '\\', '/');
            if (u != v) return false;
        }
    }
    return true;
}

// What the test needs to know of one line to compare two readings.
struct TLineRecord {
    int lineType;
    int metaId;
    int state;
    std::string text;   // as read, or as repaired while read
    int decimals;       // as written into the file
    std::string target; // the sub-file of the same document a reference resolves to
};

std::vector<TLineRecord> recordLines(const TLDFile& file)
{
    std::vector<TLineRecord> out;
    for (const TLDLine* line : file.lines) {
        const int decimals = line->subFile ? line->subFile->getDecimalCount(true) : 8;
        const TLDSubFile* target = line->getRefSubFile();
        const std::string targetName = target && target->file == &file ? target->name.toUTF8() : std::string();
        // A line repaired while it was read is written in its repaired form.
        TWideString text = line->text;
        if (line->changeState != csClean) line->getLineText(text, true, true);
        out.push_back({line->lineType, line->getMetaId(), line->state, text.toUTF8(), decimals, targetName});
    }
    return out;
}

// Values this version reads as another one and writes so: a skin's dynamic
// reference placement is no longer supported and becomes the static one.
struct TReplacedValue {
    int metaId;
    const char* key;
    const char* read;
    const char* written;
};
constexpr TReplacedValue replacedValues[] = {{miPathSkin, "donPlace", "refsDyn", "refsStat"}};

std::string keptValue(int metaId, const std::string& key, const std::string& value)
{
    for (const TReplacedValue& r : replacedValues) {
        if (r.metaId == metaId && key == r.key && value == r.read) return r.written;
    }
    return value;
}

// An own meta written from its fields is this version's form of it: the keys
// this version knows come first (a missing one at its default) and GENERATED
// names this version as its generator. Every other key of the line as read
// must be kept, with its value (or its replacement), in its order.
void expectOwnMetaKeepsItsKeys(const TVornikMetaLine& line, const std::string& name, size_t index)
{
    TIniKeyList read;
    const TWideString text = line.text.wide();
    const int open = text.findChar(L'[');
    if (open >= 0) read.setText(text.subStr(open));
    TWideString written;
    line.getLineText(written, true, true);
    const TWideString generatorKey("generator");
    std::string expected;
    for (int i = 0; i < read.count(); i++) {
        if (line.getMetaId() == miGenerated && read.keys[i] == generatorKey) continue;
        const std::string key = read.keys[i].toUTF8();
        expected += "[" + key + "=" + keptValue(line.getMetaId(), key, read.values[i].toUTF8()) + "]";
    }
    std::string kept;
    for (int i = 0; i < line.params.count(); i++) {
        for (int k = 0; k < read.count(); k++) {
            if (!(line.params.keys[i] == read.keys[k]) || (line.getMetaId() == miGenerated && read.keys[k] == generatorKey)) {
                continue;
            }
            kept += "[" + line.params.keys[i].toUTF8() + "=" + line.params.values[i].toUTF8() + "]";
        }
    }
    EXPECT_EQ(kept, expected) << name << " line " << index + 1 << " written as " << written.toUTF8();
    if (line.getMetaId() == miGenerated) {
        EXPECT_NE(written.toUTF8().find("[generator=" + vornik::programTitle() + "]"), std::string::npos)
            << name << " line " << index + 1;
    }
}

// Checks the bytes of a saved LDraw file: UTF-8 without byte order mark,
// every line (the last one too) ended by CR LF.
void expectLDrawBytes(const std::string& bytes, const std::string& name)
{
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    for (size_t i = 0; i < bytes.size(); i++) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
            ADD_FAILURE() << name << ": bare line feed at byte " << i;
            return;
        }
        if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) {
            ADD_FAILURE() << name << ": bare carriage return at byte " << i;
            return;
        }
    }
}

class SaveRealDataTest : public vornik::test::DocumentFixture {
protected:
    // Saves the file unchanged (nothing may be written), then with every line
    // written from its fields, and reads it back.
    void roundTrip(const std::filesystem::path& path)
    {
        const std::string name = path.filename().string();
        const std::string original = readBytes(path);
        TLDFile* file = load(path);
        ASSERT_TRUE(file->readOk) << name;
        const bool correctedWhileReading = file->mainChanged;
        if (!correctedWhileReading) {
            ASSERT_TRUE(file->save(false, nullptr, nullptr)) << name;
            EXPECT_EQ(readBytes(path), original) << name;
        }

        std::vector<TLineRecord> before = recordLines(*file);
        for (size_t i = 0; i < before.size(); i++) {
            const auto* own = dynamic_cast<const TVornikMetaLine*>(file->lines[static_cast<int>(i)]);
            if (!own || own->state != lsActive) continue;
            expectOwnMetaKeepsItsKeys(*own, name, i);
            TWideString written;
            own->getLineText(written, true, true);
            before[i].text = written.toUTF8();
        }
        std::vector<std::string> names;
        for (const TLDSubFile* subFile : file->subFiles) names.push_back(subFile->name.toUTF8());
        for (TLDLine* line : file->lines) line->markChanged();
        ASSERT_TRUE(file->save(false, nullptr, nullptr)) << name;
        const std::string written = readBytes(path);
        expectLDrawBytes(written, name);

        TLDFile* again = load(path);
        ASSERT_EQ(again->subFiles.count, static_cast<int>(names.size())) << name;
        for (int i = 0; i < again->subFiles.count; i++) EXPECT_EQ(again->subFiles[i]->name.toUTF8(), names[i]);
        const std::vector<TLineRecord> after = recordLines(*again);
        ASSERT_EQ(after.size(), before.size()) << name;
        int differing = 0;
        for (size_t i = 0; i < before.size(); i++) {
            const TLineRecord& a = before[i];
            const TLineRecord& b = after[i];
            const bool same = a.lineType == b.lineType && a.metaId == b.metaId && a.state == b.state &&
                              a.target == b.target && sameWords(a.text, b.text, a.decimals, a.metaId == miKeywords);
            if (!same && differing++ < 5) {
                ADD_FAILURE() << name << " line " << i + 1 << ": \"" << a.text << "\" read back as \"" << b.text
                              << "\"";
            }
        }
        EXPECT_EQ(differing, 0) << name;
        // Written once from the fields, the text is settled: a second save of
        // the reading gives the same bytes.
        for (TLDLine* line : again->lines) line->markChanged();
        ASSERT_TRUE(again->save(false, nullptr, nullptr));
        EXPECT_EQ(readBytes(path), written) << name;
    }
};

TEST_F(SaveRealDataTest, ModelsReadBackAsTheSameDocument)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "models")) {
        if (entry.path().extension() != ".mpd" || entry.path().filename().string().rfind("scale-", 0) == 0) continue;
        const std::filesystem::path copy = dir / entry.path().filename();
        std::filesystem::copy_file(entry.path(), copy);
        roundTrip(copy);
        count++;
    }
    EXPECT_GE(count, 10);
}

TEST_F(SaveRealDataTest, LibraryFilesReadBackAsTheSameDocument)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::vector<vornik::test::TZipEntry> entries =
        vornik::test::readZipEntries(dataDir / "ldraw" / "complete.zip", true);
    ASSERT_FALSE(entries.empty());
    // Every 97th part, sub-part and primitive: a few hundred files of every kind.
    int taken = 0;
    for (size_t i = 0; i < entries.size(); i += 97) {
        const std::string& entryName = entries[i].name;
        if (entryName.size() < 4 || entryName.compare(entryName.size() - 4, 4, ".dat") != 0) continue;
        const std::filesystem::path path = dir / ("lib" + std::to_string(i) + ".dat");
        vornik::test::writeBytes(path, entries[i].bytes);
        SCOPED_TRACE(entryName);
        roundTrip(path);
        taken++;
    }
    EXPECT_GE(taken, 200);
}

TEST_F(SaveRealDataTest, AnEditedModelOpensInLeoCad)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string unavailable = vornik::test::leoCadUnavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;

    const std::filesystem::path model = dir / "vehicles.mpd";
    std::filesystem::copy_file(dataDir / "models" / "4838-1-MiniVehicles.mpd", model);
    TLDFile* file = load(model);
    ASSERT_GT(file->subFiles.count, 1);
    const int partsBefore = vornik::test::countPlacedParts(readBytes(model));

    // Edits: a header change, a part recoloured, two parts taken out and a
    // new part placed.
    TLDSubFile* main = file->subFiles[0];
    TSubFileHeaderProps header;
    header.readFrom(main, false);
    header.author = TWideString("Saving Test");
    header.forceLineOrder = true;
    ASSERT_TRUE(main->applyHeaderProps(&header, false));
    std::vector<TLDLine*> partLines;   // references to library parts, not to sub-models
    for (int i = 0; i < main->lineCount; i++) {
        TLDLine* line = main->getLine(i);
        TLDSubFile* target = line->getRefSubFile();
        if (line->lineType == ltRef && line->state == lsActive && target && target->file != file) {
            partLines.push_back(line);
        }
    }
    ASSERT_GE(partLines.size(), 3u);
    partLines[0]->setColour(manager.getColor(4, true), false);
    partLines[1]->setRemoved(true, true, false);
    partLines[2]->setRemoved(true, true, false);
    int position = 0;
    TLDSubFile* brick = manager.lockedMissingFile(TWideString("3001.dat"), false);
    ASSERT_NE(main->addRef(brick, nullptr, manager.getColor(1, true), position, true), nullptr);
    ASSERT_TRUE(file->save(false, nullptr, nullptr));

    const int partsAfter = vornik::test::countPlacedParts(readBytes(model));
    EXPECT_EQ(partsAfter, partsBefore - 1);
    const std::filesystem::path library = dataDir / "ldraw" / "complete.zip";
    EXPECT_EQ(vornik::test::leoCadPieceCount(dir.path(), library, model), partsAfter) << readBytes(dir / "leocad.log");

    ASSERT_TRUE(vornik::test::runLeoCad(dir.path(), library, "-w 320 -h 240 -i", dir / "vehicles.png", model))
        << readBytes(dir / "leocad.log");
    EXPECT_EQ(readBytes(dir / "vehicles.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
