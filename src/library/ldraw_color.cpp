/*
 * Fills a colour record from a bare code, a "!COLOUR" line or other records, and answers filters
 * and texts from it. Colours are held as floats from 0 to 1. The filling methods first set origin,
 * code, finish and material kind, then the main and edge colours, and finish with
 * updateRenderMaterial, which depends on the finish and material kind already being in place. The
 * filters and tags work from that stored state alone.
 */
#include "library/ldraw_color.h"

#include "base/colour_conversion.h"
#include "ldraw/lines/ld_colour_meta_line.h"
#include "library/ld_renderer.h"

namespace {

// The 4-bit field of the code that ends at bit `low`, as 0..15.
unsigned nibble(unsigned code, int low)
{
    return (code >> low) & 0xF;
}

// The byte of a 0xRRGGBB value that ends at bit `low`, as 0..1.
float byteChannel(unsigned value, int low)
{
    // For 0xFF8000, low 8 picks 0x80, giving 128 / 255, about 0.502.
    return ((value >> low) & 0xFF) / 255.0f;
}

// Alpha, rgba[3], stays as it was.
void setRGB(float* rgba, float red, float green, float blue)
{
    rgba[0] = red;
    rgba[1] = green;
    rgba[2] = blue;
}

void setRGBFromValue(float* rgba, unsigned value)
{
    setRGB(rgba, byteChannel(value, 16), byteChannel(value, 8), byteChannel(value, 0));
}

// The record's material kind for the kind a "!COLOUR" line read.
int materialKindOf(const TLDrawColourDef& def)
{
    // The finish decides first: a material kind left in the definition counts for nothing unless
    // the finish is the material one.
    if (def.finish != cfMaterial) return TLDrawColor::mkNone;
    switch (def.materialKind) {
    case cmGlitter: return TLDrawColor::mkGlitter;
    case cmSpeckle: return TLDrawColor::mkSpeckle;
    case cmFabric: return TLDrawColor::mkFabric;
    default: return TLDrawColor::mkNone;
    }
}

}  // namespace

// In LDraw, 16 stands for the current main colour and 24 for its edge colour, so neither has a
// colour of its own.
bool isInheritedCode(unsigned code) { return code == 16 || code == 24; }

void TLDrawColor::decode(unsigned newCode)
{
    code = newCode;
    finish = 0;
    materialKind = mkNone;
    // The bits above the low 24 choose how those 24 are read: 0x2FF0000 gives 2. Ordinary small
    // codes give 0 and so end up as missing here, apart from 16 and 24.
    const unsigned range = newCode >> 24;
    if (isInheritedCode(newCode)) {
        origin = inherited;
        name = TWideString("Inherited");
        setRGB(mainRGBA, 0.75f, 0.75f, 0.75f);
        mainRGBA[3] = 1.0f;
        setRGB(edgeRGBA, 1.0f, 1.0f, 1.0f);
        edgeRGBA[3] = 1.0f;
    } else if (range < 2 || range > 7) {
        setMissing();
    } else {
        origin = decoded;
        name = TWideString("Decoded");
        float alpha = 0.75f;
        switch (range) {
        case 2:
        case 3:
            // The range digit lies above the three bytes read, so 0x2FF0000 is opaque red and
            // 0x3FF0000 the same red at alpha 0.75.
            setRGBFromValue(mainRGBA, newCode);
            alpha = range == 3 ? 0.75f : 1.0f;
            break;
        // Two sums of up to 15 each explain the divisor 30: 0x4F00000 has red digits 15 and 0, so
        // its red is 0.5.
        case 4:
            // The mean of two 4-bit colours.
            setRGB(mainRGBA, (nibble(newCode, 20) + nibble(newCode, 8)) / 30.0f,
                   (nibble(newCode, 16) + nibble(newCode, 4)) / 30.0f,
                   (nibble(newCode, 12) + nibble(newCode, 0)) / 30.0f);
            alpha = 1.0f;
            break;
        // Ranges 5 and 6 use only the first or the last three digits as the colour and keep the
        // alpha of 0.75 set above.
        case 5:
            setRGB(mainRGBA, nibble(newCode, 20) / 15.0f, nibble(newCode, 16) / 15.0f, nibble(newCode, 12) / 15.0f);
            break;
        case 6:
            setRGB(mainRGBA, nibble(newCode, 8) / 15.0f, nibble(newCode, 4) / 15.0f, nibble(newCode, 0) / 15.0f);
            break;
        default:  // 7: invisible
            setRGB(mainRGBA, 0.0f, 0.0f, 0.0f);
            alpha = 0.0f;
            break;
        }
        mainRGBA[3] = alpha;
        calcEdgeColor();
    }
    updateRenderMaterial();
}

