// The shader programs the platform check makes.
#include "render/con_line_gs_program.h"
#include "render/con_line_vs_program.h"
#include "render/gl_frame_buffer.h"
#include "render/gl_resolve_program.h"
#include "render/gl_support.h"
#include "render/render_manager.h"

namespace {

// Builds the program; null when the driver gave no program object or the
// build failed, so that a half-made program is never kept.
template <class Program>
std::unique_ptr<Program> buildProgram(bool core)
{
    auto program = std::make_unique<Program>(core);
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

void TRenderManager::createResolveProgram()
{
    resolveProgram.reset();
    const bool glsl130 = glslUsable && glVersionNumber(glslVersionMajor, glslVersionMinor) >= glVersionNumber(1, 30);
    if (glsl130 && frameBuffersAvailable && glVersionAtLeast(3, 2)) {
        resolveProgram = buildProgram<TGLResolveProgram>(true);
    }
}

bool TRenderManager::resolveFrame(int fromX, int fromY, int x, int y, int width, int height) const
{
    if (!resolveProgram || frameBuffer.colourTextureName == 0) return false;
    resolveProgram->resolve(frameBuffer.colourTextureName, frameBuffer.colourSamples, fromX, fromY, x, y, width,
                            height);
    return true;
}
