/*
 * Turns an image into a GL texture at the first bind that allows it, and draws it as textured
 * quads. Setting an image only records it and lets calcSize work out the texture size and the
 * share of it the image takes. bind calls create, which calls upload; a failure is remembered, so
 * that a bad image is not tried again at each draw. releaseGL drops the driver object but keeps
 * the image, from which a later bind can make the texture anew.
 */
#include "render/gl_texture.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/logger.h"
#include "base/number_helpers.h"
#include "base/rect.h"
#include "render/image.h"
#include "render/render_manager.h"

namespace {

// Restores the unpack alignment a caller had, after rows were sent unpadded.
class TUnpackAlignment {
public:
    // With GL's default alignment of 4, each row is expected to start at a multiple of four bytes.
    // A row of 3 RGB pixels has 9 bytes, and GL would look for the next one at byte 12, so
    // unpadded rows would come out skewed.
    TUnpackAlignment()
    {
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &previous);
        if (previous != 1) glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
    ~TUnpackAlignment()
    {
        if (previous != 1) glPixelStorei(GL_UNPACK_ALIGNMENT, previous);
    }
    TUnpackAlignment(const TUnpackAlignment&) = delete;
    TUnpackAlignment& operator=(const TUnpackAlignment&) = delete;

private:
    GLint previous = 1;
};

// GL keeps an error until it is asked for, so one left by earlier drawing would be taken for a
// failure of the call checked next. glGetError hands out one error at a time, hence the loop.
void clearGLErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace

// When a GL object is left, its context has to be current here, since release deletes it.
TGLTexture::~TGLTexture() { release(); }

void TGLTexture::init(TImage* newImage, bool linearFilter, bool withMipmaps, bool owned)
{
    linear = linearFilter;
    mipmaps = withMipmaps;
    // Forgets the name without a GL delete: init expects a texture that holds no GL object.
    glName = 0;
    creationFailed = false;
    wrapS = GL_CLAMP_TO_BORDER;
    wrapT = GL_CLAMP_TO_BORDER;
    setImage(newImage, owned);
}

namespace {

int wrapModeOf(bool repeat) { return repeat ? GL_REPEAT : GL_CLAMP_TO_BORDER; }

}  // namespace

// Only records the modes. They reach the driver in create, so a GL object that exists already
// keeps its old ones until it is released and made again.
void TGLTexture::setRepeats(bool repeatS, bool repeatT)
{
    wrapS = wrapModeOf(repeatS);
    wrapT = wrapModeOf(repeatT);
}

bool TGLTexture::repeatsAs(bool repeatS, bool repeatT) const
{
    return wrapS == wrapModeOf(repeatS) && wrapT == wrapModeOf(repeatT);
}

void TGLTexture::calcSize()
{
    if (!image) {
        imageWidth = imageHeight = texWidth = texHeight = 0;
        uScale = vScale = 1.0f;
        return;
    }
    imageWidth = image->width;
    imageHeight = image->height;
    const bool powerOfTwo = renMan && renMan->powerOfTwoTextures;
    texWidth = powerOfTwo ? nextPow2(imageWidth) : imageWidth;
    texHeight = powerOfTwo ? nextPow2(imageHeight) : imageHeight;
    // Before the platform check the largest size is not known and not applied.
    const int maxSize = renMan ? renMan->maxTextureSize : 0;
    if (maxSize > 0) {
        texWidth = std::min(texWidth, maxSize);
        texHeight = std::min(texHeight, maxSize);
    }
    // The share of the texture the image covers, used as the far texture coordinate when drawing.
    // With power-of-two sizes an image 100 wide gets a texture 128 wide and uScale 100 / 128 =
    // 0.78125. An image 3000 wide under a limit of 2048 gets 2048 and a scale of 1, as it is not
    // smaller than its texture.
    uScale = imageWidth < texWidth ? static_cast<float>(imageWidth) / static_cast<float>(texWidth) : 1.0f;
    vScale = imageHeight < texHeight ? static_cast<float>(imageHeight) / static_cast<float>(texHeight) : 1.0f;
}

void TGLTexture::setImage(TImage* newImage, bool owned)
{
    // Handing in the image already held changes only who owns it; deleting it would leave the
    // pointer dangling. The GL object is not touched, so new pixels show only after releaseGL and
    // another bind.
    if (ownsImage && image != newImage) delete image;
    image = newImage;
    ownsImage = owned;
    calcSize();
}

bool TGLTexture::create()
{
    if (!image || image->width <= 0 || image->height <= 0) {
        // Stays set, also through a later setImage, until releaseGL or init clears it; until then
        // bind does not call create.
        creationFailed = true;
        return false;
    }
    hasAlpha = image->alpha;
    // The texture may have been made (by a worker, for a library image) before
    // the platform check knew the driver's limits.
    calcSize();
    clearGLErrors();
    glGenTextures(1, &glName);
    if (glGetError() != GL_NO_ERROR) {
        glName = 0;
        creationFailed = true;
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    // The same filter both ways, also when mipmaps are made.
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // GL's default minifying filter reads mipmaps; with it, a texture that has only its base level
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    if (upload()) return true;
    // An empty GL object would draw as if the upload had worked.
    glDeleteTextures(1, &glName);
    glName = 0;
    creationFailed = true;
    return false;
}

// Sends the image to whichever texture is bound, so the caller binds its own first, as create
// does.
bool TGLTexture::upload()
{
    if (!image || image->isEmpty() || texWidth <= 0 || texHeight <= 0) return false;
    TUnpackAlignment unpadded;
    const TImage* sent = image;
    // Owns the resized copy until the return. GL takes its own copy of the pixels during
    // glTexImage2D, so nothing has to outlive the call, and the image itself stays as it was.
    std::unique_ptr<TImage> fitted;
    if (texWidth != image->width || texHeight != image->height) {
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning,
                   "Can't use image size %ix%i as is due to driver limitations, will compensate by using a %ix%i "
                   "texture. Render quality might be affected.",
                   image->width, image->height, texWidth, texHeight);
        }
        fitted = std::make_unique<TImage>(image->name);
        if (!image->resizeInto(*fitted, texWidth, texHeight)) return false;
        sent = fitted.get();
    }
    clearGLErrors();
    const GLenum format = sent->alpha ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), sent->width, sent->height, 0, format,
                 GL_UNSIGNED_BYTE, sent->pixels.data);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError, "Loading of texture data failed (glTexImage2D -> %i).",
                   static_cast<int>(error));
        }
        return false;
    }
    // The entry point exists only once GLEW has been started on a driver that has it.
    if (mipmaps && glGenerateMipmap) glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

