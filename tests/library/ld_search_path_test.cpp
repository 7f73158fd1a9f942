// Search paths: reading settings lines, normalising, the default shadow and
// the checks that keep the list free of duplicates and nested folders.
#include <gtest/gtest.h>

#include "library/ld_lib_location.h"
#include "library/ld_search_path.h"
#include "library/ld_search_path_list.h"
#include "location_fixture.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::wideFolder;
using vornik::test::widePath;

struct TLineCase {
    const char* line;
    int kind;
    const char* path;
    const char* shadow;
    const char* name;
    bool zipped;
    bool useShadow;
};

TEST(LDSearchPath, SettingsLinesBecomeNormalisedEntries)
{
    const TLineCase cases[] = {
        // An official folder library that uses no shadow.
        {"off->/lib/->none", spkOff, "/lib/", "none", "", false, false},
        // Parts are trimmed; a library keeps its shadow and its name.
        {" unOff -> /u/lib.zip -> /s/shadow.csl -> My Lib ", spkUnOff, "/u/lib.zip", "/s/shadow.csl", "My Lib", true,
         true},
        // A plain folder gets its trailing "/" and is never a zip.
        {"user->/models", spkUser, "/models/", "", "", false, false},
        {"user->models\\cars", spkUser, "/models/cars/", "", "", false, false},
        // Folders other than libraries lose shadow and name.
        {"donors->/d/->/s/->Name", spkDonors, "/d/", "", "", false, false},
        // An unknown or differently cased kind is a user folder.
        {"bogus->/x->/s/->Name", spkUser, "/x/", "", "", false, false},
        {"Off->/lib/", spkUser, "/lib/", "", "", false, false},
        // Empty parts are dropped, so the name moves into the shadow's place.
        {"off->/lib/->->Main", spkOff, "/lib/", "Main", "", false, true},
        // A folder shadow of a library.
        {"off->/lib/->/shadow/", spkOff, "/lib/", "/shadow/", "", false, true},
        {"", spkUser, "", "", "", false, false},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.line);
        TLDSearchPath entry;
        entry.parseLine(TWideString(c.line));
        EXPECT_EQ(entry.kind, c.kind);
        EXPECT_EQ(entry.path.toUTF8(), c.path);
        EXPECT_EQ(entry.shadow.toUTF8(), c.shadow);
        EXPECT_EQ(entry.name.toUTF8(), c.name);
        EXPECT_EQ(entry.zipped, c.zipped);
        EXPECT_EQ(entry.useShadow, c.useShadow);
        EXPECT_EQ(entry.shadowIsArchive, entry.isLibrary() && !entry.shadow.endsWith(TWideString("/")));
    }
}

TEST(LDSearchPath, ValidateFillsNoneOnlyWhenAsked)
{
    TLDSearchPath entry;
    entry.kind = spkOff;
    entry.path = TWideString("/lib/");
    entry.validate(false);
    EXPECT_TRUE(entry.shadow.isEmpty());
    entry.validate(true);
    EXPECT_EQ(entry.shadow, TWideString("none"));
    EXPECT_FALSE(entry.useShadow);
    // A kind out of range is taken as a user folder, which keeps no shadow
    // of its own.
    entry.kind = 4;
    entry.shadow = TWideString("/shadow/");
    entry.validate(false);
    EXPECT_EQ(entry.kind, spkUser);
    EXPECT_TRUE(entry.shadow.isEmpty());
    EXPECT_FALSE(entry.useShadow);
}

TEST(LDSearchPath, DefaultShadowGoesOnlyToLibrariesOfTheOfferedKindWithoutOne)
{
    struct TCase {
        int kind;
        const char* shadow;
        const char* offer;
        bool taken;
        const char* after;
    } cases[] = {
        {spkOff, "", "/inst/shadow/offLib/offLibShadow.csl", true, "/inst/shadow/offLib/offLibShadow.csl"},
        // The user's own choices stay, "none" included.
        {spkOff, "none", "/inst/shadow/offLib/offLibShadow.csl", false, "none"},
        {spkOff, "/my/shadow/", "/inst/shadow/offLib/offLibShadow.csl", false, "/my/shadow/"},
        {spkOff, "", "", false, "none"},
        // Another kind only gets "none" in place of nothing.
        {spkUnOff, "", "/inst/shadow/offLib/offLibShadow.csl", false, "none"},
        {spkUser, "", "/inst/shadow/offLib/offLibShadow.csl", false, "none"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.shadow);
        TLDSearchPath entry(c.kind, TWideString("/lib/"), TWideString(c.shadow));
        EXPECT_EQ(entry.setDefaultShadow(TWideString(c.offer), spkOff), c.taken);
        EXPECT_EQ(entry.shadow.toUTF8(), c.after);
        EXPECT_EQ(entry.useShadow, c.taken || (std::string(c.shadow) != "" && std::string(c.shadow) != "none"));
    }
}

TLDSearchPathList& fill(TLDSearchPathList& list, std::initializer_list<std::pair<int, const char*>> entries)
{
    for (const auto& [kind, path] : entries) list.add(std::make_unique<TLDSearchPath>(kind, TWideString(path)));
    return list;
}

