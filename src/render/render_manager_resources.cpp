// Textures of the GUI images: each file is decoded once into the resource
// manager's store, and its texture is made once.
#include "app/resource_manager.h"
#include "render/image.h"
#include "render/render_manager.h"

namespace {

// A missing GUI image shows a cross, so that the gap is visible.
constexpr int guiPlaceholderPattern = 2;

}  // namespace

TGLTexture* TRenderManager::getResourceTexture(const TWideString& name, bool colorKey, bool placeholder, int size,
                                               int height)
{
    if (!resMan) return nullptr;
    TImage* image = name.isEmpty() ? nullptr : resMan->loadImage(name, colorKey, true);
    if (!image && placeholder) {
        TWideString key;
        image = resMan->getImage(size, height < 0 ? size : height, true, guiPlaceholderPattern, true, key, false);
    }
    return getImageTexture(image);
}
