#pragma once
// TLDDirCache: the cached listing of one library folder, either a real folder
// or a folder inside a zip archive. Files found in the library point to the
// node they were found in; it tells them whether they may be written and
// where their shadow file lives.
#include "base/wide_string.h"

class TLDShadowLibrary;
class TLogContext;
class TWideStringList;

class TLDDirCache {
public:
    TLDDirCache(const TWideString& path, int isArchive) : isArchive(isArchive), path(path) {}
    TLDDirCache(const TLDDirCache&) = delete;
    TLDDirCache& operator=(const TLDDirCache&) = delete;
    virtual ~TLDDirCache() = default;

    // The shadow library of the root (through shadowIndex); null without one.
    TLDShadowLibrary* getShadowLibrary() const;
    // Whether the root's shadow library is an archive or a folder; both false without one.
    bool hasZippedShadow() const;
    bool hasFolderShadow() const;

    // ---- Reading files ----
    // Reads the file of the library-relative name ("\" or "/" separators) into
    // the list through the list's line hook; false when it cannot be read.
    // Here the node is a real folder; an archive node reads its entry instead.
    virtual bool readLines(const TWideString& name, TWideStringList& lines, TLogContext* log);
    // Reads the shadow file of a library file found in this root node: the name
    // behind the root's shadow sub-folder in its shadow library. False without
    // a shadow library or shadow file; outPath gets the shadow file's path.
    bool readShadowFile(const TWideString& name, TWideStringList& lines, TWideString& outPath,
                        TLogContext* log) const;

    int isArchive;               // 0 a folder, 1 a folder inside an archive
    TWideString path;            // with a trailing "/"
    int kind = 0;                // location kind of a root; 0 for other nodes
    TWideString shadowSubFolder; // the root's folder inside its shadow library ("parts/", "p/")
    int shadowIndex = -1;        // index into the library manager's shadowLibraries; -1 for none
};
