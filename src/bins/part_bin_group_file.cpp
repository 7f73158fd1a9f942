/*
 * Finds or makes groups in the settings file and hands out references to their content, so a
 * returned list must not be used after this object is gone.
 */
#include "bins/part_bin_group_file.h"

#include "base/ini_key_group.h"
#include "base/ini_line_group.h"

TIniKeyList& TPartBinGroupFile::options()
{
    if (!optionKeys) optionKeys = &getKeyGroup(TWideString("options"))->keys;
    return *optionKeys;
}

TWideStringList& TPartBinGroupFile::itemLines()
{
    if (!items) items = &lines("items");
    return *items;
}

TWideStringList& TPartBinGroupFile::lines(const char* groupName)
{
    return static_cast<TIniLineGroup*>(getGroup(TWideString(groupName), TIniGroup::lineGroup))->lines;
}
