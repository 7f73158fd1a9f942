// A hose with a length constraint keeps its length while one of its ends is
// dragged: the end point is moved step by step as the editor moves it, the
// path is laid out after every step, and its segments always reach the
// constraint's target to within one of them, whether the curve is shorter
// or longer than the target, straight or bent, and whether the segments can
// stretch or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flex/path.h"
#include "flex/vnk_path_length_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/parse_log_capture.h"

namespace {

using vornik::test::generated;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::pathContent;

const char* const startPoint = "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]";
const char* const endPoint = "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -150 0 1 0 0 0 1 0 0 0 1]";
constexpr double target = 200;

class PathLengthDragTest : public GeneratedContentTest {
protected:
    TPath* load(const std::string& skin, const std::string& constraint)
    {
        const Lines lines = {"0 Hose", pathContent, startPoint, endPoint, skin, constraint, generated};
        auto* path = dynamic_cast<TPath*>(loadCase("hose.ldr", lines)->subFiles[0]->contentHandler.get());
        EXPECT_NE(path, nullptr);
        return path;
    }
    vornik::test::TRecordingLog log;
};

// Where the dragged end goes, one step after the other.
struct TDrag {
    const char* name;
    TVec3d from;
    TVec3d to;
};

TEST_F(PathLengthDragTest, DraggingAnEndKeepsTheSegmentsWithinOneOfTheTarget)
{
    struct Case {
        const char* name;
        std::string skin;
        std::string constraint;
    };
    const Case cases[] = {
        {"stretching segments, margin in units",
         "0 !VORNIK PATH_SKIN [donPart=77.dat] [donPlace=deform] [segSize=4] [segSizeTol=25%]",
         "0 !VORNIK PATH_LENGTH [lenTarget=200] [lenMargin=2]"},
        {"segments that cannot stretch",
         "0 !VORNIK PATH_SKIN [donPart=77.dat] [donPlace=refsStat] [segSize=6] [segSizeTol=0]",
         "0 !VORNIK PATH_LENGTH [lenTarget=200] [lenMargin=1%]"},
        {"target in millimetres",
         "0 !VORNIK PATH_SKIN [donPart=77.dat] [donPlace=deform] [segSize=4] [segSizeTol=25%]",
         "0 !VORNIK PATH_LENGTH [lenTarget=80mm] [lenMargin=0]"},
    };
    const TDrag drags[] = {
        {"pulled away along the path", {0, -150, 0}, {0, -290, 0}},
        {"pushed back towards the start", {0, -290, 0}, {0, -60, 0}},
        {"swung sideways", {0, -150, 0}, {160, -40, 30}},
    };
    constexpr int steps = 40;
    for (const Case& c : cases) {
        for (const TDrag& drag : drags) {
            SCOPED_TRACE(std::string(c.name) + ", " + drag.name);
            TPath* path = load(c.skin, c.constraint);
            ASSERT_NE(path, nullptr);
            path->refreshMetas();
            ASSERT_EQ(path->points.count, 2);
            TVNKPathPointMetaLine* end = path->points[1];
            for (int step = 0; step <= steps; ++step) {
                SCOPED_TRACE("step " + std::to_string(step));
                TMatrix placement = end->posOri;
                const TVec3d at = drag.from + (drag.to - drag.from) * (static_cast<double>(step) / steps);
                placement.m[12] = at.x;
                placement.m[13] = at.y;
                placement.m[14] = at.z;
                end->setPosOri(placement);
                ASSERT_TRUE(path->prepare(&log));
                const TPathLayout& layout = path->layout;
                ASSERT_EQ(path->lengthMeta, path->lengthMetas[0]);
                ASSERT_EQ(layout.fit.skinGroups.size(), 1u);
                const std::vector<double>& sizes = layout.fit.skinGroups[0].segLengths;
                const double segment = *std::max_element(sizes.begin(), sizes.end());
                ASSERT_FALSE(layout.segments.empty());
                // The segments follow each other from the start of the curve
                // to the drawn length.
                double position = 0;
                for (const TPathSegment& placed : layout.segments) {
                    ASSERT_NEAR(placed.startPos, position, 1e-6);
                    position = placed.endPos;
                }
                // Segments that cannot stretch may run past the drawn
                // length, never short of it.
                EXPECT_GE(position, layout.fit.drawnLength - 1e-6);
                EXPECT_LE(std::fabs(position - target), segment)
                    << "curve " << layout.curve.curveLength << ", drawn " << position << ", segment " << segment;
            }
        }
    }
}

}  // namespace
