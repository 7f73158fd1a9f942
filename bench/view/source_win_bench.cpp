// The source window over a 20,000-line model: collecting the rows of the line
// tree, laying the window out (rows, scroll bars, the text of the visible
// rows) and drawing it.
//
// Runs under an X display (xvfb-run): the text is written with DejaVu Sans
// Mono, whose glyph pages need a GL context.
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "render/font_face.h"
#include "support/gl_test_context.h"
#include "support/text_model.h"
#include "view/source_win.h"
#include "view/src_win_view.h"

namespace {

const char* const fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr int fontSize = 12;
constexpr int winWidth = 800;
constexpr int winHeight = 1000;
constexpr int modelLines = 20000;
constexpr int linesPerStep = 50;

// A main model of modelLines lines: references to a four-line sub-model and
// to a part, with a STEP line every linesPerStep lines.
std::string modelText()
{
    std::string text = "0 FILE main.ldr\r\n0 Main\r\n";
    for (int i = 0; i < modelLines; i++) {
        if (i % linesPerStep == linesPerStep - 1) {
            text += "0 STEP\r\n";
            continue;
        }
        const char* name = i % 10 == 0 ? "sub.ldr" : "brick.dat";
        text += "1 " + std::to_string(i % 16) + " " + std::to_string(i * 20) + " 0 0 1 0 0 0 1 0 0 0 1 " + name + "\r\n";
    }
    text += "0 FILE sub.ldr\r\n0 Sub\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat\r\n";
    text += "0 FILE brick.dat\r\n0 Brick\r\n0 Name: brick.dat\r\n0 !LDRAW_ORG Part\r\n";
    text += "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10\r\n";
    return text;
}

struct TSrcWinBench {
    TSrcWinBench()
    {
        if (!gl.isValid() || glewInit() != GLEW_OK || FT_Init_FreeType(&library) != 0) return;
        face = std::make_unique<TFontFace>(TWideString(fontPath), fontSize, library, false);
        if (!face->prep(nullptr)) return;
        eventHub = &hub;
        libMan = &manager;
        guiTheme = &theme;
        theme.fonts.sourceWin_text.face = face.get();
        file = vornik::bench::loadTextModel(modelText(), "vornik_src_win_bench.mpd");
        editMan = &edits;
        edits.newSession(file->subFiles[0], false);
        win = std::make_unique<TSrcWin>(true);
        win->rect = TRect{0, 0, winWidth, winHeight};
        win->localRect = win->rect;
        ready = win->curView && win->curView->rowCount() > modelLines;
    }

    vornik::test::TGLTestContext gl{winWidth, winHeight};
    FT_Library library = nullptr;
    std::unique_ptr<TFontFace> face;
    TEventHub hub;
    TLDLibraryManager manager;
    TGuiTheme theme;
    std::unique_ptr<TLDFile> file;
    TEditManager edits;
    std::unique_ptr<TSrcWin> win;
    bool ready = false;
};

TSrcWinBench& bench()
{
    static TSrcWinBench instance;
    return instance;
}

// The rows collected again after a document change, then the window laid out.
void BM_SrcWinRowsAndLayout(benchmark::State& state)
{
    if (!bench().ready) return state.SkipWithError("no X display or no DejaVu Sans Mono");
    TSrcWin& win = *bench().win;
    for (auto _ : state) {
        win.curView->setRowsDirty();
        win.relayout(false, false);
        win.layout();
        benchmark::DoNotOptimize(win.curView->rowCount());
    }
    state.counters["rows"] = static_cast<double>(win.curView->rowCount());
}
BENCHMARK(BM_SrcWinRowsAndLayout)->Unit(benchmark::kMillisecond);

// Scrolled by a page and laid out: the rows stay, the visible text is new.
void BM_SrcWinScrollLayout(benchmark::State& state)
{
    if (!bench().ready) return state.SkipWithError("no X display or no DejaVu Sans Mono");
    TSrcWin& win = *bench().win;
    win.layout();
    for (auto _ : state) {
        if (!win.curView->vScroll.scroll(1, true, true)) win.curView->vScroll.scroll(0, false, false);
        win.relayout(false, false);
        win.layout();
    }
}
BENCHMARK(BM_SrcWinScrollLayout)->Unit(benchmark::kMicrosecond);

// A paint of the laid-out window, finished by the GL.
void BM_SrcWinDraw(benchmark::State& state)
{
    if (!bench().ready) return state.SkipWithError("no X display or no DejaVu Sans Mono");
    TSrcWin& win = *bench().win;
    win.layout();
    for (auto _ : state) {
        win.paintContent();
        glFinish();
    }
}
BENCHMARK(BM_SrcWinDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
