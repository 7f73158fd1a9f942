#include "library/ldraw_color.h"

namespace {

// The 4-bit field of the code that ends at bit `low`, as 0..15.
unsigned nibble(unsigned code, int low)
{
    return (code >> low) & 0xF;
}

}  // namespace

void TLDrawColor::decode(unsigned newCode)
{
    code = newCode;
    finish = 0;
    materialKind = 0;
    const unsigned range = newCode >> 24;
    if (newCode == 16 || newCode == 24) {
        origin = inherited;
        name = TWideString("Inherited");
        mainRGBA[0] = mainRGBA[1] = mainRGBA[2] = 0.75f;
        mainRGBA[3] = 1.0f;
        return;
    }
    if (range < 2 || range > 7) {
        setMissing();
        return;
    }
    origin = decoded;
    name = TWideString("Decoded");
    float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 1.0f;
    switch (range) {
    case 2:
    case 3:
        red = ((newCode >> 16) & 0xFF) / 255.0f;
        green = ((newCode >> 8) & 0xFF) / 255.0f;
        blue = (newCode & 0xFF) / 255.0f;
        alpha = range == 3 ? 0.75f : 1.0f;
        break;
    case 4:
        // The mean of two 4-bit colours.
        red = (nibble(newCode, 20) + nibble(newCode, 8)) / 30.0f;
        green = (nibble(newCode, 16) + nibble(newCode, 4)) / 30.0f;
        blue = (nibble(newCode, 12) + nibble(newCode, 0)) / 30.0f;
        break;
    case 5:
        red = nibble(newCode, 20) / 15.0f;
        green = nibble(newCode, 16) / 15.0f;
        blue = nibble(newCode, 12) / 15.0f;
        alpha = 0.75f;
        break;
    case 6:
        red = nibble(newCode, 8) / 15.0f;
        green = nibble(newCode, 4) / 15.0f;
        blue = nibble(newCode, 0) / 15.0f;
        alpha = 0.75f;
        break;
    default:  // 7: invisible
        alpha = 0.0f;
        break;
    }
    mainRGBA[0] = red;
    mainRGBA[1] = green;
    mainRGBA[2] = blue;
    mainRGBA[3] = alpha;
}

void TLDrawColor::setMissing()
{
    origin = missing;
    name = TWideString("MISSING");
    mainRGBA[0] = mainRGBA[1] = mainRGBA[2] = 0.3f;
    mainRGBA[3] = 1.0f;
}

TWideString TLDrawColor::getCodeText() const
{
    return code <= 0x1FFFFFF ? TWideString(code) : TWideString(code, 2, 7);
}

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
    tag(materialKind == 3, "F");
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
