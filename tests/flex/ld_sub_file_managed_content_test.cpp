// Generated parts managed by the path and spring content handlers: the
// processing rules of CONTENT and GENERATED lines (with their messages and
// levels), GENERATED slave blocks joining their master in an MPD document,
// and the CONTENT line a save writes back as read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sample_lines.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_polygon_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "ldraw/lines/vnk_generated_meta_line.h"

namespace {

using vornik::test::brickRef;
using vornik::test::generated;
using vornik::test::generatedFor;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::managedWarning;
using vornik::test::pathContent;
using vornik::test::readBytes;
using vornik::test::savedLines;
using vornik::test::springContent;
using vornik::test::tri;

// One sub-file's text with all the messages its loading must give and the checks on the result.
// The messages are written as level@line.
struct ContentRuleCase {
    const char* name;
    Lines lines;
    // Compared as a whole and in order, so an empty list demands a load without messages.
    std::vector<std::string> problems;
    // May be empty where the messages alone tell enough.
    std::function<void(TLDSubFile*)> check;
};

// Two ways of counting meet in this table: messages number the lines from 1, getLine and
// getUserContentEnd from 0. The CONTENT line reported as warning@4 in the first case is therefore
// line index 3, and 0 in a message stands for no particular line.
const ContentRuleCase ruleCases[] = {
    {"content declared after normal lines",
     {"0 Hose", brickRef, brickRef, pathContent, generated, tri},
     {"warning@4: " + std::string(managedWarning)},
     [](TLDSubFile* sf) {
         // A handler exists although the CONTENT line comes only after two references; the late
         // position costs a warning, not the management.
         ASSERT_NE(sf->contentHandler, nullptr);
         EXPECT_EQ(sf->getLevel(), slPath);
         EXPECT_EQ(sf->renderMode, rmPartMesh);
         // The sub-file renders as a part mesh and still does not count as part level; the two are
         // set independently.
         EXPECT_FALSE(sf->isPartLevel);
         // The GENERATED line has index 4 here, behind the title, two references and CONTENT. With
         // false the end is that line itself, with true the line after it, so the argument decides
         // whether GENERATED belongs to the range.
         EXPECT_EQ(sf->getUserContentEnd(false), 4);
         EXPECT_EQ(sf->getUserContentEnd(true), 5);
     }},
    {"spring content",
     {"0 Spring", springContent, generated, tri},
     {},
     [](TLDSubFile* sf) {
         EXPECT_EQ(sf->getLevel(), slSpring);
         // Title and CONTENT are indices 0 and 1, so the user content ends at 2, where GENERATED
         // stands.
         EXPECT_EQ(sf->getUserContentEnd(false), 2);
     }},
    {"a file type line inside managed content is ignored, behind GENERATED it is the generated block's",
     {"0 Hose", pathContent, "0 !LDRAW_ORG Part", generated, "0 !LDRAW_ORG Part", tri},
     {"warning@3: Subfile has managed geometry, ignoring normal file type meta."},
     [](TLDSubFile* sf) {
         // The same text stands twice, at index 2 before GENERATED and at index 4 behind it. Only
         // the first is ignored; the second stays active, yet it does not turn the sub-file into a
         // part, as the level below shows.
         EXPECT_EQ(sf->getLine(2)->state, lsIgnored);
         EXPECT_EQ(sf->getLine(4)->state, lsActive);
         EXPECT_FALSE(sf->isPartLevel);
         EXPECT_EQ(sf->getLevel(), slPath);
     }},
    {"CONTENT overrides a file type read before it",
     {"0 Hose", "0 !LDRAW_ORG Model", pathContent, generated},
     {"warning@3: This line overrides any previous read behaviour control information (e.g. !LDRAW_ORG)."},
     [](TLDSubFile* sf) {
         // The earlier !LDRAW_ORG Model would have made this a model; the CONTENT line replaces
         // both the render mode and the level.
         EXPECT_EQ(sf->renderMode, rmPartMesh);
         EXPECT_EQ(sf->getLevel(), slPath);
     }},
    {"a part type line needs no override",
     {"0 Hose", "0 !LDRAW_ORG Part", pathContent, generated}, {}, nullptr},
    {"GENERATED without a content type keeps the block static",
     {"0 Block", brickRef, generated, tri},
     {"warning@3: " + std::string(managedWarning),
      "warning@0: Can not manage a GENERATED content block without a known content type, subfile will be used "
      "static.",
      "warning@0: Filetype is unknown, will try to guess it."},
     [](TLDSubFile* sf) {
         // A handler is created even here, but one that generates nothing: its level is slNone and
         // it is no generator kind. It still knows where the user content ends, at the GENERATED
         // line with index 2.
         ASSERT_NE(sf->contentHandler, nullptr);
         EXPECT_EQ(sf->getLevel(), slNone);
         EXPECT_FALSE(sf->contentHandler->isGeneratorKind());
         EXPECT_EQ(sf->getUserContentEnd(false), 2);
     }},
    {"a second GENERATED line",
     {"0 Hose", pathContent, generated, tri, generated},
     {"warning@5: Duplicate GENERATED meta found, ignoring."},
     [](TLDSubFile* sf) {
         // The first GENERATED line at index 2 keeps marking the end. The second one loses its
         // effect but not its state, which stays active.
         EXPECT_EQ(sf->getUserContentEnd(false), 2);
         EXPECT_EQ(sf->getLine(4)->state, lsActive);
     }},
    {"GENERATED starts the BFC certification afresh",
     {"0 Hose", "0 BFC CERTIFY CCW", pathContent, generated, "0 BFC CERTIFY CW", tri},
     {},
     [](TLDSubFile* sf) {
         // The CCW certification stands before GENERATED and the CW one behind it. The latter
         // holds without a message about a second certification, and the triangle at index 5 is
         // wound by it.
         EXPECT_EQ(sf->bfcStatus, bfcCw);
         EXPECT_EQ(static_cast<TLDPolygonLine*>(sf->getLine(5))->winding, 2);
     }},
    {"a CONTENT line of an unknown kind makes nothing managed",
     {"0 Model", "0 !VORNIK CONTENT [type=rope]", "0 !LDRAW_ORG Model", brickRef},
     {"warning@2: Not fully supported version of meta detected, it will be ignored. Upgrading to the latest "
      "Vornik version might fix this."},
     [](TLDSubFile* sf) {
         // Since the unknown kind creates no handler, the !LDRAW_ORG Model line behind it is read
         // as in any normal file and gives the level.
         EXPECT_EQ(sf->contentHandler, nullptr);
         EXPECT_EQ(sf->getLevel(), slModel);
     }},
};

TEST_F(GeneratedContentTest, ContentAndGeneratedRules)
{
    for (const ContentRuleCase& c : ruleCases) {
        SCOPED_TRACE(c.name);
        TLDSubFile* sf = loadCase("case.ldr", c.lines)->subFiles[0];
        EXPECT_EQ(problems(), c.problems);
        // Calling an empty std::function would throw, so rows without checks are passed over.
        if (c.check) c.check(sf);
    }
}

// The handler's CONTENT line takes the read one's place while the lines are
// processed, never later under whatever shows them; processed again, the
// sub-file keeps that line.
TEST_F(GeneratedContentTest, ProcessingGivesTheHandlerItsContentLineOnceAndForAll)
{
    TLDSubFile* sf = loadCase("hose.ldr", {"0 Hose", pathContent, generated, tri})->subFiles[0];
    // Taken before getContentMetaLine is first called. If the getter were the one to exchange the
    // line, this pointer and the one returned below would differ.
    const TLDLine* processed = sf->getLine(1);
    TVNKContentMetaLine* line = sf->getContentMetaLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line, processed);
    EXPECT_EQ(sf->getContentMetaLine(), line);
    // A second processing of the same lines must find the handler's line already in place and
    // neither replace it nor add another at index 1.
    sf->processLines(nullptr, false);
    EXPECT_EQ(sf->getLine(1), line);
    EXPECT_EQ(sf->getContentMetaLine(), line);
    EXPECT_EQ(sf->getLevel(), slPath);
}

