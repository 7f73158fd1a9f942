/*
 * Turns the face names of a theme role into a prepared font face, by way of a file search and two
 * caches. init must run before the first prepFontFace, since without a library each role gets a
 * dummy face. prepFontFace hands the role to prepNamedFace, which asks locateFontFile for a path,
 * then either shares a face already in faces or prepares a new one. Roles keep plain pointers to
 * faces this class owns, so release has the host forget them before the faces go.
 */
#include "render/font_manager.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "base/dir_list.h"
#include "base/file_utils.h"
#include "base/folder_loop_guard.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/user_environment.h"
#include "render/font_face.h"
#include "render/font_role.h"
#include "render/render_host.h"

TFontManager* fontMan = nullptr;

namespace {

// getSysFolder's kind of the system font folder.
constexpr int systemFontFolder = 3;
// Font folders are searched this many levels of sub-folders deep at most, so
// that no folder tree, however linked, can hold up the start.
constexpr int maxFontSearchDepth = 16;
const char* const fontExtensions[] = {".ttf", ".ttc"};

// Face names come from the theme file and become file names: a name that
// would leave the folder it is searched in is refused.
bool isPlainFaceName(const TWideString& name)
{
    // "." and ".." are refused whole; inside a longer name dots do no harm, because without a
    // separator "a..b" is still one file name.
    if (name.isEmpty() || name == TWideString("..") || name == TWideString(".")) return false;
    for (int i = 0; i < name.length(); i++) {
        const wchar_t c = name[i];
        // Both separators are refused on every platform. wchar_t may be signed, so c >= 0 keeps
        // negative values from counting as control characters.
        if (c == L'/' || c == L'\\' || (c >= 0 && c < L' ')) return false;
    }
    return true;
}

}  // namespace

TFontManager::~TFontManager()
{
    // Dummy faces can exist without a library, so either one is reason enough to release.
    if (library || !faces.empty()) release();
}

void TFontManager::init()
{
    // A second start would lose the library it already holds.
    if (library) return;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Initializing font manager");
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) {
        logText(&section, logLevelError,
                "Fatal: FreeType2 api failed to initialize, only the dummy fontface will be available.");
        library = nullptr;
        return;
    }
    library = made;
    buildSearchOrder();
    // Leaving early spares the UTF-8 conversion of each folder when nothing would be logged.
    if (!logAdmits(logLevelInfo)) return;
    logMsg(&section, logLevelInfo, "Font location search order:");
    for (int i = 0; i < searchOrder.count(); i++) {
        logMsg(&section, logLevelInfo, "%i: %s", i + 1, searchOrder[i].toUTF8().c_str());
    }
}

void TFontManager::buildSearchOrder()
{
    TRenderHost* host = renderHost();
    if (host && host->listFontFolders(searchOrder)) return;
    // Without an environment only the system's fonts are known.
    searchOrder.clear();
    searchOrder.add(getSysFolder(systemFontFolder, true));
}

void TFontManager::release()
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Deinitializing font manager");
    // The theme's roles must not keep pointing at faces that are gone.
    if (TRenderHost* host = renderHost()) host->forgetFontFaces();
    // Faces go before the library: FT_Done_FreeType also destroys the FreeType faces made from it,
    // so none may be used or freed after it.
    faces.clear();
    if (library) FT_Done_FreeType(library);
    library = nullptr;
}

TFontFace* TFontManager::prepFontFace(TFontRole& role)
{
    // A dummy is remembered like a real face, so a role that failed once is not tried again until
    // its pointer is cleared.
    if (role.face) return role.face;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Prepping font face for \"%s\"", role.roleName);
    TFontFace* face = library ? prepNamedFace(role, &section) : nullptr;
    if (!face) {
        logText(&section, logLevelError,
                "Could not prep any of the requested font faces, falling back to a dummy fontface");
        // Each failing role gets a dummy of its own. Its path is empty and a located path never
        // is, so findFace cannot hand it to another role.
        auto dummy = std::make_unique<TFontFace>(TWideString(), role.size, nullptr, true);
        dummy->prep(&section);
        face = dummy.get();
        faces.push_back(std::move(dummy));
    }
    role.face = face;
    return face;
}

