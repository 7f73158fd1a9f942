#include "app/images/png_image.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/byte_buffer.h"
#include "base/file_utils.h"
#include "base/log_section.h"
#include "base/logger.h"

namespace {

constexpr int pngHeaderSize = 24;
// The pattern of a picture whose file no longer decodes: a diagonal cross.
constexpr int brokenPicturePattern = 2;
const unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The toolkit sets up a thread's log switch on its first use there, and its
// image handlers are shared, without a guard against two threads doing it at
// once: the workers decode pictures one at a time.
std::mutex toolkitDecode;

unsigned readBigEndian(const unsigned char* bytes)
{
    return static_cast<unsigned>(bytes[0]) << 24 | static_cast<unsigned>(bytes[1]) << 16 |
           static_cast<unsigned>(bytes[2]) << 8 | bytes[3];
}

// Whether the header allows decoding; logs why not.
bool admitsDecoding(const unsigned char* bytes, int size)
{
    unsigned width = 0;
    unsigned height = 0;
    if (!readPNGSize(bytes, size, width, height)) {
        if (logAdmits(logLevelError)) logMsg(nullptr, logLevelError, "The resource is of a non supported format.");
        return false;
    }
    if (width == 0 || height == 0) {
        if (logAdmits(logLevelError)) logMsg(nullptr, logLevelError, "Picture's width and/or height is/are zero.");
        return false;
    }
    if (width > maxPNGSide || height > maxPNGSide) {
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError, "Picture of %u x %u pixels is larger than %u x %u, it is not loaded.",
                   width, height, maxPNGSide, maxPNGSide);
        }
        return false;
    }
    return true;
}

}  // namespace

bool readPNGSize(const unsigned char* bytes, int size, unsigned& width, unsigned& height)
{
    if (!bytes || size < pngHeaderSize || std::memcmp(bytes, pngSignature, sizeof(pngSignature)) != 0 ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        return false;
    }
    width = readBigEndian(bytes + 16);
    height = readBigEndian(bytes + 20);
    return true;
}

bool TPNGImage::loadFromFile(const TWideString& path)
{
    clear();
    // Only the header is read before the size is known to be acceptable.
    unsigned char header[pngHeaderSize] = {};
    std::FILE* file = std::fopen(path.toUTF8().c_str(), "rb");
    if (!file) return false;
    const size_t got = std::fread(header, 1, sizeof(header), file);
    std::fclose(file);
    if (!admitsDecoding(header, static_cast<int>(got))) return false;
    TByteBuffer bytes;
    if (!bytes.loadFromFile(path)) return false;
    return loadFromMemory(bytes.data, bytes.size);
}

bool TPNGImage::reload()
{
    if (!stamp) return false;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Reloading PNG file | %s", name.toUTF8().c_str());
    if (!isRegularFile(name)) {
        logText(&section, logLevelError, "Could not open or read from file.");
        return false;
    }
    const int formerWidth = width;
    const int formerHeight = height;
    const TFileStamp read = getFileStamp(name);
    if (!loadFromFile(name)) {
        logText(&section, logLevelError, "Could not open or read from file.");
        // A visible cross tells that the picture is broken now.
        if (alloc(formerWidth, formerHeight, false)) fillPattern(brokenPicturePattern);
        return false;
    }
    stamp = read;
    return true;
}

bool TPNGImage::loadFromMemory(const unsigned char* bytes, int size)
{
    clear();
    if (!admitsDecoding(bytes, size)) return false;
    wxImage picture;
    {
        const std::lock_guard lock(toolkitDecode);
        // The toolkit would report a damaged picture in a message box.
        wxLogNull quiet;
        wxMemoryInputStream stream(bytes, static_cast<size_t>(size));
        if (!picture.LoadFile(stream, wxBITMAP_TYPE_PNG)) return false;
    }
    return setFromWxImage(picture);
}

bool TPNGImage::setFromWxImage(const wxImage& picture)
{
    clear();
    if (!picture.IsOk()) {
        logText(nullptr, logLevelError, "The resource is of a non supported format.");
        return false;
    }
    if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0) {
        logText(nullptr, logLevelError, "Picture's width and/or height is/are zero.");
        return false;
    }
    const bool masked = picture.HasMask();
    alloc(picture.GetWidth(), picture.GetHeight(), masked || picture.HasAlpha());
    const unsigned char* rgb = picture.GetData();
    const unsigned char* alphaPlane = picture.GetAlpha();
    const int count = width * height;
    if (!alpha) {
        std::memcpy(pixels.data, rgb, static_cast<size_t>(count) * 3);
        return true;
    }
    const unsigned char maskRGB[3] = {picture.GetMaskRed(), picture.GetMaskGreen(), picture.GetMaskBlue()};
    for (int i = 0; i < count; i++) {
        unsigned char* out = pixels.data + i * 4;
        std::memcpy(out, rgb + i * 3, 3);
        // The mask colour wins over an alpha channel.
        if (masked) {
            out[3] = std::memcmp(out, maskRGB, 3) == 0 ? 0 : 255;
        } else {
            out[3] = alphaPlane ? alphaPlane[i] : 255;
        }
    }
    return true;
}
