#include "edit/vnk_group_def_meta_line.h"

#include "base/ini_key_list.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"

TVNKGroupDefMetaLine::TVNKGroupDefMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miGroupDef, false)
{
}

namespace {

// The layers as the numbers of the set bits in ascending order, joined by ",".
TWideString layersToText(uint32_t layers)
{
    TWideString out;
    for (int n = 1; n <= 32; n++) {
        if (!(layers & (1u << (n - 1)))) continue;
        if (!out.isEmpty()) out += TWideString(",");
        out += TWideString(n);
    }
    return out;
}

// Every part that is exactly the number of a layer 1 to 32 sets its bit; other
// parts are ignored.
uint32_t layersFromText(const TWideString& text)
{
    TWideStringList parts;
    parts.split(text, TWideString(","), true);
    uint32_t layers = 0;
    for (int i = 0; i < parts.count(); i++) {
        for (int n = 1; n <= 32; n++) {
            if (parts[i] == TWideString(n)) layers |= 1u << (n - 1);
        }
    }
    return layers;
}

}  // namespace

int TVNKGroupDefMetaLine::ioParams(TIniKeyList& params, bool load, TLogContext*, bool)
{
    TWideString top(topLevel ? "true" : "false");
    params.strIO(load, "topLevel", top, TWideString("false"));
    params.intIO(load, "LID", localId, 0);
    TWideString gid = uint64ToBase62(globalId);
    params.strIO(load, "GID", gid, TWideString());
    if (load) {
        topLevel = top == TWideString("true");
        base62ToUInt64(globalId, gid);
    }
    if (!topLevel) {
        // A definition that is no longer the top level one drops what only
        // the top level one carries, instead of keeping it as unknown keys.
        if (!load) {
            for (const char* key : {"name", "center", "layers"}) params.delKey(TWideString(key));
        }
        return 0;
    }
    params.strIO(load, "name", name, TWideString());
    params.vec3dIO(load, "center", center, nullptr, getDecimalCount(true), true, true);
    TWideString layerText = layers != 1 ? layersToText(layers) : TWideString();
    params.strIO(load, "layers", layerText, TWideString());
    if (load) {
        layers = layersFromText(layerText);
        if (layers == 0) layers = 1;
    }
    return 0;
}

TWideString TVNKGroupDefMetaLine::getMetaKeyword() const { return keywordText(kwGroupDef); }

TLDLine* TVNKGroupDefMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }
int TVNKGroupDefMetaLine::getItemKind() const { return ikNone; }
void TVNKGroupDefMetaLine::getDescription(TWideString& out) const { out = TWideString(); }
bool TVNKGroupDefMetaLine::isSelectable() const { return false; }
bool TVNKGroupDefMetaLine::isCopyable() const { return topLevel; }
bool TVNKGroupDefMetaLine::isGroupable() const { return topLevel; }
bool TVNKGroupDefMetaLine::isTransferable() const { return false; }
bool TVNKGroupDefMetaLine::isNumbered() const { return false; }

bool TVNKGroupDefMetaLine::setLID(int id, bool mark)
{
    if (id == localId) return false;
    localId = id;
    if (mark) markChanged();
    return true;
}

void TVNKGroupDefMetaLine::syncFromGroup(TItemGroup* itemGroup, bool quiet)
{
    group = itemGroup;
    topLevel = subFile && subFile == itemGroup->getSessionSubfile();
    globalId = itemGroup->globalId;
    if (topLevel) {
        name = itemGroup->name;
        center = itemGroup->hasCustomCenter ? itemGroup->customCenter : TVec3d();
        layers = itemGroup->layerBits;
        allLayers = itemGroup->allLayers;
    } else {
        name = TWideString();
        layers = 0;
        allLayers = false;
        center = TVec3d();
    }
    if (!quiet) markChanged();
}

TItemGroup* TVNKGroupDefMetaLine::getGroup() const
{
    if (!group || topLevel) return group;
    if (!groupMan) return nullptr;
    for (TItemGroup* candidate : groupMan->groups) {
        if (candidate->alive && candidate->globalId == group->globalId) return candidate;
    }
    return nullptr;
}
