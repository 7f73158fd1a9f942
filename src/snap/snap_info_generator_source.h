#pragma once
// TSnapLibrarySource: the official library's files as the snap info generator
// reads them: by lower-case library-relative path ("parts/3001.dat",
// "p/48/4-4cyli.dat"), from the zipped library or a library folder. Any number
// of threads read at once.
#include <memory>
#include <string>
#include <vector>

#include "base/wide_string.h"

class TSnapLibrarySource {
public:
    virtual ~TSnapLibrarySource() = default;

    // The file's bytes; false when the library has no such file.
    virtual bool readFile(const std::string& path, std::string& bytes) const = 0;
    // The official parts: the lower-case names of the files directly in
    // "parts/" ("3001.dat"), sorted.
    virtual std::vector<std::string> partNames() const = 0;
    // What the library is, as far as a change of its files shows: the path,
    // and the archive's size and time or the folder's file count and newest time.
    virtual std::string stampText() const = 0;
};

// The source of the library at the path: a zip archive (a path without a
// trailing "/") or a folder holding "parts/" and "p/". Null when neither.
std::unique_ptr<TSnapLibrarySource> openSnapLibrarySource(const TWideString& path);

// A source of texts held in memory, by library-relative path: for small
// libraries made up on the spot.
std::unique_ptr<TSnapLibrarySource> makeSnapTextSource(std::vector<std::pair<std::string, std::string>> files);
