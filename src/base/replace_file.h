#pragma once
// Replacing a file's contents safely: the new contents go to a temporary file
// in the same folder, which is renamed over the old file only when every byte
// was written. A failed write leaves the old file as it was.
#include <cstdio>
#include <functional>
#include <string>

// Calls write with the temporary file (opened "wb"); write answers whether it
// wrote everything. The result is true when the file was written, flushed to
// disk and renamed over fileName (UTF-8). An existing file's permission bits
// are kept. On failure errno holds the error of the call that failed (EIO
// when write gave up without one). Stale temporary files of fileName are
// removed first (removeStaleTemporaries).
bool replaceFileContents(const std::string& fileName, const std::function<bool(std::FILE*)>& write);

// Removes the temporary files that a writer of this program left beside
// fileName when it was killed mid-save: only names of exactly the form the
// writer gives them ("<name>.tmp-<pid>-<number>-<attempt>"), only regular
// files, and only when the process named in them is gone (or, for this
// process, no write of it is under way). The count of removed files.
int removeStaleTemporaries(const std::string& fileName);
