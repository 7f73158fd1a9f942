#pragma once
// TLDLibLocation: one opened zip archive (a zipped library or shadow library)
// with a sorted index of its entries. The archive is mapped into memory only
// while its directory is indexed; entries are read from the file with
// positioned reads, so the program holds no pages of the archive once an
// entry is read. The index does not change after opening, so any number of
// threads look names up and read entries at once, without a lock.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "library/ld_zip_entry.h"
#include "library/ld_zip_index.h"

class TByteBuffer;
class TLogContext;

class TLDLibLocation {
public:
    // Opens and indexes the archive; an archive that cannot be read stays
    // closed (logged), and then holds no entries.
    explicit TLDLibLocation(const TWideString& archivePath);
    TLDLibLocation(const TLDLibLocation&) = delete;
    TLDLibLocation& operator=(const TLDLibLocation&) = delete;
    ~TLDLibLocation();

    bool isOpen() const { return readable; }
    // The direct children of the folder prefix (relative to the internal root,
    // "" or ending with "/"), each once, in index order; folders without "/".
    void listFolder(const TWideString& prefix, TWideStringList& out, bool wantFiles, bool wantFolders) const;
    // The same in one pass for both kinds, each appended to its own list
    // (kept unsorted).
    void listFolder(const TWideString& prefix, TWideStringList& folders, TWideStringList& files) const;
    // Depth first below prefix: whether a "p" or "parts" folder exists; root
    // gets the folders leading to it (with "/"), unchanged when it is at prefix.
    bool findLibraryRoot(const TWideString& prefix, TWideString& root) const;
    // Index in `index` of internalRoot + name ("/" separators, any case), -1
    // when absent; on success name takes the entry's own spelling.
    int findEntry(TWideString& name) const;
    // Reads one entry whole into data; the name is relative to the internal
    // root with relativeToRoot. fullName (may be null) gets path + "/" + entry.
    bool readZipEntry(const TWideString& name, TByteBuffer& data, bool relativeToRoot, TWideString* fullName,
                      TLogContext* log, bool logMissing) const;
    // readZipEntry relative to the internal root, decoded as UTF-8 lines.
    bool readZipLines(const TWideString& name, TWideStringList& lines, TWideString* fullName, TLogContext* log,
                      bool logMissing) const;
    // The raw (stored or deflated) bytes of the entry at a position of `index`
    // (entry.compressedSize of them), read into buffer behind the entry's
    // local header; null when its headers disagree or it does not lie inside
    // the archive.
    const unsigned char* readEntryData(int position, std::vector<unsigned char>& buffer) const;
    // Copies the entry (relative to the internal root) as bytes to the file at
    // destination; on failure errorText says why and the answer is false.
    bool extractEntryToFile(const TWideString& name, const TWideString& destination, TWideString& errorText) const;

    TWideString path;           // the archive file as configured
    int64_t modTime = 0;        // of the archive when it was opened
    TWideString internalRoot;   // folder holding "parts/" and "p/", with "/"; empty at the top
    TWideString fullRoot;       // path + "/" + internalRoot
    // Every entry name ("/" separators, no trailing "/") with its directory
    // record, sorted ignoring case.
    TLDZipIndex index;
    bool rootFound = false;     // a "p" or "parts" folder was found

private:
    // Opens the archive file for reading; false when it cannot be opened or
    // is empty.
    bool openArchive();
    // Reads the central directory into the index, with the archive mapped
    // meanwhile; false when the archive has none.
    bool indexEntries();
    // Reads the entry's local header, name, extra field and data into span,
    // which ends early where the file does (the data is left out when it
    // would run past the end); local gets the entry as it lies in span.
    void readEntrySpan(const TLDZipEntry& entry, std::vector<unsigned char>& span, TLDZipEntry& local) const;
    // Reads count bytes at offset; the bytes read, fewer where the file ends.
    size_t readAt(uint64_t offset, unsigned char* out, size_t count) const;
    // The index's name (UTF-8) of a directory entry: "\" read as "/", leading
    // "./" dropped, a trailing "/" dropped (making it a folder). False
    // (logged) for a name that leads out of the archive, and for an empty one.
    // name is scratch space reused from entry to entry.
    bool indexName(TLDZipEntry& entry, std::string& name) const;
    // Calls visit(name, isFolder) for every direct child of the folder prefix
    // (as listFolder), in index order, each folder once; the name is the
    // visitor's to keep.
    template <class Visit>
    void visitFolder(const TWideString& prefix, Visit visit) const;
    bool findRootBelow(const TWideString& prefix, TWideString& root, int depth) const;

    int file = -1;           // open for reading while the location lives
    uint64_t fileSize = 0;
    bool readable = false;
};
