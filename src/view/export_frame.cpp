/*
 * Converts an export frame between its text and its numbers and fits its shape into a view
 * rectangle. Parsing sets kind and ratio together with the two sizes, and writing goes by kind.
 * Fitting reads ratio alone, so code that changes width or height directly must update ratio too.
 */
#include "view/export_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ratioDecimals = 2;

int parseInt(const std::string& text) { return int(std::strtol(text.c_str(), nullptr, 10)); }

// "1.50" reads "1.5" and "2.00" reads "2".
std::string withoutTrailingZeros(std::string text)
{
    // Without this test a whole number such as "100" would lose its own zeros.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

bool TExportFrame::fromText(const std::string& text)
{
    // An x is looked for before a colon, so a text holding both is read as a size.
    size_t sep = text.find_first_of("xX");
    if (sep != std::string::npos) {
        kind = efkSize;
    } else {
        sep = text.find(':');
        kind = efkAspect;
    }
    if (sep == std::string::npos) {
        kind = efkRatio;
        width = 0;
        height = 0;
        ratio = std::strtod(text.c_str(), nullptr);
        // A number that is not one (nan) fails the test below as well.
        if (!(ratio >= 0.0)) ratio = 0.0;
        return ratio > 0.0;
    }
    // A negative or unreadable number becomes 0, so "x1080" ends with ratio 0 and false.
    width = std::max(0, parseInt(text.substr(0, sep)));
    height = parseInt(text.substr(sep + 1));
    if (height < 0) height = 0;
    if (width == 0 || height == 0) {
        ratio = 0.0;
        return false;
    }
    ratio = double(width) / double(height);
    return true;
}

std::string TExportFrame::toText() const
{
    char buffer[64];
    if (kind == efkRatio) {
        std::snprintf(buffer, sizeof(buffer), "%.*f", ratioDecimals, ratio);
        return withoutTrailingZeros(buffer);
    }
    std::snprintf(buffer, sizeof(buffer), "%i%c%i", width, kind == efkSize ? 'x' : ':', height);
    return buffer;
}

bool TExportFrame::fitToRect(const TRect& rect, bool atOrigin, int margin, double tolerance, TRect& out) const
{
    // A frame without a ratio has no shape to fit.
    if (!(ratio > 0.0) || rect.height <= 0) return false;
    const double rectRatio = double(rect.width) / double(rect.height);
    if (margin == 0 && std::fabs(rectRatio - ratio) <= tolerance) return false;
    int w = 0;
    int h = 0;
    // The side that binds is fixed first: 16:9 in 800x600 with margin 10 gives w = 780 and h =
    // floor(438.75) = 438, at offsets 10 and 81.
    if (ratio > rectRatio) {
        w = rect.width - 2 * margin;
        h = int(std::floor(w / ratio));
    } else {
        h = rect.height - 2 * margin;
        w = int(std::floor(h * ratio));
    }
    const int x0 = atOrigin ? 0 : rect.x;
    const int y0 = atOrigin ? 0 : rect.y;
    out = TRect(x0 + (rect.width - w) / 2, y0 + (rect.height - h) / 2, w, h);
    return true;
}
