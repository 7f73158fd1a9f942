// The export option records: defaults, their round trip through main.cfg and
// the checks that bring hand-edited values back into range.
#include <gtest/gtest.h>

#include <fstream>

#include "base/ini_file.h"
#include "export/image_export_options.h"
#include "export/scene_export_options.h"
#include "support/test_data.h"

namespace {

using vornik::test::TempDir;

TEST(ExportOptions, EachKindKeepsItsOwnGroupAndFileExtension)
{
    struct Case {
        TExportKind kind;
        const char* group;
        const char* extension;
    } cases[] = {{ekOpenGLImage, "viewOpenGLExport", ".png"},
                 {ekPovRay, "viewPovExport", ".pov"},
                 {ekCollada, "viewColladaExport", ".dae"},
                 {ekGlTf, "viewGlTfExportOptions", ".gltf"}};
    for (const Case& c : cases) {
        const TExportOptions options(c.kind);
        EXPECT_STREQ(options.groupName(), c.group);
        EXPECT_STREQ(options.fileExtension(), c.extension);
    }
}

TEST(ExportOptions, ValuesSurviveASaveAndARead)
{
    TempDir dir;
    const TWideString cfg((dir / "main.cfg").string().c_str());
    TImageExportOptions image(ekOpenGLImage);
    image.width = 640;
    image.height = 480;
    image.fileName = TWideString("/tmp/view.png");
    TSceneExportOptions gltf(ekGlTf);
    gltf.scale = 0.5;
    gltf.fileName = TWideString("/tmp/view.gltf");
    {
        TIniFile file;
        image.cfgIO(file, false);
        gltf.cfgIO(file, false);
        ASSERT_TRUE(file.saveToFile(cfg));
    }
    TIniFile file;
    ASSERT_TRUE(file.loadFromFile(cfg));
    TImageExportOptions imageRead(ekOpenGLImage);
    TSceneExportOptions gltfRead(ekGlTf);
    TSceneExportOptions colladaRead(ekCollada);
    imageRead.cfgIO(file, true);
    gltfRead.cfgIO(file, true);
    colladaRead.cfgIO(file, true);
    EXPECT_EQ(imageRead.width, 640);
    EXPECT_EQ(imageRead.height, 480);
    EXPECT_EQ(imageRead.fileName.toUTF8(), "/tmp/view.png");
    EXPECT_DOUBLE_EQ(gltfRead.scale, 0.5);
    EXPECT_EQ(gltfRead.fileName.toUTF8(), "/tmp/view.gltf");
    // A group the file does not hold leaves the defaults.
    EXPECT_DOUBLE_EQ(colladaRead.scale, TSceneExportOptions::defaultScale);
    EXPECT_TRUE(colladaRead.fileName.isEmpty());
}

TEST(ExportOptions, OutOfRangeValuesReadBackAsDefaults)
{
    struct Case {
        const char* width;
        const char* height;
        const char* scale;
        int wantWidth;
        int wantHeight;
        double wantScale;
    } cases[] = {
        {"0", "-4", "0", TImageExportOptions::defaultWidth, TImageExportOptions::defaultHeight,
         TSceneExportOptions::defaultScale},
        {"16385", "16384", "-2", TImageExportOptions::defaultWidth, 16384, TSceneExportOptions::defaultScale},
        {"1", "abc", "2.5", 1, TImageExportOptions::defaultHeight, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + "x" + c.height + " scale " + c.scale);
        TempDir dir;
        const auto path = dir / "main.cfg";
        std::ofstream(path) << "[viewOpenGLExport]\nwidth=" << c.width << "\nheight=" << c.height
                            << "\n\n[viewColladaExport]\nscale=" << c.scale << "\n";
        TIniFile file;
        ASSERT_TRUE(file.loadFromFile(TWideString(path.string().c_str())));
        TImageExportOptions image(ekOpenGLImage);
        TSceneExportOptions collada(ekCollada);
        image.cfgIO(file, true);
        collada.cfgIO(file, true);
        EXPECT_EQ(image.width, c.wantWidth);
        EXPECT_EQ(image.height, c.wantHeight);
        EXPECT_DOUBLE_EQ(collada.scale, c.wantScale);
    }
}

}  // namespace
