// The texture cache: one texture per image and wrap mode pair, for images of
// the library and "!DATA" images alike, kept in step with the documents (the
// textures of a data block go with it) and the disk (changed image files are
// read again into the same textures). Lookups come from the workers that
// prepare meshes as well as from the GUI thread; images are decoded outside
// textureMutex, which is never held together with another lock.
#include <utility>

#include "render/image.h"
#include "app/pattern_image.h"
#include "app/resource_manager.h"
#include "base/event_hub.h"
#include "base/file_utils.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_event.h"
#include "library/ld_lib_location.h"
#include "library/ld_environment.h"
#include "library/ld_library_manager.h"
#include "library/ld_renderer.h"
#include "render/gl_texture.h"

namespace {

constexpr int placeholderSide = 128;
// The diagonal cross of TImage::fillPattern.
constexpr int placeholderPattern = 2;

using TTexturePtr = std::shared_ptr<TGLTexture>;

bool isDataTextureOf(const TGLTexture& texture, const TLDSubFile* subFile)
{
    return texture.image && texture.image->source == subFile;
}

bool isFileTextureOf(const TGLTexture& texture, const TWideString& path)
{
    return texture.image && !texture.image->source && texture.image->name == path;
}

// A picture that stands in for one that could not be read, so that drawing
// goes on and the texture can still be released or reloaded later.
TImage* makePlaceholder(const TWideString& name, TLDSubFile* source, bool stamp)
{
    auto* image = new TPatternImage(placeholderSide, placeholderSide, false, placeholderPattern, name, stamp);
    image->source = source;
    return image;
}

TTexturePtr makeTexture(TImage* image, bool repeatS, bool repeatT)
{
    auto texture = std::make_shared<TGLTexture>();
    texture->init(image, false, false, true);
    texture->setRepeats(repeatS, repeatT);
    return texture;
}

// Names in TEXMAP lines come from files: they may lead into sub-folders of
// the folders looked in, never out of them. Control characters (a zero would
// end the path early) are refused as well.
bool staysInsideFolder(const TWideString& name)
{
    TWideString relative = name;
    relative.replaceChar(L'\\', L'/');
    if (relative.isEmpty() || leavesFolder(relative)) return false;
    for (int i = 0; i < relative.length(); i++) {
        if (relative[i] >= 0 && relative[i] < L' ') return false;
    }
    return true;
}


void postTextureList(const std::vector<const TGLTexture*>& list)
{
    if (!eventHub || list.empty()) return;
    TLDEvent event(hubChannelTexturesReleased, nullptr, nullptr);
    event.textureList = &list;
    eventHub->post(&event);
}

// Deletes the GL objects and images of textures no longer in the cache;
// answers them for the notification.
std::vector<const TGLTexture*> releaseAll(const std::vector<TTexturePtr>& removed)
{
    std::vector<const TGLTexture*> list;
    const bool glToken = TLDRenderer::contextAcquire();
    for (const TTexturePtr& texture : removed) {
        texture->release();
        list.push_back(texture.get());
    }
    TLDRenderer::contextRelease(glToken);
    return list;
}

}  // namespace

std::shared_ptr<TGLTexture> TLDLibraryManager::getDataTexture(TLDSubFile* subFile, bool repeatS, bool repeatT)
{
    if (!subFile || !subFile->isData) return nullptr;
    auto matches = [subFile, repeatS, repeatT](const TTexturePtr& texture) {
        return isDataTextureOf(*texture, subFile) && texture->repeatsAs(repeatS, repeatT);
    };
    {
        std::lock_guard lock(textureMutex);
        for (const TTexturePtr& texture : textures) {
            if (matches(texture)) return texture;
        }
    }
    TImage* image = resMan ? resMan->loadImage(subFile) : nullptr;
    if (!image) image = makePlaceholder(subFile->name, subFile, false);
    TTexturePtr made = makeTexture(image, repeatS, repeatT);
    std::lock_guard lock(textureMutex);
    // Another thread may have made the same texture meanwhile: one per image.
    for (const TTexturePtr& texture : textures) {
        if (matches(texture)) return texture;
    }
    textures.push_back(made);
    return made;
}

std::shared_ptr<TGLTexture> TLDLibraryManager::getFileTexture(const TWideString& path, bool repeatS, bool repeatT)
{
    if (path.isEmpty()) return nullptr;
    auto matches = [&path, repeatS, repeatT](const TTexturePtr& texture) {
        return isFileTextureOf(*texture, path) && texture->repeatsAs(repeatS, repeatT);
    };
    {
        std::lock_guard lock(textureMutex);
        for (const TTexturePtr& texture : textures) {
            if (matches(texture)) return texture;
        }
    }
    TWideString entryName;
    TLDLibLocation* archive = findArchiveOfPath(path, entryName);
    TImage* image = nullptr;
    if (resMan) image = archive ? resMan->loadImage(archive, entryName) : resMan->loadImage(path);
    if (!image) image = makePlaceholder(path, nullptr, true);
    // The cache finds the image again by the path it was asked for.
    image->name = path;
    TTexturePtr made = makeTexture(image, repeatS, repeatT);
    std::lock_guard lock(textureMutex);
    for (const TTexturePtr& texture : textures) {
        if (matches(texture)) return texture;
    }
    textures.push_back(made);
    if (!archive) texturesToWatch.addUnique(extractFileDir(path, true));
    return made;
}

