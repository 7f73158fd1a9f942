#pragma once
// TColorBinGroupFile: the settings file of one colour bin group while it is
// read or written. It hands out the key group "options" and the line groups
// ("items", "ignore", "filter"), making each on first use; every key is
// written, also an empty one.
#include "base/ini_file.h"

class TIniKeyList;
class TIniLineGroup;

class TColorBinGroupFile : public TIniFile {
public:
    TIniKeyList& options();
    TIniLineGroup& lineGroup(const char* name);
    // Whether the file holds the line group; nothing is made.
    bool hasLineGroup(const char* name) const;
};

constexpr char colorBinItemsGroup[] = "items";
