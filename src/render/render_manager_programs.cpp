// The shader programs the platform check makes.
#include "render/con_line_gs_program.h"
#include "render/con_line_vs_program.h"
#include "render/gl_frame_copy_program.h"
#include "render/gl_support.h"
#include "render/render_manager.h"

namespace {

// Builds the program; null when the driver gave no program object or the
// build failed, so that a half-made program is never kept.
template <class Program, class... Args>
std::unique_ptr<Program> buildProgram(bool core, Args... args)
{
    auto program = std::make_unique<Program>(core, args...);
    if (program->name == 0 || !program->init()) return nullptr;
    return program;
}

}  // namespace

void TRenderManager::createConLinePrograms()
{
    conLineVSProgram.reset();
    conLineGSProgram.reset();
    conLineVSProgramReady = false;
    conLineGSProgramReady = false;
    // The programs feed their lines through vertex attribute arrays.
    if (!attribArraysUsable) return;
    const bool core = glVersionAtLeast(2, 0);
    if (glslUsable) conLineVSProgram = buildProgram<TConLineVSProgram>(core);
    if (glslUsable && geometryShaderAvailable) conLineGSProgram = buildProgram<TConLineGSProgram>(core);
    conLineVSProgramReady = conLineVSProgram != nullptr;
    conLineGSProgramReady = conLineGSProgram != nullptr;
}

void TRenderManager::createFrameCopyPrograms()
{
    resolveProgram.reset();
    copyProgram.reset();
    const bool glsl130 = glslUsable && glVersionNumber(glslVersionMajor, glslVersionMinor) >= glVersionNumber(1, 30);
    if (!glsl130 || !frameBuffersAvailable || !glVersionAtLeast(3, 2)) return;
    resolveProgram = buildProgram<TGLFrameCopyProgram>(true, fcsMultisampled);
    copyProgram = buildProgram<TGLFrameCopyProgram>(true, fcsPlain);
    // The frame buffer keeps its colour in a texture for either or neither.
    if (!resolveProgram || !copyProgram) {
        resolveProgram.reset();
        copyProgram.reset();
    }
}

bool TRenderManager::resolveFrame(int fromX, int fromY, int x, int y, int width, int height) const
{
    const TGLFrameCopyProgram* program = frameBuffer.colourSamples > 0 ? resolveProgram.get() : copyProgram.get();
    if (!program || frameBuffer.colourTextureName == 0) return false;
    program->copy(frameBuffer.colourTextureName, frameBuffer.colourSamples, fromX, fromY, x, y, width, height);
    return true;
}

bool TRenderManager::copyPicture(unsigned texture, int fromX, int fromY, int x, int y, int width, int height) const
{
    if (!copyProgram || texture == 0) return false;
    copyProgram->copy(texture, 0, fromX, fromY, x, y, width, height);
    return true;
}
