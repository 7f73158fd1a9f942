// The path content handler over a loaded path part: its lists of metas and
// their numbering, the regeneration requests that make it gather them again,
// the anchor rules applied after loading, the point count a curve needs, the
// lines of the two end groups, and the references a path part refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event_hub.h"
#include "flex/path.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "ldraw/documents/content_handler_event.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sample_lines.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/parse_log_capture.h"

namespace {

using vornik::test::generated;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::pathContent;
using vornik::test::tri;

// Neither point gives a position, so both lie at the origin. That is enough for tests of lists and
// numbering; where a curve is to be prepared, a second position is needed.
const char* const bezier = "0 !VORNIK PATH_POINT [type=bezier]";
const char* const circle = "0 !VORNIK PATH_POINT [type=circle]";
const char* const looped = "0 !VORNIK CONTENT [type=path] [looped=true]";

// Counts the regeneration requests of one handler.
class TRegenCounter : public TEventListener {
public:
    void onEvent(TEvent* event) override
    {
        // The cast gives null for events of other types, and requests of other handlers are passed
        // over, so the count holds for one part only.
        const auto* request = dynamic_cast<const TContentHandlerEvent*>(event);
        if (request && request->handler == handler) count++;
    }
    // Has to be set before the counter is of use, since only requests that carry this handler are
    // counted.
    TContentHandler* handler = nullptr;
    int count = 0;
};

class PathHandlerTest : public GeneratedContentTest {
protected:
    // Loads the text as hose.ldr and returns the handler of its first sub-file. The handler
    // belongs to the sub-file, so the pointer must not be deleted. A load without a path handler
    // gives a failure and null.
    TPath* loadPath(const Lines& lines)
    {
        sf = loadCase("hose.ldr", lines)->subFiles[0];
        auto* path = dynamic_cast<TPath*>(sf->contentHandler.get());
        EXPECT_NE(path, nullptr);
        return path;
    }
    // The sub-file of the latest loadPath call; a test that loads several paths sees only the last
    // one here.
    TLDSubFile* sf = nullptr;
};

// The numbers start at 1 and the last one carries a minus sign, so a point can tell from its own
// number that it is the last. Three usable points get 1, 2 and -3.
TEST_F(PathHandlerTest, MetasAreListedByKindInLineOrderAndNumberedWithTheLastNegated)
{
    TPath* path = loadPath({"0 Hose", pathContent, bezier, "0 !VORNIK PATH_SKIN [donPlace=deform]",
                            "0 !VORNIK PATH_POINT [cirR=3]",  // no type: ignored
                            circle, "0 !VORNIK PATH_CAP [group=end] [part=3001.dat]",
                            "0 !VORNIK PATH_ANCHOR [group=start]", "0 !VORNIK PATH_LENGTH [lenTarget=100]",
                            bezier, generated, bezier});
    ASSERT_NE(path, nullptr);
    // Gathers the lists from the lines as they are now; the counts below hold for this moment.
    path->refreshMetas();
    EXPECT_EQ(path->points.count, 3) << "the unreadable point and the one behind GENERATED are left out";
    EXPECT_EQ(path->skins.count, 1);
    EXPECT_EQ(path->caps.count, 1);
    EXPECT_EQ(path->anchors.count, 1);
    EXPECT_EQ(path->lengthMetas.count, 1);
    std::vector<int> numbers;
    for (TVNKPathPointMetaLine* point : path->points) numbers.push_back(point->listIndex);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, -3}));
    EXPECT_EQ(path->points[1]->props.type, pptCircle);
    EXPECT_EQ(path->getMetaKindCount(), 5);
    // Each kind with a list has a fixed index from 0 to 4. The CONTENT line belongs to the path
    // but is not listed, so it gives -1.
    const int ids[] = {miPathPoint, miPathSkin, miPathCap, miPathAnchor, miPathLength, miContent};
    const int indices[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; i++) EXPECT_EQ(path->getMetaKindIndex(ids[i]), indices[i]) << ids[i];
}

