// The official library as shipped: the zip archive, and a few of its files
// unpacked into a folder library, resolve the same names the same way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_buffer.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_dir_cache_list.h"
#include "library/ld_lib_location.h"
#include "location_fixture.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::wideFolder;
using vornik::test::widePath;
using vornik::test::writeText;

// The outcome of one lookup, held as plain strings so that it outlives the manager it came from.
// The strings stay empty when the reference isn't resolved, and firstLine is also empty when a
// file was found but gave no lines.
struct TFound {
    std::string dir;
    std::string name;
    int kind = -1;
    std::string firstLine;
};

class RealLibraryLocations : public LocationFixture {
protected:
    TFound resolve(const char* reference) { return resolveIn(manager, reference); }
    // Takes the manager as a parameter so that the same lookup can run against the fixture's
    // manager and against a second one.
    static TFound resolveIn(TLDLibraryManager& libraryManager, const char* reference)
    {
        TFound out;
        TWideString dirText;
        TWideString name(reference);
        TLDSubFile* subFile = nullptr;
        TLDDirCache* cache = nullptr;
        // name goes in as the reference and comes back as the name that was found: "3001.DAT"
        // returns as "3001.dat". The read further down needs that updated name together with the
        // cache filled in here.
        if (!libraryManager.dirCaches.resolveReference(nullptr, TWideString(), dirText, name, subFile, out.kind, cache)) {
            return out;
        }
        out.dir = dirText.toUTF8();
        out.name = name.toUTF8();
        TWideStringList lines;
        if (cache->readLines(name, lines, nullptr) && lines.count() > 0) out.firstLine = lines[0].toUTF8();
        return out;
    }
};

// The second and third entries name one sub-part with different case and separators, so these five
// references need only four files.
const char* const references[] = {"3001.dat", "s\\3001s01.dat", "S/3001S01.DAT", "4-4cyli.dat", "48\\1-4cyli.dat"};

TEST_F(RealLibraryLocations, CompleteZipResolvesPartsSubPartsAndPrimitives)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const TWideString zip = widePath(dataDir / "ldraw" / "complete.zip");
    useLines({"off->" + zip.toUTF8()});
    ASSERT_EQ(manager.libLocations.count, 1);
    TLDLibLocation& archive = *manager.libLocations[0];
    EXPECT_EQ(archive.internalRoot, TWideString("ldraw/"));
    EXPECT_GT(archive.index.count(), 27000);
    EXPECT_EQ(rootPaths(), (std::vector<std::string>{zip.toUTF8() + "/ldraw/parts/", zip.toUTF8() + "/ldraw/p/"}));

    const TFound brick = resolve("3001.DAT");
    EXPECT_EQ(brick.dir, zip.toUTF8() + "/ldraw/parts/");
    EXPECT_EQ(brick.name, "3001.dat");
    EXPECT_EQ(brick.kind, lkOffLibParts);
    EXPECT_EQ(brick.firstLine, "0 Brick  2 x  4");
    const TFound sub = resolve("s\\3001s01.dat");
    EXPECT_EQ(sub.name, "s\\3001s01.dat");
    EXPECT_EQ(sub.kind, lkOffLibParts);
    const TFound prim = resolve("4-4cyli.dat");
    EXPECT_EQ(prim.dir, zip.toUTF8() + "/ldraw/p/");
    EXPECT_EQ(prim.kind, lkOffLibPrims);
    EXPECT_EQ(prim.firstLine, "0 Cylinder 1.0");

    TWideStringList lines;
    // The entry is named relative to internalRoot, so "ldraw/" is left out here.
    ASSERT_TRUE(archive.readZipLines(TWideString("parts/3001.dat"), lines, nullptr, nullptr, true));
    EXPECT_EQ(lines[1], TWideString("0 Name: 3001.dat"));
}

TEST_F(RealLibraryLocations, UnpackedFilesResolveLikeTheirArchive)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const TWideString zip = widePath(dataDir / "ldraw" / "complete.zip");
    std::vector<TFound> zipped;
    {
        TLDLibraryManager zipManager;
        // Declared after zipManager, so it is destroyed first, while the manager it points to
        // still exists.
        vornik::test::TScopedGlobal useZipManager(libMan, &zipManager);
        auto entry = std::make_unique<TLDSearchPath>(spkOff, zip);
        zipManager.searchPaths.add(std::move(entry));
        zipManager.initLocations(nullptr);
        for (const char* reference : references) zipped.push_back(resolveIn(zipManager, reference));
        // Unpack the files those names led to, through the archive itself.
        TLDLibLocation& archive = *zipManager.libLocations[0];
        for (const char* name : {"parts/3001.dat", "parts/s/3001s01.dat", "p/4-4cyli.dat", "p/48/1-4cyli.dat"}) {
            TByteBuffer data;
            ASSERT_TRUE(archive.readZipEntry(TWideString(name), data, true, nullptr, nullptr, true));
            // The size is passed explicitly because the buffer is raw bytes and needn't end in a
            // zero.
            writeText(dir / "ldraw" / name, std::string(reinterpret_cast<const char*>(data.data), data.size));
        }
    }
    useLines({"off->" + wideFolder(dir / "ldraw").toUTF8()});
    for (size_t i = 0; i < std::size(references); i++) {
        SCOPED_TRACE(references[i]);
        const TFound unpacked = resolve(references[i]);
        // The folder isn't compared, since the two libraries have different roots.
        EXPECT_EQ(unpacked.name, zipped[i].name);
        EXPECT_EQ(unpacked.kind, zipped[i].kind);
        EXPECT_EQ(unpacked.firstLine, zipped[i].firstLine);
        // Two failed lookups would have equal, empty texts; this check makes sure that a real file
        // was read.
        EXPECT_FALSE(unpacked.firstLine.empty());
    }
}

}  // namespace
