#pragma once
// TLDCachedTexture: one texture of the library's texture cache with what it
// was made from, so that the cache finds it again without looking into the
// texture: a "!DATA" sub-file or an image file, and the wrap modes.
#include <memory>

#include "base/wide_string.h"

class TGLTexture;
class TLDSubFile;

class TLDCachedTexture {
public:
    std::shared_ptr<TGLTexture> texture;   // shared with the holders
    TLDSubFile* source = nullptr;          // the data sub-file; null for an image file
    TWideString path;                      // the image file; empty for a data sub-file
    bool repeatS = false;
    bool repeatT = false;

    bool isDataTextureOf(const TLDSubFile* subFile) const { return source && source == subFile; }
    bool isFileTextureOf(const TWideString& file) const { return !source && path == file; }
    bool repeatsAs(bool s, bool t) const { return repeatS == s && repeatT == t; }
};
