// The edit window's kept picture: where only what lay over the window changed
// (a menu closed over it, the session panel drawn anew), the window shows
// its last picture again without drawing the model; a change of its own
// draws it anew, and so does a picture that showed an animation. A picture
// that still waits for parts is kept and still waits. A picture that gives
// way to a key or a click leaves the last whole one standing.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <chrono>
#include <vector>

#include "drawn_edit_view_fixture.h"

namespace {

using namespace std::chrono_literals;
using vornik::test::TRgb;

constexpr int frameWidth = 160;
constexpr int frameHeight = 120;
// Where the menu stands over the window, in frame pixels from the bottom left.
constexpr int menuX = 40;
constexpr int menuY = 30;
constexpr int menuWidth = 60;
constexpr int menuHeight = 50;
// The view's size, in LDraw units, before and after a change of the camera.
constexpr double nearSize = 200.0;
constexpr double farSize = 600.0;

class EditWinKeptPictureTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        DrawnEditViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight, twoBricks()));
        win.currentView = view.get();
        // Every picture of the small model counts as slow.
        win.keepPictureAfter = 0ms;
        glEnable(GL_SCISSOR_TEST);
    }
    // Paints the window as the window list does, and reads the frame.
    void paint()
    {
        win.paint();
        win.redrawPending = false;
        win.contentChanged = false;
        gl->capture();
    }
    std::vector<TRgb> picture() const
    {
        std::vector<TRgb> pixels;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) pixels.push_back(gl->pixel(x, y));
        }
        return pixels;
    }
    // A menu drawn over the window, as a floating window paints its rect.
    void drawMenuOver()
    {
        glScissor(menuX, menuY, menuWidth, menuHeight);
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    static bool samePicture(const std::vector<TRgb>& a, const std::vector<TRgb>& b)
    {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!vornik::test::sameRgb(a[i], b[i], 1)) return false;
        }
        return true;
    }
};