// ---- GENERATED masters ----

struct MasterCase {
    // Used as the trace text, so a failure names the case.
    const char* name;
    Lines lines;
    std::vector<std::string> problems;   // the messages about GENERATED
    Lines subFiles;                      // the names of the sub-files, in order
    // Null where the messages and the sub-file names say all there is to check.
    std::function<void(TLDFile*)> check;
};

const MasterCase masterCases[] = {
    {"slaves before and after their master join it, with one warning",
     {"0 FILE main.ldr", "0 !LDRAW_ORG Model", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 hose.dat",
      "0 FILE a.dat", generatedFor("hose.dat"), "2 24 0 0 0 1 0 0",
      "0 FILE hose.dat", pathContent, generated, tri,
      "0 FILE other.ldr", "0 !LDRAW_ORG Model",
      "0 FILE b.dat", generatedFor("HOSE.DAT"), "2 24 0 0 0 0 1 0"},
     {"warning@0 [a.dat]: GENERATED slave content not directly behind its master, will move it internally. This "
      "might cause wrong line number reporting on some or all renaming log lines for this file."},
     {"main.ldr", "hose.dat", "other.ldr"},
     [](TLDFile* file) {
         TLDSubFile* hose = file->subFiles[1];
         // The master has 4 lines with its 0 FILE line, and each of the two slaves brings 3, which
         // makes 10.
         EXPECT_EQ(hose->lineCount, 10);
         // The joined lines come behind the master's own GENERATED line, so the end of the user
         // content stays at index 2.
         EXPECT_EQ(hose->getUserContentEnd(false), 2);
         EXPECT_EQ(hose->getLevel(), slPath);
         // The slaves keep their 0 FILE lines and stand directly behind the master, in the order
         // they had in the document. Only a.dat, which stood before the master, and b.dat, which
         // stood behind other.ldr, have changed place.
         EXPECT_EQ(savedLines(*file),
                   (Lines{"0 FILE main.ldr", "0 !LDRAW_ORG Model", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 hose.dat",
                          "0 FILE hose.dat", pathContent, generated, tri, "0 FILE a.dat", generatedFor("hose.dat"),
                          "2 24 0 0 0 1 0 0", "0 FILE b.dat", generatedFor("HOSE.DAT"), "2 24 0 0 0 0 1 0",
                          "0 FILE other.ldr", "0 !LDRAW_ORG Model"}));
         // The reference in the main model still leads to the same sub-file, although removing
         // a.dat moved hose.dat from index 2 to 1.
         EXPECT_EQ(file->subFiles[0]->getLine(2)->getRefSubFile(), hose);
     }},
    {"a slave right behind its master joins it without moving",
     {"0 FILE hose.dat", pathContent, generated, tri, "0 FILE a.dat", generatedFor("hose.dat"), tri},
     {},
     {"hose.dat"},
     [](TLDFile* file) { EXPECT_EQ(file->subFiles[0]->lineCount, 7); }},
    {"an unknown master",
     {"0 FILE main.ldr", "0 !LDRAW_ORG Model", "0 FILE a.dat", generatedFor("nothing.dat"), tri},
     {"warning@0 [a.dat]: Unkown GENERATED master \"nothing.dat\", subfile will be used as is."},
     {"main.ldr", "a.dat"},
     nullptr},
    {"a block that is its own master",
     {"0 FILE main.ldr", "0 !LDRAW_ORG Model", "0 FILE a.dat", generatedFor("a.dat"), tri},
     {"warning@0 [a.dat]: Invalid use of GENERATED master property (points to self).",
      "warning@0 [a.dat]: Can not manage a GENERATED content block without a known content type, subfile will be "
      "used static."},
     {"main.ldr", "a.dat"},
     [](TLDFile* file) {
         // Index 1 in a.dat is the GENERATED line, behind the 0 FILE line. A master that points to
         // its own block is cleared, and this counts as a change to the document that the next
         // save has to write.
         auto* line = static_cast<TVNKGeneratedMetaLine*>(file->subFiles[1]->getLine(1));
         EXPECT_TRUE(line->master.isEmpty());
         EXPECT_EQ(line->changeState, csChanged);
         EXPECT_TRUE(file->mainChanged);
         // Index 3 of the whole document: two lines of main.ldr and the 0 FILE line of a.dat come
         // first. Without its master the line is written like a plain GENERATED line.
         EXPECT_EQ(savedLines(*file)[3], generated);
     }},
    {"a master without content type",
     {"0 FILE m.dat", "0 !LDRAW_ORG Part", tri, "0 FILE a.dat", generatedFor("m.dat"), tri},
     {"warning@0 [a.dat]: GENERATED master is of an unknown type, will use subfile as is. Upgrading Vornik to the "
      "latest version might fix this."},
     {"m.dat", "a.dat"},
     nullptr},
};