TFontFace* TFontManager::prepNamedFace(const TFontRole& role, TLogContext* log)
{
    const std::vector<TWideString>* names = role.faceNames();
    if (!names) return nullptr;
    // Clamped before the lookup, so that all sizes below the minimum share one face per file.
    const int size = std::max(role.size, TFontFace::minSize);
    for (const TWideString& name : *names) {
        if (logAdmits(logLevelProgress)) {
            logMsg(log, logLevelProgress, "Trying \"%s\" at %ipx", name.toUTF8().c_str(), size);
        }
        TWideString path;
        if (!locateFontFile(name, path)) {
            if (logAdmits(logLevelWarning)) {
                logMsg(log, logLevelWarning, "Could not locate font file for \"%s\"", name.toUTF8().c_str());
            }
            continue;
        }
        // Two roles using one file at 12 px share a face; at 12 px and 14 px they get two.
        const int known = findFace(path, size);
        if (known >= 0) {
            if (logAdmits(logLevelInfo)) {
                logMsg(log, logLevelInfo, "Using previous prepped font face \"%s\" at %ipx", path.toUTF8().c_str(),
                       size);
            }
            return faces[static_cast<size_t>(known)].get();
        }
        auto face = std::make_unique<TFontFace>(path, size, library, false);
        // A file that cannot be prepared is dropped here and the role's next name gets its turn.
        if (!face->prep(log)) continue;
        // The vector may move its pointers when it grows, but the faces stay where they are, so
        // pointers held by roles remain valid.
        faces.push_back(std::move(face));
        return faces.back().get();
    }
    return nullptr;
}

bool TFontManager::locateFontFile(const TWideString& name, TWideString& path)
{
    const int known = lookedUpNames.indexOf(name);
    if (known >= 0) {
        path = lookedUpPaths[known];
        return !path.isEmpty();
    }
    // Name and path are added together so that both lists keep the same indexes. The path starts
    // empty, which records a miss unless the search below fills it in; a refused name is therefore
    // warned about only once.
    lookedUpNames.add(name);
    const int entry = lookedUpPaths.add(TWideString());
    path = TWideString();
    if (!isPlainFaceName(name)) {
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning, "Font name \"%s\" is not a plain file name, it is not searched.",
                   name.toUTF8().c_str());
        }
        return false;
    }
    for (int i = 0; i < searchOrder.count(); i++) {
        // Each search folder starts with a fresh guard, so one folder's search does not block the
        // next.
        TFolderLoopGuard guard;
        if (!guard.enter(searchOrder[i].toUTF8())) continue;
        if (searchFolder(searchOrder[i], name, path, 0, guard)) {
            lookedUpPaths[entry] = path;
            return true;
        }
    }
    path = TWideString();
    return false;
}

bool TFontManager::searchFolder(const TWideString& folder, const TWideString& name, TWideString& path, int depth,
                                TFolderLoopGuard& guard) const
{
    // The folder's own files are tried before any sub-folder. The name is appended directly, so
    // folder must end in a separator: "/fonts/" and "Sans" give "/fonts/Sans.ttf", then
    // "/fonts/Sans.ttc".
    for (const char* extension : fontExtensions) {
        const TWideString candidate = folder + name + TWideString(extension);
        if (isRegularFile(candidate)) {
            path = candidate;
            return true;
        }
    }
    // Tested after the files, so a folder at depth 16 is still looked into but its sub-folders are
    // not.
    if (depth >= maxFontSearchDepth) return false;
    TDirList subFolders(folder, false, true);
    if (!subFolders.start()) return false;
    for (; subFolders.hasEntry; subFolders.next()) {
        // A link back into the folders we are inside is not followed.
        if (!guard.enter(subFolders.fullPath.toUTF8())) continue;
        const bool found = searchFolder(subFolders.fullPath, name, path, depth + 1, guard);
        // Leaves before the result is looked at, so each successful enter in this loop is paired
        // on a hit as well.
        guard.leave();
        if (found) return true;
    }
    return false;
}

int TFontManager::findFace(const TWideString& path, int size) const
{
    for (size_t i = 0; i < faces.size(); i++) {
        if (faces[i]->path == path && faces[i]->size == size) return static_cast<int>(i);
    }
    return -1;
}

void TFontManager::resetGlyphs()
{
    for (const std::unique_ptr<TFontFace>& face : faces) face->dropGlyphs();
}

void TFontManager::syncGlyphTextures()
{
    for (const std::unique_ptr<TFontFace>& face : faces) face->syncGlyphTextures();
}