TWideString TLDLibraryManager::findTextureFile(const TWideString& name, TLDSubFile* refSubFile)
{
    static const TWideString prefix("textures\\");
    TWideString found;
    if (staysInsideFolder(name)) {
        found = locateFile(prefix + name, refSubFile);
        if (found.isEmpty()) found = locateFile(name, refSubFile);
    }
    if (found.isEmpty() && logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "Could not locate texture \"%s\".", name.toUTF8().c_str());
    }
    return found;
}

TWideString TLDLibraryManager::locateFile(const TWideString& name, TLDSubFile* refSubFile)
{
    const TWideString baseFolder = refSubFile && refSubFile->file ? refSubFile->file->folder : TWideString();
    TWideString dir;
    TWideString found = name;
    TLDSubFile* subFile = nullptr;
    int kind = 0;
    TLDDirCache* cache = nullptr;
    {
        std::lock_guard lock(openFiles.mutex);
        if (!dirCaches.resolveReference(nullptr, baseFolder, dir, found, subFile, kind, cache) || !cache) {
            return TWideString();
        }
    }
    found.flipPathSeps(false);
    TWideString path = dir + found;
    // The listing holds folders too; only a file is an image.
    if (!cache->isArchive) return isRegularFile(path) ? path : TWideString();
    TWideString entry;
    TLDLibLocation* location = findLocationOfPath(path, entry);
    return location && location->findEntry(entry) >= 0 ? path : TWideString();
}

void TLDLibraryManager::releaseDataTextures(TLDSubFile* subFile)
{
    if (!subFile) return;
    std::vector<TTexturePtr> removed;
    {
        std::lock_guard lock(textureMutex);
        std::erase_if(textures, [subFile, &removed](const TTexturePtr& texture) {
            if (!isDataTextureOf(*texture, subFile)) return false;
            removed.push_back(texture);
            return true;
        });
    }
    if (removed.empty()) return;
    const std::vector<const TGLTexture*> list = releaseAll(removed);
    texturesReleased += static_cast<int>(removed.size());
    postTextureList(list);
}

void TLDLibraryManager::freeTextures()
{
    std::vector<TTexturePtr> removed;
    {
        std::lock_guard lock(textureMutex);
        removed.swap(textures);
    }
    texturesReleased++;
    postTextureList(releaseAll(removed));
}

bool TLDLibraryManager::addChangedTexture(const TWideString& path)
{
    std::lock_guard lock(textureMutex);
    if (texturesToReload.indexOf(path) >= 0) return false;
    texturesToReload.add(path);
    return true;
}

void TLDLibraryManager::reloadChangedTextures()
{
    TWideStringList paths;
    std::vector<TTexturePtr> targets;
    {
        std::lock_guard lock(textureMutex);
        if (texturesToReload.isEmpty()) return;
        paths.addStrings(texturesToReload);
        texturesToReload.clear();
        for (const TTexturePtr& texture : textures) {
            if (texture->image && !texture->image->source && paths.indexOf(texture->image->name) >= 0) {
                targets.push_back(texture);
            }
        }
    }
    // Decoded outside the lock; the textures stay in the cache, with their pointers.
    std::vector<TImage*> images;
    for (const TTexturePtr& texture : targets) {
        const TWideString& path = texture->image->name;
        TImage* image = resMan ? resMan->loadImage(path) : nullptr;
        images.push_back(image ? image : makePlaceholder(path, nullptr, true));
    }
    std::vector<const TGLTexture*> list;
    const bool glToken = TLDRenderer::contextAcquire();
    {
        std::lock_guard lock(textureMutex);
        for (size_t i = 0; i < targets.size(); i++) {
            targets[i]->releaseGL();
            targets[i]->setImage(images[i], true);
            list.push_back(targets[i].get());
        }
    }
    TLDRenderer::contextRelease(glToken);
    texturesReleased++;
    postTextureList(list);
}

void TLDLibraryManager::watchNewTextures()
{
    TWideStringList folders;
    {
        std::lock_guard lock(textureMutex);
        if (texturesToWatch.isEmpty()) return;
        folders.addStrings(texturesToWatch);
        texturesToWatch.clear();
    }
    TLDEnvironment* environment = TLDEnvironment::shell();
    if (!environment) return;
    for (int i = 0; i < folders.count(); i++) environment->watchPath(folders[i], true, true);
}

bool TLDLibraryManager::isChangedTextureImage(const TWideString& path)
{
    std::lock_guard lock(textureMutex);
    for (const TTexturePtr& texture : textures) {
        if (isFileTextureOf(*texture, path) && texture->image->needsReload()) return true;
    }
    return false;
}

void TLDLibraryManager::releaseTextureGLData()
{
    std::lock_guard lock(textureMutex);
    for (const TTexturePtr& texture : textures) texture->releaseGL();
}

bool TLDLibraryManager::isEmbeddableSource(const TWideString& path, const TWideString& documentFolder)
{
    const std::string target = canonicalPath(path, false);
    if (target.empty()) return false;
    if (liesInFolder(target, canonicalPath(documentFolder, true))) return true;
    std::lock_guard lock(openFiles.mutex);
    for (int i = 0; i < dirCaches.rootCount; i++) {
        if (liesInFolder(target, canonicalPath(dirCaches[i]->path, true))) return true;
    }
    for (int i = 0; i < dirCaches.searchFolders.count(); i++) {
        if (liesInFolder(target, canonicalPath(dirCaches.searchFolders[i], true))) return true;
    }
    return false;
}
