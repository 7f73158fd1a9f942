// The "Spring" page of the header dialog on a spring part: the session offers
// it filled from the spring's CONTENT line, and what the page stores is
// written straight into that line, fixed as reading fixes it, with no undo
// step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/flex/spring_content_options_page.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ops_fixture.h"

namespace {

using vornik::test::OpsFixture;
using vornik::test::TOpsEnv;
using vornik::test::TScopedGlobal;

// The header dialog as the user works its "Spring" page (discarded without an edit).
class TSpringPageEnv : public TOpsEnv {
public:
    // The return value is the dialog's verdict: false stands for a discard, true for an accept
    // that has reached the CONTENT line.
    bool runFileHeaderDlg(THeaderDlgRecord& record) override
    {
        auto* page = dynamic_cast<TSpringContentOptionsPage*>(record.contentPage.get());
        // A record without a spring page ends as a discard, and shown then keeps its previous
        // contents.
        if (!page) return false;
        // Copied before edit runs, so shown holds what the page offered and not what the test
        // typed.
        shown = page->record;
        if (!edit) return false;
        TSubFileHeaderProps header;
        header.readFrom(record.subFile, false);
        // The header fields are read from the file and applied unchanged first; if that is
        // refused, the page is never stored.
        if (!record.apply(header)) return false;
        edit(page->record);
        return page->record.apply(page->record);
    }

    std::function<void(TSpringContentOptionsRecord&)> edit;
    TSpringContentOptionsRecord shown;
};

class SpringHeaderPage : public OpsFixture {
protected:
    void TearDown() override
    {
        edits->curSession = nullptr;
        OpsFixture::TearDown();
    }
    // Declared before useDialogs and therefore destroyed after it, so the object outlives the
    // guard that points envMan at it.
    TSpringPageEnv dialogs;
    TScopedGlobal<TEnvManager> useDialogs{envMan, &dialogs};
};

TEST_F(SpringHeaderPage, ThePageShowsTheSettingsAndWritesTheStoredOnesIntoTheContentLine)
{
    TEditManagerSession* session =
        openModel("spring.ldr", {"0 Spring", "0 Name: spring.ldr", "0 Author: Tester",
                                 "0 !VORNIK CONTENT [type=spring] [cDia=3mm] [wCol=4] [sepMesh=true]",
                                 "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                                 "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]"});
    ASSERT_NE(session, nullptr);
    edits->curSession = session;
    // No edit is set yet, so this call only fills shown and comes back as a discard.
    EXPECT_FALSE(session->editHeader(false, false));
    EXPECT_EQ(dialogs.shown.cDia, TLength(TLength::mm, 3));
    EXPECT_EQ(dialogs.shown.wCol, 4u);
    EXPECT_TRUE(dialogs.shown.sepMesh);
    // The CONTENT line has no cRes, so 16 is the value the page shows for a missing one.
    EXPECT_EQ(dialogs.shown.cRes, 16);

    const int stepsBefore = undoSteps(session);
    // cDia is left alone, so the 3mm read from the file must come back in the written line.
    dialogs.edit = [](TSpringContentOptionsRecord& page) {
        page.cRes = 2;
        page.wDia = TLength(TLength::mm, 1);
        page.wCol = 16;
        page.sepMesh = false;
        page.addFallBack = 2;
        page.quality = 2;
    };
    ASSERT_TRUE(session->editHeader(false, false));
    const std::vector<std::string> after = saved();
    // The line is written in full, including settings the test never touched. The stored cRes of 2
    // comes out as 4, while addFallBack 2 and quality 2 are written as the words always and HQ.
    const std::string expected = "0 !VORNIK CONTENT [type=spring] [addFallBack=always] [quality=HQ] [cRes=4] "
                                 "[cResLD=16] [cDia=3mm] [cRoll=0] [wRes=8] [wResLD=8] [wDia=1mm] [wCol=16] "
                                 "[sepMesh=false]";
    EXPECT_NE(std::find(after.begin(), after.end(), expected), after.end()) << ::testing::PrintToString(after);
    // The line did change, yet the number of undo steps must stay the same.
    EXPECT_EQ(undoSteps(session), stepsBefore);
}

}  // namespace
