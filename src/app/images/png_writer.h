#pragma once
// Writing a picture as a PNG file through the toolkit's PNG handler.
#include <cstdint>
#include <string>

// Saves width x height RGB pixels (rows from the top), with one alpha byte
// per pixel when alpha is not null, as a PNG file (UTF-8 name). The file is
// written through a temporary one renamed over it, so a failed write leaves
// an old file as it was. False when the picture is empty or writing failed.
bool savePNGFile(const std::string& fileName, int width, int height, const uint8_t* rgb, const uint8_t* alpha);
