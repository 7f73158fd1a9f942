#pragma once
// TResourceManager: turns PNG pictures into in-memory images: files on disk,
// entries of the zipped library and the base64 content of "!DATA" sub-files,
// and makes pattern images that stand in for missing ones. Images asked for
// with "store" are shared, kept by name until shutdown; the others belong to
// the caller. The store has no lock: it is used on the GUI thread only;
// loads without "store" touch no state, so workers may make them too.
#include <memory>
#include <vector>

#include "base/wide_string.h"
#include "render/resource.h"

class TImage;
class TLDLibLocation;
class TLDSubFile;

class TResourceManager {
public:
    // An empty store; registers the toolkit's PNG decoder once per process and
    // installs the texture maker through which the library decodes its textures.
    TResourceManager();
    TResourceManager(const TResourceManager&) = delete;
    TResourceManager& operator=(const TResourceManager&) = delete;

    // Each loading form, with store set, first answers the stored image of
    // the key as it is (no reload, no colour key); otherwise it decodes the
    // PNG and, with store, keeps it until clear() (the store owns it), else
    // hands it to the caller. colorKey makes the top-left pixel's colour
    // transparent. Null, logged, for another extension than ".png" (any case),
    // a missing file or a picture that cannot be decoded.
    // A PNG file, stamped with its modification time.
    TImage* loadImage(const TWideString& path, bool colorKey = false, bool store = false);
    // An entry of an opened archive (named from the archive's top), keyed by
    // the archive's path + "/" + entry name.
    TImage* loadImage(TLDLibLocation* archive, const TWideString& entryName, bool colorKey = false,
                      bool store = false);
    // The decoded "!DATA" content of the sub-file, keyed by the sub-file's name
    // and linked to it; null without a message when the block holds no bytes.
    TImage* loadImage(TLDSubFile* dataSubFile, bool colorKey = false, bool store = false);
    // A pattern image (see TImage::fillPattern). An empty name becomes the
    // pattern key "width:height:alpha:pattern" and is handed back. With store
    // a stored resource of that name is answered whatever it is; otherwise the
    // new image is kept in the store. With stamp it carries the current time.
    TImage* getImage(int width, int height, bool withAlpha, int pattern, bool store, TWideString& name,
                     bool stamp);

    // The index of the first stored resource named exactly so, or -1.
    int indexOf(const TWideString& name) const;
    // Deletes every stored resource.
    void clear();
    int count() const { return static_cast<int>(resources.size()); }

private:
    // The stored image of the key; null when there is none or (logged) when
    // the stored resource is no image.
    TImage* storedImage(const TWideString& key, bool& found) const;
    // Keeps or hands over a freshly decoded image.
    TImage* finish(std::unique_ptr<TImage> image, bool colorKey, bool store);

    std::vector<std::unique_ptr<TResource>> resources;
};

// The process-wide resource manager; null while none exists.
extern TResourceManager* resMan;
