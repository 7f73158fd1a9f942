// The "Path" page of the header dialog on a path part: the session offers it
// filled from the path's CONTENT line and PATH_LENGTH lines, and what the
// page stores is written straight into those lines (updated, added behind the
// last one, surplus ones removed), with no undo step; a part that is no path
// is offered no page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/flex/path_content_options_page.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "edit/edit_ses_action.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ops_fixture.h"

namespace {

using vornik::test::OpsFixture;
using vornik::test::TOpsEnv;
using vornik::test::TScopedGlobal;
using Lines = std::vector<std::string>;

const Lines hoseWithLengths = {"0 Hose", "0 Name: hose.ldr", "0 Author: Tester",
                         "0 !VORNIK CONTENT [type=path] [displayKind=L] [curveStep=1.5] [displayLenCor=3]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=80 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_LENGTH [lenTarget=80mm] [lenMargin=2] [partName=hose80.dat]",
                         "0 !VORNIK PATH_LENGTH [lenTarget=300] [partDescr=Long hose]",
                         "0 !VORNIK PATH_LENGTH [lenTarget=0]"};

// The header dialog as the user works its "Path" page: the page's record is
// what the page loads its controls from; the edit changes it and the store
// hands it to the path. Without an edit the dialog is discarded.
class TPageEnv : public TOpsEnv {
public:
    bool runFileHeaderDlg(THeaderDlgRecord& record) override
    {
        auto* page = dynamic_cast<TPathContentOptionsPage*>(record.contentPage.get());
        offered = page != nullptr;
        if (!page) return static_cast<bool>(edit);
        shown = page->record;
        if (!edit) return false;
        TSubFileHeaderProps header;
        header.readFrom(record.subFile, false);
        if (!record.apply(header)) return false;
        edit(page->record);
        return page->record.apply(page->record);
    }

    std::function<void(TPathContentOptionsRecord&)> edit;
    bool offered = false;
    TPathContentOptionsRecord shown;
};

TPathLengthItem lengthItem(TLength target, TLength margin, const char* name)
{
    TPathLengthItem item;
    item.lenTarget = target;
    item.lenMargin = margin;
    item.partName = TWideString(name, true);
    return item;
}

bool hasSavedLine(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class PathHeaderPage : public OpsFixture {
protected:
    TEditManagerSession* open(const Lines& lines)
    {
        TEditManagerSession* session = openModel("hose.ldr", lines);
        if (session) edits->curSession = session;
        return session;
    }
    void TearDown() override
    {
        edits->curSession = nullptr;
        OpsFixture::TearDown();
    }

    TPageEnv dialogs;
    TScopedGlobal<TEnvManager> useDialogs{envMan, &dialogs};
};

TEST_F(PathHeaderPage, ThePageShowsThePathsOptionsAndConstraints)
{
    TEditManagerSession* session = open(hoseWithLengths);
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(session->editHeader(false, false));
    ASSERT_TRUE(dialogs.offered);
    const TPathContentOptionsRecord& shown = dialogs.shown;
    EXPECT_FALSE(shown.looped);
    EXPECT_EQ(shown.displayKind, 4);
    EXPECT_EQ(shown.curveStep, 1.5);
    EXPECT_EQ(shown.displayLenCor, 3);
    ASSERT_EQ(shown.lengths.size(), 3u);
    EXPECT_EQ(shown.lengths[0].lenTarget, TLength(TLength::mm, 80));
    EXPECT_EQ(shown.lengths[0].lenMargin, TLength(TLength::ldu, 2));
    EXPECT_EQ(shown.lengths[0].partName.toUTF8(), "hose80.dat");
    EXPECT_EQ(shown.lengths[1].partDescr.toUTF8(), "Long hose");
    EXPECT_EQ(shown.lengths[2].lenTarget, TLength(TLength::ldu, 0));
}

TEST_F(PathHeaderPage, AStoredPageWritesTheLinesDirectlyWithoutAnUndoStep)
{
    TEditManagerSession* session = open(hoseWithLengths);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    // Two constraints fewer and one more than the path has: the first is
    // edited, the second kept, the third removed, then the edits of every
    // main option.
    dialogs.edit = [](TPathContentOptionsRecord& page) {
        page.lengths.resize(2);
        page.lengths[0].partName = TWideString("hose81.dat");
        page.lengths.push_back(lengthItem(TLength(TLength::mm, 120), TLength(TLength::percent, 2), "hose120.dat"));
        page.looped = true;
        page.displayKind = 1;
        page.curveStep = 2.25;
        page.displayLenCor = -1;
        page.addFallBack = 1;
        page.quality = 2;
    };
    ASSERT_TRUE(session->editHeader(false, false));
    const Lines after = saved();
    for (const char* line :
         {"0 !VORNIK CONTENT [type=path] [addFallBack=never] [quality=HQ] [looped=true] [displayKind=segs] "
          "[curveStep=2.25] [displayLenCor=-1]",
          "0 !VORNIK PATH_LENGTH [lenTarget=80mm] [lenMargin=2] [partName=hose81.dat]",
          "0 !VORNIK PATH_LENGTH [lenTarget=300] [partDescr=Long hose]",
          "0 !VORNIK PATH_LENGTH [lenTarget=120mm] [lenMargin=2%] [partName=hose120.dat]"}) {
        EXPECT_TRUE(hasSavedLine(after, line)) << line << "\n" << ::testing::PrintToString(after);
    }
    EXPECT_FALSE(hasSavedLine(after, "0 !VORNIK PATH_LENGTH [lenTarget=0]")) << ::testing::PrintToString(after);
    // The new constraint stands behind the kept ones.
    const auto kept = std::find(after.begin(), after.end(), "0 !VORNIK PATH_LENGTH [lenTarget=300] [partDescr=Long hose]");
    ASSERT_NE(kept, after.end());
    ASSERT_NE(kept + 1, after.end());
    EXPECT_EQ(*(kept + 1), "0 !VORNIK PATH_LENGTH [lenTarget=120mm] [lenMargin=2%] [partName=hose120.dat]");
    // The header accepted as it was adds no step, and the page adds none.
    EXPECT_FALSE(session->undoStep());
    EXPECT_EQ(saved(), after);
    EXPECT_NE(after, before);

    // Opened again, the page shows what was stored.
    dialogs.edit = nullptr;
    session->editHeader(false, false);
    EXPECT_TRUE(dialogs.shown.looped);
    EXPECT_EQ(dialogs.shown.lengths.size(), 3u);
}

TEST_F(PathHeaderPage, ADiscardedDialogLeavesThePathAsItWas)
{
    TEditManagerSession* session = open(hoseWithLengths);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    EXPECT_FALSE(session->editHeader(false, false));
    EXPECT_EQ(saved(), before);
}

TEST_F(PathHeaderPage, APlainModelIsOfferedNoPage)
{
    TEditManagerSession* session = open({"0 Bricks", "0 Name: bricks.ldr", "0 Author: Tester",
                                         "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    ASSERT_NE(session, nullptr);
    session->editHeader(false, false);
    EXPECT_FALSE(dialogs.offered);
}

}  // namespace
