// Menu windows with 20, 500 and 2,000 rows: opening a window on rows never
// laid out, on rows measured again (the contents changed) and on rows whose
// measurement is kept, laying an
// open window out again as a recolouring notification does, and a cold search
// of the whole main menu tree for an id it does not hold, which builds every
// menu on the way.
//
// Runs under an X display (xvfb-run): the rows are measured with DejaVu Sans
// at 16 pixels, whose glyph pages need a GL context.
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

#include "app/shell/env_manager.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "menu/menu_item.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"
#include "menu/menu_win.h"
#include "render/font_face.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"

namespace {

const char* const fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int fontSize = 16;
constexpr int canvasSize = 1024;

class TBenchRow : public TMenuItem {
public:
    explicit TBenchRow(int n) : TMenuItem(mkValue, nullptr), caption(("Entry number " + std::to_string(n)).c_str()) {}
    TWideString getCaption() const override { return caption; }
    TWideString caption;
};

class TBenchMenu : public TMenuItem {
public:
    explicit TBenchMenu(int rows) : TMenuItem(mkSubMenu, nullptr)
    {
        for (int i = 0; i < rows; i++) addChild(std::make_unique<TBenchRow>(i + 1));
        dirty = false;
    }
    TWideString getCaption() const override { return TWideString("Bench"); }
};

// One process-wide set-up: the GL context, the font, the managers.
struct TMenuBench {
    TMenuBench()
    {
        if (!gl.isValid() || glewInit() != GLEW_OK || FT_Init_FreeType(&library) != 0) return;
        face = std::make_unique<TFontFace>(TWideString(fontPath), fontSize, library, false);
        if (!face->prep(nullptr)) return;
        eventHub = &hub;
        envMan = &env;
        renMan = &render;
        guiTheme = &theme;
        theme.fonts.menu_itemS1.face = face.get();
        theme.fonts.menu_capS1.face = face.get();
        env.setCanvasSize(canvasSize, canvasSize);
        menus = std::make_unique<TMenuManager>();
        menuMan = menus.get();
        ready = true;
    }

    vornik::test::TGLTestContext gl{canvasSize, canvasSize};
    FT_Library library = nullptr;
    std::unique_ptr<TFontFace> face;
    TEventHub hub;
    TEnvManager env;
    TRenderManager render;
    TGuiTheme theme;
    std::unique_ptr<TMenuManager> menus;
    bool ready = false;
};

TMenuBench& bench()
{
    static TMenuBench instance;
    return instance;
}

void openAndClose(TMenuItem& menu)
{
    TMenuWin* win = menuMan->openMenuWin(&menu, 10, canvasSize - 10, true);
    benchmark::DoNotOptimize(win->rect);
    win->close();
    envMan->destroyClosedWins();
}

void BM_OpenMenuMeasured(benchmark::State& state)
{
    if (!bench().ready) return state.SkipWithError("no X display or no DejaVu Sans");
    TBenchMenu menu(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // New contents: every row is measured once more.
        menu.invalidateAndRelayout(false, true);
        openAndClose(menu);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenMenuMeasured)->Arg(20)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_OpenNewMenu(benchmark::State& state)
{
    if (!bench().ready) return state.SkipWithError("no X display or no DejaVu Sans");
    for (auto _ : state) {
        state.PauseTiming();
        auto menu = std::make_unique<TBenchMenu>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        // Rows never laid out before: every caption is laid out and measured.
        openAndClose(*menu);
        state.PauseTiming();
        menu.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenNewMenu)->Arg(20)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_OpenMenuKeptMeasure(benchmark::State& state)
{
    if (!bench().ready) return state.SkipWithError("no X display or no DejaVu Sans");
    TBenchMenu menu(static_cast<int>(state.range(0)));
    for (auto _ : state) openAndClose(menu);
}
BENCHMARK(BM_OpenMenuKeptMeasure)->Arg(20)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_RelayoutOpenMenu(benchmark::State& state)
{
    if (!bench().ready) return state.SkipWithError("no X display or no DejaVu Sans");
    TBenchMenu menu(static_cast<int>(state.range(0)));
    TMenuWin* win = menuMan->openMenuWin(&menu, 10, canvasSize - 10, true);
    for (auto _ : state) {
        // What a new current building step does to an open step list.
        menu.invalidateAndRelayout(false, false);
        benchmark::DoNotOptimize(win->rect);
    }
    win->close();
    envMan->destroyClosedWins();
}
BENCHMARK(BM_RelayoutOpenMenu)->Arg(20)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_ColdTreeSearch(benchmark::State& state)
{
    if (!bench().ready) return state.SkipWithError("no X display or no DejaVu Sans");
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<TMenuManager>();
        state.ResumeTiming();
        // An id no menu has: the whole tree is built and searched.
        benchmark::DoNotOptimize(fresh->findMenuById(menuIdCount));
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdTreeSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
