// The reference line (LDraw type 1) and its sub-file link: reading with the
// matrix repairs and separator fixes, writing back and reading again, name
// following, copies, colours and the descending queries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/log_context.h"
#include "base/logger.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "edit/edit_manager_session.h"
#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/line_test_doubles.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/source_row_recorder.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/test_library.h"

using namespace vornik::test;

namespace {

// Accepts the reference dialog and remembers for which line it ran.
class TRefPropsEnvManager : public TEnvManager {
public:
    // Answers true without opening anything, so createPropertyPanel can report success, and the
    // stored pointer shows that the line handed over itself.
    bool runRefPropsDlg(TLDLine* line, TEditManagerSession*) override
    {
        shown = line;
        return true;
    }
    // Stays null until a dialog is requested.
    TLDLine* shown = nullptr;
};

// Shared ground for the reference line tests: reads lines the way loading does, writes them back,
// and turns the captured log into plain texts that can be compared.
class RefLineTest : public LoggedSuiteTest {
protected:
    // The sub-file counts as a part, which the editing level test relies on: a session opened on
    // it is then a part-editing session.
    RefLineTest() { doc.subFile->isPartLevel = true; }

    // Reads "1 <rest>" as loading does.
    std::unique_ptr<TLDRefLine> read(const std::string& rest, TLDSubFile* subFile = nullptr)
    {
        // The whole text goes to the constructor as the raw line, while parseText gets only the
        // words after the type digit. The line knows its file and sub-file but is not added to
        // them; the caller owns it.
        auto line = std::make_unique<TLDRefLine>(&doc.file, TWideString(("1 " + rest).c_str()),
                                                 subFile ? subFile : doc.subFile);
        TWideString restText(rest.c_str());
        // Emptied before each read, so the messages compared afterwards belong to this line alone.
        log.entries.clear();
        line->parseText(restText, false, &log);
        return line;
    }

    static std::string written(const TLDLine& line, bool forFile = true)
    {
        // Starts with content on purpose: the writer has to replace the string, not append to it.
        TWideString out("garbage");
        line.writeLineText(out, forFile, true);
        return out.toUTF8();
    }

    // Warnings, and errors for the lines that are not used.
    std::vector<std::string> messageTexts() const
    {
        // Also checks the level while collecting: a text that says the line will not be used has
        // to be an error, anything else a warning. EXPECT_EQ fits here because it lets the
        // function go on and return its value, which the ASSERT forms do not.
        std::vector<std::string> texts;
        for (const auto& [level, text] : log.entries) {
            const bool unused = text.find("will not be used") != std::string::npos;
            EXPECT_EQ(level, unused ? logLevelError : logLevelWarning) << text;
            texts.push_back(text);
        }
        return texts;
    }

