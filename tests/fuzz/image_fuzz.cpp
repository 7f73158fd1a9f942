// libFuzzer target for the image header check and the PNG decoding that
// loads TEXMAP pictures and !DATA blocks: the input is the picture's bytes.
//
// Besides the sanitizers' findings the target stops where the decoder breaks
// its promise: a picture whose header claims more than the largest side is
// never decoded, a decoded picture has the size its header claims and exactly
// the pixel bytes that size needs, and a file decodes as its bytes do.
#include <wx/image.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/images/png_image.h"
#include "fuzz_support.h"

namespace {

// Pictures larger than this only slow the search down.
constexpr size_t maxInputSize = 1 << 16;
const char* const loaderName = "image loader";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputSize) return 0;
    fuzzing::openQuietLog();
    // The program registers the PNG decoder when its resources are set up.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    unsigned width = 0;
    unsigned height = 0;
    const bool hasHeader = readPNGSize(data, static_cast<int>(size), width, height);

    TPNGImage image(TWideString("fuzz.png"));
    const bool loaded = image.loadFromMemory(data, static_cast<int>(size));
    // A file is read header first, then whole: the same bytes give the same answer.
    const std::filesystem::path path = fuzzing::scratchDir() / "fuzz.png";
    fuzzing::writeBytes(path, data, size);
    TPNGImage fromFile(TWideString("fuzz.png"));
    const bool loadedFromFile = fromFile.loadFromFile(fuzzing::widePath(path));
    if (loadedFromFile != loaded || fromFile.pixels.size != image.pixels.size) {
        fuzzing::fail(loaderName, "file and memory decode differently");
    }
    if (!loaded) {
        if (!image.isEmpty()) fuzzing::fail(loaderName, "a refused picture kept pixels");
        return 0;
    }
    if (!hasHeader || width > maxPNGSide || height > maxPNGSide) {
        fuzzing::fail(loaderName, "a picture the header check refuses was decoded");
    }
    if (static_cast<unsigned>(image.width) != width || static_cast<unsigned>(image.height) != height) {
        fuzzing::fail(loaderName, "decoded size differs from the header",
                      std::to_string(width) + "x" + std::to_string(height),
                      std::to_string(image.width) + "x" + std::to_string(image.height));
    }
    const int64_t expected = int64_t{image.width} * image.height * image.bytesPerPixel();
    if (image.pixels.size != expected) fuzzing::fail(loaderName, "pixel bytes do not match the size");
    return 0;
}
