// The defaults of a file clean-up run (the name prefix offered for renaming,
// the options, the author and licence) and the test whether a run has work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ini_key_list.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/load_log.h"
#include "support/scoped_global.h"

namespace {

// Only the tests that need a loaded document use this fixture. The CleanupTemplate tests further
// down work on the bare record and are plain TESTs.
class CleanupDefaultsTest : public vornik::test::DocumentFixture {
protected:
    // A document with one sub-file per name.
    TLDFile* documentOf(const std::vector<std::string>& names)
    {
        std::vector<std::string> lines;
        for (const std::string& name : names) {
            lines.push_back("0 FILE " + name);
            // The placement line gives every sub-file some content besides its header: colour 16,
            // no offset, the identity matrix and part 3001.dat.
            lines.push_back("1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
        }
        return loadText("document.mpd", lines);
    }
};

TEST_F(CleanupDefaultsTest, CommonNamePrefixOfTheSubFiles)
{
    // A prefix needn't be shared by all names: two of three starting with "Truck - " are enough,
    // while one Truck and one Boat give none. A single name counts as found, but with an empty
    // prefix.
    struct Case {
        std::vector<std::string> names;
        bool found;
        const char* prefix;
    } cases[] = {
        {{"Truck - Cab.ldr", "Truck - Bed.ldr", "Truck - Wheel.ldr"}, true, "Truck - "},
        {{"Truck - Cab.ldr", "Boat - Hull.ldr"}, false, ""},
        {{"Truck - Cab.ldr", "Truck - Bed.ldr", "Boat - Hull.ldr"}, true, "Truck - "},
        {{"single.ldr"}, true, ""},
    };
    for (const Case& c : cases) {
        TLDFile* file = documentOf(c.names);
        // The start text shows whether the call wrote to its argument. For "single.ldr" it must be
        // replaced by an empty text, not just left alone.
        TWideString prefix("unchanged");
        EXPECT_EQ(file->getCommonNamePrefix(prefix, 2, 5), c.found) << c.names[0];
        if (c.found) {
            EXPECT_EQ(prefix, TWideString(c.prefix)) << c.names[0];
        }
    }
    // This file is constructed directly and never given any lines, so there are no names to
    // compare. The call must then return false and leave the caller's text as it was.
    TLDFile unloaded(vornik::test::widePath(dir / "x.ldr"), TWideString(), lkNormal, skModel, false);
    TWideString prefix("unchanged");
    EXPECT_FALSE(unloaded.getCommonNamePrefix(prefix, 2, 5));
    EXPECT_EQ(prefix, TWideString("unchanged"));
}

TEST_F(CleanupDefaultsTest, DefaultsOfferASetPrefixAndTheEditingAuthor)
{
    TEditManager edit;
    edit.defAuthor = TWideString("Jane Doe");
    edit.defUser = TWideString("jdoe");
    edit.defUserIsLDraw = true;
    // setDefaults takes author, user and the LDraw flag from the manager behind editMan, so this
    // must be in place before the call.
    vornik::test::TScopedGlobal useEdit(editMan, &edit);

    TFileCleanupTemplate options;
    options.file = documentOf({"Truck - Cab.ldr", "Truck - Bed.ldr", "Truck - Wheel.ldr"});
    options.setDefaults();
    // The same text goes into both fields, so the prefix offered for removal is also the one
    // offered for adding.
    EXPECT_EQ(options.prefixDel, TWideString("Truck - "));
    EXPECT_EQ(options.prefixAdd, TWideString("Truck - "));
    EXPECT_TRUE(options.embedUnOffParts && options.subtMov && options.forceLineOrder && options.syncName &&
                options.syncDescr);
    EXPECT_FALSE(options.embedOffParts || options.subtAlias || options.subtCol || options.forceAuthor ||
                 options.froceLicense);
    EXPECT_EQ(options.sfDel, csdNone);
    EXPECT_EQ(options.author, TWideString("Jane Doe"));
    EXPECT_EQ(options.user, TWideString("jdoe"));
    EXPECT_TRUE(options.userIsLDraw);
    EXPECT_EQ(options.license, TWideString("Licenced under CC BY 4.0 : see CAreadme.txt"));

    // A shared prefix without " - " is no set prefix and is not offered.
    options.file = documentOf({"Truckcab.ldr", "Truckbed.ldr"});
    // The record still holds "Truck - " from the first call. The second must clear both prefixes,
    // although the names share "Truck".
    options.setDefaults();
    EXPECT_TRUE(options.prefixDel.isEmpty());
    EXPECT_TRUE(options.prefixAdd.isEmpty());
}

TEST(CleanupTemplate, HasWorkOnlyWithSomethingToChange)
{
    TFileCleanupTemplate options;
    EXPECT_FALSE(options.hasWork());
    // The two force flags have no text to apply here, and the user flag alone changes nothing, so
    // none of them counts as work.
    options.forceAuthor = true;
    options.froceLicense = true;
    options.userIsLDraw = true;
    EXPECT_FALSE(options.hasWork());
    options.sfDel = csdEmbParts;
    EXPECT_TRUE(options.hasWork());
    // Each option is put back before the next is set, so each expectation rests on one change. The
    // three flags above stay on throughout.
    options.sfDel = csdNone;
    options.license = TWideString("x");
    EXPECT_TRUE(options.hasWork());
    options.license = TWideString();
    options.subtCol = true;
    EXPECT_TRUE(options.hasWork());
}

TEST(CleanupTemplate, SettingsKeepEveryOptionUnderItsOwnKey)
{
    TFileCleanupTemplate stored;
    stored.prefixDel = TWideString("Old - ");
    stored.prefixAdd = TWideString("New - ");
    stored.embedUnOffParts = true;
    stored.subtAlias = true;
    stored.sfDel = csdNonDepEmbParts;
    stored.syncDescr = true;
    stored.author = TWideString("A. Uthor");
    stored.user = TWideString("auser");
    stored.userIsLDraw = true;
    stored.license = TWideString("CC BY 4.0");
    stored.froceLicense = true;
    TIniKeyList keys;
    // The second argument picks the direction: false writes the record into the keys, true reads
    // it back.
    stored.settingsIO(keys, false);
    const char* const order[] = {"prefixDel", "prefixAdd", "embedUnOffParts", "embedOffParts", "subtMov",
                                 "subtAlias", "subtCol", "sfDel", "forceLineOrder", "syncName", "syncDescr",
                                 "author", "user", "userIsLDraw", "forceAuthor", "license", "froceLicense"};
    // An assertion, because the loop below indexes 17 entries. Options that are off, such as
    // subtMov, get a key too.
    ASSERT_EQ(keys.count(), 17);
    for (int i = 0; i < 17; i++) EXPECT_EQ(keys.keys[i].toUTF8(), order[i]);
    // The choice is stored as a word, not as its enum number, so renumbering the enum would not
    // change what stored settings mean.
    EXPECT_EQ(keys.getValue(TWideString("sfDel"), TWideString()).toUTF8(), "nonDepEmbParts");

    // Reading starts from the reset record, so options the keys lack are off.
    TLDFile* const file = reinterpret_cast<TLDFile*>(&keys);
    TFileCleanupTemplate read;
    // settingsIO must keep this address and not follow it, since it points at the key list and not
    // at a document. The file has no key of its own.
    read.file = file;
    // These two are on here but off in the stored record, so reading has to switch them off and
    // not merely add to what is set.
    read.subtMov = true;
    read.forceLineOrder = true;
    read.settingsIO(keys, true);
    EXPECT_EQ(read.file, file);
    EXPECT_FALSE(read.subtMov);
    EXPECT_FALSE(read.forceLineOrder);
    EXPECT_EQ(read.prefixDel.toUTF8(), "Old - ");
    EXPECT_EQ(read.prefixAdd.toUTF8(), "New - ");
    EXPECT_TRUE(read.embedUnOffParts);
    EXPECT_TRUE(read.subtAlias);
    EXPECT_EQ(read.sfDel, csdNonDepEmbParts);
    EXPECT_TRUE(read.syncDescr);
    EXPECT_EQ(read.author.toUTF8(), "A. Uthor");
    EXPECT_EQ(read.user.toUTF8(), "auser");
    EXPECT_TRUE(read.userIsLDraw);
    EXPECT_EQ(read.license.toUTF8(), "CC BY 4.0");
    EXPECT_TRUE(read.froceLicense);

    TIniKeyList unknown;
    // An unknown word falls back to csdNone, not to the csdNonDepEmbParts of the previous read.
    // The author and licence flag have no key here, so their earlier values must go as well.
    unknown.setValue(TWideString("sfDel"), TWideString("everything"));
    read.settingsIO(unknown, true);
    EXPECT_EQ(read.sfDel, csdNone);
    EXPECT_TRUE(read.author.isEmpty());
    EXPECT_FALSE(read.froceLicense);
}

TEST(CleanupTemplate, ResetTurnsEverythingOffButKeepsTheFile)
{
    TFileCleanupTemplate record;
    record.setDefaults();
    TLDFile* const file = reinterpret_cast<TLDFile*>(&record);
    record.file = file;
    // reset clears the options and texts but must leave the file pointer alone, so a record can be
    // emptied without losing its document.
    record.reset();
    EXPECT_EQ(record.file, file);
    EXPECT_FALSE(record.hasWork());
    EXPECT_TRUE(record.license.isEmpty());
    EXPECT_FALSE(record.userIsLDraw);
}

}  // namespace
