#pragma once
// TGlTfMaterialList: the materials of an export, numbered in the order the
// meshes first use them.
#include <vector>

#include "export/gltf_material.h"

class TGlTfColorOverrideList;

class TGlTfMaterialList {
public:
    // The index of the material of the colour and texture (compared by
    // identity), appended with the colour's override when new.
    int add(TLDrawColor* color, const TGLTexture* texture, const TGlTfColorOverrideList& overrides);
    int count() const { return static_cast<int>(materials.size()); }
    const TGlTfMaterial& operator[](int index) const { return materials[static_cast<size_t>(index)]; }
    void clear() { materials.clear(); }

private:
    std::vector<TGlTfMaterial> materials;
};
