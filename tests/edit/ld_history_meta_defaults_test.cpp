// New HISTORY lines and entries are dated today and signed with the editor's
// default user, or the shadow header's author inside a shadow file.
#include <ctime>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/date_time.h"
#include "edit/edit_manager.h"
#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_shadow_offset_meta_line.h"
#include "ldraw/lines/line_test_doubles.h"
#include "ldraw/lines/parse_log_capture.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// Checks how new history lines and entries get their date, name and bracket style while a local
// TEditManager is installed as the global editMan. The first test calls createNew on a prototype
// line that belongs to no file, so the file, sub-file and position passed in decide the signature.
// The second calls initNew directly on an entry, with no document involved.
class HistoryMetaTest : public ParseTest {};

std::string today() { return timeToStr(std::time(nullptr), 2); }

TEST_F(HistoryMetaTest, NewLinesSignedByTheRightUser)
{
    TEditManager manager;
    manager.defUser = TWideString("jdoe");
    manager.defUserIsLDraw = true;
    manager.shadowHeaderCfg.author = TWideString("shadower");
    vornik::test::TScopedGlobal useManager(editMan, &manager);

    TTestDocument doc;
    doc.add(new TLDHistoryMetaLine(&doc.file, TWideString("0 !HISTORY"), doc.subFile));
    TLDHistoryMetaLine prototype(nullptr, TWideString(), nullptr);

    std::unique_ptr<TLDLine> plain(prototype.createNew(ikHistoryComment, &doc.file, doc.subFile, 1));
    EXPECT_EQ(written(*plain), "0 !HISTORY " + today() + " [jdoe] New history.");

    // The marker lands behind the history line, at index 1. Position 1 therefore still inserts
    // ahead of it, while position 2 and -1, which appends, fall into the shadow part.
    auto* offset = doc.add(new TLDShadowOffsetMetaLine(&doc.file, TWideString(), doc.subFile));
    doc.file.shadowMarker = offset;
    std::unique_ptr<TLDLine> beforeShadow(prototype.createNew(ikHistoryComment, &doc.file, doc.subFile, 1));
    EXPECT_EQ(written(*beforeShadow), "0 !HISTORY " + today() + " [jdoe] New history.");
    std::unique_ptr<TLDLine> inShadow(prototype.createNew(ikHistoryMadeOfficial, &doc.file, doc.subFile, 2));
    EXPECT_EQ(written(*inShadow), "0 !HISTORY " + today() + " {shadower} Made official");
    std::unique_ptr<TLDLine> appended(prototype.createNew(ikHistoryComment, &doc.file, doc.subFile, -1));
    EXPECT_EQ(written(*appended), "0 !HISTORY " + today() + " {shadower} New history.");

    // An empty shadow author falls back to the default user, but the line keeps the curly braces
    // of the shadow part even though defUserIsLDraw is true.
    manager.shadowHeaderCfg.author = TWideString();
    std::unique_ptr<TLDLine> fallback(prototype.createNew(ikHistoryComment, &doc.file, doc.subFile, -1));
    EXPECT_EQ(written(*fallback), "0 !HISTORY " + today() + " {jdoe} New history.");
}

TEST(HistoryEntry, InitNew)
{
    TEditManager manager;
    manager.defAuthor = TWideString("Jane Doe");
    vornik::test::TScopedGlobal useManager(editMan, &manager);
    THistoryEntry entry;
    entry.text = TWideString("old");
    // With no default user set, the name comes from defAuthor and the LDraw flag is false. The old
    // text must be cleared as well.
    entry.initNew();
    EXPECT_EQ(entry.date.toUTF8(), today());
    EXPECT_EQ(entry.userName.toUTF8(), "Jane Doe");
    EXPECT_FALSE(entry.userIsLDraw);
    EXPECT_TRUE(entry.text.isEmpty());
    // Once a default user exists it takes precedence over defAuthor and brings its LDraw flag
    // along. Reusing the entry shows that initNew overwrites earlier values.
    manager.defUser = TWideString("jdoe");
    manager.defUserIsLDraw = true;
    entry.initNew();
    EXPECT_EQ(entry.userName.toUTF8(), "jdoe");
    EXPECT_TRUE(entry.userIsLDraw);
}

}  // namespace
