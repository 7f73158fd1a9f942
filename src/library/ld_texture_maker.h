#pragma once
// TLDTextureMaker: what the library's texture cache asks of the program: the
// textures themselves. The cache is the library's: which textures exist, for
// which image and wrap modes, kept in step with the documents and the disk
// under its own lock. A texture is a GL texture of the rendering core holding
// a picture that the shell's resource manager decodes, with the same PNG
// decoder as every GUI image, so that a texture shows exactly the pixels the
// rest of the program reads from that file (masks and transparency
// included). The shell implements these calls and installs its maker when its
// resource manager comes up. They come once per texture made, released or
// reloaded, never per primitive; no GL call is made outside the release and
// replace calls.
#include <memory>

class TGLTexture;
class TImage;
class TLDLibLocation;
class TLDSubFile;
class TWideString;

class TLDTextureMaker {
public:
    TLDTextureMaker() = default;
    TLDTextureMaker(const TLDTextureMaker&) = delete;
    TLDTextureMaker& operator=(const TLDTextureMaker&) = delete;
    virtual ~TLDTextureMaker() = default;

    // The installed maker; null while there is none (no texture is made then).
    static TLDTextureMaker* installed();
    // The shell installs its maker, which outlives every texture (null: none).
    // The one slot of the process is how the library, below the shell, reaches it.
    static void install(TLDTextureMaker* maker);

    // The texture of the "!DATA" image sub-file's picture, or of a 128 x 128
    // placeholder linked to the sub-file when the content is no usable PNG.
    // Any thread.
    virtual std::shared_ptr<TGLTexture> makeDataTexture(TLDSubFile* subFile, bool repeatS, bool repeatT) = 0;
    // The texture of an image file: the entry of the archive when one is given
    // (named from the archive's top), else the file on disk; its picture is
    // named by the path, and is a placeholder stamped with the file when it
    // cannot be read. Any thread.
    virtual std::shared_ptr<TGLTexture> makeFileTexture(const TWideString& path, TLDLibLocation* archive,
                                                        const TWideString& entryName, bool repeatS,
                                                        bool repeatT) = 0;
    // The picture of the file on disk read again (a placeholder when it cannot
    // be), for replaceImage; the caller hands it on. Any thread.
    virtual TImage* readFileImage(const TWideString& path) = 0;
    // The texture drops its GL object and takes the picture (owning it); the
    // texture object itself stays. Context current.
    virtual void replaceImage(TGLTexture& texture, TImage* image) = 0;
    // Deletes the texture's GL object and its picture; it stays an empty
    // texture for whoever still holds it. Context current.
    virtual void release(TGLTexture& texture) = 0;
    // Deletes the GL object only; the next draw makes it again. Context current.
    virtual void releaseGL(TGLTexture& texture) = 0;
    // Whether the file the texture's picture was read from changed since.
    virtual bool imageChanged(const TGLTexture& texture) = 0;
};
