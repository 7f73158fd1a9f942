// Geometry queries on the real library and the real models: the boxes of
// real parts against the extent of their own geometry lines, and the model
// information and the part usage list of every real model against a count
// over its expanded reference tree made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/matrix.h"
#include "ldraw/documents/document_fixture.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/part_usage_list.h"
#include "ldraw/lines/ld_geo_line.h"
#include "library/ldraw_color.h"

namespace {

using RealGeometry = vornik::test::DocumentFixture;

// The extent of every drawn point (the control points of conditional lines
// are not drawn) of a sub-file and everything it references. A sub-file's own
// points are gathered once, each distinct point kept once: a model places the
// same parts and primitives thousands of times, and walking their lines at
// every use, in the unoptimised test code, took most of the test's time. The
// points and the matrices they are placed by are those of a walk of every line.
class TGeometryExtent {
public:
    void add(TLDSubFile* subFile, const TMatrix& matrix, TBoundingBox& box)
    {
        const TOwnGeometry& own = ownGeometry(subFile);
        for (TVec3d p : own.points) {
            p.transform(matrix);
            box.addPoint(p);
        }
        for (TLDLine* line : own.refs) {
            TMatrix placed;
            placed.setMul(*line->getPosOri(), matrix);
            add(line->getRefSubFile(), placed, box);
        }
    }

private:
    struct TOwnGeometry {
        std::vector<TVec3d> points;    // of its active geometry lines, each once
        std::vector<TLDLine*> refs;    // its active references to a sub-file
    };

    const TOwnGeometry& ownGeometry(TLDSubFile* subFile)
    {
        const auto known = cache.find(subFile);
        if (known != cache.end()) return known->second;
        std::vector<std::tuple<float, float, float>> points;
        TOwnGeometry own;
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->state != lsActive) continue;
            if (line->lineType == ltRef && line->getRefSubFile()) {
                own.refs.push_back(line);
            } else if (line->lineType >= ltEdge && line->lineType <= ltCondLine) {
                auto* geo = static_cast<TLDGeoLine*>(line);
                for (int k = 0; k < (line->lineType == ltCondLine ? 2 : geo->pointCount); k++) {
                    points.emplace_back(geo->points[k].x, geo->points[k].y, geo->points[k].z);
                }
            }
        }
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        for (const auto& [x, y, z] : points) own.points.emplace_back(x, y, z);
        return cache.emplace(subFile, std::move(own)).first->second;
    }

    // Node-based: what add holds stays in place while deeper sub-files join.
    std::unordered_map<TLDSubFile*, TOwnGeometry> cache;
};

TEST_F(RealGeometry, PartBoxesAreTheExtentOfTheirGeometry)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    useSearchPaths({"off -> " + (dataDir / "ldraw" / "complete.zip").string()}, 4);
    const char* parts[] = {"3001.dat", "3062b.dat", "3040b.dat", "4070.dat", "3626bp01.dat", "2431.dat", "6141.dat"};
    std::string model = "0 Parts\r\n";
    for (const char* part : parts) model += std::string("1 4 10 20 30 0 0 1 0 1 0 -1 0 0 ") + part + "\r\n";
    vornik::test::writeBytes(dir / "parts.ldr", model);
    TLDSubFile* main = openLoaded(dir / "parts.ldr");
    ASSERT_NE(main, nullptr);

    TMatrix turned;
    turned.setRotate(true, 30, 1, 1, 0);
    turned[12] = 7;
    for (int i = 0; i < main->lineCount; i++) {
        TLDLine* line = main->getLine(i);
        TLDSubFile* part = line->lineType == ltRef ? line->getRefSubFile() : nullptr;
        if (!part) continue;
        ASSERT_TRUE(part->isPartLevel) << part->name.toUTF8();
        for (const TMatrix& matrix : {TMatrix(), turned}) {
            TBoundingBox expected;
            TGeometryExtent().add(part, matrix, expected);
            TBoundingBox box;
            EXPECT_TRUE(part->calcBoundingBox(box, &matrix)) << part->name.toUTF8();
            ASSERT_TRUE(box.valid) << part->name.toUTF8();
            for (int c = 0; c < 8; c += 7) {
                EXPECT_NEAR(box.corner(c).x, expected.corner(c).x, 1e-6) << part->name.toUTF8();
                EXPECT_NEAR(box.corner(c).y, expected.corner(c).y, 1e-6) << part->name.toUTF8();
                EXPECT_NEAR(box.corner(c).z, expected.corner(c).z, 1e-6) << part->name.toUTF8();
            }
        }
    }
    // The 2 x 4 brick: 80 x 20 wide, 24 high with 4 units of studs on top.
    TBoundingBox brick;
    main->getLine(1)->getRefSubFile()->calcBoundingBox(brick, nullptr);
    EXPECT_NEAR(brick.min.x, -40, 1e-4);
    EXPECT_NEAR(brick.max.x, 40, 1e-4);
    EXPECT_NEAR(brick.min.y, -4, 1e-4);
    EXPECT_NEAR(brick.max.y, 24, 1e-4);
    EXPECT_NEAR(brick.max.z - brick.min.z, 40, 1e-4);
}

