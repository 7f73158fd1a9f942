#pragma once
// TLibraryTextureMaker: the shell's side of the library's texture cache. It
// decodes pictures with the process-wide resource manager (resMan) as it
// stands at each call, a placeholder standing in without one, and wraps them
// in the rendering core's GL textures.
#include "library/ld_texture_maker.h"

class TLibraryTextureMaker final : public TLDTextureMaker {
public:
    // Installs the one maker; the resource manager calls it as it is built,
    // and so does every program that registers the line classes without one.
    static void install();

    std::shared_ptr<TGLTexture> makeDataTexture(TLDSubFile* subFile, bool repeatS, bool repeatT) override;
    std::shared_ptr<TGLTexture> makeFileTexture(const TWideString& path, TLDLibLocation* archive,
                                                const TWideString& entryName, bool repeatS, bool repeatT) override;
    TImage* readFileImage(const TWideString& path) override;
    void replaceImage(TGLTexture& texture, TImage* image) override;
    void release(TGLTexture& texture) override;
    void releaseGL(TGLTexture& texture) override;
    bool imageChanged(const TGLTexture& texture) override;
};
