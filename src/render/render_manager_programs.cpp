// The conditional-line shader programs the platform check makes.
#include "render/render_manager.h"

// The shader program classes are not part of the program yet, so no program
// is made here and both stay unavailable: the library then draws conditional
// lines without shaders.
void TRenderManager::createConLinePrograms()
{
    conLineVSProgramReady = false;
    conLineGSProgramReady = false;
}
