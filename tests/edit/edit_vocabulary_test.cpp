// The names of the editing enumerations: stored code names read back by their
// position without regard to case, an unknown name keeps the default, and
// every table of an enumeration has an entry per value.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/ini_key_list.h"
#include "edit/edit_vocabulary.h"

namespace {

// Each row stores a text under one key and reads it back as a number. "EDITNEST" gives imEditNest
// just as "editNest" does, while "nested", which is no name in the table, gives the default
// imEditNorm.
TEST(EditVocabulary, StoredNamesReadBackByPosition)
{
    struct Case {
        const char* stored;
        int expected;
        bool known;
    } const cases[] = {
        {"editNest", imEditNest, true},
        {"EDITNEST", imEditNest, true},
        {"view", imView, true},
        {"ani", imAni, true},
        {"nested", imEditNorm, false},
        {"", imEditNorm, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new key list for each row, so that no row can read back the value stored by the one
        // before.
        TIniKeyList keys;
        keys.setValue(TWideString("intMode"), TWideString(c.stored));
        int mode = imEditNorm;
        // True as the first argument reads the stored name into mode; the writing test below
        // passes false.
        keys.enumIO(true, TWideString("intMode"), mode, intModeCodeNames, intModeCount, imEditNorm, true);
        EXPECT_EQ(mode, c.expected);
    }
}

TEST(EditVocabulary, CodeNamesAreWrittenExactly)
{
    TIniKeyList keys;
    int mode = imEditNorm;
    int regen = rgMajorBG;
    // The default passed differs from the value held, imView against imEditNorm, so the text
    // "editNorm" checked below can come only from the value.
    keys.enumIO(false, TWideString("intMode"), mode, intModeCodeNames, intModeCount, imView, true);
    keys.enumIO(false, TWideString("regen"), regen, regenModeCodeNames, regenModeCount, rgManualBG, true);
    EXPECT_EQ(keys.getValue(TWideString("intMode"), TWideString()).toUTF8(), "editNorm");
    EXPECT_EQ(keys.getValue(TWideString("regen"), TWideString()).toUTF8(), "majorBG");
    // Fixed positions pin the order of the table: an entry put in or taken out before position 8
    // shifts this name and fails here, even if the count was adapted.
    EXPECT_STREQ(lineItemKindCodeNames[8], "BFCCertify");
    EXPECT_STREQ(lineItemKindCodeNames[0], "none");
    EXPECT_STREQ(lineItemKindCodeNames[lineItemKindCount - 1], "springAnchor");
}

// Each code name table names each value once, and no entry is missing.
TEST(EditVocabulary, CodeNamesAreDistinctAndComplete)
{
    struct Table {
        const char* what;
        const char* const* names;
        int count;
    } const tables[] = {
        {"document kinds", docKindCodeNames, docKindCount},
        {"line item kinds", lineItemKindCodeNames, lineItemKindCount},
        {"interaction modes", intModeCodeNames, intModeCount},
        {"snap modes", snapModeCodeNames, snapModeCount},
        {"regeneration", regenModeCodeNames, regenModeCount},
        {"edit planes", editPlaneCodeNames, editPlaneCount},
        {"keyboard modes", kbEditModeCodeNames, kbEditModeCount},
        {"zoom modes", zoomModeCodeNames, zoomModeCount},
        {"animation controls", aniControlNames, aniControlCount},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.what);
        std::set<std::string> seen;
        for (int i = 0; i < table.count; i++) {
            // This must stop the test, because the next line builds a std::string from the name,
            // which is undefined for a null pointer. An array with fewer initializers than its
            // size ends in such nulls.
            ASSERT_NE(table.names[i], nullptr) << i;
            // The second member of what insert returns is false when the name is in the set
            // already, so a duplicate is reported with its text.
            EXPECT_TRUE(seen.insert(table.names[i]).second) << table.names[i];
        }
    }
    EXPECT_STREQ(compassHints[4], "Rotation stepping.");
    EXPECT_STREQ(compassHints[compassHintCount - 1], "Move look-at position horizontally using grid plane.");
}

}  // namespace
