#pragma once
// Paths related to folders: relative paths in LDraw files and settings,
// folder chains for output files. "/" is the only separator split at.
#include "base/wide_string.h"

// The path relative to the base folder (a base without trailing "/" is taken
// as a file in its folder); the path unchanged when either is empty.
TWideString makeRelPath(const TWideString& path, const TWideString& base);
// Creates every missing folder along the path (mode 0777); the last part is a
// file name unless lastIsFolder. False at the first folder that cannot be made.
bool makeDirs(const TWideString& path, bool lastIsFolder);
// Creates or truncates the file, with createFolders its folders first.
bool createEmptyFile(const TWideString& path, bool createFolders);
// The part at the index (negative: from the end) of the path cut at "/";
// empty outside the parts; trailingSlash appends "/".
TWideString getPathPart(const TWideString& path, int index, bool trailingSlash);