TEST(LDSearchPathList, UniquenessComparesPathsPerKindOrOverAll)
{
    TLDSearchPathList list;
    fill(list, {{spkOff, "/lib/"}, {spkUser, "/Models/"}});
    const TLDSearchPath sameOff(spkOff, TWideString("/lib/"));
    const TLDSearchPath sameAsUser(spkUser, TWideString("/lib/"));
    const TLDSearchPath otherCase(spkUser, TWideString("/models/"));
    EXPECT_FALSE(list.isUniqueOfKind(sameOff, false, -1));
    EXPECT_TRUE(list.isUniqueOfKind(sameOff, false, 0));  // the entry itself is skipped
    EXPECT_TRUE(list.isUniqueOfKind(sameAsUser, false, -1));
    EXPECT_TRUE(list.isUniqueOfKind(otherCase, false, -1));
    EXPECT_FALSE(list.isUniqueOfKind(otherCase, true, -1));
    EXPECT_FALSE(list.isUniquePath(TWideString("/lib/"), false, -1));
    EXPECT_TRUE(list.isUniquePath(TWideString("/lib/"), false, 0));
    EXPECT_FALSE(list.isUniquePath(TWideString("/models/"), true, -1));
}

TEST(LDSearchPathList, OverlapFindsNestedFoldersButNotFoldersAroundAnArchive)
{
    TLDSearchPathList list;
    fill(list, {{spkOff, "/lib/complete.zip"}, {spkOff, "/lib/"}, {spkUser, "/home/u/models/"}});
    struct TCase {
        int kind;
        const char* path;
        bool overlaps;
        const char* other;
    } cases[] = {
        {spkUser, "/lib/models/", true, "/lib/"},          // inside an earlier library folder
        {spkUser, "/home/", true, "/home/u/models/"},      // around an earlier folder
        {spkUser, "/home/u/models/", true, "/home/u/models/"},
        {spkUser, "/other/", false, ""},
        {spkUser, "/Lib/models/", false, ""},              // case counts unless ignored
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.path);
        const TLDSearchPath entry(c.kind, TWideString(c.path));
        TWideString other;
        EXPECT_EQ(list.overlapsAny(&entry, false, &other, -1), c.overlaps);
        EXPECT_EQ(other.toUTF8(), c.other);
    }
    // The archive lies inside a new folder "/" but is not a folder itself.
    TLDSearchPathList archiveOnly;
    fill(archiveOnly, {{spkOff, "/lib/complete.zip"}});
    const TLDSearchPath top(spkUser, TWideString("/lib/"));
    EXPECT_FALSE(archiveOnly.overlapsAny(&top, false, nullptr, -1));
    const TLDSearchPath upper(spkUser, TWideString("/LIB/X/"));
    EXPECT_TRUE(list.overlapsAny(&upper, true, nullptr, -1));
    // A zipped entry and no entry never overlap.
    const TLDSearchPath zipped(spkOff, TWideString("/lib/other.zip"));
    EXPECT_FALSE(list.overlapsAny(&zipped, false, nullptr, -1));
    EXPECT_FALSE(list.overlapsAny(nullptr, false, nullptr, -1));
}

TEST(LDSearchPathList, AssignCopiesEveryEntry)
{
    TLDSearchPathList list;
    fill(list, {{spkOff, "/lib/"}, {spkUser, "/m/"}});
    TLDSearchPathList copy;
    fill(copy, {{spkDonors, "/d/"}});
    copy.assign(list);
    ASSERT_EQ(copy.count, 2);
    EXPECT_NE(copy[0], list[0]);
    EXPECT_EQ(copy[1]->path, TWideString("/m/"));
    EXPECT_EQ(copy[1]->kind, spkUser);
}

class SearchPathFiles : public LocationFixture {};

TEST_F(SearchPathFiles, ContainingLocationIsFoundInFoldersAndArchives)
{
    vornik::test::writeText(dir / "user" / "car.ldr", "0 Car\n");
    vornik::test::writeZip(dir / "lib.zip", {{"ldraw/parts/3001.dat", "0 Brick\n"}, {"ldraw/p/4-4cyli.dat", "0 C\n"}});
    TLDSearchPathList list;
    list.add(std::make_unique<TLDSearchPath>(spkUser, wideFolder(dir / "user")));
    list.add(std::make_unique<TLDSearchPath>(spkOff, widePath(dir / "lib.zip")));
    TWideString name("PARTS\\3001.DAT");
    // The archive is opened for the test only and not registered.
    EXPECT_EQ(list.findContaining(name), list[1]);
    EXPECT_EQ(name, TWideString("parts/3001.dat"));
    EXPECT_EQ(manager.libLocations.count, 0);
    name = TWideString("car.ldr");
    EXPECT_EQ(list.findContaining(name), list[0]);
    name = TWideString("nothing.dat");
    EXPECT_EQ(list.findContaining(name), nullptr);
    // A registered archive answers from its own index.
    manager.getLibLocation(widePath(dir / "lib.zip"));
    name = TWideString("p/4-4CYLI.dat");
    EXPECT_TRUE(list[1]->containsFile(name));
    EXPECT_EQ(name, TWideString("p/4-4cyli.dat"));
}

}  // namespace