// Requests are held to one until the lists are gathered again: further removals add nothing
// because the pending request already covers them. refreshMetas ends the wait, and the next change
// sends a new one.
TEST_F(PathHandlerTest, RemovingMetaOrCommentLinesRequestsRegenerationOnceUntilTheNextGathering)
{
    TPath* path = loadPath({"0 Hose", pathContent, bezier, bezier, "0 // a note", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                            circle, generated});
    ASSERT_NE(path, nullptr);
    path->refreshMetas();
    TRegenCounter counter;
    counter.handler = path;
    // Subscribed only after the gathering, so the count starts at 0 for the removals below.
    hub.subscribe(&counter, hubChannelContentRegen);
    // The third point is the circle at index 6. It is not removed itself, so it can show that a
    // request reaches the remaining points.
    TVNKPathPointMetaLine* last = path->points[2];
    // Cleared by hand; otherwise the check for a dirty point could pass without any request.
    last->geometryDirty = false;

    // Removed lines keep their place in the sub-file, which is why the next removal can use index
    // 3 and the later ones 4 and 5.
    sf->getLine(2)->setRemoved(true, true, false);
    sf->getLine(3)->setRemoved(true, true, false);
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(last->geometryDirty) << "the points of the part hear the request";

    path->refreshMetas();
    EXPECT_EQ(path->points.count, 1);
    // The circle is now first and last at once, so its number is 1 with the minus sign of the
    // last.
    EXPECT_EQ(path->points[0]->listIndex, -1);
    // Asked right after a gathering, when a request would go through, so the unchanged count is
    // due to the kind of line alone.
    sf->getLine(5)->setRemoved(true, true, false);
    EXPECT_EQ(counter.count, 1) << "a reference line is no meta";
    // The comment at index 4 requests a regeneration like a meta, which brings the count to 2.
    sf->getLine(4)->setRemoved(true, true, false);
    EXPECT_EQ(counter.count, 2);
    path->refreshMetas();
    // With false as its first argument the call brings the line back. That changes the lists just
    // as a removal does, so it asks for a regeneration as well.
    sf->getLine(2)->setRemoved(false, true, false);
    EXPECT_EQ(counter.count, 3);
    path->refreshMetas();
    EXPECT_EQ(path->points.count, 2);
}

// Loading allows at most two anchors, one for each end. A second one in a taken group is moved to
// the free group, a third is removed, and anchors already in order are left alone whatever their
// sequence.
TEST_F(PathHandlerTest, LoadingKeepsTwoAnchorsInDifferentGroups)
{
    struct Case {
        const char* name;
        Lines anchors;
        std::vector<int> groups;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"two in one group", {"0 !VORNIK PATH_ANCHOR [group=end]", "0 !VORNIK PATH_ANCHOR [group=end]"},
         {fegEnd, fegStart},
         {"warning@4: Group \"End\" already used in preceding anchor, will correct this one to \"Start\"."}},
        {"three",
         {"0 !VORNIK PATH_ANCHOR [group=start]", "0 !VORNIK PATH_ANCHOR [group=end]",
          "0 !VORNIK PATH_ANCHOR [group=end]"},
         {fegStart, fegEnd},
         {"warning@5: Only 2 anchors are allowed, This line will be removed."}},
        {"two fine", {"0 !VORNIK PATH_ANCHOR [group=end]", "0 !VORNIK PATH_ANCHOR [group=start]"},
         {fegEnd, fegStart}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines = {"0 Hose", pathContent};
        lines.insert(lines.end(), c.anchors.begin(), c.anchors.end());
        lines.push_back(generated);
        TPath* path = loadPath(lines);
        ASSERT_NE(path, nullptr);
        // Only messages that speak of anchors are compared.
        EXPECT_EQ(problems("anchor"), c.problems);
        path->refreshMetas();
        std::vector<int> groups;
        for (TVNKPointMetaLine* anchor : path->anchors) groups.push_back(anchor->group);
        // Read after gathering, so a removed anchor no longer appears and the groups stand in line
        // order.
        EXPECT_EQ(groups, c.groups);
        // The anchors have indices 2, 3 and 4, so the third is the line the message calls 5. It is
        // marked as removed and still occupies its index.
        if (c.anchors.size() == 3) { EXPECT_EQ(sf->getLine(4)->state, lsRemoved); }
        // Ties the change flags to the messages: a correction leaves something to save, while a
        // document that needed none must stay unmarked.
        EXPECT_EQ(sf->file->mainChanged || sf->file->needsSave, !c.problems.empty());
    }
}