TEST_F(GeneratedContentTest, GeneratedSlavesJoinTheirMaster)
{
    for (const MasterCase& c : masterCases) {
        SCOPED_TRACE(c.name);
        TLDFile* file = loadCase("doc.mpd", c.lines);
        // Only the messages about GENERATED are compared, so other messages of a load do not
        // disturb the case.
        EXPECT_EQ(problems("GENERATED"), c.problems);
        Lines names;
        // A slave that joined its master is gone from this list; one that could not join remains a
        // sub-file of its own.
        for (TLDSubFile* subFile : file->subFiles) names.push_back(subFile->name.toUTF8());
        EXPECT_EQ(names, c.subFiles);
        if (c.check) c.check(file);
    }
}

// ---- The CONTENT line and saving ----

TEST_F(GeneratedContentTest, SavingWritesGeneratedContentBackAsRead)
{
    // The CONTENT line names just three properties. That makes it visible whether a save keeps the
    // read text or writes the line anew with all its properties.
    const Lines lines = {"0 Hose", "0 Name: hose.ldr",
                         "0 !VORNIK CONTENT [type=path] [addFallBack=never] [quality=HQ]", "",
                         "0 !VORNIK GENERATED [generator=Vornik 1.0]", "0 !LDRAW_ORG Part", tri};
    TLDFile* file = loadCase("hose.ldr", lines);
    TLDSubFile* sf = file->subFiles[0];
    // Nothing was edited, so the change is marked by hand before the save.
    file->mainChanged = true;
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    // Compared byte by byte, line ends included, so no property may be added to the CONTENT line
    // and the empty line must stay.
    EXPECT_EQ(readBytes(dir / "hose.ldr"), vornik::test::crlfText(lines));

    // The handler's own line took the read line's place and settings.
    TVNKContentMetaLine* content = sf->contentMetaLine;
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(sf->getLine(2), content);
    // A line that takes another's place needs the owner, the index and the entry in the document's
    // list set as well; both indices are 2 because the document has a single sub-file.
    EXPECT_EQ(content->subFile, sf);
    EXPECT_EQ(content->index, 2);
    EXPECT_EQ(file->lines[2], content);
    EXPECT_EQ(content->type, ckPath);
    EXPECT_EQ(content->addFallBack, cfbNever);
    EXPECT_EQ(content->quality, cqHigh);

    // A changed value alone is not enough to expect new text: markChanged says that the read text
    // no longer holds. The line is then written from its values, which brings in the properties
    // the source never had, such as looped=false.
    content->quality = cqLow;
    content->markChanged();
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    EXPECT_EQ(savedLines(*file)[2], "0 !VORNIK CONTENT [type=path] [addFallBack=never] [quality=LQ] [looped=false] "
                                    "[displayKind=mm] [curveStep=0] [displayLenCor=0]");
    // A successful save leaves the document unchanged again, so the same edit is not reported as
    // unsaved.
    EXPECT_FALSE(file->mainChanged);
}

