/*
 * Finds or appends a colour and texture pair by linear search, so indices handed out stay valid
 * until clear.
 */
#include "export/gltf_material_list.h"

#include "export/gltf_color_override.h"
#include "library/ldraw_color.h"

int TGlTfMaterialList::add(TLDrawColor* color, const TGLTexture* texture, const TGlTfColorOverrideList& overrides)
{
    for (size_t i = 0; i < materials.size(); ++i) {
        if (materials[i].color == color && materials[i].texture == texture) return static_cast<int>(i);
    }
    // A null colour is a valid key but has no code to look up.
    materials.push_back({color, texture, color ? overrides.find(color->code) : nullptr});
    return static_cast<int>(materials.size()) - 1;
}
