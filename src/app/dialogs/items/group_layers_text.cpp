/*
 * Converts between a 32-bit layer mask and its comma-separated text: bits 0, 1 and 4 give "1,2,5",
 * and an empty mask gives an empty text, which reads back as 0.
 */
#include "app/dialogs/items/group_layers_text.h"

#include <string>

namespace {

// The grouping layers a mask holds.
constexpr int layerCount = 32;

}  // namespace

TWideString layersToText(uint32_t layerBits)
{
    std::string text;
    for (int layer = 1; layer <= layerCount; layer++) {
        if (!(layerBits & (uint32_t(1) << (layer - 1)))) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(layer);
    }
    return TWideString(text.c_str());
}

uint32_t textToLayers(const TWideString& text)
{
    const std::string all = text.toUTF8();
    uint32_t bits = 0;
    size_t start = 0;
    // The bound includes the size so that the part after the last comma is cut out even when
    // empty; end + 1 then passes the size and ends the loop.
    while (start <= all.size()) {
        size_t end = all.find(',', start);
        if (end == std::string::npos) end = all.size();
        std::string part = all.substr(start, end - start);
        const size_t first = part.find_first_not_of(" \t");
        part = first == std::string::npos ? std::string() : part.substr(first, part.find_last_not_of(" \t") - first + 1);
        // Matching against known layer texts keeps the shift within 0 to 31, and a duplicate just
        // sets its bit again: "1, 3,3" gives 0x5.
        for (int layer = 1; layer <= layerCount; layer++) {
            if (part == std::to_string(layer)) bits |= uint32_t(1) << (layer - 1);
        }
        start = end + 1;
    }
    return bits;
}