// The counts of a model made by walking its expanded reference tree.
struct TTreeCount {
    int parts = 0;
    int subModels = 0;
    std::set<TLDSubFile*> distinctParts, distinctSubModels;
    std::set<unsigned> colours;
    // Uses per (sub-file, colour), as the part list of a session counts them.
    std::map<std::pair<TLDSubFile*, unsigned>, int> uses;
    TBoundingBox extent;
    TGeometryExtent geometry;

    void walk(TLDSubFile* subFile, unsigned colour, const TMatrix& matrix)
    {
        for (int i = 0; i < subFile->getUserContentEnd(false); i++) {
            TLDLine* line = subFile->getLine(i);
            TLDSubFile* used = line->lineType == ltRef && line->state == lsActive ? line->getRefSubFile() : nullptr;
            if (!used) continue;
            const unsigned code = line->getColour() && line->getColour()->code != 16 && line->getColour()->code != 24
                                      ? line->getColour()->code : colour;
            TMatrix placed;
            placed.setMul(*line->getPosOri(), matrix);
            // A sub-file whose content a handler generates (a path) is one
            // part, as a part-level sub-file is.
            const bool part = used->isPartLevel || used->contentHandler;
            if (part || used->state != sfMissing) uses[{used, code}]++;
            if (part) {
                parts++;
                distinctParts.insert(used);
                colours.insert(code);
                geometry.add(used, placed, extent);
            } else if (used->state != sfMissing) {
                subModels++;
                distinctSubModels.insert(used);
                walk(used, code, placed);
            }
        }
    }
};

TEST_F(RealGeometry, ModelInformationAgreesWithACountOfTheExpandedTree)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    useSearchPaths({"off -> " + (dataDir / "ldraw" / "complete.zip").string()}, 4);
    std::vector<std::filesystem::path> paths;
    for (const auto& item : std::filesystem::directory_iterator(dataDir / "models")) {
        if (item.path().extension() == ".mpd") paths.push_back(item.path());
    }
    std::sort(paths.begin(), paths.end());
    vornik::test::keepRealDataSample(paths);
    int models = 0;
    for (const std::filesystem::path& path : paths) {
        const std::string name = path.filename().string();
        TLDSubFile* main = openLoaded(path);
        ASSERT_NE(main, nullptr) << name;
        models++;
        // What drawing the model does first: every sub-model's tree is checked.
        for (TLDSubFile* sub : main->file->subFiles) sub->checkDependencies();

        TTreeCount tree;
        tree.walk(main, 16, TMatrix());
        TLDModelStats stats;
        main->getStatistics(stats, true, -1);
        EXPECT_EQ(stats.modelParts, tree.parts) << name;
        EXPECT_EQ(stats.modelPartsDistinct, static_cast<int>(tree.distinctParts.size())) << name;
        EXPECT_EQ(stats.modelSubModels, tree.subModels) << name;
        EXPECT_EQ(stats.modelSubModelsDistinct, static_cast<int>(tree.distinctSubModels.size())) << name;
        EXPECT_EQ(stats.modelColours, static_cast<int>(tree.colours.size())) << name;
        EXPECT_EQ(stats.stepParts, tree.parts) << name << ": every step";
        EXPECT_EQ(stats.selParts, 0) << name << ": nothing selected";

        TPartUsageList usage;
        main->collectPartUsage(usage, manager.getInheritedColor(), true, 0, false, true);
        std::map<std::pair<TLDSubFile*, unsigned>, int> listed;
        for (int i = 0; i < usage.count(); i++) listed[{usage[i].subFile, usage[i].colour->code}] += usage[i].count;
        EXPECT_FALSE(tree.uses.empty()) << name;
        EXPECT_EQ(listed, tree.uses) << name << ": part usage list";

        ASSERT_TRUE(tree.extent.valid) << name;
        const TVec3d size = tree.extent.extent();
        const double sizes[] = {size.x, size.y, size.z};
        const int bricks[] = {stats.sizeBricksX, stats.sizeBricksY, stats.sizeBricksZ};
        const int mm[] = {stats.sizeMmX, stats.sizeMmY, stats.sizeMmZ};
        for (int axis = 0; axis < 3; axis++) {
            const double units = sizes[axis] / (axis == 1 ? 24 : 20);
            const double share = axis == 1 ? 0.33 : 0.5;
            EXPECT_EQ(bricks[axis], static_cast<int>(units) + (units - std::floor(units) >= share ? 1 : 0))
                << name << " axis " << axis;
            EXPECT_NEAR(mm[axis], sizes[axis] / 2.5, 1.0) << name << " axis " << axis;
            EXPECT_GE(mm[axis] * 2.5, sizes[axis] - 1e-3) << name << " axis " << axis;
        }
    }
    EXPECT_GE(models, vornik::test::underThreadSanitizer ? 1 : 5);
}

}  // namespace
