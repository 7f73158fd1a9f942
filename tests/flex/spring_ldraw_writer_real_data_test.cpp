// A spring part saved by this program opens in LeoCAD, an independent LDraw
// reader, as a part made of the generated coil: a model placing the part
// shows the coil's faces, as long as the spring and as wide as its coil.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

#include "flex/spring.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "spring_test_lines.h"
#include "support/leocad_reader.h"

namespace {

using vornik::test::readBytes;

class SpringLDrawRealDataTest : public vornik::test::DocumentFixture {};

TEST_F(SpringLDrawRealDataTest, ASavedSpringOpensInLeoCadAsItsGeneratedCoil)
{
    const std::string unavailable = vornik::test::leoCadUnavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    // LeoCAD reads parts from its library only: the spring goes into a
    // library folder of its own (the coil needs no other part).
    const std::filesystem::path library = dir / "lib";
    std::filesystem::create_directories(library / "parts");
    std::filesystem::create_directories(library / "p");

    const std::filesystem::path part = library / "parts" / "spring.dat";
    vornik::test::writeBytes(part, vornik::test::crlfText({"0 Spring", "0 Name: spring.dat", "0 Author: Spring Test",
                                                           "0 !VORNIK CONTENT [type=spring] [addFallBack=always]",
                                                           vornik::test::springStart, vornik::test::springEnd,
                                                           vornik::test::springTenWindings}));
    TLDSubFile* spring = openLoaded(part);
    ASSERT_NE(spring, nullptr);
    ASSERT_NE(dynamic_cast<TSpring*>(spring->contentHandler.get()), nullptr);
    spring->file->mainChanged = true;
    ASSERT_TRUE(spring->file->save(false, nullptr, nullptr));
    const std::string saved = readBytes(part);
    ASSERT_NE(saved.find("0 // section 1 using a length of 40.00 mm (100.00) and 10.00 windings."), std::string::npos)
        << saved;

    const std::filesystem::path model = dir / "scene.ldr";
    vornik::test::writeBytes(model, vornik::test::crlfText({"0 Scene", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 spring.dat"}));
    const std::filesystem::path obj = dir / "scene.obj";
    ASSERT_TRUE(vornik::test::runLeoCad(dir.path(), library, "-obj", obj, model)) << readBytes(dir / "leocad.log");
    std::istringstream text(readBytes(obj));
    int faces = 0;
    double low[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::max()};
    double high[3] = {-low[0], -low[1], -low[2]};
    for (std::string line; std::getline(text, line);) {
        faces += line.rfind("f ", 0) == 0;
        if (line.rfind("v ", 0) != 0) continue;
        std::istringstream numbers(line.substr(2));
        for (int axis = 0; axis < 3; axis++) {
            double value = 0;
            numbers >> value;
            low[axis] = std::min(low[axis], value);
            high[axis] = std::max(high[axis], value);
        }
    }
    // 1280 quads along the wire and 16 cap triangles (LeoCAD may split the quads).
    EXPECT_GE(faces, 1296);
    // Whatever LeoCAD's scale and axes: one extent is the spring's 100 units,
    // the other two the coil's outer diameter of 12.
    double extents[3];
    for (int axis = 0; axis < 3; axis++) extents[axis] = high[axis] - low[axis];
    std::sort(extents, extents + 3);
    ASSERT_GT(extents[0], 0);
    EXPECT_NEAR(extents[2] / extents[0], 100.0 / 12.0, 0.2);
    EXPECT_NEAR(extents[1] / extents[0], 1.0, 0.02);
}

}  // namespace
