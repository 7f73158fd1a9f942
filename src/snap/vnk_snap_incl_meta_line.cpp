/*
 * Keeps the link from an include meta to the sub-file whose snap metas it takes over, as a name
 * plus a resolved pointer held in ref. Loading only stores the name; the lookup comes later
 * through setRefName, or at once through setRefNameQuiet when a record is applied. The line
 * answers the general reference queries by passing them on to ref. A change of name or grid marks
 * the bounds for rebuilding.
 */
#include "snap/vnk_snap_incl_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "snap/snap_incl_props.h"

TVNKSnapInclMetaLine::TVNKSnapInclMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKSnapShapeMetaLine(file, text, subFile, miSnapIncl)
{
}

TLDLine* TVNKSnapInclMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKSnapInclMetaLine(file, TWideString(), subFile);
}

int TVNKSnapInclMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    // The name goes through a local copy so that a loaded value enters ref by setNameText and not
    // by a direct write to the field.
    TWideString name = ref.name;
    list.strIO(load, TWideString("ref"), name, TWideString());
    if (load) ref.setNameText(name);
    placementIO(list, load, forFile);
    grid.gridIO(list, load, load ? log : nullptr);
    return 1;
}

bool TVNKSnapInclMetaLine::hasIdParam() const { return false; }
bool TVNKSnapInclMetaLine::hasGroupParam() const { return false; }

void TVNKSnapInclMetaLine::handleNotification(TEvent* event) { ref.handleNotification(event); }

bool TVNKSnapInclMetaLine::isIncludable() const { return false; }
bool TVNKSnapInclMetaLine::isRef() const { return true; }
bool TVNKSnapInclMetaLine::isRefResolvable() const { return false; }
TLDSubFile* TVNKSnapInclMetaLine::getRefSubFile() const { return ref.subFile; }

void TVNKSnapInclMetaLine::setRefSubFile(TLDSubFile* newSubFile)
{
    ref.subFile = newSubFile;
    // With a target the name follows the sub-file; without one it is cleared as well, so no stale
    // name is left to be resolved again.
    if (newSubFile) {
        ref.syncName();
    } else {
        ref.name = TWideString();
        markChanged();
    }
}

void TVNKSnapInclMetaLine::getRefNameText(const TWideString& name) { ref.setNameText(name); }

TWideString TVNKSnapInclMetaLine::getRefName() const { return ref.name; }

void TVNKSnapInclMetaLine::setRefName(TLogContext* log)
{
    if (ref.name.isEmpty()) {
        ref.subFile = nullptr;
        return;
    }
    // The copy keeps the argument independent of ref.name, which setName may rewrite when the name
    // is found in another spelling.
    const TWideString name = ref.name;
    ref.setName(name, log, true);
}

void TVNKSnapInclMetaLine::setRefNameQuiet(const TWideString& name)
{
    // An empty name is only stored, without a lookup.
    if (name.isEmpty()) {
        ref.setNameText(name);
        return;
    }
    ref.setName(name, nullptr, false);
}

void TVNKSnapInclMetaLine::resolveRef() { ref.syncName(); }

std::unique_ptr<TSnapMetaProps> TVNKSnapInclMetaLine::createProps(bool fromLine) const
{
    auto props = std::make_unique<TSnapInclProps>();
    fillProps(*props, fromLine);
    if (!fromLine) return props;
    // A linked sub-file supplies the name as seen from this line's own sub-file; the stored name
    // serves only while nothing is linked.
    props->ref = ref.subFile ? getRefNameOf(ref.subFile, subFile) : ref.name;
    props->grid = grid;
    return props;
}

bool TVNKSnapInclMetaLine::applyProps(const TSnapMetaProps& props)
{
    const auto* values = dynamic_cast<const TSnapInclProps*>(&props);
    if (!values || !TVNKSnapShapeMetaLine::applyProps(props)) return false;
    setRefText(values->ref);
    grid = values->grid;
    // Needed here as well, because setRefText returns early for an unchanged name although the
    // grid may have changed.
    boundsDirty = true;
    return true;
}

void TVNKSnapInclMetaLine::setRefText(const TWideString& name)
{
    // An equal name skips the lookup, so an edit of the grid alone leaves the link untouched.
    if (name == ref.name) return;
    setRefNameQuiet(name);
    // Only a name that is looked up tells the sub-file itself.
    if (name.isEmpty()) notifySubFileChanged(true);
    boundsDirty = true;
}
