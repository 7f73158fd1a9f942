#pragma once
// TFontManager: the one owner of FreeType, of every prepared font face and of
// the folders font files are searched in. A font role of the GUI theme asks it
// for its face on first use; faces of the same file and size are shared, and a
// dummy face stands in when no font can be used, so that drawing goes on.
#include <memory>
#include <vector>

#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TFolderLoopGuard;
class TFontFace;
class TLogContext;
struct TFontRole;
struct FT_LibraryRec_;

class TFontManager {
public:
    TFontManager() = default;
    TFontManager(const TFontManager&) = delete;
    TFontManager& operator=(const TFontManager&) = delete;
    ~TFontManager();

    // Starts FreeType and builds the search order: the current and the
    // "default" GUI template folders, the user font locations and the system
    // font folder, the missing ones left out. Without FreeType only the dummy
    // face is available.
    void init();
    // Frees every face and FreeType.
    void release();
    // The role's face, prepared on first use from the theme's face names for
    // the role's family key; the dummy face when none can be used. Never null.
    TFontFace* prepFontFace(TFontRole& role);
    // The font file of the face name (".ttf" before ".ttc") along the search
    // order; every name is searched once, misses included.
    bool locateFontFile(const TWideString& name, TWideString& path);
    // The index of a prepared face of the file and size; -1 when none.
    int findFace(const TWideString& path, int size) const;
    // Drops the glyph pages of every face (OpenGL resources go away); text
    // lays itself out again on the new generation.
    void resetGlyphs();
    // Brings the glyph textures of every face up to date before a frame: the
    // display lists a frame compiles can only bind textures that exist.
    void syncGlyphTextures();

    FT_LibraryRec_* library = nullptr;   // owned; null without FreeType
    std::vector<std::unique_ptr<TFontFace>> faces;   // in order of preparation
    TWideStringList searchOrder;         // folders, each with a trailing "/"
    TWideStringList lookedUpNames;       // face names searched so far
    TWideStringList lookedUpPaths;       // the file found for each, empty when none

private:
    void buildSearchOrder();
    // The face prepared from the role's face names; null when none is usable.
    TFontFace* prepNamedFace(const TFontRole& role, TLogContext* log);
    // Depth first through the folder and its sub-folders.
    bool searchFolder(const TWideString& folder, const TWideString& name, TWideString& path, int depth,
                      TFolderLoopGuard& guard) const;
};

// The process-wide font manager; null while none exists.
extern TFontManager* fontMan;
