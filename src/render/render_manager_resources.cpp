// Textures of the GUI images: each file is decoded once into the resource
// manager's store, and its texture is made once.
#include "render/render_host.h"
#include "render/render_manager.h"

TGLTexture* TRenderManager::getResourceTexture(const TWideString& name, bool colorKey, bool placeholder, int size,
                                               int height)
{
    TRenderHost* host = renderHost();
    if (!host) return nullptr;
    return getImageTexture(host->guiImage(name, colorKey, placeholder, size, height < 0 ? size : height));
}