// Sends one rectangle of the image to the existing texture. The rectangle has to lie within the
// image, and as x and y serve as the position in both image and texture, the two must have the
// same size.
void TGLTexture::uploadRegion(int x, int y, int width, int height)
{
    if (!glName || !image || width <= 0 || height <= 0) return;
    const size_t pixelBytes = static_cast<size_t>(image->bytesPerPixel());
    const size_t rowBytes = static_cast<size_t>(width) * pixelBytes;
    std::vector<unsigned char> block(rowBytes * static_cast<size_t>(height));
    for (int row = 0; row < height; row++) {
        // Byte offset of the row's first pixel: in an RGBA image 10 wide, x = 2 and y = 3 give (3
        // * 10 + 2) * 4 = 128 for row 0. Rows are gathered one by one because in the image they
        // lie a full image width apart.
        const size_t from = (static_cast<size_t>(y + row) * static_cast<size_t>(image->width) + size_t(x)) * pixelBytes;
        std::memcpy(block.data() + static_cast<size_t>(row) * rowBytes, image->pixels.data + from, rowBytes);
    }
    TUnpackAlignment unpadded;
    glBindTexture(GL_TEXTURE_2D, glName);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, image->alpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                    block.data());
}

bool TGLTexture::bind(bool allowCreate)
{
    // With allowCreate false, a texture not made yet gives false, and the drawing methods then
    // draw nothing.
    if (!glName) {
        if (!allowCreate || creationFailed || !create()) return false;
        // create() leaves the new texture bound.
        return true;
    }
    glBindTexture(GL_TEXTURE_2D, glName);
    return true;
}