// An open path needs two points. A looped one can do with a single point if that is a circle; a
// lone bezier point is refused.
TEST_F(PathHandlerTest, APathNeedsTwoPointsOpenAndOneCirclePointLooped)
{
    // Lies 50 units from the default position of the other point, which gives the curve a length.
    const char* const below = "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -50 0 1 0 0 0 1 0 0 0 1]";
    struct Case {
        const char* content;
        Lines points;
        // The reason prepare logs when it refuses; a null also means that prepare must return
        // true.
        const char* warning;   // null: prepares
    };
    const Case cases[] = {
        {pathContent, {bezier, below}, nullptr},
        {pathContent, {circle},
         "Can not generate part, at least two pathPoint meta lines are required for non looped paths."},
        {looped, {}, "Can not generate part, at least one pathPoint meta line is required for looped paths."},
        {looped, {bezier}, "Cannot generate part, current single pathPoint in not usable for in a looped path."},
        {looped, {circle}, nullptr},
        {looped, {bezier, below}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.content) + " with " + std::to_string(c.points.size()));
        Lines lines = {"0 Hose", c.content};
        lines.insert(lines.end(), c.points.begin(), c.points.end());
        lines.push_back(generated);
        TPath* path = loadPath(lines);
        ASSERT_NE(path, nullptr);
        vornik::test::TRecordingLog log;
        EXPECT_EQ(path->prepare(&log), c.warning == nullptr);
        const std::vector<std::string> logged = vornik::test::messages(log);
        if (c.warning) EXPECT_EQ(logged, std::vector<std::string>{"1:" + std::string(c.warning)});
        // None of these CONTENT lines sets curveStep, which leaves the step at 0.5. It is set in
        // the refused cases too.
        EXPECT_EQ(path->layout.curve.step, 0.5);
    }
    // A curveStep given in the CONTENT line takes the place of the 0.5.
    TPath* stepped =
        loadPath({"0 Hose", "0 !VORNIK CONTENT [type=path] [curveStep=2.5]", bezier, below, generated});
    // The log is optional: prepare is called with null here.
    ASSERT_TRUE(stepped->prepare(nullptr));
    EXPECT_EQ(stepped->layout.curve.step, 2.5);
}

// The order within a group is anchor, caps in line order, then the end point. The first point
// closes the start group and the last point the end group, wherever the caps stand among the
// lines.
TEST_F(PathHandlerTest, EndGroupsHoldTheAnchorTheCapsAndTheEndPoint)
{
    TPath* path = loadPath({"0 Hose", pathContent, "0 !VORNIK PATH_CAP [group=end] [part=3001.dat]", bezier,
                            "0 !VORNIK PATH_ANCHOR [group=end]", "0 !VORNIK PATH_CAP [group=start] [part=3002.dat]",
                            bezier, "0 !VORNIK PATH_CAP [group=end] [part=3003.dat]", generated});
    ASSERT_NE(path, nullptr);
    TGrowArray<TLDLine*> start;
    TGrowArray<TLDLine*> end;
    path->collectEndGroupLines(fegStart, start);
    path->collectEndGroupLines(fegEnd, end);
    // Turns the lines into their indices, which show both the choice and the order in one
    // comparison.
    auto indices = [](const TGrowArray<TLDLine*>& lines) {
        std::vector<int> out;
        for (const TLDLine* line : lines) out.push_back(line->index);
        return out;
    };
    // There is no start anchor, so the group holds the cap at 5 and the first point at 3.
    EXPECT_EQ(indices(start), (std::vector<int>{5, 3}));
    // The anchor at 4 comes first, then the end caps at 2 and 7, then the last point at 6.
    EXPECT_EQ(indices(end), (std::vector<int>{4, 2, 7, 6}));
    EXPECT_TRUE(path->hasEndCap());
    EXPECT_EQ(path->getAnchorOfGroup(fegStart), nullptr);

    // The lists are not gathered by hand afterwards, so collecting has to notice the removal
    // itself.
    sf->getLine(6)->setRemoved(true, true, false);
    // The array still holds the four lines from before. It must be emptied by the call, or the
    // count below would not be 0.
    path->collectEndGroupLines(fegEnd, end);
    EXPECT_EQ(end.count, 0) << "one point makes no ends";
}

