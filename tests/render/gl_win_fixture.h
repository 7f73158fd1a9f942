#pragma once
// What the tests of the OpenGL window bases and of envMan's window list share:
// windows that record what happens to them, an environment manager that has
// a canvas (counting its paint requests) without the toolkit, and a render
// manager whose frame method the tests choose.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/gl/gl_dock_win.h"
#include "app/gl/gl_win.h"
#include "app/shell/env_manager.h"
#include "base/ini_key_list.h"
#include "base/rect.h"
#include "render/render_manager.h"
#include "support/scoped_global.h"

namespace vornik::test {

using TWinLog = std::vector<std::string>;

// Records what happens to it in a log shared with the test, which outlives it.
class TTestWin : public TGLWin {
public:
    TTestWin(std::string name, TWinLog& log) : name(std::move(name)), log(log) {}
    ~TTestWin() override { log.push_back("destroy " + name); }

    void releaseGL() override { log.push_back("release " + name); }
    void beforeReleaseGL() override { log.push_back("before " + name); }
    void render() override
    {
        log.push_back("render " + name);
        if (onRender) onRender();
    }
    void mouseInput(TInputState& event, int, int) override
    {
        if (onMouse) onMouse(event);
    }
    void rectChanged() override { ++rectChanges; }
    void activate() override { log.push_back("activate " + name); }
    void pointerEnter(TInputState&) override { log.push_back("enter " + name); }
    void pointerLeave() override { log.push_back("leave " + name); }
    void cfgIO(TIniKeyList& keys, bool load) override { keys.intIO(load, TWideString("zoom"), zoom, 1); }
    TMenuItem* getContextMenu(int, int) override { return menu; }
    bool isPersistent() const override { return persistent; }
    int getLayer() const override { return layer; }
    int getMinWidth() const override { return minWidth; }
    int getMinHeight() const override { return minHeight; }

    std::string name;
    TWinLog& log;
    std::function<void()> onRender;
    std::function<void(TInputState&)> onMouse;
    TMenuItem* menu = nullptr;
    int rectChanges = 0;
    int zoom = 1;
    bool persistent = false;
    int layer = wlDocked;
    int minWidth = 0;
    int minHeight = 0;
};

class TTestPanel : public TGLDockWin {
public:
    TTestPanel(std::string name, TWinLog& log, bool docked) : TGLDockWin(docked), name(std::move(name)), log(log) {}
    ~TTestPanel() override { log.push_back("destroy " + name); }

    void releaseGL() override
    {
        TGLDockWin::releaseGL();
        log.push_back("release " + name);
    }
    void render() override { log.push_back("render " + name); }
    void rectChanged() override
    {
        TGLDockWin::rectChanged();
        ++rectChanges;
    }
    void cfgIO(TIniKeyList& keys, bool load) override { posSizeIO(keys, load); }
    bool isPersistent() const override { return true; }
    int getMinHeight() const override { return 40; }

    std::string name;
    TWinLog& log;
    int rectChanges = 0;
};

// Has a canvas (unless told otherwise) and counts how often it was asked for a paint.
class TCountingEnv : public TEnvManager {
public:
    bool hasCanvas() const override { return canvas; }
    void invalidateCanvas() override { ++invalidations; }
    bool canvas = true;
    int invalidations = 0;
};

class GLWinFixture : public ::testing::Test {
protected:
    GLWinFixture() { env.setCanvasSize(800, 600); }

    TTestWin* add(const char* name, const TRect& rect, int layer = wlDocked)
    {
        auto win = std::make_unique<TTestWin>(name, log);
        win->rect = rect;
        win->localRect = TRect(0, 0, rect.width, rect.height);
        win->layer = layer;
        return static_cast<TTestWin*>(env.addGLWin(std::move(win)));
    }
    TTestPanel* addPanel(const char* name, const TRect& rect, bool docked)
    {
        auto panel = std::make_unique<TTestPanel>(name, log, docked);
        panel->rect = rect;
        return static_cast<TTestPanel*>(env.addGLWin(std::move(panel)));
    }
    static std::string nameOf(const TGLWin* win)
    {
        if (auto* test = dynamic_cast<const TTestWin*>(win)) return test->name;
        if (auto* panel = dynamic_cast<const TTestPanel*>(win)) return panel->name;
        return "?";
    }
    // The window names in list order.
    std::vector<std::string> order() const
    {
        std::vector<std::string> names;
        for (const auto& win : env.winList) names.push_back(nameOf(win.get()));
        return names;
    }
    // The names of the windows waiting for a redraw, in list order.
    std::vector<std::string> flagged() const
    {
        std::vector<std::string> names;
        for (const auto& win : env.winList) {
            if (win->redrawPending) names.push_back(nameOf(win.get()));
        }
        return names;
    }
    // The flagged windows whose own content changed, not only what lay over
    // or under them.
    std::vector<std::string> changed() const
    {
        std::vector<std::string> names;
        for (const auto& win : env.winList) {
            if (win->redrawPending && win->contentChanged) names.push_back(nameOf(win.get()));
        }
        return names;
    }
    // Clears every window's flags as a drawn frame would, without drawing.
    void settle()
    {
        for (const auto& win : env.winList) {
            win->redrawPending = false;
            win->contentChanged = false;
            win->sizeChanged = false;
            win->posChanged = false;
        }
        log.clear();
        env.invalidations = 0;
    }

    TWinLog log;  // outlives the windows
    TRenderManager render;
    TScopedGlobal<TRenderManager> useRender{renMan, &render};
    TCountingEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
};

}  // namespace vornik::test
