// The texts that tell how long a path part is: the length in each display
// kind (long and short, with and without prefix), the part's length and count
// from the chosen constraint, the laid length and the extras, and, on a
// prepared path, the sub-file's state text and the part information lines of
// its point, cap, anchor and skin lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/vec3d.h"
#include "base/wide_string.h"
#include "flex/path.h"
#include "flex/path_status_text.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/info_line_sink.h"

namespace {

using vornik::test::generated;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;

std::string lengthText(int kind, TLength length, int count, bool prefix, bool shortForm)
{
    TPathLengthFigures figures;
    figures.displayKind = kind;
    figures.partLength = length;
    figures.partCount = count;
    TWideString out("unchanged");
    pathLengthText(out, figures, prefix, shortForm);
    return out.toUTF8();
}

TEST(PathStatusText, TheLengthReadsInEachDisplayKind)
{
    struct Case {
        int kind;
        TLength length;
        int count;
        bool prefix, shortForm;
        const char* text;
    };
    const TLength mm80(TLength::mm, 80);
    const TLength ldu250(TLength::ldu, 250);
    const TLength odd(TLength::ldu, 300.63);
    const Case cases[] = {
        {pldMm, mm80, 0, true, false, "Length=80 mm"},
        {pldMm, odd, 0, true, false, "Length=120 mm"},
        {pldMm, odd, 0, true, true, "Path=120.25 mm"},
        {pldMm, odd, 0, false, true, "120.25 mm"},
        {pldSegs, ldu250, 14, false, false, "14 segments"},
        // The counting kinds never take a prefix.
        {pldSegs, ldu250, 14, true, false, "14 segments"},
        {pldSegs, ldu250, 14, true, true, "14 segs"},
        {pldLinks, ldu250, 3, true, false, "3 links"},
        {pldLinks, ldu250, 3, true, true, "3 lnks"},
        {pldLdu, odd, 0, true, false, "Length=301 ldu"},
        {pldLdu, odd, 0, true, true, "Path=300.63 ldu"},
        {pldLdu, mm80, 0, false, false, "200 ldu"},
        {pldL, ldu250, 0, true, false, "Length=12.5L"},
        {pldL, ldu250, 0, true, true, "Path=12.5"},
        {pldL, TLength(TLength::ldu, 200), 0, false, false, "10L"},
        {7, ldu250, 0, true, false, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lengthText(c.kind, c.length, c.count, c.prefix, c.shortForm), c.text);
    }
}

TEST(PathStatusText, ThePartIsAsLongAsItsConstraintOrItsLaidLengthWithTheExtras)
{
    TPathLengthExtras extras;
    extras.start = 4;
    extras.end = 6;
    extras.correction = 2;
    const TLength target(TLength::mm, 80);
    EXPECT_EQ(pathPartLength(&target, 150, extras), target);
    // An any-length constraint names no length: the laid one counts.
    const TLength anyLength(TLength::ldu, 0);
    EXPECT_EQ(pathPartLength(&anyLength, 150, extras), TLength(TLength::ldu, 162));
    EXPECT_EQ(pathPartLength(nullptr, 150, extras), TLength(TLength::ldu, 162));
    // 12 segments with a correction of 2 (counted, not in millimetres).
    TPathLengthExtras counted;
    counted.correction = 2;
    EXPECT_EQ(pathPartCount(12, counted), 14);
    counted.correction = 2.5;
    EXPECT_EQ(pathPartCount(12, counted), 14);
}

// The lines a line writes for the part information panel.
class TLineRecorder : public TInfoLineSink {
public:
    void addLine(const TWideString& text) override { lines.push_back(text.toUTF8()); }
    void addVectorLines(int indent, const TVec3d& pos) override
    {
        lines.push_back(std::to_string(indent) + ":" + std::to_string(int(pos.x)) + "," + std::to_string(int(pos.y)) +
                        "," + std::to_string(int(pos.z)));
    }
    std::vector<std::string> lines;
};

// A straight path of 100 units (40 mm) down -Y, a start cap that adds 2 mm,
// and two skins of 10-unit segments that share it.
const Lines hose = {"0 Hose",
                    "0 !VORNIK CONTENT [type=path]",
                    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                    "0 !VORNIK PATH_CAP [group=start] [posOri=0 5 0 1 0 0 0 1 0 0 0 1] [part=3001.dat] [extraLen=2mm]",
                    "0 !VORNIK PATH_ANCHOR [group=end] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                    "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0] "
                    "[segsGrp=2] [segsCnt=4]",
                    "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0] "
                    "[segsCnt=0]",
                    generated};

