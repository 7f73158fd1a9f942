// The cells of the part bin drawn into an offscreen context: which label a
// part cell puts in its corner under the window's switches, the help label
// that takes the clicks it covers from the edit button, the hints, the picture of an
// image sub-file, a group's picture (a placeholder when its file is missing)
// in place of its mascot, the line kinds that get a 3D preview and the icons
// of the others.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/images/png_writer.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_group_cell.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_cell.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_tool_cell.h"
#include "bins/part_bin_tool_item.h"
#include "bins/part_bin_tool_preview_cell.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_vocabulary.h"
#include "ldraw/lines/ld_line.h"
#include "render/gl_texture.h"
#include "support/base64_reference.h"
#include "support/gl_test_context.h"
#include "view/part_bin_view_fixture.h"
#include "view/ses_panel_fixture.h"
#include "view/ses_panel_gl.h"

namespace vornik::test {
namespace {

class PartBinCellsDraw : public PartBinViewFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PartBinViewFixture::SetUp());
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        loadParts();
        ASSERT_NO_FATAL_FAILURE(openBin());
    }

    // One document with a model that has help text, an official and an
    // unofficial part, two templates of generated content and a red picture.
    void loadParts()
    {
        std::vector<std::string> lines = {
            "0 FILE main.ldr", "0 Main", "0 !HELP Snap the wheels on last", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 offi.dat",
            "0 FILE offi.dat", "0 Official", "0 Name: offi.dat", "0 !LDRAW_ORG Part",
            "4 16 -20 0 -10 20 0 -10 20 0 10 -20 0 10",
            "0 FILE unoff.dat", "0 Unofficial", "0 Name: unoff.dat", "0 !LDRAW_ORG Unofficial_Part",
            "4 16 -20 0 -10 20 0 -10 20 0 10 -20 0 10",
            "0 FILE low.dat", "0 Low", "0 Name: low.dat", "0 !LDRAW_ORG Part",
            "0 !VORNIK CONTENT [type=path] [quality=LQ]",
            "0 FILE high.dat", "0 High", "0 Name: high.dat", "0 !LDRAW_ORG Part",
            "0 !VORNIK CONTENT [type=path] [quality=HQ]",
            "0 !DATA red.png"};
        std::vector<uint8_t> rgb;
        for (int i = 0; i < 4 * 2; i++) rgb.insert(rgb.end(), {255, 0, 0});
        const std::filesystem::path png = dir / "red.png";
        ASSERT_TRUE(savePNGFile(png.string(), 4, 2, rgb.data(), nullptr));
        for (const std::string& line : splitIntoLines(base64Encode(readBytes(png)), 80)) lines.push_back("0 !: " + line);
        TLDFile* file = loadText("parts.mpd", lines);
        ASSERT_EQ(file->subFiles.count, 6);
        for (TLDSubFile* sub : file->subFiles) sub->state = sfReady;
        main = file->subFiles[0];
        official = file->subFiles[1];
        unofficial = file->subFiles[2];
        low = file->subFiles[3];
        high = file->subFiles[4];
        picture = file->subFiles[5];
        ASSERT_TRUE(picture->isData);
    }

    // A shelf whose root links to "child", a group of two parts.
    void openBin(const std::string& childOptions = "")
    {
        openShelf({{"root", "[options]\nkind=basic\n\n\n<items>\nchild\n"},
                   {"child", "[options]\nkind=basic\n" + childOptions + "\n\n<items>\n3001.dat\n3002.dat\n"}});
    }

    // The cell of an item of the sub-file, painted once at the rect.
    std::unique_ptr<TPartBinPartCell> paintedCell(TPartBinPartItem& item, const TRect& rect)
    {
        auto cell = std::make_unique<TPartBinPartCell>(&level(), &item);
        bool redraw = false;
        cell->renderPreview(rect, nullptr, redraw);
        beginSesPanelPaint(TRect(0, 0, canvasWidth, canvasHeight));
        cell->paint(rect, true, false);
        return cell;
    }
    // A pixel of the last capture at a window point (y down).
    TRgb windowPixel(int x, int y) const { return gl.pixel(x, canvasHeight - 1 - y); }

    TLDSubFile* main = nullptr;
    TLDSubFile* official = nullptr;
    TLDSubFile* unofficial = nullptr;
    TLDSubFile* low = nullptr;
    TLDSubFile* high = nullptr;
    TLDSubFile* picture = nullptr;
};

