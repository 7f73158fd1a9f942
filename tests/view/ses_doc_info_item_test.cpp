// The document info item: when it shows, the icon in the bottom right corner
// and the table it opens into under the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/shell/input_state.h"
#include "render/image.h"
#include "view/edit_ses_panel.h"
#include "view/edit_ses_panel_label.h"
#include "view/ses_doc_info_item.h"
#include "view/ses_panel_fixture.h"
#include "view/ses_panel_state.h"

namespace {

// The area is smaller than the fixture's canvas, so the corner positions tested here are measured
// from the edit area and not from the canvas. It starts at 0,0, which makes positions in the panel
// and in the area the same.
class SesDocInfoItemTest : public vornik::test::SesPanelFixture {
protected:
    TRect area{0, 0, areaWidth, areaHeight};
};

TEST_F(SesDocInfoItemTest, ShownForLoadedDocumentsOutsideAnimationMode)
{
    struct Case {
        const char* what;
        bool onPart;
        bool wanted;
        int mode;
        int state;
        bool shown;
    };
    const Case cases[] = {
        {"a loaded model", false, true, spmEditNorm, sfReady, true},
        {"in view mode too", false, true, spmView, sfReady, true},
        {"not wanted", false, false, spmEditNorm, sfReady, false},
        {"animation mode hides it", false, true, spmAni, sfReady, false},
        {"still loading", false, true, spmEditNorm, sfLoading, false},
        {"a part has none", true, true, spmEditNorm, sfReady, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The part gets a session of its own, while the other cases share the fixture's model
        // session and overwrite its settings.
        TEditManagerSession* current = c.onPart ? edits.newSession(part, true) : session;
        current->docInfoWanted = c.wanted;
        current->interactionMode = c.mode;
        current->subFile->state = c.state;
        TSesDocInfoItem item(area);
        makeCurrent(current);
        EXPECT_EQ(item.visible, c.shown);
        // The sub-file outlives its case. Without this the loading case would leave the model at
        // sfLoading, as the last case works on the part, and the check after the loop needs a
        // ready model.
        current->subFile->state = sfReady;
    }
    // Leaving animation mode brings it back.
    session->docInfoWanted = true;
    session->interactionMode = spmAni;
    TSesDocInfoItem item(area);
    makeCurrent(session);
    EXPECT_FALSE(item.visible);
    session->interactionMode = spmEditNorm;
    post(hubChannelIntMode);
    EXPECT_TRUE(item.visible);
}

TEST_F(SesDocInfoItemTest, IconOpensIntoTheDocumentTableUnderThePointer)
{
    TSesDocInfoItem item(area);
    makeCurrent(session);
    ASSERT_TRUE(item.visible);
    item.layout();
    // The icon's 32 pixels and a margin of 10 make 42, so its corner lies at 558,358 in the 600 x
    // 400 area.
    EXPECT_EQ(item.localRect, TRect(areaWidth - 42, areaHeight - 42, 32, 32)) << "a 32-pixel placeholder icon";

    TInputState move;
    move.kind = ptrMotion;
    item.onMouse(move, item.localRect.x + 1, item.localRect.y + 1);
    ASSERT_TRUE(item.open);
    // Moving over the icon only switches the item to open; the table's rows and its size come from
    // this second layout.
    item.layout();
    ASSERT_NE(item.infoPanel, nullptr);
    ASSERT_FALSE(item.rowTexts.empty());
    EXPECT_EQ(item.rowTexts[0].caption.text.toUTF8(), "Parts");
    EXPECT_EQ(item.localRect.width, item.panelWidth + 10);
    EXPECT_EQ(item.localRect.height, item.panelHeight + 10);
    // The right margin of 10 is the same as the icon's, so the table grows to the left from the
    // corner.
    EXPECT_EQ(item.localRect.x + item.localRect.width, areaWidth - 10);
    for (const auto& row : item.rowTexts) {
        if (row.hasValue) {
            EXPECT_EQ(row.valueX + row.value.width, item.panelWidth) << "values are right-aligned";
        } else {
            EXPECT_EQ(row.captionX, (item.panelWidth - row.caption.width) / 2) << "headers are centred";
        }
    }
    item.onPointerLeft();
    EXPECT_FALSE(item.open);
    // Closing leaves the old rectangle to be replaced by the next layout, which the flag asks for.
    EXPECT_TRUE(item.needsLayout);
}

TEST_F(SesDocInfoItemTest, APathPartOpensIntoItsLengthTable)
{
    TLDFile* file = loadText("hose.ldr", {"0 Hose", "0 !VORNIK CONTENT [type=path]",
                                          "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                                          "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]"});
    for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
    // The item shows only for a sub-file that is ready, so the state is set by hand as the fixture
    // does for its model.
    file->subFiles[0]->state = sfReady;
    TEditManagerSession* hose = edits.newSession(file->subFiles[0], false);
    hose->updateEditLevel();
    hose->docInfoWanted = true;
    TSesDocInfoItem item(area);
    makeCurrent(hose);
    ASSERT_TRUE(item.visible);
    TInputState move;
    move.kind = ptrMotion;
    // The pointer position below is taken from localRect, so the icon has to be laid out before
    // the move; the layout after it fills the rows.
    item.layout();
    item.onMouse(move, item.localRect.x + 1, item.localRect.y + 1);
    item.layout();
    ASSERT_GE(item.rowTexts.size(), 2u);
    EXPECT_EQ(item.rowTexts[0].caption.text.toUTF8(), "Length");
    EXPECT_EQ(item.rowTexts[1].caption.text.toUTF8(), "Path");
    // The two points lie 100 LDraw units apart in Y, and a unit is 0.4 mm, which gives 40 mm.
    EXPECT_EQ(item.rowTexts[1].value.text.toUTF8(), "40 mm");
    makeCurrent(session);
}

TEST_F(SesDocInfoItemTest, ForgetsItsIconWhenTheTexturesAreFreed)
{
    TEditSesPanel panel;
    panel.setArea(area);
    makeCurrent(session);
    panel.layoutAll();
    // The cast relies on the panel keeping its document info item at index 2; a change in the
    // order of its items has to be followed here.
    auto* item = static_cast<TSesDocInfoItem*>(panel.items[2].get());
    TImage image(TWideString("docInfo"));
    image.width = 48;
    image.height = 40;
    // The render manager owns the texture and the item merely points to it.
    item->icon = render.getImageTexture(&image);
    ASSERT_NE(item->icon, nullptr);
    item->layout();
    EXPECT_EQ(item->localRect.width, 48) << "the icon's own size";
    // The panel lets go before the manager deletes its textures; a pointer kept beyond
    // freeTextures would dangle.
    panel.releaseGL();
    render.freeTextures();
    EXPECT_EQ(item->icon, nullptr) << "the render manager deleted it";
    EXPECT_TRUE(item->needsLayout);
    item->layout();
    EXPECT_EQ(item->localRect.width, 32) << "a placeholder until the icon is fetched again";
    panel.clear();
}

}  // namespace