TEST_F(GeneratedContentTest, AMissingContentLineGoesToTheHeaderEnd)
{
    TLDFile* file = loadCase("hose.ldr", {"0 Hose", "0 Name: hose.ldr", pathContent, generated, tri});
    TLDSubFile* sf = file->subFiles[0];
    // Takes the CONTENT line away behind the handler's back, while the handler itself stays and
    // still knows it is a path.
    sf->deleteLine(2, false);
    // Confirms the start position: GENERATED has moved up to index 2, directly behind the Name
    // line.
    ASSERT_EQ(sf->getLine(2)->getMetaId(), miGenerated);
    // Here the getter does more than look up. It finds no line, makes one with the handler's type
    // and default values and inserts it into the sub-file.
    TVNKContentMetaLine* content = sf->getContentMetaLine();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->index, 2);
    // An empty line is added behind the new one, so two lines come in and GENERATED moves from
    // index 2 to 4.
    EXPECT_EQ(sf->getLine(3)->lineType, ltEmpty);
    EXPECT_EQ(sf->getUserContentEnd(false), 4);
    EXPECT_EQ(savedLines(*file),
              (Lines{"0 Hose", "0 Name: hose.ldr", "0 !VORNIK CONTENT [type=path] [addFallBack=default] "
                     "[quality=notSet] [looped=false] [displayKind=mm] [curveStep=0] [displayLenCor=0]",
                     "", generated, tri}));
    // The inserted line exists only in memory, so the document must ask to be saved.
    EXPECT_TRUE(file->needsSave);
}

}  // namespace