TEST_F(PartBinCellsDraw, TheCornerLabelFollowsTheSwitchesAndPrefersUnofficialOverTemplate)
{
    struct Case {
        const char* name;
        bool showUnOff;
        bool showTempl;
        TLDSubFile* subFile;
        int sourceInv;
        const char* label;   // null: none
    };
    const Case cases[] = {
        {"an unofficial template says so first", true, true, unofficial, pbsiTemplates, "unOff"},
        {"a template while unofficial parts are not flagged", false, true, unofficial,
         pbsiTemplates, "Templ"},
        {"an unofficial part", true, false, unofficial, pbsiParts, "unOff"},
        {"an unofficial part from the parts is no template", false, true, unofficial,
         pbsiParts, nullptr},
        {"templates not flagged", false, false, unofficial, pbsiTemplates, nullptr},
        {"an official template", true, true, official, pbsiTemplates, "Templ"},
        {"a low quality template", true, true, low, pbsiTemplates, "LQ-Tmpl"},
        {"a high quality template", true, true, high, pbsiTemplates, "HQ-Tmpl"},
        {"an official part", true, true, official, pbsiParts, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->showUnOffLbl = c.showUnOff;
        view->showTemplLbl = c.showTempl;
        TPartBinPartItem item(root, c.subFile, partBinNoColorCode, c.sourceInv, 0);
        TPartBinPartCell cell(&level(), &item);
        TWideString text;
        TVec4f colour;
        const bool shown = cell.chooseLabel(c.subFile, text, colour);
        EXPECT_EQ(shown, c.label != nullptr);
        if (c.label) EXPECT_EQ(text.toUTF8(), c.label);
    }

    // A template still loading is flagged with an empty label.
    low->state = sfLoading;
    TPartBinPartItem loading(root, low, partBinNoColorCode, pbsiTemplates, 0);
    EXPECT_EQ(loading.getTemplateLabel().toUTF8(), "");
    low->state = sfReady;
}

TEST_F(PartBinCellsDraw, TheHelpLabelTakesTheClicksItCoversFromTheEditButton)
{
    // In a small cell the help label in the top left corner meets the edit button.
    const TRect rect(0, 0, 40, 40);
    TPartBinPartItem item(root, main, partBinNoColorCode, pbsiParts, 0);
    ASSERT_TRUE(main->isEditable());
    std::unique_ptr<TPartBinPartCell> cell = paintedCell(item, rect);
    ASSERT_TRUE(cell->helpRect.has_value());
    const TRect help = *cell->helpRect;
    const TRect button = TPartBinPartCell::editButtonRect(rect);
    const int x = std::max(help.x, button.x);
    const int y = std::max(help.y, button.y);
    ASSERT_TRUE(x < std::min(help.x + help.width, button.x + button.width) &&
                y < std::min(help.y + help.height, button.y + button.height))
        << "the two overlap";
    EXPECT_EQ(cell->hitTest(x, y, rect), pbcpHelp);
    EXPECT_EQ(cell->hitTest(help.x, help.y, rect), pbcpHelp);
    EXPECT_EQ(cell->hitTest(button.x + button.width - 1, button.y + button.height - 1, rect), pbcpEditButton);
    TWideString hint;
    cell->getHint(pbcpHelp, hint);
    EXPECT_EQ(hint.toUTF8(), "This part contains help text.");
    cell->getHint(pbcpEditButton, hint);
    EXPECT_EQ(hint.toUTF8(), "Edit this model");
    // The body tells the part, its state and its colour.
    TPartBinPartItem red(root, official, 4, pbsiParts, 0);
    TPartBinPartCell redCell(&level(), &red);
    redCell.getHint(pbcpBody, hint);
    EXPECT_TRUE(hint.toUTF8().starts_with("Official (")) << hint.toUTF8();
    EXPECT_NE(hint.toUTF8().find(") in "), std::string::npos) << hint.toUTF8();
    official->state = sfLoading;
    redCell.getHint(pbcpBody, hint);
    EXPECT_TRUE(hint.toUTF8().starts_with("File is still loading, please wait...")) << hint.toUTF8();
    official->state = sfReady;

    // Without the switch, or for a part without help, the button has the click.
    view->showHelp = false;
    cell->paint(rect, true, false);
    EXPECT_FALSE(cell->helpRect.has_value());
    EXPECT_EQ(cell->hitTest(x, y, rect), pbcpEditButton);
    view->showHelp = true;
    TPartBinPartItem plain(root, official, partBinNoColorCode, pbsiParts, 0);
    EXPECT_FALSE(paintedCell(plain, rect)->helpRect.has_value());
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(PartBinCellsDraw, AnImageSubFileIsDrawnAsItsPictureFittedIntoTheCell)
{
    const TRect rect(0, 0, 100, 100);
    TPartBinPartItem item(root, picture, partBinNoColorCode, pbsiNone, 0);
    std::unique_ptr<TPartBinPartCell> cell = paintedCell(item, rect);
    EXPECT_FALSE(cell->hasGLResources()) << "no scene renderer for a picture";
    ASSERT_NE(cell->dataTexture, nullptr);
    gl.capture();
    // The 4 x 2 picture fills the width inside the margin, half as high, centred.
    const TRgb centre = windowPixel(50, 50);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 50);
    EXPECT_GT(windowPixel(6, 50).r, 200);
    EXPECT_LT(windowPixel(50, 10).r, 50) << "above the picture";
    EXPECT_LT(windowPixel(50, 90).r, 50) << "below the picture";
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(PartBinCellsDraw, APartOrPictureStillBeingReadIsLeftToItsWorkerAndDrawnOnceLoaded)
{
    // While a worker reads the file, the cell neither builds a renderer over
    // its lines nor a texture of its data, nor reads its header for labels:
    // it asks to be drawn again.
    const TRect rect(0, 0, 100, 100);
    for (TLDSubFile* subFile : {main, picture}) {
        SCOPED_TRACE(subFile->isData ? "a picture" : "a model with help");
        TPartBinPartItem item(root, subFile, partBinNoColorCode, pbsiParts, 0);
        TPartBinPartCell cell(&level(), &item);
        subFile->state = sfLoading;
        bool redraw = false;
        cell.renderPreview(rect, nullptr, redraw);
        beginSesPanelPaint(TRect(0, 0, canvasWidth, canvasHeight));
        cell.paint(rect, true, false);
        EXPECT_TRUE(redraw);
        EXPECT_FALSE(cell.hasGLResources());
        EXPECT_EQ(cell.dataTexture, nullptr);
        EXPECT_FALSE(cell.helpRect.has_value());
        subFile->state = sfReady;
        cell.renderPreview(rect, nullptr, redraw);
        cell.paint(rect, true, false);
        EXPECT_TRUE(cell.hasGLResources() || cell.dataTexture != nullptr);
        EXPECT_EQ(cell.helpRect.has_value(), subFile == main);
    }
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(PartBinCellsDraw, AGroupWithAPictureShowsItAndAMissingOneAPlaceholderNotTheMascot)
{
    struct Case {
        const char* name;
        const char* options;
        int width;
        int height;
    };
    std::vector<uint8_t> rgb(24 * 12 * 3, 200);
    ASSERT_TRUE(savePNGFile((dir / "bins" / "shelf" / "pic.png").string(), 24, 12, rgb.data(), nullptr));
    const Case cases[] = {
        {"a picture beside the group file", "picture=pic.png\n", 24, 12},
        {"a missing picture", "picture=gone.png\n", 64, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openBin(c.options));
        auto* link = dynamic_cast<TPartBinGroupItem*>(root->getItems()[0]);
        ASSERT_NE(link, nullptr);
        TPartBinGroupCell cell(&level(), link);
        cell.updateContent();
        EXPECT_EQ(cell.contentKind, TPartBinGroupCell::ckPicture);
        EXPECT_EQ(cell.mascotCell, nullptr);
        ASSERT_NE(cell.picture, nullptr);
        EXPECT_EQ(cell.picture->imageWidth, c.width);
        EXPECT_EQ(cell.picture->imageHeight, c.height);
    }

    // Without a picture the group shows its mascot.
    ASSERT_NO_FATAL_FAILURE(openBin());
    TPartBinGroupCell cell(&level(), dynamic_cast<TPartBinGroupItem*>(root->getItems()[0]));
    cell.updateContent();
    EXPECT_EQ(cell.contentKind, TPartBinGroupCell::ckMascot);
    EXPECT_EQ(cell.picture, nullptr);
    EXPECT_NE(cell.mascotCell, nullptr);
}

TEST_F(PartBinCellsDraw, LineKindsWithAShapeInSpaceGetAPreviewCell)
{
    TPartBinToolItem marker(root, ikMarker);
    TPartBinToolItem comment(root, ikComment);
    ASSERT_TRUE(marker.isValid());
    ASSERT_TRUE(comment.isValid());
    EXPECT_NE(dynamic_cast<TPartBinToolPreviewCell*>(newPartBinCell(&level(), &marker).get()), nullptr);
    EXPECT_EQ(dynamic_cast<TPartBinToolPreviewCell*>(newPartBinCell(&level(), &comment).get()), nullptr);

    // The marker is drawn into the cell's viewport, fitted to its box, once per orientation.
    auto cell = newPartBinCell(&level(), &marker);
    auto* preview = static_cast<TPartBinToolPreviewCell*>(cell.get());
    const TRect rect(200, 100, 100, 100);   // canvas pixels, y up
    // The fixed state the render manager sets up once, with the previews' light.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const float light[4] = {-0.5f, 1.0f, 1.0f, 0.0f};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glEnable(GL_LIGHT0);
    bool redraw = false;
    preview->renderPreview(rect, nullptr, redraw);
    EXPECT_EQ(preview->oriVersionSeen, level().viewState->oriVersion);
    gl.capture();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < canvasHeight; y++) {
        for (int x = 0; x < canvasWidth; x++) {
            const TRgb p = gl.pixel(x, y);
            if (p.r + p.g + p.b <= 30) continue;
            const bool in = x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
            (in ? inside : outside)++;
        }
    }
    // The box is the marker's full reach along its axes; the arrows are thin.
    const bool drawn = inside > rect.width * rect.height / 100;
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(drawn) << inside << " pixels of the marker in the cell";
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(PartBinCellsDraw, AToolCellShowsItsKindsIconFittedIntoTheCellOrTheDefaultOne)
{
    // A GUI template with a green picture for quads and a blue default one.
    const std::filesystem::path items = dir / "gui" / "default" / "partBinItems";
    std::filesystem::create_directories(items);
    const auto writePicture = [&](const char* name, uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> rgb;
        for (int i = 0; i < 40 * 40; i++) rgb.insert(rgb.end(), {r, g, b});
        ASSERT_TRUE(savePNGFile((items / name).string(), 40, 40, rgb.data(), nullptr));
    };
    writePicture("quad.png", 0, 255, 0);
    writePicture("default.png", 0, 0, 255);
    theme.setTemplateFolders(TWideString((dir / "gui").string() + "/", true), TWideString("default"));

    struct Case {
        const char* name;
        int kind;
        bool withLabels;
        TRgb colour;
    };
    const Case cases[] = {
        {"a kind with its own picture", ikQuad, true, {0, 255, 0}},
        {"as the mascot of a group link, without labels", ikQuad, false, {0, 255, 0}},
        {"a kind without a picture of its own", ikComment, true, {0, 0, 255}},
        {"a kind the vocabulary does not know", itemKindCount + 3, true, {0, 0, 255}},
    };
    const TRect rect(100, 50, 100, 100);   // window pixels, y down
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT);
        TPartBinToolItem item(root, c.kind);
        TPartBinToolCell cell(&level(), &item);
        beginSesPanelPaint(TRect(0, 0, canvasWidth, canvasHeight));
        cell.paint(rect, c.withLabels, false);
        ASSERT_NE(cell.icon, nullptr);
        EXPECT_EQ(cell.icon->imageWidth, 40);
        gl.capture();
        // Twice the picture's size fits inside the margin: 80 pixels, centred.
        for (const auto& [x, y] : {std::pair{150, 100}, {112, 62}, {187, 137}}) {
            const TRgb p = windowPixel(x, y);
            EXPECT_NEAR(p.r, c.colour.r, 2) << x << "," << y;
            EXPECT_NEAR(p.g, c.colour.g, 2) << x << "," << y;
            EXPECT_NEAR(p.b, c.colour.b, 2) << x << "," << y;
        }
        for (const auto& [x, y] : {std::pair{108, 100}, {150, 58}, {191, 100}, {150, 141}}) {
            const TRgb p = windowPixel(x, y);
            EXPECT_EQ(p.r + p.g + p.b, 0) << "outside the enlarged picture at " << x << "," << y;
        }
    }

    // Without the template's folders the kind still gets the placeholder.
    theme.setTemplateFolders(TWideString((dir / "nowhere").string() + "/", true), TWideString("default"));
    TPartBinToolItem item(root, ikTriangle);
    TGLTexture* placeholder = item.getIconTexture();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->imageWidth, 64);
    EXPECT_EQ(placeholder->imageHeight, 64);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace
}  // namespace vornik::test
