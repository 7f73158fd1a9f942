// The render manager without drawing: its "rendering" settings, the frame
// method and sample count switches with their notifications, the hot
// tracking switches, and what it does on the library's anti-alias change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/resource_manager.h"
#include "base/event_listener.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/option_event.h"
#include "bins/color_bin_manager.h"
#include "bins/part_bin_manager.h"
#include "edit/edit_manager.h"
#include "library/ld_event.h"
#include "menu/menu_manager.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "render/render_setting_event.h"
#include "render_test_fixture.h"

namespace {

using vornik::test::RenderManagerFixture;
using vornik::test::TScopedGlobal;

// The render setting and common-option events, in posting order.
class TSettingRecorder : public TEventListener {
public:
    // Subscribing in the constructor means that everything posted on the two channels during the
    // test body is recorded.
    TSettingRecorder()
    {
        hubSubscribe(this, hubChannelRenderSetting);
        hubSubscribe(this, hubChannelCommonOption);
    }
    // The channel alone decides the cast, and everything that is not a render setting is taken for
    // a TOptionEvent. Subscribing to a third channel would need its own branch here, or the cast
    // would be to the wrong type.
    void onEvent(TEvent* event) override
    {
        if (event->channel == hubChannelRenderSetting) {
            settings.push_back(static_cast<TRenderSettingEvent*>(event)->setting);
        } else {
            options.push_back(static_cast<TOptionEvent*>(event)->option);
        }
    }
    std::vector<int> settings;
    std::vector<int> options;
};

class RenderManagerTest : public RenderManagerFixture {
protected:
    // A driver with frame buffers, blitting and the given sample maximum.
    void offerFrameBuffers(int maxSamples)
    {
        // All three values are set by hand because no platform check runs in these tests.
        render.frameBuffersAvailable = true;
        render.blitAvailable = true;
        render.maxMSAASamples = maxSamples;
    }
    TSettingRecorder recorder;
};

TEST_F(RenderManagerTest, MissingRenderingGroupKeepsTheDefaults)
{
    // An empty file: reading it must leave each setting at the value the constructor gave it.
    TIniFile file;
    render.settingsIO(file, true);
    EXPECT_EQ(render.frameRenderMethod, frmFBO);
    EXPECT_EQ(render.msaaSampleCnt, 4);
    EXPECT_TRUE(render.useVBO);
    EXPECT_TRUE(render.shadingEnabled);
    EXPECT_TRUE(render.allowHotTracking);
    // Starting from -1 shows that the outputs are left untouched when no version is requested; 0
    // could be mistaken for an answer.
    int major = -1;
    int minor = -1;
    EXPECT_FALSE(render.getRequestedVersion(major, minor));
    EXPECT_EQ(major, -1);
}

TEST_F(RenderManagerTest, SettingsAreReadFromTheRenderingGroup)
{
    struct Case {
        const char* key;
        const char* value;
        int method;
        int samples;
        bool shading;
        bool versionAsked;
        int major;
        int minor;
    };
    // Each row writes a single key, and the other columns hold the defaults, so a key that
    // disturbs another setting is noticed. A version of "0.0" counts as no request. The sample
    // count of 16 is taken as written, since fitting it to the driver happens later, in the
    // platform check.
    const Case cases[] = {
        {"reqVersion", "3.2", frmFBO, 4, true, true, 3, 2},
        {"reqVersion", "0.0", frmFBO, 4, true, false, 0, 0},
        {"frameRenderMethod", "basic", frmBasic, 4, true, false, 0, 0},
        {"frameRenderMethod", "fbo", frmFBO, 4, true, false, 0, 0},
        // An unknown name keeps the method it had.
        {"frameRenderMethod", "raytraced", frmFBO, 4, true, false, 0, 0},
        {"msaaSampleCnt", "16", frmFBO, 16, true, false, 0, 0},
        {"shadingEnabled", "false", frmFBO, 4, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // A new manager for each row, because an unknown method name keeps the previous value and
        // would otherwise show what the row before had set.
        TRenderManager manager;
        TIniFile file;
        file.getKeyGroup(TWideString("rendering"))->keys.setValue(TWideString(c.key), TWideString(c.value));
        manager.settingsIO(file, true);
        EXPECT_EQ(manager.frameRenderMethod, c.method);
        EXPECT_EQ(manager.msaaSampleCnt, c.samples);
        EXPECT_EQ(manager.shadingEnabled, c.shading);
        // Zero here matches the expected columns of the rows that request no version and leave the
        // outputs alone.
        int major = 0;
        int minor = 0;
        EXPECT_EQ(manager.getRequestedVersion(major, minor), c.versionAsked);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
    }
}

TEST_F(RenderManagerTest, SettingsWrittenAreReadBackUnchanged)
{
    // Every value differs from its default, so the comparison below cannot pass merely because the
    // second manager was never filled.
    render.frameRenderMethod = frmBasic;
    render.useVBO = false;
    render.allowHotTracking = false;
    render.msaaSampleCnt = 8;
    render.reqVersionMajor = 3;
    render.reqVersionMinor = 3;
    TIniFile file;
    // The flag gives the direction: false writes the settings to the file, true reads them from
    // it.
    render.settingsIO(file, false);
    TRenderManager other;
    other.settingsIO(file, true);
    EXPECT_EQ(other.frameRenderMethod, frmBasic);
    EXPECT_FALSE(other.useVBO);
    EXPECT_FALSE(other.allowHotTracking);
    EXPECT_EQ(other.msaaSampleCnt, 8);
    EXPECT_EQ(other.reqVersionMajor, 3);
    EXPECT_EQ(other.reqVersionMinor, 3);
    // The method is stored by name and not by number, in the same spelling the reader accepts.
    EXPECT_EQ(file.getKeyGroup(TWideString("rendering"))->keys.getValue(TWideString("frameRenderMethod"),
                                                                          TWideString()).toUTF8(),
              "basic");
}

TEST_F(RenderManagerTest, SampleCountIsAPowerOfTwoWithinTheDriverMaximum)
{
    struct Case {
        int maxSamples;
        int stored;
        int fitted;
    };
    // Values between powers of two go down, so 6 becomes 4 and 9 becomes 8. The floor of 2 holds
    // for 0, for -3 and even for a driver maximum of 0.
    const Case cases[] = {{8, 6, 4}, {8, 0, 2}, {8, 1, 2}, {8, 8, 8}, {8, 9, 8}, {4, 16, 4}, {0, 8, 2}, {16, -3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxSamples << " stored " << c.stored);
        render.maxMSAASamples = c.maxSamples;
        // fitSampleCount() changes its argument in place, so it gets a copy of the constant table
        // value.
        int count = c.stored;
        render.fitSampleCount(count);
        EXPECT_EQ(count, c.fitted);
    }
}

TEST_F(RenderManagerTest, StepMSAAWrapsAroundTheDriverMaximum)
{
    offerFrameBuffers(8);
    // Starting at the maximum makes the first step wrap: 8 goes to 2, then to 4, and the two steps
    // back go to 2 and round to 8.
    render.msaaSampleCnt = 8;
    EXPECT_TRUE(render.stepMSAA(1));
    EXPECT_EQ(render.msaaSampleCnt, 2);
    EXPECT_TRUE(render.stepMSAA(1));
    EXPECT_EQ(render.msaaSampleCnt, 4);
    EXPECT_TRUE(render.stepMSAA(-1));
    EXPECT_TRUE(render.stepMSAA(-1));
    EXPECT_EQ(render.msaaSampleCnt, 8);
    // One event for each of the four steps that changed the count, the wrapping ones included.
    EXPECT_EQ(recorder.settings, (std::vector<int>{renderSettingSampleCount, renderSettingSampleCount,
                                                   renderSettingSampleCount, renderSettingSampleCount}));
}

TEST_F(RenderManagerTest, SampleCountRequestsThatCannotApplyPostNothing)
{
    offerFrameBuffers(8);
    render.msaaSampleCnt = 4;
    // The argument is an exponent: 2 to the power of 2 is 4, the count already set.
    EXPECT_FALSE(render.setMSAAPower(2));   // unchanged
    render.frameBuffersAvailable = false;
    EXPECT_FALSE(render.stepMSAA(1));
    // Turns the frame buffers back on with a maximum of 0, so the refusals that follow come from
    // the sample maximum alone.
    offerFrameBuffers(0);
    EXPECT_FALSE(render.stepMSAA(1));
    // Power 3 asks for 8, which differs from the current 4, so this is not refused for being
    // unchanged.
    EXPECT_FALSE(render.setMSAAPower(3));
    EXPECT_EQ(render.msaaSampleCnt, 4);
    EXPECT_TRUE(recorder.settings.empty());
}

TEST_F(RenderManagerTest, FrameMethodCyclesOnlyToAvailableMethods)
{
    // No context here: the switch must not touch GL then.
    env.contextAvailable = false;
    render.frameRenderMethod = frmBasic;
    render.frameBuffersAvailable = true;
    render.blitAvailable = false;
    // Without the blit the basic method is the only one available. The cycle comes back to where
    // it started, which counts as no change.
    EXPECT_FALSE(render.cycleFrameRenderMethod(1));
    EXPECT_FALSE(render.setFrameRenderMethod(frmFBO));
    EXPECT_EQ(render.frameRenderMethod, frmBasic);
    EXPECT_TRUE(recorder.settings.empty());

    render.blitAvailable = true;
    // With two methods a step in either direction leads to the other one, so -1 here and 1 below
    // undo each other.
    EXPECT_TRUE(render.cycleFrameRenderMethod(-1));
    EXPECT_EQ(render.frameRenderMethod, frmFBO);
    // Every window is drawn once into the new frame buffer.
    EXPECT_EQ(env.refreshes, std::vector<int>{-1});
    EXPECT_TRUE(render.cycleFrameRenderMethod(1));
    EXPECT_EQ(render.frameRenderMethod, frmBasic);
    EXPECT_FALSE(render.setFrameRenderMethod(frmBasic));
    // frmCount is not a method, so it has to be refused like any other value out of range.
    EXPECT_FALSE(render.setFrameRenderMethod(frmCount));
    // Two events for the two switches that took effect; the refused requests add none.
    EXPECT_EQ(recorder.settings, (std::vector<int>{renderSettingFrameMethod, renderSettingFrameMethod}));
}

TEST_F(RenderManagerTest, HotTrackingFollowsTheGlobalSwitchAndEachFamily)
{
    // The managers are declared before the scopes that publish them, so the scopes end first and
    // the globals never outlast their objects here.
    TPartBinManager partBins;
    TColorBinManager colourBins;
    TEditManager editor;
    TMenuManager menus;
    TScopedGlobal<TPartBinManager> usePartBins{partBinMan, &partBins};
    TScopedGlobal<TColorBinManager> useColourBins{colorBinMan, &colourBins};
    TScopedGlobal<TEditManager> useEditor{editMan, &editor};
    TScopedGlobal<TMenuManager> useMenus{menuMan, &menus};
    // own refers to the family's real switch and tracking is the getter that has to combine it
    // with the global one, so a single loop can drive all five.
    struct Family {
        const char* name;
        bool& own;
        bool (TRenderManager::*tracking)() const;
    };
    const Family families[] = {
        {"part bin", partBins.useHotTracking, &TRenderManager::partBinHotTracking},
        {"colour bin", colourBins.useHotTracking, &TRenderManager::colorBinHotTracking},
        {"edit", editor.useHotTracking, &TRenderManager::editHotTracking},
        {"menu", menus.useHotTracking, &TRenderManager::menuHotTracking},
        {"source window", env.srcWinHotTracking, &TRenderManager::sourceWinHotTracking},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        for (bool global : {true, false}) {
            for (bool own : {true, false}) {
                render.allowHotTracking = global;
                family.own = own;
                // All four combinations are tried, and only both switches on gives true. The
                // brackets around the member pointer are needed because a call binds tighter than
                // the .* operator.
                EXPECT_EQ((render.*family.tracking)(), global && own);
            }
        }
        // Left on for the families that follow: a getter that read this family's switch instead of
        // its own would then return true where false is expected.
        family.own = true;
    }
}

TEST_F(RenderManagerTest, GlobalHotTrackingPostsOnlyAChange)
{
    // Hot tracking is already on by default, so this changes nothing and must post nothing.
    render.setAllowHotTracking(true);
    EXPECT_TRUE(recorder.options.empty());
    render.setAllowHotTracking(false);
    render.setAllowHotTracking(false);
    // Three calls but one event, because only the first switch to false was a change.
    EXPECT_EQ(recorder.options, std::vector<int>{5});
    EXPECT_FALSE(render.allowHotTracking);
}

TEST_F(RenderManagerTest, OnlyTheAntiAliasSettingDropsTheFrameBuffer)
{
    // Both numbers are sent on the same channel, so the manager has to look at the detail to tell
    // them apart.
    for (int setting : {7, 9}) {
        TLDEvent event(hubChannelLibrarySetting, nullptr, nullptr);
        event.detail = setting;
        hub.post(&event);
    }
    // A single refresh for two events: one of the settings made the windows redraw and the other
    // was ignored.
    EXPECT_EQ(env.refreshes, std::vector<int>{-1});
}

TEST_F(RenderManagerTest, SuspendedOrEmptyCanvasDrawsNothing)
{
    render.renderSuspendCnt = 1;
    render.renderFrame(64, 48);
    // Lifted again so that the next call can only be stopped by the zero width.
    render.renderSuspendCnt = 0;
    render.frameRenderMethod = frmFBO;
    render.frameBuffersAvailable = true;
    render.renderFrame(0, 48);
    EXPECT_EQ(env.drawCalls, 0);
    // An empty canvas must not be taken for a failing frame buffer, which would show as a changed
    // method or a message.
    EXPECT_EQ(render.frameRenderMethod, frmFBO);
    EXPECT_TRUE(env.messages.empty());
}

TEST_F(RenderManagerTest, ImageTexturesAreMadeOncePerImage)
{
    TImage first(TWideString("first"));
    TImage second(TWideString("second"));
    // No image gives no texture, and adds no entry to the count checked below.
    EXPECT_EQ(render.getImageTexture(nullptr), nullptr);
    TGLTexture* texture = render.getImageTexture(&first);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->image, &first);
    // The texture only points to the caller's image, so the image has to live at least as long as
    // the texture.
    EXPECT_FALSE(texture->ownsImage);
    // The lookup goes by the image object: the same address gives the same texture again.
    EXPECT_EQ(render.getImageTexture(&first), texture);
    EXPECT_NE(render.getImageTexture(&second), texture);
    EXPECT_EQ(render.textures.size(), 2u);
    // Done before the two images go out of scope, as the textures still point to them.
    render.freeTextures();
    EXPECT_TRUE(render.textures.empty());
}

TEST_F(RenderManagerTest, ResourceTexturesComeFromTheSharedStore)
{
    TResourceManager resources;
    TScopedGlobal<TResourceManager> useResources(resMan, &resources);
    const TWideString missing(TWideString((std::filesystem::temp_directory_path() / "no_such_icon.png").string(), true));
    // With the third argument false a file that cannot be found gives null and leaves nothing
    // behind in the store.
    EXPECT_EQ(render.getResourceTexture(missing, false, false, 16), nullptr);
    EXPECT_EQ(resources.count(), 0);

    // With the third argument true a missing file gives a placeholder of the requested size, 40 by
    // 32.
    TGLTexture* wideOne = render.getResourceTexture(missing, false, true, 40, 32);
    ASSERT_NE(wideOne, nullptr);
    EXPECT_EQ(wideOne->image->width, 40);
    EXPECT_EQ(wideOne->image->height, 32);
    EXPECT_TRUE(wideOne->image->alpha);
    // An empty name gets the very same texture as the missing file, since placeholders are shared
    // by size and not by name.
    EXPECT_EQ(render.getResourceTexture(TWideString(), false, true, 40, 32), wideOne) << "one placeholder per size";
    // Without a height the width is used for both, so 24 gives a square.
    TGLTexture* square = render.getResourceTexture(missing, false, true, 24);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->image->height, 24);
    // Two sizes, two entries: 40 by 32 and 24 by 24. The repeated request added none.
    EXPECT_EQ(resources.count(), 2) << "the placeholders live in the store";
    // The textures go first, while the store holding their images still exists.
    render.freeTextures();
}

}  // namespace
