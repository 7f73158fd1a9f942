#pragma once
// Path text helpers. The separator is '/'; convert paths from Windows-style
// sources with TWideString::fixDir or TWideString::flipPathSeps first.
#include "base/wide_string.h"

// Characters not allowed in a file name, and in a path.
inline constexpr wchar_t fileNameBadChars[] = L":\\/?*";
inline constexpr wchar_t pathBadChars[] = L":?*";

// The part up to the last '/' (with it when withSlash); empty without a '/'.
TWideString extractFileDir(const TWideString& path, bool withSlash);
// The part after the last '/'; the whole path without a '/'.
TWideString extractFileName(const TWideString& path);
// The name part without its extension ('.hidden' gives '').
TWideString extractFileBaseName(const TWideString& path);
// The extension of the name part, re-cased by caseMode (TWideString::setCase).
TWideString extractFileExt(const TWideString& path, int caseMode = 0, bool withDot = false);
// The name split before the last "." of its last component ("/" and "\"
// both separate); a dot that starts the component starts no extension.
void splitExtension(const TWideString& name, TWideString& base, TWideString& extension);
// Whether a relative name with "/" separators would leave the folder it is
// read from: it starts with "/" or a drive letter, or one of its parts is "..".
bool leavesFolder(const TWideString& name);
// The path without its last levels folders; never ends with '/'.
TWideString extractParentDir(const TWideString& path, int levels);
// "mpd", "ldr" or "dat" in any case.
bool hasLDrawExt(const TWideString& path);
bool hasPNGExt(const TWideString& path);
bool hasLuaExt(const TWideString& path);
// Whether the name holds a control character (C0, DEL or C1). Such a name
// comes from a broken or hostile source: written into messages and the log
// it would act on the terminal or forge lines, so no file is opened or saved
// under it.
bool hasControlChars(const TWideString& name);
// Identifier from base name and extension: 'my brick 2x4.dat' -> 'myBrick2X4.dat'.
TWideString makeCamelIdent(const TWideString& path);