TEST_F(PathHandlerTest, SkinColoursAndTemplateReferences)
{
    TPath* path = loadPath({"0 Hose", pathContent, "0 !VORNIK PATH_SKIN [donCol=4] [donPlace=deform]",
                            "0 !VORNIK PATH_SKIN [donCol=4] [donPlace=refsStat]", generated});
    ASSERT_NE(path, nullptr);
    // Both skins have colour 4; two skins alone do not make the colours mixed.
    EXPECT_FALSE(path->hasMixedColours());
    path->skins[1]->colourCode = 1;
    EXPECT_TRUE(path->hasMixedColours());

    TLDFile* plain = newFile(dir / "plain.ldr", 0);
    // Built directly because the location kind is given to the constructor. It is what separates
    // this document from the plain one.
    TLDFile* templ = new TLDFile(TWideString("tpl.ldr"), TWideString(), lkUsrTemplate, 0, true);
    files.push_back(templ);
    plain->addSubFile(TWideString("plain.ldr"));
    templ->addSubFile(TWideString("tpl.ldr"));
    TWideString message;
    // The two questions differ only in the sub-file's document, so the refusal below comes from
    // the template kind and not from the other arguments.
    EXPECT_TRUE(path->canUseSubFile(plain->subFiles[0], true, &message));
    EXPECT_FALSE(path->canUseSubFile(templ->subFiles[0], true, &message));
    EXPECT_EQ(message.toUTF8(), "Template usage is not supported inside a path part.");
}

}  // namespace

