#pragma once
// TLDLibLocation: one opened zip archive (a zipped library or shadow library)
// with a sorted index of its entries. Entries are read one at a time under
// the location's own mutex, because the archive stream has one read position;
// the index does not change after opening, so looking names up needs no lock.
#include <cstdint>
#include <memory>
#include <mutex>

#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TByteBuffer;
class TLogContext;
class wxMemoryInputStream;
class wxZipInputStream;

class TLDLibLocation {
public:
    // Opens and indexes the archive; an archive that cannot be read stays
    // closed (logged), and then holds no entries.
    explicit TLDLibLocation(const TWideString& archivePath);
    TLDLibLocation(const TLDLibLocation&) = delete;
    TLDLibLocation& operator=(const TLDLibLocation&) = delete;
    ~TLDLibLocation();

    bool isOpen() const { return mutex != nullptr; }
    // The direct children of the folder prefix (relative to the internal root,
    // "" or ending with "/"), each once, in index order; folders without "/".
    void listFolder(const TWideString& prefix, TWideStringList& out, bool wantFiles, bool wantFolders) const;
    // Depth first below prefix: whether a "p" or "parts" folder exists; root
    // gets the folders leading to it (with "/"), unchanged when it is at prefix.
    bool findLibraryRoot(const TWideString& prefix, TWideString& root) const;
    // Index in entries of internalRoot + name ("/" separators, any case), -1
    // when absent; on success name takes the entry's own spelling.
    int findEntry(TWideString& name) const;
    // Reads one entry whole into data; the name is relative to the internal
    // root with relativeToRoot. fullName (may be null) gets path + "/" + entry.
    bool readZipEntry(const TWideString& name, TByteBuffer& data, bool relativeToRoot, TWideString* fullName,
                      TLogContext* log, bool logMissing);
    // readZipEntry relative to the internal root, decoded as UTF-8 lines.
    bool readZipLines(const TWideString& name, TWideStringList& lines, TWideString* fullName, TLogContext* log,
                      bool logMissing);
    // Copies the entry (relative to the internal root) as bytes to the file at
    // destination; on failure errorText says why and the answer is false.
    bool extractEntryToFile(const TWideString& name, const TWideString& destination, TWideString& errorText);

    TWideString path;           // the archive file as configured
    int64_t modTime = 0;        // of the archive when it was opened
    TWideString internalRoot;   // folder holding "parts/" and "p/", with "/"; empty at the top
    TWideString fullRoot;       // path + "/" + internalRoot
    // Every entry name ("/" separators), sorted ignoring case, with its
    // wxZipEntry as object (owned).
    TWideStringList entries{true, true, true};
    std::unique_ptr<std::mutex> mutex;  // present while the archive is open
    // The archive mapped into memory: every seek of the archive stream is then
    // free, where a file stream asks the system for each of the index's entries.
    std::unique_ptr<wxMemoryInputStream> file;
    std::unique_ptr<wxZipInputStream> stream;
    bool rootFound = false;     // a "p" or "parts" folder was found

private:
    // Maps the archive file; false when it cannot be opened or is empty.
    bool mapArchive();
    void indexEntries();

    void* mapped = nullptr;
    size_t mappedSize = 0;
    bool findRootBelow(const TWideString& prefix, TWideString& root, int depth) const;
    // Reads the open entry into data; false (nothing kept) when the bytes
    // read differ from the declared size.
    bool readOpenEntry(int64_t declaredSize, TByteBuffer& data);
};