    TTestDocument doc;
};

// ---- reading ----

struct RefReadCase {
    // The words after the type digit, as a file would have them.
    const char* rest;
    int state;
    int changeState;
    std::vector<std::string> messages;
    // What the writer makes of the parsed fields. For a malformed line this differs from what is
    // saved, because saving then uses the raw text.
    const char* writes;
};

TEST_F(RefLineTest, ReadingRepairsMatrixNameAndColour)
{
    // The rebuilt triple is the unit cross product of the other two. In the b e h row, c f i = (0,
    // 1, 1) and a d g = (1, 0, 1) give (1, 1, -1), and divided by the square root of 3 that is
    // 0.57735027, 0.57735027, -0.57735027. In the last matrix row two triples are zero, so there
    // is no pair left to build from.
    const RefReadCase cases[] = {
        {"16 1 2 3 1 0 0 0 1 0 0 0 1 3001.dat", lsActive, csClean, {}, "1 16 1 2 3 1 0 0 0 1 0 0 0 1 3001.dat"},
        // Orientation all zero: identity.
        {"16 0 0 0 0 0 0 0 0 0 0 0 0 3001.dat", lsActive, csCorrected,
         {"Matrix has all zeros, will use identity instead."}, "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
        // One zero triple d e f: rebuilt from the other two.
        {"16 0 0 0 1 0 0 0 0 0 0 0 1 3001.dat", lsActive, csCorrected,
         {"Invalid matrix detected, corrected from \"[1 0 0] [0 0 0] [0 0 1]\" to \"[1 0 0] [0 1 0] [0 0 1]\""},
         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
        // One zero triple b e h (the other way round).
        {"16 0 0 0 1 0 0 0 0 1 1 0 1 a.dat", lsActive, csCorrected,
         {"Invalid matrix detected, corrected from \"[1 0 0] [0 0 1] [1 0 1]\" to "
          "\"[1 0.57735027 0] [0 0.57735027 1] [1 -0.57735027 1]\""},
         "1 16 0 0 0 1 0.57735027 0 0 0.57735027 1 1 -0.57735027 1 a.dat"},
        // Singular without a single zero triple: left as read, rejected.
        {"16 0 0 0 0 0 1 0 0 1 0 0 1 x.dat", lsMalformed, csClean,
         {"Invalid matrix \"[0 0 1] [0 0 1] [0 0 1]\" detected. It could not be corrected automatically, "
          "it might cause rendering glitches."},
         "1 16 0 0 0 0 0 1 0 0 1 0 0 1 x.dat"},
        // Mirrored or scaled orientations are not this reader's business.
        {"16 0 0 0 -1 0 0 0 1 0 0 0 1 m.dat", lsActive, csClean, {}, "1 16 0 0 0 -1 0 0 0 1 0 0 0 1 m.dat"},
        {"16 0 0 0 2 0 0 0 3 0 0 0 0.5 s.dat", lsActive, csClean, {}, "1 16 0 0 0 2 0 0 0 3 0 0 0 0.5 s.dat"},
        // Separators and blanks in names.
        {"16 0 0 0 1 0 0 0 1 0 0 0 1 parts/s/3001s01.dat", lsActive, csCorrected,
         {"Reference uses wrong separator(s), corrected."}, "1 16 0 0 0 1 0 0 0 1 0 0 0 1 parts\\s\\3001s01.dat"},
        {"16 0 0 0 1 0 0 0 1 0 0 0 1   my  sub model.ldr  ", lsActive, csClean, {},
         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 my  sub model.ldr"},
        {"16 1 2 3 1 0 0 0 1 0 0 0 1", lsActive, csClean, {"Reference has no file name."},
         "1 16 1 2 3 1 0 0 0 1 0 0 0 1 "},
        // Colour 24 becomes 16; hexadecimal codes are written in decimal.
        {"24 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", lsActive, csCorrected,
         {"Type 1 line is using colour #24, it will be used as if it was #16."},
         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
        {"0x2FF0000 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", lsActive, csClean, {},
         "1 50266112 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
        // A missing colour reads as 16, missing numbers as 0.
        {"", lsActive, csCorrected, {"Matrix has all zeros, will use identity instead.", "Reference has no file name."},
         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 "},
        // A word that is not wholly a number of its field's range leaves the
        // line malformed and uncorrected, so that it is saved as read.
        {"x 1.5 -2.25 1e2 1 0 0 0 1 0 0 0 1 b.dat", lsMalformed, csClean,
         {"Malformed number \"x\" detected, reference will not be used."},
         "1 16 1.5 -2.25 100 1 0 0 0 1 0 0 0 1 b.dat"},
        {"99999999999 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", lsMalformed, csClean,
         {"Malformed number \"99999999999\" detected, reference will not be used."},
         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
        {"24 0x10 0 0 1 0 0 0 1 0 0 0 1 parts/3001.dat", lsMalformed, csClean,
         {"Malformed number \"0x10\" detected, reference will not be used."},
         "1 24 0 0 0 1 0 0 0 1 0 0 0 1 parts/3001.dat"},
        {"16 0 0 0 inf 0 0 0 1 0 0 0 1 3001.dat", lsMalformed, csClean,
         {"Malformed number \"inf\" detected, reference will not be used."},
         "1 16 0 0 0 0 0 0 0 1 0 0 0 1 3001.dat"},
    };
    for (const RefReadCase& c : cases) {
        SCOPED_TRACE(c.rest);
        auto line = read(c.rest);
        EXPECT_EQ(line->state, c.state);
        EXPECT_EQ(line->changeState, c.changeState);
        EXPECT_EQ(messageTexts(), c.messages);
        EXPECT_EQ(written(*line), c.writes);
        EXPECT_EQ(line->getRefSubFile(), nullptr);   // resolved later, not by reading
        // A clean line is saved from its raw text and a corrected one from its fields. The
        // hexadecimal colour 0x2FF0000 thus stays as typed in the saved text although the writer
        // gives 50266112, and malformed lines keep every word the user wrote.
        TWideString saved;
        line->getLineText(saved, true, false);
        EXPECT_EQ(saved.toUTF8(), c.changeState == csClean ? "1 " + std::string(c.rest) : c.writes);
    }
}

// Writing must settle after one pass. Even inputs that needed a repair, such as the all-zero
// orientation with a forward slash in its name, read back clean and without messages, and the
// second text equals the first.
TEST_F(RefLineTest, WrittenTextReadsBackToTheSameLine)
{
    const char* inputs[] = {
        "4 -10 24.5 0.001 0.70710678 0 -0.70710678 0 1 0 0.70710678 0 0.70710678 parts\\3001.dat",
        "0x2000000 1e3 0 0 -1 0 0 0 1 0 0 0 1 sub model.ldr",
        "16 0 0 0 1 0 0 0 0 1 1 0 1 a.dat",
        "16 0 0 0 0 0 0 0 0 0 0 0 0 p/x.dat",
    };
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        auto first = read(input);
        ASSERT_EQ(first->state, lsActive);
        const std::string text = written(*first);
        ASSERT_EQ(text.substr(0, 2), "1 ");
        // Drops the leading type digit and blank, which read() puts in front again.
        auto second = read(text.substr(2));
        EXPECT_EQ(second->state, lsActive);
        EXPECT_EQ(second->changeState, csClean);
        EXPECT_TRUE(log.entries.empty());
        EXPECT_EQ(second->getItemKind(), ikRef);
        EXPECT_EQ(second->colourCode, first->colourCode);
        EXPECT_EQ(second->getRefName(), first->getRefName());
        // The writer rounds, so values are compared with a tolerance: 1 / sqrt(3) is written as
        // 0.57735027, which is off by about 8e-10. The texts must still match exactly.
        for (int i = 0; i < 16; i++) EXPECT_NEAR(second->posOri[i], first->posOri[i], 1e-8) << i;
        EXPECT_EQ(written(*second), text);
    }
}

// ---- the link and the descending queries ----

// A library part with one boxed line, a model that places it.
struct TPlacedPart {
    TTestFile partFile{"3001.dat"};
    // Points into partFile, which owns the sub-file.
    TLDSubFile* part;
    TTestPlacedLine* leaf;
    TPlacedPart()
    {
        // This library name, not the plain file name, is what a reference linked to the part takes
        // as its own.
        partFile.libName = TWideString("parts\\3001.dat");
        part = partFile.subFiles[0];
        part->isPartLevel = true;
        leaf = new TTestPlacedLine(&partFile, part);
        leaf->hasBox = true;
        leaf->box.addPoint({0, 0, 0});
        leaf->box.addPoint({1, 1, 1});
        partFile.appendLine(leaf);
        // Set by hand to the same unit cube as the leaf line, so the expected boxes are simply
        // this cube moved by the placement.
        part->boundingBox = leaf->box;
    }
};

// Follows one reference from linking through box, drawing, picking and region tests, then repeats
// the queries on a reference without a link. Linking counts as an edit: it takes over the
// library's name and marks the line changed.
TEST_F(RefLineTest, QueriesDescendUnderThePlacement)
{
    TPlacedPart lib;
    auto line = read("16 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    line->setRefSubFile(lib.part);
    EXPECT_EQ(line->getRefName().toUTF8(), "parts\\3001.dat");   // the library's name for it
    EXPECT_EQ(line->changeState, csChanged);

    TBoundingBox* box = nullptr;
    // The unit cube spans 0 to 1, and an x offset of 10 turns that into 10 to 11.
    EXPECT_TRUE(line->getBoundingBox(box));
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->min.x, 10);
    EXPECT_DOUBLE_EQ(box->max.x, 11);
    EXPECT_TRUE(lib.part->dependenciesOk);

    TMatrix moved;
    // set() takes the three offsets first and then the nine orientation values, in the order of
    // the text line. Changing the placement only marks the cached box as stale; the next
    // getBoundingBox works it out again, so the minimum moves from 10 to 20.
    moved.set(20, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    line->setPosOri(moved);
    EXPECT_TRUE(line->boxStale);
    line->getBoundingBox(box);
    EXPECT_DOUBLE_EQ(box->min.x, 20);

    TBoundingBox sum;
    TMatrix up;
    // The caller's matrix is applied on top of the line's own. The offset of 20 in x comes from
    // the line and that of 5 in y from here, so the cube ends up at 20 in x and 5 to 6 in y.
    up.set(0, 5, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    // A part drawn through its lines gives a box that is not final.
    line->addToBoundingBox(sum, &up);
    EXPECT_DOUBLE_EQ(sum.min.x, 20);
    EXPECT_DOUBLE_EQ(sum.min.y, 5);
    EXPECT_DOUBLE_EQ(sum.max.y, 6);

    // The walk into the part leaves the line stack as it found it.
    TLDSubFileRenderHelper helper;
    line->render(&helper, up, nullptr);
    EXPECT_EQ(helper.lineStack.count, 0);

    TPickRay ray;
    line->pick(ray, &helper);
    EXPECT_EQ(ray.transforms.count, 0);
    TPickRegion region;
    line->hitTestRegion(region, &helper, &up);
    EXPECT_EQ(region.transformCount(), 0);

    TLDSubFile* referenced = nullptr;
    EXPECT_TRUE(line->refersToPart(referenced));
    EXPECT_EQ(referenced, lib.part);
    // A ready sub-file below part level is no part, but once it is missing the answer turns to
    // true again. A missing target is therefore treated as a part here, whereas refersToModel
    // refuses it.
    lib.part->isPartLevel = false;
    EXPECT_FALSE(line->refersToPart(referenced));
    lib.part->state = sfMissing;
    EXPECT_TRUE(line->refersToPart(referenced));

    // Unlinked: nothing to descend into.
    auto loose = read("16 0 0 0 1 0 0 0 1 0 0 0 1 nowhere.dat");
    // True here does not mean there is a usable box. Without a link the pointer is still set, but
    // to a box that is not valid, so callers must look at that flag before they read the corners.
    EXPECT_TRUE(loose->getBoundingBox(box));
    EXPECT_FALSE(box->valid);
    EXPECT_FALSE(loose->pick(ray, &helper));
    EXPECT_FALSE(loose->hitTestRegion(region, &helper, nullptr));
    EXPECT_TRUE(loose->addToBoundingBox(sum, nullptr));
    EXPECT_FALSE(loose->refersToPart(referenced));
    EXPECT_EQ(referenced, nullptr);
    EXPECT_FALSE(loose->isModelRef());
}

// A linked reference takes its name from the sub-file it points to. Its stored copy is refreshed
// by rename events, and the writer asks the link directly, so saved text is right even before an
// event arrives.
TEST_F(RefLineTest, NameFollowsRenamesOfTheLinkedSubFile)
{
    TTestFile mpd("house.mpd");
    mpd.isMPD = true;
    TLDSubFile* main = mpd.mainNamed("main.ldr");
    auto* line = new TLDRefLine(&mpd, TWideString(), nullptr);
    // Appended while main.ldr is still the sole sub-file, which is how the line comes to belong to
    // it although it was made with none.
    mpd.appendLine(line);
    TLDSubFile* wall = mpd.addBlock("wall.ldr");
    line->ref.setSubFile(wall, true);
    EXPECT_EQ(line->getRefName().toUTF8(), "wall.ldr");
    EXPECT_EQ(line->subFile, main);

    // Linking marked the line, so the state is reset to let the later csChanged prove that the
    // rename event caused it.
    line->changeState = csClean;
    wall->setMPDSubModelFileName(TWideString("wall2.ldr"));
    TLDEvent other(hubChannelSubFileRenamed, &mpd, main);
    line->handleNotification(&other);
    EXPECT_EQ(line->getRefName().toUTF8(), "wall.ldr");   // not the linked sub-file
    TLDEvent renamed(hubChannelSubFileRenamed, &mpd, wall);
    line->handleNotification(&renamed);
    EXPECT_EQ(line->getRefName().toUTF8(), "wall2.ldr");
    EXPECT_EQ(line->changeState, csChanged);

    // A file rename names the file only.
    wall->setMPDSubModelFileName(TWideString("wall3.ldr"));
    // This event carries no sub-file to compare with, so the line has to refresh its name from the
    // link whenever its file matches.
    TLDEvent fileRenamed(hubChannelFileRenamed, &mpd, nullptr);
    line->handleNotification(&fileRenamed);
    EXPECT_EQ(line->getRefName().toUTF8(), "wall3.ldr");

    // The writer uses the current name of the linked sub-file.
    wall->setMPDSubModelFileName(TWideString("wall4.ldr"));
    EXPECT_EQ(written(*line, false), "1 16 0 0 0 1 0 0 0 1 0 0 0 1 wall4.ldr");

    // Text edited in place names another file: the old link is dropped until
    // the name is resolved again.
    TWideString edited("16 0 0 0 1 0 0 0 1 0 0 0 1 roof.ldr");
    line->parseText(edited, true, nullptr);
    EXPECT_EQ(line->getRefSubFile(), nullptr);
    EXPECT_EQ(written(*line, false), "1 16 0 0 0 1 0 0 0 1 0 0 0 1 roof.ldr");
    TWideString same("16 0 0 0 1 0 0 0 1 0 0 0 1 wall4.ldr");
    // The previous parse dropped the link, so it is set again first. Parsing text with the same
    // name then keeps it, and an edit of the numbers alone needs no new lookup.
    line->setRefSubFile(wall);
    line->parseText(same, true, nullptr);
    EXPECT_EQ(line->getRefSubFile(), wall);

    // Unlinked references keep their name.
    line->getRefNameText(TWideString("free.ldr"));
    // getRefNameText stores the name it is given and drops the link, which leaves the reference
    // unresolved. The later tests use it for the state in which loading leaves a line.
    EXPECT_EQ(line->getRefSubFile(), nullptr);
    line->resolveRef();
    EXPECT_EQ(line->getRefName().toUTF8(), "free.ldr");
}

// A multi-part document "house.mpd" with the sub-models main.ldr and Wall.ldr,
// and a library manager that resolves names.
class RefNameTest : public RefLineTest {
protected:
    // The line is added before the Wall.ldr block, so it lies in main.ldr. It starts without name
    // or link, and each test chooses how to resolve it.
    RefNameTest()
    {
        mpd.isMPD = true;
        main = mpd.mainNamed("main.ldr");
        line = new TLDRefLine(&mpd, TWideString(), nullptr);
        mpd.appendLine(line);
        wall = mpd.addBlock("Wall.ldr");
    }
    // Declared before the document, so it is destroyed after it and the sub-files that lines refer
    // to outlive those lines.
    TLDLibraryManager manager;
    TTestFile mpd{"house.mpd"};
    TLDSubFile* main;
    TLDSubFile* wall;
    TLDRefLine* line;
    // Members are initialised in the order they are declared and before the constructor body, so
    // the global manager is already in place when the body builds the document.
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
};

// Lookup ignores case, and the stored name then takes the spelling of the file found. While
// loading this is a correction, not a change, and the manager's change counter must not move, or
// opening a document would look like editing it.
TEST_F(RefNameTest, LoadingResolvesQuietlyAndCorrectsTheSpelling)
{
    line->getRefNameText(TWideString("wall.ldr"));
    const int changes = manager.changeCount;
    line->setRefName(&log);
    EXPECT_EQ(line->getRefSubFile(), wall);
    EXPECT_EQ(line->getRefName().toUTF8(), "Wall.ldr");
    EXPECT_EQ(line->changeState, csCorrected);
    EXPECT_EQ(manager.changeCount, changes);   // loading changes nothing
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Reference mismatch detected, \"wall.ldr\" should be \"Wall.ldr\"."});

    // A library file is found whatever the case, and named as the library spells it.
    vornik::test::TTestLibrary library;
    library.add("parts/3001.dat", "0 Brick  2 x  4\r\n");
    // The library has to be installed before the name is resolved. Storing the new name also
    // dropped the link to the sub-model, so the lookup starts afresh; a null log is accepted and
    // the correction is made silently.
    library.install(manager);
    line->getRefNameText(TWideString("3001.DAT"));
    line->setRefName(nullptr);
    ASSERT_NE(line->getRefSubFile(), nullptr);
    EXPECT_EQ(line->getRefSubFile()->file->libName.toUTF8(), "3001.dat");
    EXPECT_EQ(line->getRefName().toUTF8(), "3001.dat");
}

TEST_F(RefNameTest, MissingFilesKeepTheirName)
{
    line->getRefNameText(TWideString("nothing.dat"));
    line->setRefName(&log);
    ASSERT_NE(line->getRefSubFile(), nullptr);
    EXPECT_EQ(line->getRefSubFile()->state, sfMissing);
    EXPECT_TRUE(line->isRefMissing());
    EXPECT_EQ(line->getRefName().toUTF8(), "nothing.dat");
    EXPECT_EQ(line->changeState, csClean);

    // The same missing file in another spelling is not "corrected" to the first one.
    auto* other = new TLDRefLine(&mpd, TWideString(), nullptr);
    mpd.appendLine(other);
    other->getRefNameText(TWideString("NOTHING.dat"));
    log.entries.clear();
    other->setRefName(&log);
    EXPECT_EQ(other->getRefSubFile(), line->getRefSubFile());
    EXPECT_EQ(other->getRefName().toUTF8(), "NOTHING.dat");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(RefNameTest, EditsResolveWithNotification)
{
    // Cleared on both sides so the test can tell them apart: the edit must reach the sub-file that
    // holds the line and not the one it refers to.
    wall->pickCacheDirty = false;
    line->subFile->pickCacheDirty = false;
    // In spite of its name this call reports a full edit: the line is changed, the file needs
    // saving and the cached box is stale, because a new target can have another size.
    line->setRefNameQuiet(TWideString("WALL.LDR"));
    EXPECT_EQ(line->getRefSubFile(), wall);
    EXPECT_EQ(line->getRefName().toUTF8(), "Wall.ldr");
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_FALSE(wall->pickCacheDirty);   // the referenced sub-file did not change
    EXPECT_TRUE(line->subFile->pickCacheDirty);
    EXPECT_TRUE(mpd.needsSave);
    EXPECT_TRUE(line->boxStale);
}

TEST_F(RefNameTest, DeletedSubFileIsResolvedAgain)
{
    line->setRefNameQuiet(TWideString("Wall.ldr"));
    // The document takes the sub-file out, then announces it.
    std::unique_ptr<TLDSubFile> deleted = mpd.subFiles.take(wall);
    TLDEvent event(hubChannelSubFileDeleted, &mpd, wall);
    line->handleNotification(&event);
    ASSERT_NE(line->getRefSubFile(), nullptr);
    EXPECT_NE(line->getRefSubFile(), wall);
    EXPECT_EQ(line->getRefSubFile()->state, sfMissing);
    EXPECT_EQ(line->getRefName().toUTF8(), "Wall.ldr");
}

TEST_F(RefNameTest, CopiedSubModelReferenceFindsItsNameInTheNewDocument)
{
    line->setRefNameQuiet(TWideString("Wall.ldr"));
    TTestFile other("other.mpd");
    other.isMPD = true;
    TLDSubFile* otherMain = other.mainNamed("main.ldr");
    TLDSubFile* otherWall = other.addBlock("wall.ldr");
    std::unique_ptr<TLDLine> copy(line->duplicate(nullptr, nullptr, &other, otherMain));
    EXPECT_EQ(copy->getRefSubFile(), otherWall);
    EXPECT_EQ(copy->getRefName().toUTF8(), "wall.ldr");

    TTestFile empty("empty.mpd");
    empty.isMPD = true;
    TLDSubFile* emptyMain = empty.mainNamed("main.ldr");
    std::unique_ptr<TLDLine> orphan(line->duplicate(nullptr, nullptr, &empty, emptyMain));
    ASSERT_NE(orphan->getRefSubFile(), nullptr);
    EXPECT_EQ(orphan->getRefSubFile()->state, sfMissing);
    EXPECT_EQ(orphan->getRefName().toUTF8(), "Wall.ldr");
}

TEST_F(RefNameTest, ColourRecordFollowsTheCode)
{
    // This local line hides the fixture's member of the same name for the rest of the test.
    auto line = read("0x2FF0000 0 0 0 1 0 0 0 1 0 0 0 1 a.dat");
    ASSERT_NE(line->getColour(), nullptr);
    EXPECT_EQ(line->getColour()->code, 0x2FF0000u);
    // A rejected line has no colour record.
    auto rejected = read("4 0 0 0 0 0 1 0 0 1 0 0 1 x.dat");
    EXPECT_EQ(rejected->getColour(), nullptr);
    EXPECT_EQ(rejected->colourCode, 4);

    TLDrawColor* red = manager.getColor(4, true);
    // The second argument of setColour means quiet. The code follows the record either way, but
    // only the call with false marks the line as changed and raises the manager's counter.
    line->changeState = csClean;
    line->setColour(red, true);
    EXPECT_EQ(line->colourCode, 4);
    EXPECT_EQ(line->changeState, csClean);
    EXPECT_EQ(manager.colorChangeCounter, 0);
    line->setColour(red, false);
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(manager.colorChangeCounter, 1);

    // syncColour(true) goes from code to record, and code 16 gives no record at all.
    // syncColour(false) goes from record to code, where no record becomes 16, so the two
    // directions agree on what an inherited colour looks like.
    line->colourCode = 16;
    line->syncColour(true);
    EXPECT_EQ(line->getColour(), nullptr);
    line->colourCode = 4;
    line->syncColour(true);
    EXPECT_EQ(line->getColour(), red);
    line->colour = nullptr;
    line->syncColour(false);
    EXPECT_EQ(line->colourCode, 16);
}

TEST_F(RefNameTest, SetColourWithoutRecordTakesTheInheritedColour)
{
    TLDrawColor* red = manager.getColor(4, true);
    // Starts from red, so that the 16 expected below cannot be left over from the beginning.
    // Passing null to setColour fetches the real record for 16, unlike syncColour, which leaves
    // the pointer null for that code.
    line->setColour(red, true);
    line->setColour(nullptr, true);
    ASSERT_NE(line->getColour(), nullptr);
    EXPECT_EQ(line->getColour()->code, 16u);
    EXPECT_EQ(line->colourCode, 16);
}

TEST_F(RefLineTest, DuplicateKeepsLinkToLibraryFiles)
{
    TPlacedPart lib;
    TLDrawColor blue;
    blue.code = 1;
    auto line = read("4 1 2 3 1 0 0 0 1 0 0 0 1 3001.dat");
    line->setRefSubFile(lib.part);

    TTestDocument other;
    // A null placement keeps the source's, while the given colour replaces code 4 with 1. The
    // target is a library file, which does not depend on the document, so the link is carried over
    // as it is. The copy counts as changed and has to work out its own box.
    std::unique_ptr<TLDLine> copy(line->duplicate(nullptr, &blue, &other.file, other.subFile));
    auto* ref = static_cast<TLDRefLine*>(copy.get());
    EXPECT_EQ(ref->getRefSubFile(), lib.part);
    EXPECT_EQ(ref->getRefName().toUTF8(), "parts\\3001.dat");
    EXPECT_EQ(ref->colourCode, 1);
    EXPECT_EQ(ref->state, lsActive);
    EXPECT_EQ(ref->changeState, csChanged);
    EXPECT_DOUBLE_EQ(ref->posOri[13], 2);
    EXPECT_TRUE(ref->boxStale);

    TMatrix at;
    at.set(7, 8, 9, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    auto loose = read("16 0 0 0 1 0 0 0 1 0 0 0 1 unresolved.dat");
    // An unresolved reference is copied without a lookup and keeps its name. Here the placement is
    // replaced and the colour kept, the reverse of the first copy.
    std::unique_ptr<TLDLine> looseCopy(loose->duplicate(&at, nullptr, &other.file, other.subFile));
    ref = static_cast<TLDRefLine*>(looseCopy.get());
    EXPECT_EQ(ref->getRefSubFile(), nullptr);
    EXPECT_EQ(ref->getRefName().toUTF8(), "unresolved.dat");
    EXPECT_EQ(ref->colourCode, 16);
    EXPECT_EQ(written(*ref, false), "1 16 7 8 9 1 0 0 0 1 0 0 0 1 unresolved.dat");

    // A generated reference has a code but no colour record yet; its copy keeps the code.
    TLDRefLine generated(nullptr, TWideString(), nullptr);
    // setRef fills in code, placement and target but no colour record. A copy that relied on the
    // record alone would fall back to 16 instead of 4.
    generated.setRef(4, at, lib.part);
    EXPECT_EQ(generated.getRefName().toUTF8(), "parts\\3001.dat");
    std::unique_ptr<TLDLine> generatedCopy(generated.duplicate(nullptr, nullptr, &other.file, other.subFile));
    EXPECT_EQ(static_cast<TLDRefLine*>(generatedCopy.get())->colourCode, 4);
}

// A source row is written as coloured runs. Format 0 gives all five, with offsets, orientation and
// name in runs 2 to 4; format 1 leaves out the two placement runs, so just the type, the colour
// and the name remain.
TEST_F(RefLineTest, SourceRowLeavesPlacementOutInFormatOne)
{
    auto line = read("4 1 2 3 1 0 0 0 1 0 0 0 1 3001.dat");
    TSourceRowRecorder full;
    line->writeSourceText(full, 0);
    EXPECT_EQ(full.plainText().toUTF8(), "1 4  1 2 3  1 0 0 0 1 0 0 0 1 3001.dat");
    ASSERT_EQ(full.runs.size(), 5u);
    EXPECT_EQ(full.runs[2].colour, "LDrawHL_pos");
    EXPECT_EQ(full.runs[3].colour, "LDrawHL_ori");
    EXPECT_EQ(full.runs[4].colour, "LDrawHL_str");
    TSourceRowRecorder brief;
    line->writeSourceText(brief, 1);
    EXPECT_EQ(brief.plainText().toUTF8(), "1 4  3001.dat");
}

TEST_F(RefLineTest, ClassAnswersAndEditingLevel)
{
    auto line = read("16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat");
    EXPECT_EQ(line->getItemKind(), ikRef);
    EXPECT_EQ(line->getHotKind(), 2);
    EXPECT_TRUE(line->isPlaceable());
    EXPECT_TRUE(line->isObject());
    EXPECT_TRUE(line->isRef());
    EXPECT_TRUE(line->hasColour());
    EXPECT_TRUE(line->isScalable());
    EXPECT_TRUE(line->isHotTrackable());
    EXPECT_TRUE(line->isAllowedInTexMap());
    EXPECT_TRUE(line->isTexMapNextTarget());
    EXPECT_EQ(line->getPosOri(), &line->posOri);
    TWideString text;
    line->getDescription(text);
    EXPECT_EQ(text.toUTF8(), "LDraw file reference line.");
    TRefPropsEnvManager dialogs;
    // One session serves two purposes: it is handed to the property panel, and later it is hung on
    // the sub-file to switch on part editing.
    TEditManagerSession session(doc.subFile);
    {
        vornik::test::TScopedGlobal useDialogs(envMan, &dialogs);
        EXPECT_FALSE(line->createPropertyPanel(nullptr));   // nothing to edit in without a session
        EXPECT_TRUE(line->createPropertyPanel(&session));
        EXPECT_EQ(dialogs.shown, line.get());
    }

    // The sub-file is a part from the start, yet this is false until a session is attached, so the
    // editing level comes from the session and not from the sub-file's kind. Inside part editing
    // the colour can no longer be edited.
    EXPECT_FALSE(line->isInPartEditing());
    EXPECT_TRUE(line->isColourEditable());
    doc.subFile->session = &session;   // the session edits a part
    EXPECT_TRUE(line->isInPartEditing());
    EXPECT_FALSE(line->isColourEditable());

    TWideString message;
    EXPECT_TRUE(line->checkAllowedIn(doc.subFile, &message));
    TLDSubFile data(&doc.file, false, sfReady, skData, rmData, nullptr);
    EXPECT_FALSE(line->checkAllowedIn(&data, &message));
    EXPECT_EQ(message.toUTF8(), "This kind of item is only allowed in parts and models.");

    // A new reference has to be writable at once: colour 16, no offset, identity orientation and
    // an empty name, which leaves a blank at the end of the text. The caller owns the result.
    std::unique_ptr<TLDLine> fresh(line->createNew(ikRef, &doc.file, doc.subFile, -1));
    EXPECT_EQ(written(*fresh), "1 16 0 0 0 1 0 0 0 1 0 0 0 1 ");
}

// The index counts references that are in use. The meta line is of another kind and the removed
// reference is not active, so the last line gets 1 although three lines stand between it and the
// start. A reference outside any sub-file has no position and gives -1.
TEST_F(RefLineTest, RefIndexCountsActiveReferences)
{
    auto* first = doc.add(new TLDRefLine(&doc.file, TWideString(), doc.subFile));
    doc.addMeta();
    auto* removed = doc.add(new TLDRefLine(&doc.file, TWideString(), doc.subFile));
    removed->state = lsRemoved;
    auto* third = doc.add(new TLDRefLine(&doc.file, TWideString(), doc.subFile));
    EXPECT_EQ(first->getRefIndex(), 0);
    EXPECT_EQ(third->getRefIndex(), 1);
    TLDRefLine outside(&doc.file, TWideString(), nullptr);
    EXPECT_EQ(outside.getRefIndex(), -1);
}

}  // namespace
