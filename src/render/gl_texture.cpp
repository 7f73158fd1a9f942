#include "render/gl_texture.h"

#include <GL/gl.h>

#include "render/image.h"

TGLTexture::~TGLTexture() { release(); }

void TGLTexture::init(TImage* newImage, bool linearFilter, bool owned)
{
    setImage(newImage, owned);
    linear = linearFilter;
    wrapS = GL_CLAMP_TO_BORDER;
    wrapT = GL_CLAMP_TO_BORDER;
}

bool TGLTexture::bind()
{
    if (!glName && !create()) return false;
    glBindTexture(GL_TEXTURE_2D, glName);
    return true;
}

bool TGLTexture::create()
{
    if (creationFailed || !image || image->isEmpty()) return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &glName);
    glBindTexture(GL_TEXTURE_2D, glName);
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    // Rows are packed without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = image->alpha ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image->width, image->height, 0, format,
                 GL_UNSIGNED_BYTE, image->pixels.data);
    if (glGetError() == GL_NO_ERROR) return true;
    creationFailed = true;
    releaseGL();
    return false;
}

void TGLTexture::releaseGL()
{
    if (!glName) return;
    glDeleteTextures(1, &glName);
    glName = 0;
}

void TGLTexture::release()
{
    releaseGL();
    setImage(nullptr, false);
}

void TGLTexture::setImage(TImage* newImage, bool owned)
{
    if (ownsImage && image != newImage) delete image;
    image = newImage;
    ownsImage = owned;
    creationFailed = false;
}
