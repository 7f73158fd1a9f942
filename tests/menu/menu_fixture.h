#pragma once
// What the menu tests share: an event hub, an environment manager with a
// canvas that answers its questions from a script and records its messages,
// a render manager that reports OpenGL running, a theme whose fonts are the
// font manager's built-in faces, and the menu manager under test; plus a
// test action registered by name.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "menu/menu_item.h"
#include "menu/menu_manager.h"
#include "menu/menu_win.h"
#include "render/font_face.h"
#include "render/font_manager.h"
#include "render/render_manager.h"
#include "support/scoped_global.h"

namespace vornik::test {

class TMenuTestEnv : public TEnvManager {
public:
    bool hasCanvas() const override { return true; }
    void invalidateCanvas() override { ++invalidations; }
    int runConfirm(const TWideString&, const TWideString& text, int, bool*) override
    {
        questions.push_back(text.toUTF8());
        if (answers.empty()) return answerCancel;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool runMessage(const TWideString& text, const TWideString&, bool) override
    {
        messages.push_back(text.toUTF8());
        return true;
    }
    std::deque<int> answers;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    int invalidations = 0;
};

// A command or a toggle with a name, counting its runs.
class TTestAction : public TAction {
public:
    TTestAction(const char* name, int id, bool toggle = false) : name(name), id(id), toggle(toggle) {}
    bool execute(int step) override
    {
        runs++;
        lastStep = step;
        if (toggle) state = !state;
        if (onRun) onRun();
        return true;
    }
    int getId() const override { return id; }
    void getName(TWideString& out) const override { out = TWideString(name.c_str()); }
    int getDefHotKey() const override { return 680; }
    void getCaption(TWideString& out) const override { out = TWideString(("Caption of " + name).c_str()); }
    void getHint(TWideString& out) const override { out = TWideString(("Hint of " + name).c_str()); }
    void getCategory(TWideString& out) const override { out = TWideString("Test"); }
    bool hasState() const override { return toggle; }
    void getStateText(TWideString& out) const override { out += TWideString(state ? "a much longer state" : "No"); }
    bool isEnabled() const override { return enabled; }

    std::string name;
    int id;
    bool toggle;
    bool state = false;
    bool enabled = true;
    int runs = 0;
    int lastStep = 0;
    std::function<void()> onRun;   // what else running it sets off
};

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture()
    {
        env.setCanvasSize(canvasWidth, canvasHeight);
        render.platformUsable = true;
        menus = std::make_unique<TMenuManager>();
        useMenus = std::make_unique<TScopedGlobal<TMenuManager>>(menuMan, menus.get());
    }
    ~MenuFixture() override
    {
        env.destroyAllWins();
        useMenus.reset();
        menus.reset();
    }
    // Registers a test action under the name (owned by the fixture's list).
    TTestAction* addAction(const char* name, bool toggle = false)
    {
        auto* action = new TTestAction(name, nextId++, toggle);
        actions.add(action);
        return action;
    }
    static constexpr int canvasWidth = 1000;
    static constexpr int canvasHeight = 800;

    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TMenuTestEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TRenderManager render;
    TScopedGlobal<TRenderManager> useRender{renMan, &render};
    TFontManager fonts;
    TScopedGlobal<TFontManager> useFonts{fontMan, &fonts};
    TGuiTheme theme;
    TScopedGlobal<TGuiTheme> useTheme{guiTheme, &theme};
    TActionList actions{true, true};
    int nextId = 90;
    std::unique_ptr<TMenuManager> menus;
    std::unique_ptr<TScopedGlobal<TMenuManager>> useMenus;
};

}  // namespace vornik::test
