#pragma once
// TLDrawColourDef: the colour definition a "0 !COLOUR" line holds; the colour
// property dialog works on a copy.
#include <cstdint>

#include "base/wide_string.h"

// Finishes; their display names are colourFinishNames.
enum TLDColourFinish : int {
    cfNone = 0, cfChrome = 1, cfPearlescent = 2, cfRubber = 3, cfMatteMetallic = 4, cfMetal = 5,
    cfMaterial = 6
};
// Material kinds of the MATERIAL finish.
enum TLDColourMaterial : int { cmOther = 0, cmSpeckle = 1, cmGlitter = 2, cmFabric = 3 };

struct TLDrawColourDef {
    TWideString name;          // as written (LDraw names use '_' for blanks)
    uint32_t code = 0;         // LDraw colour number
    uint32_t value = 0;        // main colour, 0xRRGGBB
    uint32_t edge = 0;         // edge colour, 0xRRGGBB
    uint8_t alpha = 255;       // 255 opaque
    uint8_t luminance = 0;
    int finish = cfNone;       // TLDColourFinish
    int materialKind = cmOther;  // TLDColourMaterial, with the MATERIAL finish only
    TWideString materialText;  // the text behind MATERIAL (kind and parameters)
};
