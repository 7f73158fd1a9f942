/*
 * Collects token and value pairs for one material, light or camera and substitutes them into
 * template lines. The three factory methods format every value as text up front, so fill does
 * nothing but search and replace, and one object can fill any number of lines. Pairs are kept in a
 * vector rather than a map because fill applies them in insertion order.
 */
#include "export/gltf_template_values.h"

#include "export/gltf_template_set.h"
#include "export/json_writer.h"

namespace {

constexpr int templateShortDecimals = 3;
// The field of view keeps the double's shortest text, padded to 15 decimals.
constexpr int templateFovDecimals = -1;

}  // namespace

TGlTfTemplateValues TGlTfTemplateValues::forMaterial(const TWideString& colourName, unsigned code, const float rgba[4],
                                                     int textureIndex)
{
    TGlTfTemplateValues out;
    // Only the colour name needs escaping; the suffix added below holds no character that JSON
    // would escape. Texture 2 on a colour named Red gives "Red (tex2)".
    TWideString name = jsonText(colourName);
    if (textureIndex >= 0) name += TWideString(L" (tex") + TWideString(textureIndex) + TWideString(L")");
    out.set(L"%defName%", name);
    out.set(L"%colNr%", TWideString(code));
    out.set(L"%defR%", shortNumber(rgba[0]));
    out.set(L"%defG%", shortNumber(rgba[1]));
    out.set(L"%defB%", shortNumber(rgba[2]));
    out.set(L"%defA%", shortNumber(rgba[3]));
    out.set(L"%defDoubleSided%", TWideString(L"true"));
    out.set(L"%defAlphaMode%", TWideString(L"BLEND"));
    if (textureIndex >= 0) out.set(L"%texIdx%", TWideString(textureIndex));
    return out;
}

TGlTfTemplateValues TGlTfTemplateValues::forLight(int index, const float rgb[3], int type, double intensity,
                                                  double range, double innerConeAngle, double outerConeAngle)
{
    TGlTfTemplateValues out;
    out.set(L"%defName%", TWideString(L"light-") + TWideString(index));
    out.set(L"%defR%", shortNumber(rgb[0]));
    out.set(L"%defG%", shortNumber(rgb[1]));
    out.set(L"%defB%", shortNumber(rgb[2]));
    out.set(L"%defType%", TWideString(TGlTfTemplateSet::lightTypeName(type)));
    out.set(L"%defIntensity%", shortNumber(intensity));
    out.set(L"%defRange%", shortNumber(range));
    out.set(L"%defInnerConeAngle%", shortNumber(innerConeAngle));
    out.set(L"%defOuterConeAngle%", shortNumber(outerConeAngle));
    return out;
}

TGlTfTemplateValues TGlTfTemplateValues::forCamera(int index, bool orthographic, double aspectRatio, double xmag,
                                                   double ymag, double yfov, double znear, double zfar)
{
    TGlTfTemplateValues out;
    out.set(L"%defName%", TWideString(L"camera-") + TWideString(index));
    out.set(L"%defType%", TWideString(orthographic ? L"orthographic" : L"perspective"));
    out.set(L"%defAspectRatio%", shortNumber(aspectRatio));
    // Only the tokens of the chosen projection are set, so a template that uses the other
    // projection's tokens keeps them as literal text.
    if (orthographic) {
        out.set(L"%defXmag%", shortNumber(xmag));
        out.set(L"%defYmag%", shortNumber(ymag));
    } else {
        out.set(L"%defYfov%", TWideString(yfov, templateFovDecimals, true, false));
    }
    out.set(L"%defZnear%", shortNumber(znear));
    out.set(L"%defZfar%", shortNumber(zfar > 0 ? zfar : 1.0));
    return out;
}

void TGlTfTemplateValues::set(const wchar_t* token, const TWideString& value)
{
    // Setting a token twice does not overwrite the first value: both pairs are stored, and the
    // first one is applied first.
    values.emplace_back(TWideString(token), value);
}

TWideString TGlTfTemplateValues::fill(const TWideString& line) const
{
    TWideString out = line;
    for (const auto& [token, value] : values) {
        // The search resumes at the end of the inserted value. Without that step, a value
        // containing its own token would be replaced again without end. A value of length 3
        // inserted at position 5 continues the search at 8.
        for (int at = out.find(token); at >= 0; at = out.find(token, at + value.length())) {
            out.text.replace(static_cast<size_t>(at), token.text.size(), value.text);
        }
    }
    return out;
}

TWideString TGlTfTemplateValues::shortNumber(double value)
{
    return TWideString(value, templateShortDecimals, true, true);
}

TWideString TGlTfTemplateValues::jsonText(const TWideString& text)
{
    TWideString quoted = TJsonWriter::quoted(text);
    // Drops the first and last character, the quotes the writer adds: a quoted text of length 5
    // yields the 3 characters from index 1.
    return quoted.subStr(1, quoted.length() - 2);
}
