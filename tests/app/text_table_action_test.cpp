// Table actions: the texts, key and id of a row read at the action's index,
// and a command that is not available yet.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "app/shell/text_table_action.h"

namespace {

constexpr int testTableBase = 7000;

const TActionText testTexts[] = {
    {"test_save", "Save", "CTRL+S", "File", "Save the file."},
    {"test_clean", "Clean-up ..", "", "File", "Clean up the file."},
};

class TTestTableAction : public TTextTableAction {
public:
    TTestTableAction(int index, bool unavailable = false)
        : TTextTableAction(index, testTableBase, testTexts), unavailable(unavailable)
    {
    }
    bool execute(int) override { return true; }

protected:
    bool isUnavailable() const override { return unavailable; }

private:
    bool unavailable;
};

struct TTableCase {
    int index;
    bool unavailable;
    const char* name;
    const char* caption;
    const char* key;
    const char* category;
    const char* hint;
    bool enabled;
};

TEST(TextTableAction, ReadsTheRowOfItsIndex)
{
    const TTableCase cases[] = {
        {0, false, "test_save", "Save", "CTRL+S", "File", "Save the file.", true},
        // A command without a default key has none.
        {1, false, "test_clean", "Clean-up ..", "", "File", "Clean up the file.", true},
        // Greyed, and its hint says why.
        {1, true, "test_clean", "Clean-up ..", "", "File", "Clean up the file. Not available in this version.", false},
        // An index outside the table reads empty texts rather than past its end.
        {2, false, "", "", "", "", "", true},
        {-1, false, "", "", "", "", "", true},
    };
    for (const TTableCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.unavailable ? " unavailable" : ""));
        TTestTableAction action(c.index, c.unavailable);
        TWideString name, caption, category, hint;
        action.getName(name);
        action.getCaption(caption);
        action.getCategory(category);
        action.getHint(hint);
        EXPECT_EQ(action.getId(), testTableBase + c.index);
        EXPECT_EQ(name.toUTF8(), c.name);
        EXPECT_EQ(caption.toUTF8(), c.caption);
        EXPECT_EQ(category.toUTF8(), c.category);
        EXPECT_EQ(hint.toUTF8(), c.hint);
        EXPECT_EQ(action.getDefHotKey(), str2HotKey(TWideString(c.key)));
        EXPECT_EQ(action.isEnabled(), c.enabled);
    }
    EXPECT_NE(TTestTableAction(0).getDefHotKey(), noHotKey);
    EXPECT_EQ(TTestTableAction(1).getDefHotKey(), noHotKey);
}

}  // namespace
