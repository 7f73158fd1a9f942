#pragma once
// TGlTfTemplateValues: the placeholders of one material, light or camera
// object with their values, filled into the lines of its template. Each
// token is replaced at every occurrence, in the order the values were set;
// the scan resumes behind an inserted value, so a value is never scanned
// for its own token again. Tokens of another object kind stay as they are.
//
// Numbers have at most 3 decimals (trailing zeros dropped), the vertical
// field of view 15. Text values land inside the template's JSON quotes, so
// they are escaped as a JSON string's content: a colour name holding a
// double quote does not break the document.
#include <utility>
#include <vector>

#include "base/wide_string.h"

class TGlTfTemplateValues {
public:
    // colour name, code and the RGBA the material shows; textureIndex is
    // the texture's index in the export's texture list, -1 for none (then
    // "%texIdx%" stays and the name has no texture suffix).
    static TGlTfTemplateValues forMaterial(const TWideString& colourName, unsigned code, const float rgba[4],
                                           int textureIndex);
    static TGlTfTemplateValues forLight(int index, const float rgb[3], int type, double intensity, double range,
                                        double innerConeAngle, double outerConeAngle);
    // A far distance of 0 or below becomes 1.
    static TGlTfTemplateValues forCamera(int index, bool orthographic, double aspectRatio, double xmag, double ymag,
                                         double yfov, double znear, double zfar);

    void set(const wchar_t* token, const TWideString& value);
    TWideString fill(const TWideString& line) const;

    // A number with at most 3 decimals, "." as point, trailing zeros dropped.
    static TWideString shortNumber(double value);
    // The content of a JSON string, without its quotes.
    static TWideString jsonText(const TWideString& text);

private:
    std::vector<std::pair<TWideString, TWideString>> values;
};
