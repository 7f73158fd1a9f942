#pragma once
// TPartBinGroupFile: the settings file of one group (".pbg") while it is read
// or written; it is never kept beyond one load or save. The groups every
// group reads are found (or made) once and cached.
#include "base/ini_file.h"
#include "base/wide_string.h"

class TIniKeyList;
class TWideStringList;

class TPartBinGroupFile : public TIniFile {
public:
    explicit TPartBinGroupFile(const TWideString& fileName) : fileName(fileName) {}

    // The key group "options", made when missing.
    TIniKeyList& options();
    // The lines of the line group "items", made when missing.
    TWideStringList& itemLines();
    // The lines of any other line group, made when missing.
    TWideStringList& lines(const char* groupName);

    TWideString fileName;   // full path

private:
    TIniKeyList* optionKeys = nullptr;
    TWideStringList* items = nullptr;
};
