// The file clean-up on a real model with the real library: a template that
// renames the sub-files by prefix, embeds an unofficial part with its texture
// and rewrites the headers gives a document that reads back with the same
// parts, in this system and in LeoCAD.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/documents/ld_model_stats.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "leocad_check.h"
#include "sample_lines.h"

namespace {

using vornik::test::namesOf;
using vornik::test::readBytes;
using Lines = std::vector<std::string>;

// A 2 x 2 pixel PNG image.
const std::string stickerPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02\x00"
    "\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\x7f\x82\x01\x88\x18\x20\x14\x00\x35"
    "\xce\x07\x1d\x9a\x4e\xa1\xd2\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73);

// An unofficial tile with a sticker: the official tile and a textured quad on it.
const Lines stickerTile = {"0 Tile 2 x 2 with Sticker", "0 Name: zz9001.dat", "0 Author: Test Author",
                           "0 !LDRAW_ORG Unofficial_Part", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3068b.dat",
                           "0 !TEXMAP START PLANAR -20 -8.1 -20 20 -8.1 -20 -20 -8.1 20 zz9001.png",
                           "4 16 -20 -8.1 -20 20 -8.1 -20 20 -8.1 20 -20 -8.1 20", "0 !TEXMAP END"};

Lines readLines(const std::filesystem::path& path)
{
    Lines lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class CleanupRealData : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The manager hands document events on to the open files, as it does
        // once the program has started.
        for (int channel = hubChannelMainSubFileChanged; channel <= hubChannelFileRenamed; channel++) {
            hub.subscribe(&manager, channel);
        }
    }
    // The official archive and an unofficial folder library with the sticker tile.
    void useLibraries(const std::filesystem::path& archive)
    {
        const std::filesystem::path unofficial = dir / "unofficial";
        std::filesystem::create_directories(unofficial / "parts" / "textures");
        vornik::test::writeBytes(unofficial / "parts" / "zz9001.dat", vornik::test::crlfText(stickerTile));
        vornik::test::writeBytes(unofficial / "parts" / "textures" / "zz9001.png", stickerPng);
        useSearchPaths({"off -> " + archive.string(), "unOff -> " + unofficial.string() + "/"}, 4);
    }
    TLDFile* open(const std::filesystem::path& path)
    {
        TLDSubFile* main = openLoaded(path);
        if (main) {
            for (TLDSubFile* sub : main->file->subFiles) sub->checkDependencies();
        }
        return main ? main->file : nullptr;
    }
    static int partCount(TLDFile* file)
    {
        TLDModelStats stats;
        file->subFiles[0]->getStatistics(stats, true, -1);
        return stats.modelParts;
    }
};

