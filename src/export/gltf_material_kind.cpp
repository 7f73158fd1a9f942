/*
 * Picks a material kind for a colour record and translates kinds to and from their names. The name
 * table is indexed by kind and serves both directions of the translation, while the automatic
 * choice works from finish, alpha and texture alone.
 */
#include "export/gltf_material_kind.h"

#include "library/ldraw_color.h"

namespace {

// Entries must stay in the order of TGlTfMaterialKind, since the kind is the index.
const char* const materialKindNames[gmkCount] = {
    "plastic",    "plasticTrans",    "rubber",    "rubberTrans",    "metal",    "matteMetal",
    "chrome",     "pearl",           "plasticTex", "plasticTransTex", "rubberTex", "rubberTransTex",
    "metalTex",   "matteMetalTex",   "chromeTex",  "pearlTex"};

// The finishes of a colour record, as TLDrawColor numbers them.
enum TKindFinish { cfChrome = 1, cfPearlescent = 2, cfRubber = 3, cfMatteMetallic = 4, cfMetal = 5 };

constexpr float kindOpaqueAlpha = 1.0f;

}  // namespace

const char* glTfMaterialKindName(int kind) { return kind >= 0 && kind < gmkCount ? materialKindNames[kind] : ""; }

int findGlTfMaterialKind(const TWideString& name) { return name.indexIn(materialKindNames, gmkCount, gmkNone, true); }

int autoGlTfMaterialKind(const TLDrawColor& colour, bool textured)
{
    const bool transparent = colour.mainRGBA[3] < kindOpaqueAlpha;
    // Only rubber and plastic look at transparency, and they test it before the texture: finish 3
    // with alpha 0.5 and a texture gives gmkRubberTrans. A finish without a case counts as
    // plastic.
    switch (colour.finish) {
    case cfChrome: return textured ? gmkChromeTex : gmkChrome;
    case cfPearlescent: return textured ? gmkPearlTex : gmkPearl;
    case cfRubber: return transparent ? gmkRubberTrans : textured ? gmkRubberTex : gmkRubber;
    case cfMatteMetallic: return textured ? gmkMatteMetalTex : gmkMatteMetal;
    case cfMetal: return textured ? gmkMetalTex : gmkMetal;
    default: return transparent ? gmkPlasticTrans : textured ? gmkPlasticTex : gmkPlastic;
    }
}
