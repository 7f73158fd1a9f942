/*
 * Gives typed access to the groups of a colour bin settings file; the accessors make what is
 * absent, while hasLineGroup only looks.
 */
#include "bins/color_bin_group_file.h"

#include "base/ini_key_group.h"
#include "base/ini_line_group.h"

namespace {

const char* const optionsGroupName = "options";

}  // namespace

TIniKeyList& TColorBinGroupFile::options() { return getKeyGroup(TWideString(optionsGroupName), false)->keys; }

TIniLineGroup& TColorBinGroupFile::lineGroup(const char* name)
{
    // The cast relies on getGroup being asked for the line group type.
    return *static_cast<TIniLineGroup*>(getGroup(TWideString(name), TIniGroup::lineGroup));
}

bool TColorBinGroupFile::hasLineGroup(const char* name) const
{
    return findGroup(TWideString(name), TIniGroup::lineGroup) != nullptr;
}
