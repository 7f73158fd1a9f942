#pragma once
// TGlTfMesh: one part's faces in one colour; every reference of the part in
// that colour places the same mesh, and every colour of the part shares its
// buffer data.
#include <vector>

#include "base/wide_string.h"

class TLDrawColor;
class TRenderData;

struct TGlTfMesh {
    TWideString name;                  // the part's name, "-", the colour's name
    TRenderData* geometry = nullptr;
    TLDrawColor* color = nullptr;      // what the inherited colours of the geometry take
    std::vector<int> primitiveMaterials;   // one per face group, in group order
    int positionAccessor = -1;
    int normalAccessor = -1;
    int texCoordAccessor = -1;         // -1 without texture coordinates
    int firstIndexAccessor = -1;
};
