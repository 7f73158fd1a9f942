/*
 * Turns the library's requests for pictures into GL textures in two steps: get a TImage, then wrap
 * it in a TGLTexture with the wanted repeat modes. The data and file routes differ only in how
 * they look the picture up, and both end in makeTexture. A lookup without a resource manager or
 * without a result falls back to a patterned placeholder, so these calls go on with an image in
 * hand. The remaining methods act on a texture the caller already holds.
 */
#include "app/shell/library_texture_maker.h"

#include "app/images/pattern_image.h"
#include "app/shell/resource_manager.h"
#include "base/wide_string.h"
#include "ldraw/documents/ld_sub_file.h"
#include "render/gl_texture.h"
#include "render/image.h"

namespace {

constexpr int texturePlaceholderSide = 128;
// The diagonal cross of TImage::fillPattern.
constexpr int texturePlaceholderPattern = 2;

// A picture that stands in for one that could not be read, so that drawing
// goes on and the texture can still be released or reloaded later.
TImage* makeTexturePlaceholder(const TWideString& name, TLDSubFile* source, bool stamp)
{
    auto* image = new TPatternImage(texturePlaceholderSide, texturePlaceholderSide, false,
                                    texturePlaceholderPattern, name, stamp);
    image->source = source;
    return image;
}

std::shared_ptr<TGLTexture> makeTexture(TImage* image, bool repeatS, bool repeatT)
{
    auto texture = std::make_shared<TGLTexture>();
    texture->init(image, false, false, true);
    texture->setRepeats(repeatS, repeatT);
    return texture;
}

}  // namespace

void TLibraryTextureMaker::install()
{
    // The static local outlives every caller, so the address handed over stays valid, and a
    // repeated install passes the same object again.
    static TLibraryTextureMaker maker;
    TLDTextureMaker::install(&maker);
}

std::shared_ptr<TGLTexture> TLibraryTextureMaker::makeDataTexture(TLDSubFile* subFile, bool repeatS, bool repeatT)
{
    // A missing manager and a failed load both leave image null, so the single test below covers
    // the two cases.
    TImage* image = resMan ? resMan->loadImage(subFile) : nullptr;
    if (!image) image = makeTexturePlaceholder(subFile->name, subFile, false);
    return makeTexture(image, repeatS, repeatT);
}

std::shared_ptr<TGLTexture> TLibraryTextureMaker::makeFileTexture(const TWideString& path, TLDLibLocation* archive,
                                                                  const TWideString& entryName, bool repeatS,
                                                                  bool repeatT)
{
    TImage* image = nullptr;
    // With an archive the picture is looked up by entryName, and path then serves only as its
    // name; without one, path is what gets loaded.
    if (resMan) image = archive ? resMan->loadImage(archive, entryName) : resMan->loadImage(path);
    if (!image) image = makeTexturePlaceholder(path, nullptr, true);
    // The picture is known by the path it was asked for.
    image->name = path;
    return makeTexture(image, repeatS, repeatT);
}

TImage* TLibraryTextureMaker::readFileImage(const TWideString& path)
{
    TImage* image = resMan ? resMan->loadImage(path) : nullptr;
    return image ? image : makeTexturePlaceholder(path, nullptr, true);
}

void TLibraryTextureMaker::replaceImage(TGLTexture& texture, TImage* image)
{
    // The GL side of the old picture goes before the new image is set. The TGLTexture object
    // itself stays, so holders of its shared pointer go on with the new picture.
    texture.releaseGL();
    texture.setImage(image, true);
}

void TLibraryTextureMaker::release(TGLTexture& texture) { texture.release(); }

void TLibraryTextureMaker::releaseGL(TGLTexture& texture) { texture.releaseGL(); }

bool TLibraryTextureMaker::imageChanged(const TGLTexture& texture)
{
    // A texture without an image counts as unchanged.
    return texture.image && texture.image->needsReload();
}
