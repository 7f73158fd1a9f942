#pragma once

// Conversion between RGB and HSL colours (single precision), with which edge
// colours are derived. Hue in degrees, every other channel 0 to 1.

void hslToRgb(float& red, float& green, float& blue, float hue, float saturation, float lightness);
// The channels are taken as 8-bit values (truncated); pure red gives hue 360.
void rgbToHsl(float red, float green, float blue, float& hue, float& saturation, float& lightness);
// One channel of hslToRgb.
float hueToChannel(float m1, float m2, float hue);
