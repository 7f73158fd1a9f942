/*
 * Gives the snap metas their shared identity: keyword, item kind and description by meta kind, and
 * the ID and group names held as registry indices. Names come in through setIdText and
 * setGroupText, both from a key list and from a properties record, and are turned back into text
 * when written. The sub-file's render data depends on these names, so it is dropped when they
 * change after loading. Derived classes call applyProps first and then add their own values and
 * checks.
 */
#include "snap/vnk_snap_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"
#include "library/snap_name_registry.h"
#include "snap/snap_meta_props.h"

namespace {

// Item kinds and descriptions by meta kind, from SNAP_CLEAR (34) to SNAP_INCL (40).
constexpr int snapItemKinds[] = {ikSnapClear, ikSnapCyl, ikSnapClp, ikSnapGen, ikSnapFgr, ikSnapGen, ikSnapIncl};
// The order must match snapItemKinds entry for entry, as one index serves both tables. Entries 3
// and 5 are alike in both, since two meta kinds share the generic shape.
constexpr const char* snapDescriptions[] = {
    "Vornik clear snap info meta.",        "Vornik cylindrical snap info meta.",
    "Vornik clip snap info meta.",         "Vornik generic shape snap info meta.",
    "Vornik fingers snap info meta.",      "Vornik generic shape snap info meta.",
    "Vornik include shadow file snap info meta."};

int snapTableIndex(int metaId)
{
    const int index = metaId - miSnapClear;
    // With the kinds running from 34 to 40, 34 gives 0, 40 gives 6, and 33 or 41 gives -1, which
    // callers must test before using a table.
    return index >= 0 && index <= miSnapIncl - miSnapClear ? index : -1;
}

TWideString trimmedName(const TWideString& text)
{
    TWideString out = text;
    out.trim(true, true);
    return out;
}

}  // namespace

TVNKSnapMetaLine::TVNKSnapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TVornikMetaLine(file, text, subFile, metaId, true)
{
}

TWideString TVNKSnapMetaLine::getMetaKeyword() const
{
    // The snap keywords stand in the keyword table in the order of their meta kinds.
    const int index = snapTableIndex(getMetaId());
    // The index is added to the first snap keyword, so inserting a keyword or a meta kind in just
    // one of the two orders would shift the names written to files.
    return index < 0 ? TWideString() : keywordText(kwSnapClear + index);
}

int TVNKSnapMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool)
{
    ioCommonParams(list, load);
    return 1;
}

bool TVNKSnapMetaLine::isHotTrackable() const { return true; }
bool TVNKSnapMetaLine::hasOwnGeometry() const { return true; }
bool TVNKSnapMetaLine::isSnapInfo() const { return true; }

bool TVNKSnapMetaLine::getSnapNameIndices(int& id, int& group) const
{
    // Either index may be -1 for a missing name; the result is true even then.
    id = idIndex;
    group = groupIndex;
    return true;
}

int TVNKSnapMetaLine::getDecimalCount(bool forFile) const
{
    // Without a library manager there are no settings to ask, so 8 decimals are used for files and
    // clipboard alike.
    if (!libMan) return 8;
    return forFile ? libMan->snapMetaDecCnt : libMan->clipBoardDecCnt;
}

int TVNKSnapMetaLine::getItemKind() const
{
    const int index = snapTableIndex(getMetaId());
    return index < 0 ? ikNone : snapItemKinds[index];
}

void TVNKSnapMetaLine::getDescription(TWideString& out) const
{
    const int index = snapTableIndex(getMetaId());
    out = index < 0 ? TWideString() : TWideString(snapDescriptions[index]);
}

bool TVNKSnapMetaLine::hasIdParam() const { return true; }
bool TVNKSnapMetaLine::hasGroupParam() const { return true; }

void TVNKSnapMetaLine::setIdText(const TWideString& text)
{
    const TWideString name = trimmedName(text);
    const int index = name.isEmpty() ? -1 : snapIdRegistry.intern(name, snapNameOwner(file));
    // Indices are compared after trimming and interning, so " stud " in place of "stud" counts as
    // no change and keeps the render data.
    if (index == idIndex) return;
    idIndex = index;
    // A sub-file that is still loading, or has no render data yet, has nothing to drop.
    if (subFile && subFile->state > sfLoading && subFile->renderData) subFile->dropRenderData();
}

void TVNKSnapMetaLine::setGroupText(const TWideString& text)
{
    const TWideString name = trimmedName(text);
    // Unlike setIdText this does not drop the render data; applyProps does that for a changed
    // group.
    groupIndex = name.isEmpty() ? -1 : snapGroupRegistry.intern(name, snapNameOwner(file));
}

TWideString TVNKSnapMetaLine::getIdText() const { return snapIdRegistry.getText(idIndex); }
TWideString TVNKSnapMetaLine::getGroupText() const { return snapGroupRegistry.getText(groupIndex); }

void TVNKSnapMetaLine::ioCommonParams(TIniKeyList& list, bool load)
{
    // The fields hold only indices, so the texts pass through locals, which start with the present
    // names for writing.
    TWideString id = getIdText();
    TWideString group = getGroupText();
    if (hasIdParam()) list.strIO(load, TWideString("ID"), id, TWideString());
    if (hasGroupParam()) list.strIO(load, TWideString("group"), group, TWideString());
    if (!load) return;
    if (hasIdParam()) setIdText(id);
    if (hasGroupParam()) setGroupText(group);
}

std::unique_ptr<TSnapMetaProps> TVNKSnapMetaLine::createProps(bool fromLine) const
{
    auto props = std::make_unique<TSnapMetaProps>();
    fillProps(*props, fromLine);
    return props;
}

void TVNKSnapMetaLine::fillProps(TSnapMetaProps& props, bool fromLine) const
{
    // The kind is set even without fromLine, because applyProps refuses a record whose kind
    // differs from the line's.
    props.metaKind = getMetaId();
    if (!fromLine) return;
    if (hasIdParam()) props.id = getIdText();
    if (hasGroupParam()) props.group = getGroupText();
}

bool TVNKSnapMetaLine::applyProps(const TSnapMetaProps& props)
{
    if (props.getMetaKind() != getMetaId()) return false;
    // Only the two failure states are lifted, so a line in another state keeps it. Derived classes
    // test their values after this call and may set a failure again.
    if (state == lsMalformed || state == lsUnusable) state = lsActive;
    // Remembered because setGroupText does not report whether the index changed.
    const int oldGroup = groupIndex;
    if (hasIdParam()) setIdText(props.id);
    if (hasGroupParam()) setGroupText(props.group);
    // The snap points gathered from the sub-file carry the group as well.
    if (groupIndex != oldGroup && subFile && subFile->state > sfLoading && subFile->renderData) {
        subFile->dropRenderData();
    }
    markChanged();
    return true;
}
