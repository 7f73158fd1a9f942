#pragma once
// The material kinds of a glTF template set: one template file per kind,
// chosen for a material from its colour's finish and whether it carries a
// texture, or named by a colour override.
#include "base/wide_string.h"

class TLDrawColor;

enum TGlTfMaterialKind {
    gmkPlastic = 0,
    gmkPlasticTrans,
    gmkRubber,
    gmkRubberTrans,
    gmkMetal,
    gmkMatteMetal,
    gmkChrome,
    gmkPearl,
    gmkPlasticTex,
    gmkPlasticTransTex,
    gmkRubberTex,
    gmkRubberTransTex,
    gmkMetalTex,
    gmkMatteMetalTex,
    gmkChromeTex,
    gmkPearlTex,
    gmkCount,
    // No kind: the automatic choice applies.
    gmkNone = gmkCount
};

// "plastic", "plasticTrans", ...; empty for gmkNone and anything outside.
const char* glTfMaterialKindName(int kind);
// The kind whose name the text is, ignoring the case of A to Z; gmkNone
// for any other text.
int findGlTfMaterialKind(const TWideString& name);
// The kind from the colour's finish, its transparency (alpha below 1) and
// whether the material carries a texture. A transparent colour takes the
// untextured transparent kind even with a texture: the textured transparent
// kinds are reached only through an override.
int autoGlTfMaterialKind(const TLDrawColor& colour, bool textured);
