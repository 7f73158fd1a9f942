/*
 * Ties a membership to a path or spring end by name instead of by the line that follows.
 * getEndGroup turns refName into a group pointer and caches it; on writing, ioExtraParams goes the
 * other way and derives refName from the cached group's flexEnd.
 */
#include "edit/vnk_group_obj_meta_line.h"

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"

TVNKGroupObjMetaLine::TVNKGroupObjMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKGroupMetaLine(file, text, subFile, miGroupObj)
{
}

void TVNKGroupObjMetaLine::getDescription(TWideString& out) const { out = TWideString(); }

int TVNKGroupObjMetaLine::getKeywordId() const { return kwGroupObj; }

void TVNKGroupObjMetaLine::ioExtraParams(TIniKeyList& params, bool load)
{
    // Written as the end it resolved to.
    const bool resolved = endGroup && groupMan && groupMan->listsGroup(endGroup);
    // If the cached group is no longer listed or its flexEnd is outside the name table, refName is
    // written as it stands.
    if (!load && resolved && endGroup->flexEnd >= 0 && endGroup->flexEnd < flexEndCount) {
        refName = TWideString(flexEndCodeNames[endGroup->flexEnd]);
    }
    params.strIO(load, "refName", refName, TWideString());
}

bool TVNKGroupObjMetaLine::getEndGroup(TItemGroup*& out)
{
    // The alive flag is read only after the manager has confirmed that it still lists the cached
    // pointer.
    if (endGroup && groupMan && groupMan->listsGroup(endGroup) && endGroup->alive) {
        out = endGroup;
        return true;
    }
    // A stale cache is dropped before the search by name, so a failed call leaves both pointers
    // null and the next call searches again.
    endGroup = nullptr;
    out = nullptr;
    const int at = groupMan && subFile ? groupMan->findFlexEndGroupByName(subFile->session, refName) : -1;
    if (at < 0) {
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning,
                   "Could not find group \"%s\" for GROUP_OBJ meta in \"%s\" session, the reference will be removed.",
                   refName.toUTF8().c_str(), subFile ? subFile->name.toUTF8().c_str() : "");
        }
        return false;
    }
    endGroup = groupMan->groups[at];
    out = endGroup;
    return true;
}
