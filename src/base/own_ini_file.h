#pragma once
// Reading one of the program's own settings files (group files and the
// like), which the program writes whole and never empty: a file that is cut
// short, holds other bytes than text, is empty or has broken lines was not
// left so by the program, and none of it is taken.
#include <string>

#include "base/own_text_file.h"

class TIniFile;

// Adds the groups of the file at the path to the file object and calls its
// afterLoad, as TIniFile::loadFromFile does, when the text is whole.
TOwnFileRead readOwnIniFile(TIniFile& file, const TWideString& path, std::string& reason);
