#pragma once
// TLDShadowLibrary: one source of shadow files (extra meta lines merged into
// library files of the same name), a folder or an archive. The library
// manager's list only grows; a root directory node refers to its shadow
// library by the index in that list.
#include <memory>
#include <shared_mutex>

#include "base/wide_string.h"

class TLDLibLocation;
class TLogContext;
class TWideStringList;

class TLDShadowLibrary {
public:
    // An archive shadow library opens its archive when the folder exists; a
    // missing folder is logged and leaves the library without content.
    TLDShadowLibrary(int index, const TWideString& basePath, const TWideString& folder,
                     const TWideString& archiveName);
    TLDShadowLibrary(const TLDShadowLibrary&) = delete;
    TLDShadowLibrary& operator=(const TLDShadowLibrary&) = delete;
    virtual ~TLDShadowLibrary();

    // An archive shadow library; a folder one when archiveName is empty.
    bool isArchive() const { return !archiveName.isEmpty(); }
    // Reads the shadow file at the path relative to the library into the list;
    // true only when lines were read. A shadow file that does not exist is
    // normal and not reported; outPath gets the file's path.
    bool readFile(const TWideString& relativePath, TWideStringList& lines, TWideString& outPath,
                  TLogContext* log) const;
    // GUI thread: an archive shadow library opens its archive file again, for
    // an archive that was written (or replaced) after the library was made.
    // Loads on the workers read the old or the new archive, never a mix.
    void reopenArchive();
    // Appends folder + "parts/" and folder + "p/", each unless out holds it.
    void addSourceFolders(TWideStringList& out) const;

    int index;                // position in the manager's shadowLibraries
    TWideString basePath;     // the search path it was made for
    TWideString folder;       // the shadow folder, or the archive's folder; trailing "/"
    TWideString archiveName;  // the archive's file name in folder; empty for a folder
    // The opened archive of an archive shadow library; null for a folder and
    // when the folder is missing. It is not one of the manager's archives.
    std::unique_ptr<TLDLibLocation> archive;

private:
    // Held shared while a shadow file is read from the archive, exclusively
    // while the archive is replaced.
    mutable std::shared_mutex archiveMutex;
};
