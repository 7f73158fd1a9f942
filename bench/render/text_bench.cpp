// The source window's text: a text block of 60 lines of 150 characters in
// coloured runs, written into a glyph batch (counting pass, build, filling
// pass), and the batch drawn from a vertex buffer or from client memory.
// Runs under an X display (xvfb-run) with DejaVu Sans at 12 pixels.
//
// Figures: the time to write and build the block, and the time per draw
// (glFinish included), with the glyphs per second.
#include <GL/glew.h>
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <vector>

#include "render/font_face.h"
#include "render/gl_text_block.h"
#include "render/glyph_batch.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"

namespace {

constexpr int lineCount = 60;
constexpr int lineLength = 150;
constexpr int fontSize = 12;
constexpr int canvasWidth = 1280;
constexpr int canvasHeight = 1024;
const char* const fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

const float palette[][4] = {{0.9f, 0.9f, 0.9f, 1.0f}, {1.0f, 0.5f, 0.2f, 1.0f}, {0.4f, 0.8f, 1.0f, 1.0f},
                            {0.5f, 1.0f, 0.5f, 1.0f}, {1.0f, 1.0f, 0.3f, 1.0f}, {0.8f, 0.5f, 1.0f, 1.0f}};
constexpr int paletteSize = sizeof(palette) / sizeof(palette[0]);

// Reference lines as the source window shows them, cut or filled to the length.
std::vector<std::vector<TWideString>> sourceLines()
{
    std::vector<std::vector<TWideString>> lines;
    for (int i = 0; i < lineCount; i++) {
        std::string text;
        while (static_cast<int>(text.size()) < lineLength) {
            text += "1 " + std::to_string(i % 16) + " " + std::to_string(i * 20) +
                    " -24.5 0 1 0 0 0 1 0 0 0 1 3001.dat ";
        }
        text.resize(lineLength);
        std::vector<TWideString> tokens;
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find(' ', start);
            tokens.emplace_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start), false);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        lines.push_back(std::move(tokens));
    }
    return lines;
}

// The offscreen context, FreeType and the face, set up once per benchmark.
struct TTextScene {
    TTextScene() : gl(canvasWidth, canvasHeight)
    {
        if (!gl.isValid() || FT_Init_FreeType(&library) != 0) return;
        glewExperimental = GL_TRUE;
        glewInit();
        while (glGetError() != GL_NO_ERROR) {
        }
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &manager.maxTextureSize);
        manager.vboAvailable = glGenBuffers != nullptr;
        renMan = &manager;
        face = std::make_unique<TFontFace>(TWideString(fontPath), fontSize, library, false);
        ready = face->prep(nullptr);
        glMatrixMode(GL_PROJECTION);
        glOrtho(-0.5, canvasWidth - 0.5, canvasHeight - 0.5, -0.5, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    ~TTextScene()
    {
        batch.releaseBuffer();
        face.reset();
        if (library) FT_Done_FreeType(library);
        renMan = nullptr;
    }

    // Writes every line into the block and builds the batch.
    void writeBlock(TGLTextBlock& block)
    {
        block.clear();
        for (int i = 0; i < lineCount; i++) {
            batch.penX = batch.leftMargin;
            batch.penY = i * face->lineHeight;
            for (size_t t = 0; t < lines[i].size(); t++) {
                if (!block.addText(lines[i][t], palette[t % paletteSize]) || !block.addSpace(1)) break;
            }
        }
        block.build();
    }

    vornik::test::TGLTestContext gl;
    TRenderManager manager;
    FT_Library library = nullptr;
    std::unique_ptr<TFontFace> face;
    TGlyphBatch batch;
    std::vector<std::vector<TWideString>> lines = sourceLines();
    bool ready = false;
};

void glyphBatchBuild(benchmark::State& state)
{
    TTextScene scene;
    if (!scene.ready) {
        state.SkipWithError("no X display or no DejaVu Sans");
        return;
    }
    scene.batch.rightLimit = canvasWidth;
    TGLTextBlock block(&scene.batch, scene.face.get(), true);
    for (auto _ : state) {
        scene.writeBlock(block);
        benchmark::DoNotOptimize(scene.batch.vertices.data());
    }
    state.counters["glyphs"] = scene.batch.glyphCount;
    state.counters["runs"] = static_cast<double>(scene.batch.runs.size());
    state.SetItemsProcessed(state.iterations() * scene.batch.glyphCount);
}
BENCHMARK(glyphBatchBuild)->Unit(benchmark::kMicrosecond);

// Argument 1 draws from a vertex buffer, 0 from client memory.
void glyphBatchDraw(benchmark::State& state)
{
    TTextScene scene;
    if (!scene.ready) {
        state.SkipWithError("no X display or no DejaVu Sans");
        return;
    }
    scene.manager.useVBO = state.range(0) != 0;
    scene.batch.rightLimit = canvasWidth;
    TGLTextBlock block(&scene.batch, scene.face.get(), true);
    scene.writeBlock(block);
    scene.batch.draw();
    glFinish();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        scene.batch.draw();
        glFinish();
    }
    state.counters["glyphs"] = scene.batch.glyphCount;
    state.counters["buffer"] = scene.batch.usesBuffer ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * scene.batch.glyphCount);
}
BENCHMARK(glyphBatchDraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
