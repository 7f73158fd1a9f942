/*
 * Fills a list of per-code colour records from an INI file and looks them up by linear search.
 * Loading adds to what the list already holds, and a missing or unreadable file leaves it
 * unchanged.
 */
#include "export/gltf_color_override.h"

#include "base/file_utils.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "export/gltf_material_kind.h"

namespace {

// The code 16 stands for the referring line's colour and is no colour of its own.
constexpr unsigned overrideNoColour = 16;

void readOverride(TGlTfColorOverride& record, const TIniKeyGroup& group, const TVec4f& own)
{
    record.kind = findGlTfMaterialKind(group.keys.getValue(TWideString(L"kind"), TWideString()));
    const TVec4f rgba = group.keys.getValue(TWideString(L"rgba"), TWideString()).toVec4f(true, &own);
    record.rgba[0] = rgba.x;
    record.rgba[1] = rgba.y;
    record.rgba[2] = rgba.z;
    record.rgba[3] = rgba.w;
}

}  // namespace

void TGlTfColorOverrideList::load(const TWideString& fileName, const TColourLookup& colourOf)
{
    if (!fileExists(fileName.toUTF8())) return;
    TIniFile file;
    if (!file.loadFromFile(fileName)) return;
    for (int i = 0; i < file.count(); ++i) {
        const TIniKeyGroup* group = file.getKeyGroupAt(i);
        if (!group) continue;
        // A name that is no number falls back to 16, so the one test below drops it together with
        // a real 16.
        const unsigned code = group->name.toUInt(overrideNoColour);
        if (code == overrideNoColour) continue;
        // Both kind and colour are rewritten, so a repeated code keeps nothing of its earlier
        // group.
        readOverride(recordOf(code), *group, colourOf(code));
    }
}

// The reference holds only until the next append, which may move the records.
TGlTfColorOverride& TGlTfColorOverrideList::recordOf(unsigned code)
{
    for (TGlTfColorOverride& record : overrides) {
        if (record.code == code) return record;
    }
    overrides.push_back(TGlTfColorOverride());
    overrides.back().code = code;
    return overrides.back();
}

const TGlTfColorOverride* TGlTfColorOverrideList::find(unsigned code) const
{
    for (const TGlTfColorOverride& record : overrides) {
        if (record.code == code) return &record;
    }
    return nullptr;
}
