// The resource manager's store of shared images, its pattern images and the
// colour key that makes the top-left pixel's colour transparent.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/resource_manager.h"
#include "render/image.h"
#include "support/byte_files.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;

TWideString storeText(const fs::path& path) { return TWideString(path.string(), true); }

// A whole second in the past, and half of one, for pictures' times.
constexpr int64_t pictureSecond = 1700000000;
constexpr long pictureHalfSecond = 500000000;

// A 3 x 1 picture: magenta, grey, magenta; with alpha the middle pixel is half transparent.
wxImage magentaEnds(bool withAlpha)
{
    wxImage picture(3, 1);
    const unsigned char rgb[9] = {255, 0, 255, 128, 128, 128, 255, 0, 255};
    for (int x = 0; x < 3; x++) picture.SetRGB(x, 0, rgb[x * 3], rgb[x * 3 + 1], rgb[x * 3 + 2]);
    if (withAlpha) {
        picture.InitAlpha();
        // Only the middle pixel gets 128. The ends stay at 255, so a colour key wrongly applied to
        // them would show as 0.
        for (int x = 0; x < 3; x++) picture.SetAlpha(x, 0, x == 1 ? 128 : 255);
    }
    return picture;
}

// Gives one alpha value per pixel, read from the last of its four bytes. An image without alpha
// gives an empty list, which differs from a list of 255s for an opaque image that has the channel.
std::vector<int> alphaBytesOf(const TImage& image)
{
    std::vector<int> alphas;
    if (!image.alpha) return alphas;
    for (int i = 0; i < image.width * image.height; i++) alphas.push_back(image.pixels.data[i * 4 + 3]);
    return alphas;
}

class ResourceStoreTest : public ::testing::Test {
protected:
    // If the log cannot be opened, the test body is skipped, as the tests read their messages back
    // from this file.
    void SetUp() override { ASSERT_TRUE(log.open(storeText(dir / "log.txt"))); }

    std::string logText() const { return vornik::test::readBytes(dir / "log.txt"); }

    TWideString writePNG(const char* name, const wxImage& picture)
    {
        const fs::path path = dir / name;
        // A non-fatal check, because the framework's fatal ones cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(picture.SaveFile(wxString::FromUTF8(path.string()), wxBITMAP_TYPE_PNG));
        return storeText(path);
    }

    // Declared before the log, so the log object is destroyed first and the folder holding its
    // file goes after it.
    vornik::test::TempDir dir;
    vornik::test::TScopedLog log;
    TResourceManager resources;
};

TEST_F(ResourceStoreTest, StoredImagesAreSharedOthersBelongToTheCaller)
{
    const TWideString path = writePNG("icon.PNG", wxImage(2, 2));
    // The second argument asks for the colour key and the third for the store. The returned
    // pointer stays with the manager, so it is not put in an owning pointer as the unstored images
    // below are.
    TImage* stored = resources.loadImage(path, false, true);
    ASSERT_NE(stored, nullptr) << "the extension is compared lower-cased";
    // A new 2 x 2 picture is black all over, so the key would have made every pixel transparent.
    // That the image still has no alpha shows that the hit was left alone.
    EXPECT_EQ(resources.loadImage(path, true, true), stored) << "a store hit is answered as it is";
    EXPECT_FALSE(stored->alpha) << "no colour key on a store hit";
    EXPECT_EQ(resources.count(), 1);
    EXPECT_EQ(resources.indexOf(path), 0);
    EXPECT_EQ(resources.indexOf(storeText(dir / "ICON.PNG")), -1) << "names match case-sensitively";

    // Without the store flag the path is read afresh even though an image is stored under it. Each
    // call gives a new object that the caller must delete.
    std::unique_ptr<TImage> first(resources.loadImage(path));
    std::unique_ptr<TImage> second(resources.loadImage(path));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), stored);
    EXPECT_EQ(resources.count(), 1);

    // The contents are still a good PNG, so the refusal can rest only on the extension.
    fs::copy_file(dir / "icon.PNG", dir / "icon.jpg");
    EXPECT_EQ(resources.loadImage(storeText(dir / "icon.jpg"), false, true), nullptr);
    const std::string refused =
        "Requested resource \"" + (dir / "icon.jpg").string() + "\" has an unsupported extension.";
    EXPECT_NE(logText().find(refused), std::string::npos);
    EXPECT_EQ(resources.loadImage(storeText(dir / "absent.png"), false, true), nullptr);
    EXPECT_EQ(resources.count(), 1) << "failures are not stored";

    resources.clear();
    EXPECT_EQ(resources.count(), 0);
    EXPECT_EQ(resources.indexOf(path), -1);
}

