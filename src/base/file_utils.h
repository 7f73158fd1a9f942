#pragma once
// Thin file operations. Paths are UTF-8 (TWideString::toUTF8); failures give
// false, 0 or nothing and are never logged here (callers log with context).
#include <cstdint>
#include <string>

class TWideString;

bool dirExists(const std::string& path);
// Anything that stat accepts: file, folder, device ...
bool fileExists(const std::string& path);
// A regular file (not a folder); false when the path cannot be examined.
bool isRegularFile(const TWideString& path);
// The path with symbolic links and "." and ".." parts worked out, a folder
// with a trailing "/"; empty when it cannot be worked out.
std::string canonicalPath(const TWideString& path, bool folder);
// Whether a canonical path lies inside the folder (canonical, with its "/").
bool liesInFolder(const std::string& canonicalTarget, const std::string& canonicalFolder);
// Removes a file or an empty folder.
bool delFile(const std::string& path);
// 0 when the path cannot be examined.
int64_t getFileSize(const std::string& path);
// out = modification time in seconds since the epoch, 0 on failure.
bool getFileTime(int64_t& out, const std::string& path);
// setModTime: the modification time becomes time (access time kept); else the
// access time (modification time kept).
bool setFileTime(int64_t time, const std::string& path, bool setModTime);
// Modification time of a file or folder, a trailing '/' ignored; 0 for '',
// '/' or a path that cannot be examined.
int64_t getFileModTime(const TWideString& path);

// What the system tells of a file that changes whenever the file is written:
// the modification time to the nanosecond (a file written again within the
// second it was read in keeps its whole-second time), the size, and which
// file it is (a program that saves by renaming a new file over the old one
// leaves another inode). Attributes alone (mode, owner) are not part of it.
struct TFileStamp {
    bool exists = false;   // the path could be examined; all else is 0 when not
    int64_t modTime = 0;   // nanoseconds since the epoch
    int64_t size = 0;
    uint64_t device = 0;
    uint64_t inode = 0;

    bool operator==(const TFileStamp&) const = default;
};
// The stamp of a file or folder, a trailing '/' ignored; an empty stamp for
// '', '/' or a path that cannot be examined.
TFileStamp getFileStamp(const TWideString& path);
// Byte copy in blocks; true only when every block was read and written whole.
bool copyFile(const std::string& source, const std::string& dest);
// Copy, keep the modification time, remove the source. Works across file
// systems because it never renames.
bool moveFile(const std::string& source, const std::string& dest);

// The process's current working folder; empty when it has none.
TWideString getCurrentDir();
