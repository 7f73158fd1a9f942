#pragma once
// TResourceManager: turns PNG pictures into in-memory images: files on disk,
// entries of the zipped library and the base64 content of "!DATA" sub-files.
// The images it answers belong to the caller. It keeps no state, so workers
// may call it too.
#include <memory>

#include "base/wide_string.h"

class TImage;
class TLDLibLocation;
class TLDSubFile;

class TResourceManager {
public:
    // Registers the toolkit's PNG decoder once per process.
    TResourceManager();
    TResourceManager(const TResourceManager&) = delete;
    TResourceManager& operator=(const TResourceManager&) = delete;

    // A PNG file, stamped with its modification time; null (logged) when the
    // name has no ".png" extension, the file is missing or cannot be decoded.
    TImage* loadImage(const TWideString& path);
    // An entry of an opened archive (named from the archive's top), named by
    // the archive's path + "/" + entry name.
    TImage* loadImage(TLDLibLocation* archive, const TWideString& entryName);
    // The decoded "!DATA" content of the sub-file, named by the sub-file and
    // linked to it; null without a message when the block holds no bytes.
    TImage* loadImage(TLDSubFile* dataSubFile);
    // An empty in-memory image of the size (pixels set to 0), such as a glyph
    // page's; null for a width or height of 0 or less.
    static std::unique_ptr<TImage> getImage(int width, int height, bool withAlpha);
};

// The process-wide resource manager; null while none exists.
extern TResourceManager* resMan;