class PreparedPathText : public GeneratedContentTest {
protected:
    TPath* prepared(Lines lines)
    {
        subFile = loadCase("hose.ldr", lines)->subFiles[0];
        auto* path = dynamic_cast<TPath*>(subFile->contentHandler.get());
        if (path) path->prepare(nullptr);
        return path;
    }
    std::vector<std::string> infoLines(int lineIndex)
    {
        TLineRecorder recorder;
        subFile->getLine(lineIndex)->writeInfoText(recorder);
        return recorder.lines;
    }
    TLDSubFile* subFile = nullptr;
};

TEST_F(PreparedPathText, TheStateTextAndTheInfoLinesTellTheLengthOfTheLastPreparation)
{
    TPath* path = prepared(hose);
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->layout.segments.size(), 10u);
    // 100 units laid and the cap's 5: 42 mm.
    TWideString state;
    path->appendStateText(state);
    EXPECT_EQ(state.toUTF8(), "Length=42 mm");
    TWideString label;
    subFile->getStateText(nullptr, label);
    EXPECT_NE(label.toUTF8().find(" (Length=42 mm)"), std::string::npos) << label.toUTF8();

    const std::vector<std::string> placed = {"4:0,-100,0", "Path=42 mm"};
    EXPECT_EQ(infoLines(3), placed);                                            // the last point
    EXPECT_EQ(infoLines(4), (std::vector<std::string>{"4:0,5,0", "Path=42 mm"}));  // the cap
    EXPECT_EQ(infoLines(5), placed);                                            // the anchor
    // Each skin counts its own segments; its length line is indented by one.
    EXPECT_EQ(infoLines(6), (std::vector<std::string>{"   Nr=1", "Group=2", "Count=4", " Path=42 mm"}));
    EXPECT_EQ(infoLines(7), (std::vector<std::string>{"   Nr=2", "Group=0", "Count=6", " Path=42 mm"}));

    int pieces = 0;
    int distinct = 0;
    path->countParts(pieces, distinct);
    EXPECT_EQ(pieces, 11);
    EXPECT_EQ(distinct, 1);
}

TEST_F(PreparedPathText, APathNotYetPreparedIsLaidOutForItsTexts)
{
    subFile = loadCase("hose.ldr", hose)->subFiles[0];
    auto* path = dynamic_cast<TPath*>(subFile->contentHandler.get());
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(path->layout.curve.samples.empty());
    TWideString state;
    path->appendStateText(state);
    EXPECT_EQ(state.toUTF8(), "Length=42 mm");
}

TEST_F(PreparedPathText, AChosenConstraintAndTheDisplayKindShapeTheTexts)
{
    Lines lines = hose;
    lines[1] = "0 !VORNIK CONTENT [type=path] [displayKind=segs] [displayLenCor=2]";
    lines.insert(lines.end() - 1, "0 !VORNIK PATH_LENGTH [lenTarget=80mm] [lenMargin=100]");
    TPath* path = prepared(lines);
    ASSERT_NE(path, nullptr);
    ASSERT_NE(path->lengthMeta, nullptr);
    EXPECT_EQ(path->getPartLength(), TLength(TLength::mm, 80));
    TWideString state;
    path->appendStateText(state);
    // 10 segments, the correction of 2 and the cap's extra of 5 units.
    EXPECT_EQ(state.toUTF8(), "17 segments");
}

}  // namespace
