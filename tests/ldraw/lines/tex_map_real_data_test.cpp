// The textured parts of the real LDraw library: their TEXMAP blocks read
// without an error, every START and NEXT finds its image in the library's
// "textures" folder, and every image, embedded as "!:" lines the way an
// exporter writes them, reads back as exactly that text.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/lines/ld_data_chunk_meta_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "library/ld_library_manager.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "support/base64_reference.h"
#include "support/test_data.h"
#include "support/zip_entries.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;
namespace fs = std::filesystem;

// Takes the textured parts and the texture images out of the library archive, lays them out in a
// temporary folder and runs two tests over them. The bytes stay in memory for parsing, while the
// copies on disk are what the found image paths are checked against. The first test loads the
// parts as files and follows their TEXMAP lines to images; the second needs only the image bytes,
// which it encodes, cuts into "!:" lines and joins again. Without test data the setup leaves the
// shared pointers null, so both tests check for the data before they touch them.
struct TLibraryExtract {
    std::vector<vornik::test::TZipEntry> parts;    // the parts with a TEXMAP line
    std::vector<vornik::test::TZipEntry> images;   // the images of parts/textures
};

// The textured parts and the texture images, written below folder as the
// library keeps them: "parts/x.dat" and "parts/textures/x.png".
TLibraryExtract extractTextured(const fs::path& zipPath, const fs::path& folder)
{
    TLibraryExtract found;
    const std::string partsPrefix = "ldraw/parts/";
    for (vornik::test::TZipEntry& entry : vornik::test::readZipEntries(zipPath, false)) {
        if (!entry.name.starts_with(partsPrefix)) continue;
        // The prefix is cut off, so "ldraw/parts/textures/a.png" becomes "textures/a.png" and
        // lands in folder/parts/textures/a.png.
        const std::string relative = entry.name.substr(partsPrefix.size());
        const bool image = relative.starts_with("textures/") && relative.ends_with(".png");
        // Only the end of the name is tested, so parts in subfolders count too. One "!TEXMAP"
        // anywhere in the bytes is enough.
        const bool texturedPart = relative.ends_with(".dat") && entry.bytes.find("!TEXMAP") != std::string::npos;
        if (!image && !texturedPart) continue;
        const fs::path target = folder / "parts" / relative;
        // An output stream does not create folders, so they must exist first; one that is already
        // there is no error.
        fs::create_directories(target.parent_path());
        // The temporary stream is closed at the end of this statement. The write has to come
        // before the move below, which may leave the entry without its bytes. Binary mode keeps
        // line ends and image data unchanged.
        std::ofstream(target, std::ios::binary) << entry.bytes;
        (image ? found.images : found.parts).push_back(std::move(entry));
    }
    return found;
}

// The library is read once for all tests of the suite.
class TexMapRealDataTest : public ParseTest {
protected:
    static void SetUpTestSuite()
    {
        const auto data = vornik::test::testDataDir();
        if (!data) return;
        // The folder must exist before the extraction writes into it and must last for the whole
        // suite, as the first test looks up image files in it.
        libraryDir = new vornik::test::TempDir;
        library = new TLibraryExtract(extractTextured(*data / "ldraw" / "complete.zip", libraryDir->path()));
    }
    static void TearDownTestSuite()
    {
        delete library;
        // Both pointers go back to null, so running the suite again in the same process without
        // data does not meet a dangling pointer.
        library = nullptr;
        delete libraryDir;
        libraryDir = nullptr;
    }
    void TearDown() override
    {
        // The scoped global was given the manager's address for libMan, so it goes first; the
        // other order would leave that address in use after the manager is destroyed.
        useLibrary.reset();
        manager.reset();
        ParseTest::TearDown();
    }

    // Made only by the test that loads parts. In the other one both stay null and the resets do
    // nothing. The manager is declared first, so that it also outlives useLibrary in plain member
    // destruction.
    std::unique_ptr<TLDLibraryManager> manager;
    std::unique_ptr<vornik::test::TScopedGlobal<TLDLibraryManager>> useLibrary;

    static vornik::test::TempDir* libraryDir;
    static TLibraryExtract* library;
};

