/*
 * Loads PNG pictures from three kinds of source and shares the stored ones through a list searched
 * by name. Every loadImage form takes the same path: with store it looks the key up first, then it
 * checks the extension, decodes through its own helper and passes the result to finish, which
 * applies the colour key and settles who owns the image. Until then a unique_ptr holds the image,
 * so a failed decode frees it and finish only passes the null on. A failed load therefore leaves
 * nothing in the store, and the next request for that key tries again.
 */
#include "app/shell/resource_manager.h"

#include <wx/image.h>

#include <memory>

#include "app/images/pattern_image.h"
#include "app/images/png_image.h"
#include "app/shell/library_texture_maker.h"
#include "base/byte_buffer.h"
#include "base/file_utils.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_lib_location.h"

TResourceManager* resMan = nullptr;

namespace {

// Only PNG pictures are read; anything else is refused with the key.
bool hasPNGExtension(const TWideString& name, const TWideString& key)
{
    // The name is tested but the key is logged; they differ for archive entries, whose key also
    // carries the archive's path.
    if (extractFileExt(name, -1, false) == TWideString("png")) return true;
    if (logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "Requested resource \"%s\" has an unsupported extension.",
               key.toUTF8().c_str());
    }
    return false;
}

// The decoded picture, or null with the read failure logged into the section.
std::unique_ptr<TImage> decoded(std::unique_ptr<TPNGImage> image, bool ok, TLogSection& section)
{
    if (ok) return image;
    if (logAdmits(logLevelError)) logMsg(&section, logLevelError, "Could not open or read from file.");
    return nullptr;
}

std::unique_ptr<TImage> loadPNGFile(const TWideString& path)
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "PNG file load | %s", path.toUTF8().c_str());
    // A missing file gets its own message here; the one in decoded is for files that exist but
    // cannot be read as a picture.
    if (!isRegularFile(path)) {
        if (logAdmits(logLevelError)) logMsg(&section, logLevelError, "Could not find \"%s\".", path.toUTF8().c_str());
        return nullptr;
    }
    auto image = std::make_unique<TPNGImage>(path);
    // The time is read before the content, so a write landing between the two leaves an older
    // stamp on newer pixels, not a current stamp on outdated ones.
    image->stamp = getFileStamp(path);
    const bool ok = image->loadFromFile(path);
    return decoded(std::move(image), ok, section);
}

std::unique_ptr<TImage> loadPNGZipEntry(TLDLibLocation* archive, const TWideString& entryName,
                                        const TWideString& key)
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "PNG file load | %s", key.toUTF8().c_str());
    TByteBuffer bytes;
    // The archive reports its own failures.
    if (!archive->readZipEntry(entryName, bytes, false, nullptr, &section, true)) return nullptr;
    // Named by the full key and not by the entry name, because a later stored lookup compares
    // names.
    auto image = std::make_unique<TPNGImage>(key);
    const bool ok = image->loadFromMemory(bytes.data, bytes.size);
    return decoded(std::move(image), ok, section);
}

std::unique_ptr<TImage> loadPNGData(TLDSubFile* dataSubFile)
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "PNG file load | %s",
                        dataSubFile->name.toUTF8().c_str());
    TByteBuffer bytes;
    dataSubFile->decodeData(bytes, &section);
    // An empty block leaves before an image is made, so decoded logs no read failure for it.
    if (bytes.size == 0) return nullptr;
    auto image = std::make_unique<TPNGImage>(dataSubFile->name);
    const bool ok = image->loadFromMemory(bytes.data, bytes.size);
    // Set before the move below, after which image no longer points at anything.
    if (ok) image->source = dataSubFile;
    return decoded(std::move(image), ok, section);
}

// The pattern key of a pattern image: "width:height:alpha:pattern".
TWideString patternKey(int width, int height, bool withAlpha, int pattern)
{
    // For example, 64 by 32 with alpha and pattern 2 gives "64:32:1:2".
    TWideString key(width);
    for (int part : {height, withAlpha ? 1 : 0, pattern}) {
        key += TWideString(":");
        key += TWideString(part);
    }
    return key;
}

}  // namespace