// Leaves code, finish and renderMaterial alone: decode sets the first two before the call and
// updates the last after it, so the unknown code can still be shown.
void TLDrawColor::setMissing()
{
    origin = missing;
    name = TWideString("MISSING");
    setRGB(mainRGBA, 0.3f, 0.3f, 0.3f);
    mainRGBA[3] = 1.0f;
    setRGB(edgeRGBA, 1.0f, 1.0f, 1.0f);
    edgeRGBA[3] = 1.0f;
}

void TLDrawColor::setFromMeta(const TLDColourMetaLine& line)
{
    const TLDrawColourDef& def = line.colourDef;
    code = def.code;
    finish = def.finish;
    materialKind = materialKindOf(def);
    // Codes 16 and 24 take their colours from the line like others, but keep the fixed name and
    // origin.
    if (isInheritedCode(code)) {
        origin = inherited;
        name = TWideString("Inherited");
    } else {
        origin = ldConfig;
        name = def.name;
        name.makeTitle();
    }
    setRGBFromValue(mainRGBA, def.value);
    mainRGBA[3] = def.alpha / 255.0f;
    if (line.hasEdge) {
        setRGBFromValue(edgeRGBA, def.edge);
        edgeRGBA[3] = 1.0f;
    } else {
        calcEdgeColor();
    }
    updateRenderMaterial();
}

// Both sources must be records other than this one, because code and the colours are overwritten
// before the sources' codes go into the name. The edge is averaged too, not derived from the mixed
// main colour.
void TLDrawColor::setDithered(int newCode, const TLDrawColor& first, const TLDrawColor& second)
{
    origin = dithered;
    code = static_cast<unsigned>(newCode);
    finish = 0;
    materialKind = mkNone;
    for (int i = 0; i < 3; i++) {
        mainRGBA[i] = (first.mainRGBA[i] + second.mainRGBA[i]) / 2.0f;
        edgeRGBA[i] = (first.edgeRGBA[i] + second.edgeRGBA[i]) / 2.0f;
    }
    mainRGBA[3] = 1.0f;
    edgeRGBA[3] = 1.0f;
    name = TWideString("Dithered (#") + TWideString(first.code) + TWideString("+#") + TWideString(second.code) +
           TWideString(")");
    updateRenderMaterial();
}

void TLDrawColor::setAutoTransparent(int newCode, const TLDrawColor& source)
{
    origin = autoTransparent;
    code = static_cast<unsigned>(newCode);
    finish = 0;
    materialKind = mkNone;
    setRGB(mainRGBA, source.mainRGBA[0], source.mainRGBA[1], source.mainRGBA[2]);
    mainRGBA[3] = 0.75f;
    setRGB(edgeRGBA, source.edgeRGBA[0], source.edgeRGBA[1], source.edgeRGBA[2]);
    edgeRGBA[3] = 1.0f;
    name = TWideString("Auto trans (#") + TWideString(source.code) + TWideString(")");
    updateRenderMaterial();
}

