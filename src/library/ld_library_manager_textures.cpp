// The texture cache: one texture per image and wrap mode pair, for images of
// the library and "!DATA" images alike, kept in step with the documents (the
// textures of a data block go with it) and the disk (changed image files are
// read again into the same textures). Lookups come from the workers that
// prepare meshes as well as from the GUI thread; images are decoded outside
// textureMutex, which is never held together with another lock. The textures
// are made, decoded and released by the installed TLDTextureMaker.
#include <utility>

#include "base/event_hub.h"
#include "base/file_utils.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_environment.h"
#include "library/ld_event.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_renderer.h"
#include "library/ld_texture_maker.h"

namespace {

using TTexturePtr = std::shared_ptr<TGLTexture>;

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
// answers them for the notification. Cached textures were made by the
// installed maker, so there is one whenever there is a texture.
std::vector<const TGLTexture*> releaseAll(const std::vector<TLDCachedTexture>& removed)
{
    std::vector<const TGLTexture*> list;
    TLDTextureMaker* maker = TLDTextureMaker::installed();
    const bool glToken = TLDRenderer::contextAcquire();
    for (const TLDCachedTexture& entry : removed) {
        maker->release(*entry.texture);
        list.push_back(entry.texture.get());
    }
    TLDRenderer::contextRelease(glToken);
    return list;
}

}  // namespace

std::shared_ptr<TGLTexture> TLDLibraryManager::getDataTexture(TLDSubFile* subFile, bool repeatS, bool repeatT)
{
    TLDTextureMaker* maker = TLDTextureMaker::installed();
    if (!subFile || !subFile->isData || !maker) return nullptr;
    auto matches = [subFile, repeatS, repeatT](const TLDCachedTexture& entry) {
        return entry.isDataTextureOf(subFile) && entry.repeatsAs(repeatS, repeatT);
    };
    {
        std::lock_guard lock(textureMutex);
        for (const TLDCachedTexture& entry : textures) {
            if (matches(entry)) return entry.texture;
        }
    }
    TTexturePtr made = maker->makeDataTexture(subFile, repeatS, repeatT);
    std::lock_guard lock(textureMutex);
    // Another thread may have made the same texture meanwhile: one per image.
    for (const TLDCachedTexture& entry : textures) {
        if (matches(entry)) return entry.texture;
    }
    textures.push_back({made, subFile, TWideString(), repeatS, repeatT});
    return made;
}

std::shared_ptr<TGLTexture> TLDLibraryManager::getFileTexture(const TWideString& path, bool repeatS, bool repeatT)
{
    TLDTextureMaker* maker = TLDTextureMaker::installed();
    if (path.isEmpty() || !maker) return nullptr;
    auto matches = [&path, repeatS, repeatT](const TLDCachedTexture& entry) {
        return entry.isFileTextureOf(path) && entry.repeatsAs(repeatS, repeatT);
    };
    {
        std::lock_guard lock(textureMutex);
        for (const TLDCachedTexture& entry : textures) {
            if (matches(entry)) return entry.texture;
        }
    }
    TWideString entryName;
    TLDLibLocation* archive = findArchiveOfPath(path, entryName);
    TTexturePtr made = maker->makeFileTexture(path, archive, entryName, repeatS, repeatT);
    std::lock_guard lock(textureMutex);
    for (const TLDCachedTexture& entry : textures) {
        if (matches(entry)) return entry.texture;
    }
    textures.push_back({made, nullptr, path, repeatS, repeatT});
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
    std::vector<TLDCachedTexture> removed;
    {
        std::lock_guard lock(textureMutex);
        std::erase_if(textures, [subFile, &removed](const TLDCachedTexture& entry) {
            if (!entry.isDataTextureOf(subFile)) return false;
            removed.push_back(entry);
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
    std::vector<TLDCachedTexture> removed;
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
    TLDTextureMaker* maker = TLDTextureMaker::installed();
    TWideStringList paths;
    std::vector<TLDCachedTexture> targets;
    {
        std::lock_guard lock(textureMutex);
        if (texturesToReload.isEmpty()) return;
        paths.addStrings(texturesToReload);
        texturesToReload.clear();
        for (const TLDCachedTexture& entry : textures) {
            if (!entry.source && paths.indexOf(entry.path) >= 0) targets.push_back(entry);
        }
    }
    // Decoded outside the lock by the maker that made them; the textures stay
    // in the cache, with their pointers.
    std::vector<TImage*> images;
    for (const TLDCachedTexture& entry : targets) images.push_back(maker->readFileImage(entry.path));
    std::vector<const TGLTexture*> list;
    const bool glToken = TLDRenderer::contextAcquire();
    {
        std::lock_guard lock(textureMutex);
        for (size_t i = 0; i < targets.size(); i++) {
            maker->replaceImage(*targets[i].texture, images[i]);
            list.push_back(targets[i].texture.get());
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
    TLDTextureMaker* maker = TLDTextureMaker::installed();
    std::lock_guard lock(textureMutex);
    for (const TLDCachedTexture& entry : textures) {
        if (entry.isFileTextureOf(path) && maker->imageChanged(*entry.texture)) return true;
    }
    return false;
}

void TLDLibraryManager::releaseTextureGLData()
{
    TLDTextureMaker* maker = TLDTextureMaker::installed();
    std::lock_guard lock(textureMutex);
    for (const TLDCachedTexture& entry : textures) maker->releaseGL(*entry.texture);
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