TEST_F(CleanupRealData, ATemplateCleansARealModelThatReadsBackWithTheSameParts)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    useLibraries(dataDir / "ldraw" / "complete.zip");

    // The vehicles model with the car model's sub-file added: once the
    // prefix is gone, two sub-files want the name "car.ldr". The main model
    // places that car and two sticker tiles.
    Lines text = readLines(dataDir / "models" / "4838-1-MiniVehicles.mpd");
    Lines car = readLines(dataDir / "models" / "car.mpd");
    size_t secondBlock = 1;
    while (secondBlock < text.size() && text[secondBlock].rfind("0 FILE ", 0) != 0) secondBlock++;
    ASSERT_LT(secondBlock, text.size());
    const Lines added = {"1 4 0 -200 0 1 0 0 0 1 0 0 0 1 car.ldr", "1 14 0 -100 0 1 0 0 0 1 0 0 0 1 zz9001.dat",
                         "1 1 40 -100 0 1 0 0 0 1 0 0 0 1 zz9001.dat"};
    text.insert(text.begin() + static_cast<long>(secondBlock), added.begin(), added.end());
    text.insert(text.end(), car.begin(), car.end());
    const std::filesystem::path model = dir / "vehicles.mpd";
    vornik::test::writeBytes(model, vornik::test::crlfText(text));
    const int placedBefore = vornik::test::countPlacedParts(readBytes(model));

    TLDFile* file = open(model);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(namesOf(file), (Lines{"4838 - Mini Vehicles - Carrier and Car.mpd", "4838 - front assembly.ldr",
                                    "4838 - car.ldr", "car.ldr"}));
    const int partsBefore = partCount(file);
    EXPECT_EQ(partsBefore, placedBefore);

    // The template as the user keeps it: the default one of the store.
    TFileCleanupTemplate omr;
    omr.prefixDel = TWideString("4838 - ");
    omr.embedUnOffParts = true;
    omr.forceLineOrder = true;
    omr.syncName = true;
    omr.author = TWideString("Vornik Tester");
    omr.user = TWideString("vtester");
    omr.userIsLDraw = true;
    omr.license = TWideString("Licensed under CC BY 4.0 : see CAreadme.txt");
    manager.setDefaultCleanUpTemplate(manager.storeCleanUpTemplate(TWideString("OMR"), omr));
    ASSERT_TRUE(file->cleanUp(*manager.getDefaultCleanUpTemplate()));

    ASSERT_EQ(namesOf(file), (Lines{"Mini Vehicles - Carrier and Car.mpd", "front assembly.ldr", "car.ldr",
                                    "car-1.ldr", "zz9001.dat", "zz9001.png"}))
        << logText();
    TLDSubFile* tile = file->subFiles[4];
    TLDSubFile* image = file->subFiles[5];
    EXPECT_TRUE(image->isData);
    // The renamed sub-files keep their users, and the tiles use the copy.
    TLDSubFile* main = file->subFiles[0];
    int tiles = 0;
    for (int i = 0; i < main->lineCount; i++) {
        TLDSubFile* used = main->getLine(i)->getRefSubFile();
        if (!used || used->file != file) continue;
        if (used->name.toUTF8() == "zz9001.dat") tiles++;
        EXPECT_NE(used->name.toUTF8().rfind("4838 - ", 0), 0u) << used->name.toUTF8();
    }
    EXPECT_EQ(tiles, 2);
    EXPECT_EQ(partCount(file), partsBefore);
    ASSERT_TRUE(file->save(false, nullptr, nullptr));

    // Read back from a copy: every part is found, the tile and its texture
    // inside the document.
    const std::filesystem::path copy = dir / "cleaned.mpd";
    std::filesystem::copy_file(model, copy);
    const std::string saved = readBytes(copy);
    EXPECT_NE(saved.find("0 !DATA zz9001.png\r\n0 !: "), std::string::npos);
    // The licence goes where there was none; every author line stays.
    EXPECT_NE(saved.find("0 FILE car-1.ldr\r\n0 Example Car for Demonstration of LDRAW Library\r\n0 Name: car-1.ldr\r\n"
                         "0 Author: James Jessiman\r\n0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\r\n"),
              std::string::npos);
    EXPECT_EQ(saved.find("Vornik Tester"), std::string::npos);
    EXPECT_EQ(vornik::test::countPlacedParts(saved), placedBefore);
    TLDFile* cleaned = open(copy);
    ASSERT_NE(cleaned, nullptr);
    EXPECT_EQ(partCount(cleaned), partsBefore);
    TLDSubFile* readTile = cleaned->subFiles[4];
    for (int i = 0; i < readTile->lineCount; i++) {
        const TLDLine* line = readTile->getLine(i);
        if (line->getMetaId() != miTexMap || !line->isRef()) continue;
        EXPECT_EQ(line->getRefSubFile(), cleaned->subFiles[5]);
    }
    EXPECT_NE(tile, nullptr);

    // LeoCAD reads as many pieces from the cleaned model as from the model.
    // It takes an embedded part for a sub-model, which is why the sticker
    // tile is built on an official tile: its pieces are that tile.
    const std::string unavailable = vornik::test::leoCadUnavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    const std::filesystem::path library = dataDir / "ldraw" / "complete.zip";
    const std::filesystem::path original = dir / "original.mpd";
    vornik::test::writeBytes(original, vornik::test::crlfText(text));
    EXPECT_EQ(vornik::test::leoCadPieceCount(dir.path(), library, original), placedBefore) << readBytes(dir / "leocad.log");
    EXPECT_EQ(vornik::test::leoCadPieceCount(dir.path(), library, copy), placedBefore) << readBytes(dir / "leocad.log");
}

}  // namespace