namespace {

// The lines of the sub-file by their first words, for comparing placements.
std::vector<std::string> shortLines(const TLDSubFile* sf)
{
    // Gives one word for each line, empty lines included, so the position in the result equals the
    // line index.
    std::vector<std::string> out;
    for (int i = 0; i < sf->lineCount; i++) {
        const TLDLine* line = sf->getLine(i);
        std::string text;
        switch (line->getMetaId()) {
        case miPathPoint: text = "P"; break;
        case miPathCap: text = "C"; break;
        case miPathSkin: text = "S"; break;
        case miContent: text = "CONTENT"; break;
        case miGenerated: text = "GENERATED"; break;
        // Titles, references and triangles all become "other", since the placement tests only need
        // to know that they are still there.
        default: text = line->lineType == ltEmpty ? "" : "other"; break;
        }
        // A removed line stays in the list, so it is marked instead of left out.
        if (line->state == lsRemoved) text += "(removed)";
        out.push_back(text);
    }
    return out;
}

// Whatever the mode, the new line has to end up in front of GENERATED, because metas behind it are
// not gathered. The returned index is compared along with the order of all lines.
TEST_F(PathHandlerTest, NewMetasArePlacedByModeInTheUserContent)
{
    using L = std::vector<std::string>;
    struct Case {
        const char* name;
        Lines lines;
        // Matters for mimAt only; the rows of the other modes pass 0 and still get their line
        // further down.
        int pos;
        int mode;
        const char* meta;
        // The final index of the new line, which an empty line added before it moves by one.
        int index;
        L after;
    };
    const char* const cap = "0 !VORNIK PATH_CAP [group=end] [part=3001.dat]";
    const char* const skin = "0 !VORNIK PATH_SKIN [donPlace=deform]";
    // In the second row position 5 lies behind GENERATED at index 3, so the cap is placed at 3 and
    // pushes GENERATED to 4. With points at 2 and 3, "before the last" gives 3; with a single
    // point at 2 the new one goes behind it, also at 3. For a first skin an empty line is added at
    // 3 and the skin stands at 4; where an empty line already exists it is used and none is added.
    const Case cases[] = {
        {"at an index", {"0 Hose", pathContent, bezier, bezier, generated, tri}, 3, TContentHandler::mimAt, cap, 3,
         {"other", "CONTENT", "P", "C", "P", "GENERATED", "other"}},
        {"never behind GENERATED", {"0 Hose", pathContent, bezier, generated, tri}, 5, TContentHandler::mimAt, cap,
         3, {"other", "CONTENT", "P", "C", "GENERATED", "other"}},
        {"before GENERATED", {"0 Hose", pathContent, bezier, "", generated}, 0, TContentHandler::mimBeforeGenerated,
         cap, 4, {"other", "CONTENT", "P", "", "C", "GENERATED"}},
        {"after the last of its kind", {"0 Hose", pathContent, bezier, bezier, cap, generated}, 0,
         TContentHandler::mimAfterLastOfKind, bezier, 4, {"other", "CONTENT", "P", "P", "P", "C", "GENERATED"}},
        {"before the last of several", {"0 Hose", pathContent, bezier, bezier, cap, generated}, 0,
         TContentHandler::mimBeforeLastOfKind, bezier, 3, {"other", "CONTENT", "P", "P", "P", "C", "GENERATED"}},
        {"after the only one", {"0 Hose", pathContent, bezier, cap, generated}, 0,
         TContentHandler::mimBeforeLastOfKind, bezier, 3, {"other", "CONTENT", "P", "P", "C", "GENERATED"}},
        // The first of a kind starts a group of its own behind an empty line.
        {"first of its kind", {"0 Hose", pathContent, bezier, generated}, 0, TContentHandler::mimAfterLastOfKind,
         skin, 4, {"other", "CONTENT", "P", "", "S", "GENERATED"}},
        {"first of its kind behind an empty line", {"0 Hose", pathContent, bezier, "", "", generated}, 0,
         TContentHandler::mimAfterLastOfKind, skin, 4, {"other", "CONTENT", "P", "", "S", "", "GENERATED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPath* path = loadPath(c.lines);
        ASSERT_NE(path, nullptr);
        TWideString rest;
        // Creates the line for this sub-file and leaves the properties in rest, which parseText
        // then reads. The line is not yet part of the sub-file at this point.
        TLDLine* line = createLineFromText(sf->file, sf, TWideString(c.meta), rest);
        line->parseText(rest, false, nullptr);
        EXPECT_EQ(path->insertMetaLine(c.pos, line, c.mode), c.index);
        EXPECT_EQ(shortLines(sf), c.after);
    }
    TPath* path = loadPath({"0 Hose", pathContent, generated});
    TWideString rest;
    TLDLine* line = createLineFromText(sf->file, sf, TWideString(bezier), rest);
    // Mode 4 is not one the insertion knows. It answers -1 and does not take the line, so the test
    // still owns it and deletes it.
    EXPECT_EQ(path->insertMetaLine(0, line, 4), -1);
    delete line;
}

TEST_F(PathHandlerTest, APartDroppedIntoAPathBecomesAStartCap)
{
    // The only cap present belongs to the end group and has index 3. This shows that the new cap
    // does not copy the group of its neighbour.
    TPath* path = loadPath({"0 Hose", pathContent, bezier, "0 !VORNIK PATH_CAP [group=end] [part=3001.dat]", bezier,
                            generated});
    ASSERT_NE(path, nullptr);
    TLDFile* brick = newFile(dir / "brick.ldr", 0);
    TLDSubFile* item = brick->addSubFile(TWideString("brick.ldr"));
    TGrowArray<TLDLine*> output;
    bool refAdded = false;
    int position = 0;
    // Moves the part by -8 along y, so the cap's posOri can be told from the default position.
    const TMatrix placement = TMatrix::translation(TVec3d(0, -8, 0));
    ASSERT_TRUE(path->insertItem(item, &placement, nullptr, position, true, output, refAdded));
    EXPECT_TRUE(refAdded);
    ASSERT_EQ(output.count, 1);
    // The output lists the line that was inserted. It already has its index in the sub-file, so it
    // is not deleted here.
    auto* cap = dynamic_cast<TVNKPathCapMetaLine*>(output[0]);
    ASSERT_NE(cap, nullptr);
    // The position passed in is 0, yet the cap lands at 4, so a dropped part is placed by kind.
    EXPECT_EQ(cap->index, 4) << "behind the last cap";
    EXPECT_EQ(cap->group, fegStart);
    EXPECT_EQ(cap->colourCode, 16);
    EXPECT_EQ(cap->extraLen.unit, TLength::mm);
    EXPECT_EQ(cap->extraLen.value, 0);
    EXPECT_FALSE(cap->inlineRef);
    // The cap refers to the very sub-file that was dropped and does not merely repeat its name.
    EXPECT_EQ(cap->getRefSubFile(), item);
    EXPECT_TRUE(cap->posOri.sameAs(placement, 3));
    // The lists have to be gathered again before the new cap shows in the count.
    path->refreshMetas();
    EXPECT_EQ(path->caps.count, 2);
}

}  // namespace

namespace {

// A sub-part's name is the base name with a suffix, and a number is added only if that name is
// taken.
TEST_F(PathHandlerTest, SubPartNamesAreFreeInTheDocument)
{
    // The second sub-file occupies the wanted name in another case: hoseseg.ldr and HoseSeg.ldr
    // count as the same, so the number 1 is needed.
    TLDFile* file = loadCase("hoses.ldr", {"0 FILE hose.ldr", "0 Hose", pathContent, generated, "0 FILE HoseSeg.ldr",
                                           "0 Taken", tri});
    TContentHandler* handler = file->subFiles[0]->contentHandler.get();
    ASSERT_NE(handler, nullptr);
    TWideString suffix("seg");
    TWideString name;
    // The suffix goes in and comes out: a number added to make the name free is written back to
    // it.
    handler->makeSubPartName(suffix, name);
    EXPECT_EQ(name.toUTF8(), "hoseseg1.ldr");
    EXPECT_EQ(suffix.toUTF8(), "seg1") << "the sub-part's header repeats the number";
    // Has to be set anew, because the call before left "seg1" in it. The name with "end" is free,
    // so this time the suffix stays as it is.
    suffix = TWideString("end");
    handler->makeSubPartName(suffix, name);
    EXPECT_EQ(name.toUTF8(), "hoseend.ldr");
    EXPECT_EQ(suffix.toUTF8(), "end");

    // A single-model document becomes a multi-part one named main.ldr.
    TPath* single = loadPath({"0 Hose", pathContent, generated});
    // Stands for a generation in progress that would write at index 2, where GENERATED is.
    single->writePos = 2;
    suffix = TWideString("seg");
    single->makeSubPartName(suffix, name);
    EXPECT_EQ(name.toUTF8(), "mainseg.ldr");
    // Making the name has a side effect: a 0 FILE line is put in front, which moves every line
    // down by one.
    EXPECT_EQ(sf->getLine(0)->getMetaId(), miFile);
    // The write position goes from 2 to 3 with the lines. Left at 2 it would point to the CONTENT
    // line and no longer to GENERATED.
    EXPECT_EQ(single->writePos, 3);
}

}  // namespace
