// The file clean-up template store: names unique ignoring case, records owned
// by the list, and a default that keeps naming the same template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ldraw/documents/file_cleanup_template.h"
#include "library/ld_library_manager.h"

namespace {

// The prefix serves as a tag: a test can tell from it which record sits behind a name, even after
// the name has changed.
TFileCleanupTemplate withPrefix(const char* prefix)
{
    TFileCleanupTemplate record;
    record.prefixAdd = TWideString(prefix);
    return record;
}

class CleanUpTemplates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the indexes the tests rely on: Alpha 0, Beta 1, Gamma 2, each with its own name as
        // the prefix.
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            manager.storeCleanUpTemplate(TWideString(name), withPrefix(name));
        }
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < manager.cleanUpTemplates.count(); i++) out.push_back(manager.cleanUpTemplates[i].toUTF8());
        return out;
    }
    // Returns the list's own record, not a copy, so its address can be compared. The index must be
    // one that has a record, because the pointer is dereferenced unchecked.
    const TFileCleanupTemplate& record(int index) const
    {
        return *static_cast<TFileCleanupTemplate*>(manager.cleanUpTemplates.getObject(index));
    }

    TLDLibraryManager manager;
};

TEST_F(CleanUpTemplates, StoringAddsOrOverwritesByNameIgnoringCase)
{
    // The name matches "Gamma" at index 2, so that index comes back and the record is replaced,
    // while the stored spelling stays "Gamma".
    EXPECT_EQ(manager.storeCleanUpTemplate(TWideString("gamma"), withPrefix("new")), 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(record(2).prefixAdd.toUTF8(), "new");
    const TFileCleanupTemplate given = withPrefix("delta");
    EXPECT_EQ(manager.storeCleanUpTemplate(TWideString("Delta"), given), 3);
    // The store keeps a copy of its own.
    EXPECT_NE(&record(3), &given);
    EXPECT_EQ(record(3).prefixAdd.toUTF8(), "delta");
}

TEST_F(CleanUpTemplates, RenamingRefusesEmptyOutOfRangeAndTakenNames)
{
    // The cases run in order on one manager, so each list of names includes what earlier cases
    // did: "GAMMA" from the fifth is still there in the sixth. That fifth case also shows that a
    // template does not block a new spelling of its own name.
    struct Case {
        int index;
        const char* name;
        bool result;
        std::vector<std::string> names;
    } cases[] = {
        {2, "ALPHA", false, {"Alpha", "Beta", "Gamma"}},
        {2, "", false, {"Alpha", "Beta", "Gamma"}},
        {3, "New", false, {"Alpha", "Beta", "Gamma"}},
        {-1, "New", false, {"Alpha", "Beta", "Gamma"}},
        {2, "GAMMA", true, {"Alpha", "Beta", "GAMMA"}},
        {1, "Other", true, {"Alpha", "Other", "GAMMA"}},
    };
    // The last case renames this very template to "Other". The default must stay at 1 and the
    // record must still carry the prefix "Beta".
    manager.setDefaultCleanUpTemplate(1);
    for (const Case& c : cases) {
        EXPECT_EQ(manager.renameCleanUpTemplate(c.index, TWideString(c.name)), c.result) << c.index << c.name;
        EXPECT_EQ(names(), c.names) << c.index << c.name;
    }
    EXPECT_EQ(manager.currentCleanUpTemplate, 1);
    EXPECT_EQ(record(1).prefixAdd.toUTF8(), "Beta");
}

TEST_F(CleanUpTemplates, DeletingKeepsTheDefaultOnItsTemplate)
{
    // Deleting below the default shifts it down (2 becomes 1, still Gamma), deleting the default
    // itself gives -1, and deleting above it or outside the list changes nothing.
    struct Case {
        int defaultIndex;
        int deleted;
        int expectedDefault;
        const char* expectedDefaultName;
    } cases[] = {
        {2, 0, 1, "Gamma"},
        {2, 2, -1, ""},
        {0, 2, 0, "Alpha"},
        {1, 5, 1, "Beta"},
        {-1, 1, -1, ""},
    };
    for (const Case& c : cases) {
        TLDLibraryManager fresh;
        for (const char* name : {"Alpha", "Beta", "Gamma"}) fresh.storeCleanUpTemplate(TWideString(name), withPrefix(name));
        fresh.setDefaultCleanUpTemplate(c.defaultIndex);
        fresh.deleteCleanUpTemplate(c.deleted);
        EXPECT_EQ(fresh.currentCleanUpTemplate, c.expectedDefault) << c.defaultIndex << " " << c.deleted;
        const TWideString name = c.expectedDefault >= 0 ? fresh.cleanUpTemplates[c.expectedDefault] : TWideString();
        EXPECT_EQ(name.toUTF8(), c.expectedDefaultName);
    }
}

TEST_F(CleanUpTemplates, DefaultOutsideTheListMeansNone)
{
    for (int index : {-5, 3, 100}) {
        // Starting from a valid default proves that the -1 comes from the second call and was not
        // simply left over.
        manager.setDefaultCleanUpTemplate(1);
        manager.setDefaultCleanUpTemplate(index);
        EXPECT_EQ(manager.currentCleanUpTemplate, -1) << index;
    }
    manager.setDefaultCleanUpTemplate(2);
    EXPECT_EQ(manager.currentCleanUpTemplate, 2);
    manager.clearCleanUpTemplates();
    EXPECT_EQ(manager.cleanUpTemplates.count(), 0);
    EXPECT_EQ(manager.currentCleanUpTemplate, -1);
}

TEST_F(CleanUpTemplates, NamesAreFoundByRecordAndCopiedInOrder)
{
    EXPECT_EQ(manager.getCleanUpTemplateName(&record(1)).toUTF8(), "Beta");
    // Records are found by address: this one belongs to no list, so it yields an empty name.
    const TFileCleanupTemplate stranger;
    EXPECT_TRUE(manager.getCleanUpTemplateName(&stranger).isEmpty());
    EXPECT_TRUE(manager.getCleanUpTemplateName(nullptr).isEmpty());

    // "Aardvark" was there before and stays, so the copied names follow it and Gamma's record is
    // at index 3. With true the list gets the manager's own record pointers, with false just the
    // names.
    TWideStringList sorted(true, true, false);
    sorted.add(TWideString("Aardvark"));
    manager.copyCleanUpTemplateNames(sorted, true);
    ASSERT_EQ(sorted.count(), 4);
    EXPECT_EQ(sorted[1].toUTF8(), "Alpha");
    EXPECT_EQ(sorted.getObject(3), &record(2));
    TWideStringList plain;
    manager.copyCleanUpTemplateNames(plain, false);
    EXPECT_EQ(plain.count(), 3);
    EXPECT_EQ(plain.getObject(0), nullptr);
}

}  // namespace