TResourceManager::TResourceManager()
{
    // wxImage takes ownership of the handler, so nothing here deletes it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // The library's texture cache decodes its pictures through this manager.
    TLibraryTextureMaker::install();
}

int TResourceManager::indexOf(const TWideString& name) const
{
    // A linear scan by exact name. An index found here stays valid until clear(), because
    // resources are only appended.
    for (size_t i = 0; i < resources.size(); i++) {
        if (resources[i]->name == name) return static_cast<int>(i);
    }
    return -1;
}

// The store is the sole owner, so pointers answered by stored requests dangle after this.
void TResourceManager::clear() { resources.clear(); }

// found tells two nulls apart: false means the key is free and the caller goes on to load, while
// true with null means a resource of another kind holds the name, and the caller returns that null
// without loading.
TImage* TResourceManager::storedImage(const TWideString& key, bool& found) const
{
    const int index = indexOf(key);
    found = index >= 0;
    if (!found) return nullptr;
    TResource* resource = resources[static_cast<size_t>(index)].get();
    if (resource->kind == resourceKindImage) return static_cast<TImage*>(resource);
    if (logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError,
               "Should not happen (%s), this should never happen and is probably caused by e.g. out of sync enum "
               "handling.",
               "TResourceManager::loadImage");
    }
    return nullptr;
}

TImage* TResourceManager::finish(std::unique_ptr<TImage> image, bool colorKey, bool store)
{
    if (!image) return nullptr;
    // Applied before storing, so everyone who shares the image sees the same transparency.
    if (colorKey) image->applyColorKey();
    // The caller now owns the raw pointer and has to delete it.
    if (!store) return image.release();
    resources.push_back(std::move(image));
    // The list holds pointers, so this address stays good when the list grows.
    return static_cast<TImage*>(resources.back().get());
}

TImage* TResourceManager::loadImage(const TWideString& path, bool colorKey, bool store)
{
    bool found = false;
    if (store) {
        TImage* image = storedImage(path, found);
        if (found) return image;
    }
    if (!hasPNGExtension(path, path)) return nullptr;
    return finish(loadPNGFile(path), colorKey, store);
}

TImage* TResourceManager::loadImage(TLDLibLocation* archive, const TWideString& entryName, bool colorKey,
                                    bool store)
{
    if (!archive) return nullptr;
    // An archive at "lib/parts.zip" and the entry "textures/a.png" give the key
    // "lib/parts.zip/textures/a.png".
    const TWideString key = archive->path + TWideString("/") + entryName;
    bool found = false;
    if (store) {
        TImage* image = storedImage(key, found);
        if (found) return image;
    }
    if (!hasPNGExtension(entryName, key)) return nullptr;
    return finish(loadPNGZipEntry(archive, entryName, key), colorKey, store);
}

TImage* TResourceManager::loadImage(TLDSubFile* dataSubFile, bool colorKey, bool store)
{
    if (!dataSubFile) return nullptr;
    bool found = false;
    if (store) {
        TImage* image = storedImage(dataSubFile->name, found);
        if (found) return image;
    }
    if (!hasPNGExtension(dataSubFile->name, dataSubFile->name)) return nullptr;
    return finish(loadPNGData(dataSubFile), colorKey, store);
}

TImage* TResourceManager::getImage(int width, int height, bool withAlpha, int pattern, bool store,
                                   TWideString& name, bool stamp)
{
    if (name.isEmpty()) name = patternKey(width, height, withAlpha, pattern);
    if (store) {
        // Only the name is compared: with a name given by the caller, a stored 16 by 16 image also
        // answers a request for 32 by 32.
        const int index = indexOf(name);
        // Whatever is stored under the name is the answer; only images are made.
        if (index >= 0) return static_cast<TImage*>(resources[static_cast<size_t>(index)].get());
    }
    return finish(std::make_unique<TPatternImage>(width, height, withAlpha, pattern, name, stamp), false, store);
}