void TLDrawColor::calcEdgeColor()
{
    float hue = 0.0f, saturation = 0.0f, lightness = 0.0f;
    rgbToHsl(mainRGBA[0], mainRGBA[1], mainRGBA[2], hue, saturation, lightness);
    // Dark colours get a lighter edge and light ones a darker edge, so that
    // edges stay visible on every colour.
    if (lightness < 0.33f) {
        lightness += 0.25f;
    } else if (lightness < 0.43f) {
        lightness += 0.125f;
    } else if (lightness < 0.66f) {
        lightness -= 0.125f;
    } else {
        lightness -= 0.25f;
    }
    hslToRgb(edgeRGBA[0], edgeRGBA[1], edgeRGBA[2], hue, saturation / 2.0f, lightness);
}

// Finishes 0 to 5 map to 1 to 6, so finish 3 gives 4. Fabric gets 7; glitter, speckle and anything
// else fall back to 1, the same as finish 0.
void TLDrawColor::updateRenderMaterial()
{
    if (finish >= 0 && finish <= 5) {
        renderMaterial = finish + 1;
    } else {
        renderMaterial = finish == 6 && materialKind == mkFabric ? 7 : 1;
    }
}

void TLDrawColor::applyGL(bool edge, bool withAlpha) const
{
    TLDRenderer::applyColor(*this, edge, withAlpha);
}

bool TLDrawColor::matchesFilter(int kind) const
{
    switch (kind) {
    case fkAll: return true;
    case fkTransparent: return mainRGBA[3] < 1.0f;
    // A missing colour also has finish 0, so the origin has to rule it out.
    case fkPlastic: return origin != missing && finish == 0;
    case fkChrome: return finish == 1;
    case fkPearl: return finish == 2;
    case fkRubber: return finish == 3;
    case fkMetal: return finish == 5;
    case fkMatteMetal: return finish == 4;
    // The code is tested as well, since a dithered or auto transparent record may carry 16 or 24
    // under another origin.
    case fkSystem: return origin == inherited || isInheritedCode(code);
    case fkDecoded: return origin == decoded;
    case fkCalcedDither: return origin == dithered;
    case fkCalcedTransparent: return origin == autoTransparent;
    case fkMissing: return origin == missing;
    case fkFabric: return materialKind == mkFabric;
    default: return false;
    }
}

TWideString TLDrawColor::getCodeText() const
{
    // 0x1FFFFFF is the last code of range 1; from 0x2000000 on the digits themselves carry the
    // colour, so those codes use the other text form.
    return code <= 0x1FFFFFF ? TWideString(code) : TWideString(code, 2, 7);
}

// Tags are joined by "/" in a fixed order: a chrome colour with alpha below 1 gives "T/C".
void TLDrawColor::getTags(TWideString& out) const
{
    out = TWideString();
    auto tag = [&out](bool present, const char* text) {
        if (!present) {
            return;
        }
        if (!out.isEmpty()) {
            out += L'/';
        }
        out.append(text);
    };
    tag(mainRGBA[3] < 1.0f, "T");
    tag(origin != missing && finish == 0, "P");
    tag(finish == 1, "C");
    tag(finish == 5, "M");
    tag(finish == 4, "MM");
    tag(finish == 2, "PL");
    tag(finish == 3, "R");
    tag(materialKind == mkFabric, "F");
}

void TLDrawColor::getHint(TWideString& out) const
{
    TWideString tags;
    getTags(tags);
    out = name;
    out.append(" (");
    out += getCodeText();
    if (!tags.isEmpty()) {
        out.append(", ");
        out += tags;
    }
    out.append(")");
}

// Code 4 named Red with the tag P reads "4(P): Red", where getHint gives "Red (4, P)".
TWideString TLDrawColor::getLabel() const
{
    TWideString tags;
    getTags(tags);
    TWideString label = getCodeText();
    if (!tags.isEmpty()) {
        label.append("(");
        label += tags;
        label.append(")");
    }
    if (!name.isEmpty()) {
        label.append(": ");
        label += name;
    }
    return label;
}
