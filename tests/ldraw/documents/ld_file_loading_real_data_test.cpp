// Every file of the real LDraw parts library and every real model is loaded the
// way the program loads it (split into sub-files, every sub-file processed,
// references resolved). No load may crash or report an error other than the
// errors for defects that the files really have; the messages are counted per
// kind and printed. Each part's render mode must agree with its !LDRAW_ORG
// type, and each model must get one sub-file per "0 FILE" line.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/logger.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_folder_cache.h"
#include "library/ld_library_manager.h"
#include "support/byte_files.h"
#include "support/message_pattern.h"
#include "support/test_data.h"
#include "support/zip_entries.h"
#include "load_log.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TZipEntry;

// A library folder node that serves one file of the archive from memory, the
// way an archive node reads its entries.
class TMemoryEntryNode : public TLDFolderCache {
public:
    TMemoryEntryNode(const TWideString& path, const std::string& bytes) : TLDFolderCache(path), bytes(bytes)
    {
        isArchive = 1;
    }
    bool readLines(const TWideString&, TWideStringList& lines, TLogContext*) override
    {
        lines.loadFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
        return true;
    }
    const std::string& bytes;
};

// The errors given for real defects of a file: degenerate geometry (points
// that coincide within the line model's tolerance) and broken BFC or group
// statements.
const std::set<std::string> defectErrors = {
    "Duplicate point detected, line will not be used.",
    "Duplicate line point detected, line will not be used.",
    "Duplicate point detected, triangle will not be used.",
    "Multiple duplicate points detected, quad will not be used.",
    "BFCCertify token after render content, ignoring.",
    "Auto corrected quad prevents reliable culling, culling disabled for whole part.",
    "Expected type 1 line after INVERTNEXT, inversion ignored.",
    "GROUP_DEF meta's are only allowed in the header, dropping this one.",
    "GROUP_NXT meta encountered while still processing the previous one, dropping the previous one.",
};


struct TMessageTally {
    std::map<std::string, long> counts;     // "level: pattern"
    std::map<std::string, std::string> firstFile;
    std::vector<std::string> unexpectedErrors;
};

bool isLDrawFileName(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string extension = name.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == "dat" || extension == "ldr" || extension == "mpd";
}

// Counts the warnings and errors of every load of an LDraw file in the log text
// (the archive's licence and readme texts are loaded too, but what a text that
// is no LDraw file reads as says nothing).
TMessageTally tallyMessages(const std::string& logText)
{
    TMessageTally tally;
    std::istringstream rows(logText);
    std::string row;
    while (std::getline(rows, row)) {
        const size_t fileStart = row.find(" | LDraw file load | ");
        if (fileStart == std::string::npos) continue;
        const size_t nameStart = fileStart + 21;
        if (!isLDrawFileName(row.substr(nameStart, row.find(" | ", nameStart) - nameStart))) continue;
        for (const vornik::test::TLoadMessage& message : vornik::test::loadMessages(row + "\n")) {
            const std::string key =
                std::string(message.level == logLevelError ? "error" : "warning") + ": " + vornik::test::messagePattern(message.text);
            if (tally.counts[key]++ == 0) tally.firstFile[key] = row;
            if (message.level == logLevelError && !defectErrors.count(message.text)) {
                tally.unexpectedErrors.push_back(row);
            }
        }
    }
    return tally;
}

void printTally(const char* title, const TMessageTally& tally)
{
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto& [text, n] : tally.counts) sorted.push_back({n, text});
    std::sort(sorted.rbegin(), sorted.rend());
    std::printf("%s\n", title);
    for (const auto& [n, text] : sorted) std::printf("  %8ld  %s\n", n, text.c_str());
}

// The render mode a part's file type gives, or -1 for types that leave it open.
int modeOfType(const TLDFileTypeInfo& info)
{
    switch (info.type) {
    case 1:    // Part
    case 9:    // Helper
        return info.physicalColour || info.alias ? rmRefs : rmPartMesh;
    case 6:    // Shortcut
        return rmPartMesh;
    case 2: case 3: case 4: case 5: case 12: case 13: case 14:   // sub-parts and primitives
        return rmSubPartMesh;
    case 7: case 8: case 10: case 11: case 15: case 16:   // models, configurations, aliases, cross-references
        return rmRefs;
    default:
        return -1;
    }
}

struct TLibraryTally {
    long files = 0;
    long typed = 0;
    std::vector<std::string> readFailures;
    long modelTypesWithGeometry = 0;   // rendered as parts, as the rules say
    std::vector<std::string> disagreements;
};

// Loads one archive entry as a library file and checks its render mode.
void loadLibraryEntry(const TZipEntry& entry, TLibraryTally& tally)
{
    // "ldraw/parts/3001.dat": the root "ldraw/parts/", the library name "3001.dat".
    int kind = lkNormal;
    size_t rootEnd = entry.name.find('/') + 1;
    if (entry.name.compare(rootEnd, 6, "parts/") == 0) {
        kind = lkOffLibParts;
        rootEnd += 6;
    } else if (entry.name.compare(rootEnd, 2, "p/") == 0) {
        kind = lkOffLibPrims;
        rootEnd += 2;
    }
    TWideString libName(entry.name.substr(rootEnd), true);
    libName.flipPathSeps(true);
    const TWideString root(("/complete.zip/" + entry.name.substr(0, rootEnd)), true);
    TMemoryEntryNode node(root, entry.bytes);
    TLDFile file(root + TWideString(entry.name.substr(rootEnd), true), libName, kind, skUnknown, false, false,
                 nullptr, &node);
    if (!file.load()) tally.readFailures.push_back(entry.name);
    file.finishLoad();
    tally.files++;
    if (kind == lkNormal) return;

    TLDSubFile* main = file.subFiles[0];
    auto* typeLine = static_cast<TLDFileTypeMetaLine*>(main->headerInfo.get(hsFileType));
    if (!typeLine) return;
    const int expected = modeOfType(typeLine->info);
    if (expected < 0) return;
    tally.typed++;
    if (main->renderMode == expected) return;
    if (expected == rmRefs && main->renderMode == rmPartMesh) {
        tally.modelTypesWithGeometry++;
        return;
    }
    tally.disagreements.push_back(entry.name + ": type " + typeLine->info.getTypeText().toUTF8() + ", mode " +
                                  std::to_string(main->renderMode));
}

class RealDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        new TLogger();
        ASSERT_TRUE(logger->open(TWideString((logDir.path() / "log.txt").string(), true)));
        logger->setLevel(logLevelWarning);
    }
    void TearDown() override { deleteLogger(); }

    std::string logText() const { return vornik::test::readBytes(logDir.path() / "log.txt"); }

    vornik::test::TempDir logDir;
};

TEST_F(RealDataTest, EveryLibraryFileLoadsAndEveryPartRendersAsItsTypeSays)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    std::vector<TZipEntry> entries = vornik::test::readZipEntries(dataDir / "ldraw" / "complete.zip", true);
    ASSERT_GT(entries.size(), 20000u);
    vornik::test::keepLineKindSample(entries, vornik::test::wholeLibrarySampleStep,
                                     [](const TZipEntry& entry) -> std::string_view { return entry.bytes; });
    std::sort(entries.begin(), entries.end(),
              [](const TZipEntry& a, const TZipEntry& b) { return a.bytes.size() > b.bytes.size(); });

    // Library files are loaded without a library manager: their references
    // stay unresolved, which leaves every load independent of the others.
    const unsigned threadCount = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<TLibraryTally> tallies(threadCount);
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; t++) {
        threads.emplace_back([&, t] {
            for (size_t i; (i = next.fetch_add(1)) < entries.size();) loadLibraryEntry(entries[i], tallies[t]);
        });
    }
    for (std::thread& thread : threads) thread.join();

    TLibraryTally total;
    for (const TLibraryTally& tally : tallies) {
        total.files += tally.files;
        total.typed += tally.typed;
        total.readFailures.insert(total.readFailures.end(), tally.readFailures.begin(), tally.readFailures.end());
        total.modelTypesWithGeometry += tally.modelTypesWithGeometry;
        total.disagreements.insert(total.disagreements.end(), tally.disagreements.begin(), tally.disagreements.end());
    }
    const TMessageTally messages = tallyMessages(logText());
    std::printf("%ld library files loaded, %ld parts checked against their type, %ld model-typed files with "
                "geometry rendered as parts\n",
                total.files, total.typed, total.modelTypesWithGeometry);
    printTally("Messages of the library loads:", messages);

    EXPECT_EQ(total.files, static_cast<long>(entries.size()));
    for (const std::string& name : total.readFailures) ADD_FAILURE() << name << " could not be read";
    EXPECT_GT(total.typed, 20000 / static_cast<long>(vornik::test::wholeLibrarySampleStep));
    std::sort(total.disagreements.begin(), total.disagreements.end());
    for (size_t i = 0; i < total.disagreements.size() && i < 20; i++) ADD_FAILURE() << total.disagreements[i];
    EXPECT_TRUE(total.disagreements.empty()) << total.disagreements.size() << " parts disagree with their type";
    for (size_t i = 0; i < messages.unexpectedErrors.size() && i < 20; i++) {
        ADD_FAILURE() << messages.unexpectedErrors[i];
    }
    EXPECT_TRUE(messages.unexpectedErrors.empty());
}

// The number of lines that start a sub-file with "0 FILE".
int fileLineCount(const std::string& text)
{
    int count = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line.compare(first, 7, "0 FILE ") == 0) count++;
    }
    return count;
}

TEST_F(RealDataTest, EveryModelLoadsWithASubFilePerFileLine)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    TLDLibraryManager manager;
    vornik::test::TScopedGlobal useManager(libMan, &manager);
    int models = 0;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(dataDir / "models", ec)) {
        if (item.path().extension() != ".mpd") continue;
        const std::string text = vornik::test::readBytes(item.path());
        TLDSubFile* main = manager.openFilePath(TWideString(item.path().string(), true), false);
        ASSERT_NE(main, nullptr) << item.path();
        manager.processJobResults();
        TLDFile* file = main->file;
        EXPECT_TRUE(file->readOk);
        EXPECT_EQ(file->subFiles.count, fileLineCount(text)) << item.path();
        EXPECT_EQ(file->isMPD, file->subFiles.count > 1) << item.path();
        for (const TLDSubFile* subFile : file->subFiles) EXPECT_NE(subFile->state, sfLoading);
        models++;
    }
    EXPECT_GE(models, 5);
    const TMessageTally messages = tallyMessages(logText());
    std::printf("%d models loaded\n", models);
    printTally("Messages of the model loads:", messages);
    for (size_t i = 0; i < messages.unexpectedErrors.size() && i < 20; i++) {
        ADD_FAILURE() << messages.unexpectedErrors[i];
    }
    EXPECT_TRUE(messages.unexpectedErrors.empty());
}

}  // namespace