vornik::test::TempDir* TexMapRealDataTest::libraryDir = nullptr;
TLibraryExtract* TexMapRealDataTest::library = nullptr;

TEST_F(TexMapRealDataTest, TexturedLibraryPartsReadAndFindTheirImages)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    // An empty extract would let the loops below pass without checking anything, hence the lower
    // bounds.
    ASSERT_GT(library->parts.size(), 50u);
    ASSERT_GT(library->images.size(), 50u);
    manager = std::make_unique<TLDLibraryManager>();
    useLibrary = std::make_unique<vornik::test::TScopedGlobal<TLDLibraryManager>>(libMan, manager.get());

    int texMapLines = 0, texturedGeometry = 0, imagesFound = 0;
    for (const vornik::test::TZipEntry& part : library->parts) {
        SCOPED_TRACE(part.name);
        TWideStringList texts;
        texts.loadFromBuffer(part.bytes.data(), static_cast<int>(part.bytes.size()));
        std::vector<TWideString> lines;
        for (int i = 0; i < texts.count(); i++) lines.push_back(texts[i]);

        TTestFile file(fs::path(part.name).filename().string().c_str());
        // The folder is the extracted "parts" folder even for a part from a subfolder, since the
        // name above is cut to its last component. The trailing slash is part of the value.
        file.folder = TWideString((libraryDir->path() / "parts").string() + "/", true);
        // Cleared for every part, so that an error is reported once and under the trace of its own
        // part.
        log.entries.clear();
        file.loadLines(lines.data(), static_cast<int>(lines.size()), &log);
        for (const TLogEntry& entry : log.entries) EXPECT_NE(entry.level, logLevelError) << entry.text;

        for (TLDLine* line : file.lines) {
            if (line->texMapGeo) {
                texturedGeometry++;
                EXPECT_EQ(line->state, lsActive) << line->text.wide().toUTF8();
            }
            auto* texMap = dynamic_cast<TLDTexMapMetaLine*>(line);
            if (!texMap) continue;
            texMapLines++;
            EXPECT_EQ(texMap->state, lsActive) << line->text.wide().toUTF8();
            TWideString image;
            // A true result comes with the path of an image, which must be an existing file here.
            // Lines that answer false count in texMapLines only.
            if (!texMap->getMissingTexture(image)) continue;
            imagesFound++;
            EXPECT_TRUE(fs::is_regular_file(image.toUTF8())) << image.toUTF8();
        }
    }
    // These floors prove that the checks in the loop really ran on a good number of lines.
    EXPECT_GT(texMapLines, 300);
    EXPECT_GT(texturedGeometry, 100);
    EXPECT_GT(imagesFound, 100);
    // Every image a START or NEXT names is in the library.
    for (const TLogEntry& entry : rootLog->entries) ADD_FAILURE() << entry.text;
}

TEST_F(TexMapRealDataTest, EmbeddedLibraryImagesReadBackAsWritten)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    ASSERT_GT(library->images.size(), 50u);
    for (const vornik::test::TZipEntry& image : library->images) {
        SCOPED_TRACE(image.name);
        const std::string encoded = vornik::test::base64Encode(image.bytes);
        std::string readBack;
        log.entries.clear();
        // The text is cut at 80 characters: 150 image bytes encode to 200 characters and give
        // pieces of 80, 80 and 40.
        for (const std::string& piece : vornik::test::splitIntoLines(encoded, 80)) {
            TWideString rest;
            const TWideString text("0 !: " + piece, true);
            std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, text, rest));
            line->parseText(rest, false, &log);
            auto* chunk = dynamic_cast<TLDDataChunkMetaLine*>(line.get());
            // The assertions end the whole test at the first bad line, and this one also guards
            // the use of chunk below.
            ASSERT_NE(chunk, nullptr);
            readBack += chunk->dataText().toUTF8();
            ASSERT_EQ(written(*chunk), text.toUTF8());
        }
        EXPECT_TRUE(log.entries.empty());
        // Comparing the joined text finds lost, added or reordered characters across the line
        // borders, which the check of single lines cannot.
        EXPECT_EQ(readBack, encoded);
    }
}

}  // namespace
