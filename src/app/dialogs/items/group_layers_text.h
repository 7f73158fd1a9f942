#pragma once
// The grouping layers of a group as the user types them: the numbers of the
// layers 1 to 32 rising, joined by "," ("1,2,3"). Reading cuts the text at
// every ",", trims the parts and takes each part that is exactly the decimal
// text of a layer; other parts (0, 33, 01, words) are dropped silently.
#include <cstdint>

#include "base/wide_string.h"

// Bit n - 1 of the mask stands for layer n.
TWideString layersToText(uint32_t layerBits);
uint32_t textToLayers(const TWideString& text);
