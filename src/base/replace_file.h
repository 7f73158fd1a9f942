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
// are kept.
bool replaceFileContents(const std::string& fileName, const std::function<bool(std::FILE*)>& write);