void TGLTexture::releaseGL()
{
    if (glName) glDeleteTextures(1, &glName);
    glName = 0;
    // Gives a texture whose creation failed another try at the next bind.
    creationFailed = false;
}

void TGLTexture::release()
{
    releaseGL();
    setImage(nullptr, false);
}

void TGLTexture::drawQuad(bool allowCreate, const float corners[4][3], const float normal[3])
{
    if (!bind(allowCreate)) return;
    // Corner i takes entry i, so callers pass the corners around the quad in this order: image
    // origin, end of the first column, opposite corner, end of the first row.
    const float coords[4][2] = {{0.0f, 0.0f}, {0.0f, vScale}, {uScale, vScale}, {uScale, 0.0f}};
    glBegin(GL_QUADS);
    glNormal3fv(normal);
    for (int i = 0; i < 4; i++) {
        glTexCoord2fv(coords[i]);
        glVertex3fv(corners[i]);
    }
    glEnd();
}

void TGLTexture::drawRect(bool allowCreate, const TRect& rect, bool white, float z)
{
    if (!bind(allowCreate)) return;
    // Texturing normally multiplies by the current colour, so white shows the image unchanged;
    // without it the caller's colour tints the quad.
    if (white) glColor3f(1.0f, 1.0f, 1.0f);
    const float x0 = static_cast<float>(rect.x);
    const float y0 = static_cast<float>(rect.y);
    const float x1 = x0 + static_cast<float>(rect.width);
    const float y1 = y0 + static_cast<float>(rect.height);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, -1.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x0, y0, z);
    glTexCoord2f(0.0f, vScale);
    glVertex3f(x0, y1, z);
    glTexCoord2f(uScale, vScale);
    glVertex3f(x1, y1, z);
    glTexCoord2f(uScale, 0.0f);
    glVertex3f(x1, y0, z);
    glEnd();
}

void TGLTexture::drawAt(bool allowCreate, float x, float y, bool white)
{
    if (!bind(allowCreate)) return;
    // Uses the image's size and not the texture's, so a texture enlarged to a power of two does
    // not enlarge the drawing.
    drawSized(x, y, static_cast<float>(imageWidth), static_cast<float>(imageHeight), white);
}

void TGLTexture::drawFitted(bool allowCreate, float x, float y, float w, float h, float maxScale, bool white)
{
    // The sizes are tested first because they are divisors below.
    if (imageWidth <= 0 || imageHeight <= 0 || !bind(allowCreate)) return;
    // The smallest factor keeps the proportions and fits both ways. An image of 200 x 100 in a box
    // of 100 x 100 with maxScale 1 gets min(0.5, 1, 1) = 0.5, is drawn 100 x 50, and starts 25
    // below y to sit in the middle.
    const float scale = std::min({w / static_cast<float>(imageWidth), h / static_cast<float>(imageHeight), maxScale});
    const float drawnWidth = static_cast<float>(imageWidth) * scale;
    const float drawnHeight = static_cast<float>(imageHeight) * scale;
    drawSized(x + (w - drawnWidth) / 2.0f, y + (h - drawnHeight) / 2.0f, drawnWidth, drawnHeight, white);
}

// Expects the texture to be bound already. The shift is made between push and pop, so the caller's
// matrix comes back unchanged.
void TGLTexture::drawSized(float x, float y, float w, float h, bool white)
{
    if (white) glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glPushMatrix();
    glTranslatef(texelShift, texelShift, 0.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(x, y);
    glTexCoord2f(0.0f, vScale);
    glVertex2f(x, y + h);
    glTexCoord2f(uScale, vScale);
    glVertex2f(x + w, y + h);
    glTexCoord2f(uScale, 0.0f);
    glVertex2f(x + w, y);
    glEnd();
    glPopMatrix();
}

int findSamplerIndex(const std::vector<const TGLTexture*>& textures, const TGLTexture* texture)
{
    if (!texture) return -1;
    for (size_t i = 0; i < textures.size(); i++) {
        const TGLTexture* other = textures[i];
        // A match need not be the texture itself: an entry with the same two wrap modes will do,
        // and the first one wins even when the texture stands further on. Null entries are passed
        // over but still count in the index.
        if (other == texture || (other && other->wrapS == texture->wrapS && other->wrapT == texture->wrapT)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