TEST_F(EditWinKeptPictureTest, WhatLayOverTheWindowGoesWithoutTheModelBeingDrawnAgain)
{
    paint();
    const std::vector<TRgb> drawn = picture();
    ASSERT_EQ(view->getRenderCount(), 1);
    struct Case {
        const char* what;
        bool ownChange;  // the window's own content changed, not only what lay over it
        bool slow;       // its picture took as long as a kept one does
        int renders;     // of the model, for the window shown again
    } cases[] = {
        {"a menu closed over the window: the kept picture comes back", false, true, 0},
        {"a change of the window's own: drawn anew", true, true, 1},
        {"a picture drawn quickly is not kept: drawn anew", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win.keepPictureAfter = c.slow ? 0ms : 1h;
        // The picture the case starts from is drawn under the case's setting.
        win.requestRedraw();
        paint();
        const int before = view->getRenderCount();
        drawMenuOver();
        if (c.ownChange) {
            win.requestRedraw();
        } else {
            win.requestRepaint();
        }
        paint();
        EXPECT_EQ(view->getRenderCount() - before, c.renders);
        EXPECT_TRUE(samePicture(picture(), drawn)) << "the menu's pixels stay";
    }
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

TEST_F(EditWinKeptPictureTest, APictureStillWaitingForPartsIsKeptAndStillWaitsAnAnimationsIsNot)
{
    // Drawn again for what lay over it, a picture that waits for a part would
    // show what the workers prepared since; an animation's frames move the
    // model without telling the window.
    struct Case {
        const char* what;
        bool partWaits;
        bool animating;
        int renders;  // of the model, for the menu's going
    } cases[] = {
        {"the bricks' part is loaded, not prepared", true, false, 0},
        {"an animation is shown", false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        file->subFiles[1]->state = c.partWaits ? sfLoaded : sfReady;
        session->interactionMode = c.animating ? imAni : imEditNorm;
        // Quick pictures: only the wait keeps one.
        win.keepPictureAfter = 1h;
        win.requestRedraw();
        paint();
        EXPECT_EQ(win.waitsForJobResults, c.partWaits);
        const std::vector<TRgb> drawn = picture();
        const int before = view->getRenderCount();
        // The model's load was announced meanwhile: the session took itself
        // for ready.
        session->setWaiting(false, false);
        drawMenuOver();
        win.requestRepaint();
        paint();
        EXPECT_EQ(view->getRenderCount() - before, c.renders);
        if (!c.partWaits) continue;
        EXPECT_TRUE(samePicture(picture(), drawn)) << "the menu's pixels stay";
        EXPECT_TRUE(session->waiting) << "the picture shown still lacks the part";
    }
    session->interactionMode = imEditNorm;
}

TEST_F(EditWinKeptPictureTest, APictureThatGivesWayToWaitingInputLeavesTheLastWholeOneStanding)
{
    TGLWorkThrottle& throttle = render.workThrottle;
    bool inputWaits = true;
    bool movesAsked = false;
    throttle.setInputCheck([&](bool movesToo) {
        movesAsked = movesToo;
        return inputWaits;
    });
    throttle.giveWayAfter = 0ms;
    throttle.lookInterval = 0ms;
    struct Case {
        const char* what;
        bool lastKept;     // the last whole picture was kept
        bool lastSlow;     // it took as long as makes the pointer's moves count
        bool standsAsWas;  // the picture shown is that last one
    } cases[] = {
        {"a key waits while the new picture is drawn: the last one stands", true, false, true},
        {"after a very slow picture a move of the pointer counts too", true, true, true},
        {"without a kept picture the new one is drawn whole", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inputWaits = false;
        movesAsked = false;
        win.keepPictureAfter = c.lastKept ? 0ms : 1h;
        win.movesGiveWayAfter = c.lastSlow ? 0ms : 1h;
        view->setSize(nearSize);
        win.requestRedraw();
        paint();
        const std::vector<TRgb> before = picture();
        // A change of the window's own: the camera goes further away.
        view->setSize(farSize);
        win.requestRedraw();
        drawMenuOver();
        inputWaits = true;
        paint();
        EXPECT_EQ(samePicture(picture(), before), c.standsAsWas);
        EXPECT_EQ(movesAsked, c.lastSlow);
        EXPECT_FALSE(throttle.gaveWay()) << "the next frame draws";
        // Once the input is answered the window is drawn whole.
        inputWaits = false;
        win.requestRedraw();
        paint();
        EXPECT_FALSE(samePicture(picture(), before)) << "the bricks show smaller";
    }
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

TEST_F(EditWinKeptPictureTest, APictureThatGivesWayToAPictureStillWaitingForPartsStillWaits)
{
    TGLWorkThrottle& throttle = render.workThrottle;
    throttle.setInputCheck([](bool) { return true; });
    throttle.giveWayAfter = 0ms;
    throttle.lookInterval = 0ms;
    win.keepPictureAfter = 1h;
    file->subFiles[1]->state = sfLoaded;
    win.requestRedraw();
    paint();
    ASSERT_TRUE(win.waitsForJobResults);
    const std::vector<TRgb> waiting = picture();
    // The part is prepared meanwhile; a key waits while the whole picture is drawn.
    file->subFiles[1]->state = sfReady;
    view->setSize(farSize);
    win.requestRedraw();
    paint();
    EXPECT_TRUE(samePicture(picture(), waiting)) << "the waiting picture stands";
    EXPECT_TRUE(win.waitsForJobResults);
    EXPECT_TRUE(session->waiting) << "the picture shown still lacks the part";
    throttle.setInputCheck([](bool) { return false; });
    win.requestRedraw();
    paint();
    EXPECT_FALSE(win.waitsForJobResults);
    EXPECT_FALSE(session->waiting) << "the whole picture is shown";
}

}  // namespace
