// PNG pictures: the size in the header is checked before anything is decoded,
// the toolkit's picture becomes RGB or RGBA pixels, and the resource manager
// reads files, refusing other extensions and missing files with their messages.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/images/pattern_image.h"
#include "app/images/png_image.h"
#include "app/shell/resource_manager.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "support/byte_files.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace {

// Encodes the picture in memory, so the tests need no picture files on disk. It relies on a
// registered PNG handler, which the fixture's resource manager provides, so call it from a test
// body. A failed save is reported but does not stop the test.
std::string pngOf(const wxImage& picture)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_PNG));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The 24 header bytes of a PNG that claims the size; nothing follows.
std::string headerClaiming(unsigned width, unsigned height)
{
    // The explicit length of 16 is needed because the literal holds zero bytes: without it the
    // string would end after the 8 signature bytes.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned value : {width, height}) {
        // PNG stores sizes with the high byte first: 8193 is 0x2001 and becomes 00 00 20 01.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xff);
    }
    return bytes;
}

// The pointer is borrowed from the string, so the text must outlive its use; do not keep the
// result of a call on a temporary.
const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Each test gets a fresh fixture, hence its own folder and its own log file.
class PNGImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, which could not check messages without a log.
        ASSERT_TRUE(log.open(TWideString((dir / "log.txt").string(), true)));
    }

    std::string logText() const { return vornik::test::readBytes(dir / "log.txt"); }

    // Declared first and so destroyed last: the folder outlives the log whose file lies in it.
    vornik::test::TempDir dir;
    TResourceManager resources;   // registers the PNG decoder
    vornik::test::TScopedLog log;
};

TEST_F(PNGImageTest, TheHeaderDecidesBeforeDecoding)
{
    // Headers without picture data show that the size alone decides, since there is nothing to
    // decode. The GIF text is longer than 24 bytes, so its signature is what fails, while the cut
    // header ends after the width. A null message means that the log is not checked.
    struct Case {
        const char* name;
        std::string bytes;
        bool loaded;
        const char* message;
    } cases[] = {
        {"the largest side allowed", pngOf(wxImage(8192, 1)), true, nullptr},
        {"one pixel too wide", headerClaiming(8193, 1), false,
         "Picture of 8193 x 1 pixels is larger than 8192 x 8192, it is not loaded."},
        {"one pixel too high", headerClaiming(1, 8193), false,
         "Picture of 1 x 8193 pixels is larger than 8192 x 8192, it is not loaded."},
        {"a size no allocation could hold", headerClaiming(0x7fffffff, 0x7fffffff), false,
         "Picture of 2147483647 x 2147483647 pixels is larger than 8192 x 8192, it is not loaded."},
        {"no width", headerClaiming(0, 5), false, "Picture's width and/or height is/are zero."},
        {"no PNG", "GIF89a and some more bytes to fill a header", false,
         "The resource is of a non supported format."},
        {"a header cut short", headerClaiming(4, 4).substr(0, 20), false,
         "The resource is of a non supported format."},
        {"a valid header with nothing behind", headerClaiming(4, 4), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPNGImage image(TWideString("x.png"));
        EXPECT_EQ(image.loadFromMemory(bytesOf(c.bytes), static_cast<int>(c.bytes.size())), c.loaded);
        EXPECT_EQ(image.isEmpty(), !c.loaded);
        if (c.message) {
            EXPECT_NE(logText().find(c.message), std::string::npos);
        }
    }
}

TEST_F(PNGImageTest, PixelsKeepColourAndTransparency)
{
    wxImage opaque(2, 1);
    opaque.SetRGB(0, 0, 10, 20, 30);
    opaque.SetRGB(1, 0, 40, 50, 60);
    // Copy gives each variant its own pixel data, where plain assignment would share it.
    wxImage translucent = opaque.Copy();
    translucent.InitAlpha();
    translucent.SetAlpha(0, 0, 7);
    translucent.SetAlpha(1, 0, 255);
    wxImage masked = opaque.Copy();
    // The mask colour equals the second pixel, so that one becomes alpha 0 and the first 255.
    masked.SetMaskColour(40, 50, 60);
    struct Case {
        const char* name;
        const wxImage* picture;
        bool alpha;
        std::vector<int> pixels;
    } cases[] = {
        {"RGB", &opaque, false, {10, 20, 30, 40, 50, 60}},
        {"alpha channel", &translucent, true, {10, 20, 30, 7, 40, 50, 60, 255}},
        {"mask colour", &masked, true, {10, 20, 30, 255, 40, 50, 60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPNGImage image(TWideString("x"));
        ASSERT_TRUE(image.setFromWxImage(*c.picture));
        EXPECT_EQ(image.alpha, c.alpha);
        // Comparing whole vectors also checks the size: 2 pixels give 6 bytes as RGB and 8 as
        // RGBA, with no row padding. As ints, the values print as numbers on a mismatch.
        EXPECT_EQ(std::vector<int>(image.pixels.data, image.pixels.data + image.pixels.size), c.pixels);
    }
}

TEST_F(PNGImageTest, PatternImagesStandInForMissingPictures)
{
    TPatternImage cross(4, 4, false, 2, TWideString("gone.png"), true);
    std::vector<int> lit;
    // Three bytes per pixel without alpha, so i * 3 is the red byte of pixel i. The expected rows
    // 1001, 0110, 0110, 1001 form both diagonals.
    for (int i = 0; i < 16; i++) lit.push_back(cross.pixels.data[i * 3] == 255 ? 1 : 0);
    EXPECT_EQ(lit, (std::vector<int>{1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1}));
    // Stamped now: a file of that name appearing later counts as a change.
    ASSERT_TRUE(cross.stamp.has_value());
    EXPECT_FALSE(cross.needsReload());
    TPatternImage unstamped(2, 2, true, 3, TWideString("p"), false);
    EXPECT_FALSE(unstamped.needsReload());
    // With alpha a pixel takes four bytes, so these 8 are the first two pixels: opaque white, then
    // fully transparent black.
    EXPECT_EQ(std::vector<int>(unstamped.pixels.data, unstamped.pixels.data + 8),
              (std::vector<int>{255, 255, 255, 255, 0, 0, 0, 0}));
}

TEST_F(PNGImageTest, FilesAreReadByTheResourceManager)
{
    const std::filesystem::path good = dir / "good.png";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(good, std::ios::binary) << pngOf(wxImage(3, 2));
    std::unique_ptr<TImage> image(resources.loadImage(TWideString(good.string(), true)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->name.toUTF8(), good.string());
    ASSERT_TRUE(image->stamp.has_value());
    EXPECT_FALSE(image->needsReload());

    std::ofstream(dir / "bad.png", std::ios::binary) << "not a picture";
    // Valid PNG bytes under another extension: the refusal must come from the name, not the
    // content.
    std::ofstream(dir / "good.bmp", std::ios::binary) << pngOf(wxImage(3, 2));
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::string message;
    } cases[] = {
        {"missing", dir / "absent.png", "Could not find \"" + (dir / "absent.png").string() + "\"."},
        {"undecodable", dir / "bad.png", "Could not open or read from file."},
        {"another extension", dir / "good.bmp",
         "Requested resource \"" + (dir / "good.bmp").string() + "\" has an unsupported extension."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resources.loadImage(TWideString(c.path.string(), true)), nullptr);
        EXPECT_NE(logText().find(c.message), std::string::npos);
    }
}

}  // namespace