TEST_F(ResourceStoreTest, ColourKeyRemovesTheTopLeftColourUnlessThePictureHasTransparency)
{
    struct Case {
        const char* name;
        bool withAlpha;
        std::vector<int> alphas;
    } cases[] = {
        {"opaque.png", false, {0, 255, 0}},
        {"translucent.png", true, {255, 128, 255}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TImage> image(resources.loadImage(writePNG(c.name, magentaEnds(c.withAlpha)), true));
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(alphaBytesOf(*image), c.alphas) << c.name;
        // The key changes alpha only: the first pixel is still 255, 0, 255 under an alpha of 0.
        EXPECT_EQ(std::vector<int>(image->pixels.data, image->pixels.data + 3), (std::vector<int>{255, 0, 255}))
            << "colours stay: " << c.name;
    }
}

TEST_F(ResourceStoreTest, ColourKeyOnImagesInMemory)
{
    TImage opaqueRGBA(TWideString("rgba"));
    ASSERT_TRUE(opaqueRGBA.alloc(2, 1, true));
    // Having an alpha channel does not prevent keying as long as it is fully opaque. The second
    // pixel differs from the first by one in blue, so it keeps 255 while the first drops to 0.
    const unsigned char bytes[8] = {1, 2, 3, 255, 1, 2, 4, 255};
    std::copy(bytes, bytes + 8, opaqueRGBA.pixels.data);
    opaqueRGBA.applyColorKey();
    EXPECT_EQ(alphaBytesOf(opaqueRGBA), (std::vector<int>{0, 255})) << "only an exact match is keyed";

    TImage empty(TWideString("empty"));
    // There is no top-left pixel to take a colour from, so the call must leave the image as it is
    // and add no alpha channel.
    empty.applyColorKey();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.alpha);
}

TEST_F(ResourceStoreTest, PatternImagesAreStoredUnderTheirKey)
{
    TWideString name;
    // An empty name is filled in with a key made from the arguments: 16, 16, true and 2 give
    // "16:16:1:2". The last argument is false, so the image carries no stamp of a file.
    TImage* cross = resources.getImage(16, 16, true, 2, true, name, false);
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(name.toUTF8(), "16:16:1:2");
    EXPECT_EQ(cross->name, name);
    EXPECT_FALSE(cross->stamp.has_value());
    TWideString again;
    // Starts from another empty name, so the match comes from the key built again and not from the
    // first name.
    EXPECT_EQ(resources.getImage(16, 16, true, 2, true, again, false), cross);
    EXPECT_EQ(resources.count(), 1);

    TWideString checkerName;
    std::unique_ptr<TImage> checker(resources.getImage(2, 2, false, 3, false, checkerName, false));
    EXPECT_EQ(checkerName.toUTF8(), "2:2:0:3");
    // Three bytes per pixel and no alpha: white, black in the upper row and black, white in the
    // lower.
    EXPECT_EQ(std::vector<int>(checker->pixels.data, checker->pixels.data + 12),
              (std::vector<int>{255, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255}));
    EXPECT_EQ(resources.count(), 1) << "not stored without the flag";

    // A stored name is answered whatever was asked for.
    TWideString storedPath = writePNG("real.png", wxImage(3, 3));
    TImage* real = resources.loadImage(storedPath, false, true);
    // A name that is not empty is looked up as given, so the stored 3 x 3 picture comes back
    // although 8 x 8 was asked for.
    EXPECT_EQ(resources.getImage(8, 8, false, 1, true, storedPath, false), real);
}

TEST_F(ResourceStoreTest, AStampedPatternAsksForReloadOnceItsFileAppears)
{
    TWideString name = storeText(dir / "later.png");
    // The file does not exist yet, but the image is stamped all the same. The stamp records that
    // absence, and this is what a later check compares with.
    std::unique_ptr<TImage> standIn(resources.getImage(4, 4, false, 2, false, name, true));
    ASSERT_TRUE(standIn->stamp.has_value());
    EXPECT_FALSE(standIn->needsReload());
    // Put in place with an old time, as an archive unpacks it.
    writePNG("later.png", wxImage(1, 1));
    ASSERT_TRUE(vornik::test::setWriteTime(dir / "later.png", pictureSecond, 0));
    EXPECT_TRUE(standIn->needsReload());
}

TEST_F(ResourceStoreTest, ReloadFollowsTheFile)
{
    const TWideString path = writePNG("changing.png", wxImage(2, 2));
    ASSERT_TRUE(vornik::test::setWriteTime(dir / "changing.png", pictureSecond, 0));
    std::unique_ptr<TImage> image(resources.loadImage(path));
    ASSERT_NE(image, nullptr);

    // Written again within the second of the read.
    writePNG("changing.png", wxImage(3, 1));
    // Both times fall in the same whole second and differ by half of one. A comparison of whole
    // seconds would take the file for unchanged.
    ASSERT_TRUE(vornik::test::setWriteTime(dir / "changing.png", pictureSecond, pictureHalfSecond));
    EXPECT_TRUE(image->needsReload());
    EXPECT_TRUE(image->reload());
    EXPECT_EQ(image->width, 3);
    EXPECT_FALSE(image->needsReload()) << "the stamp follows the file read";

    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before reload reads it.
    std::ofstream(dir / "changing.png", std::ios::binary) << "no longer a picture";
    EXPECT_FALSE(image->reload());
    EXPECT_EQ(image->width, 3) << "a cross of the former size";
    EXPECT_EQ(image->height, 1);
    // The picture just loaded was black, so a first byte of 255 shows that its pixels were
    // replaced and not merely kept.
    EXPECT_EQ(image->pixels.data[0], 255);

    fs::remove(dir / "changing.png");
    EXPECT_FALSE(image->reload());
    EXPECT_EQ(image->width, 3) << "a file that is gone keeps the pixels";

    TWideString name;
    std::unique_ptr<TImage> unstamped(resources.getImage(2, 2, false, 1, false, name, false));
    // Without a stamp there is no file to read again, so reload answers false.
    EXPECT_FALSE(unstamped->reload());
}

}  // namespace
