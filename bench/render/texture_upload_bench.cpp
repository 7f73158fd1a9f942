// Uploading the textures of the library's textured parts: every PNG of
// "parts/textures/" in the zipped official library, decoded once, then made
// into GL textures (generation, parameters, glTexImage2D) and released again.
// Runs under an X display (xvfb-run).
//
// Figures: the time to upload all of them, the image count and megapixels.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/shell/resource_manager.h"
#include "base/wide_string_list.h"
#include "library/ld_lib_location.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "render/render_manager.h"
#include "support/bench_data.h"
#include "support/gl_test_context.h"

namespace {

// The decoded textures of the library; empty without the data.
std::vector<std::unique_ptr<TImage>> libraryTextures()
{
    std::vector<std::unique_ptr<TImage>> images;
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) return images;
    TLDLibLocation archive(TWideString((*dir / "ldraw/complete.zip").string(), true));
    if (!archive.isOpen()) return images;
    const TWideString folder("parts/textures/");
    TWideStringList names;
    archive.listFolder(folder, names, true, false);
    TResourceManager resources;
    for (int i = 0; i < names.count(); i++) {
        TImage* image = resources.loadImage(&archive, archive.internalRoot + folder + names[i]);
        if (image) images.emplace_back(image);
    }
    return images;
}

void uploadLibraryTextures(benchmark::State& state)
{
    vornik::test::TGLTestContext gl(8, 8);
    if (!gl.isValid()) {
        state.SkipWithError("no X display");
        return;
    }
    const std::vector<std::unique_ptr<TImage>> images = libraryTextures();
    if (images.empty()) {
        state.SkipWithError("VORNIK_TEST_DATA not set or no textures found");
        return;
    }
    TRenderManager manager;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &manager.maxTextureSize);
    renMan = &manager;
    double pixels = 0;
    for (const auto& image : images) pixels += static_cast<double>(image->width) * image->height;
    for (auto _ : state) {
        std::vector<std::unique_ptr<TGLTexture>> textures;
        for (const auto& image : images) {
            auto texture = std::make_unique<TGLTexture>();
            texture->init(image.get(), true, false, false);
            texture->bind(true);
            textures.push_back(std::move(texture));
        }
        glFinish();
        state.PauseTiming();
        textures.clear();
        glFinish();
        state.ResumeTiming();
    }
    renMan = nullptr;
    state.counters["images"] = static_cast<double>(images.size());
    state.counters["megapixels"] = pixels / 1e6;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(images.size()));
}
BENCHMARK(uploadLibraryTextures)->Unit(benchmark::kMillisecond);

}  // namespace
