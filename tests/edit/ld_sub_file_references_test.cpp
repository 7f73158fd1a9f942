// References between sub-files: the names a sub-file is known and referred to
// by, renaming blocks and files, the circular reference check, how a change
// reaches the sub-files that depend on it, and the queries over the tree of
// sub-files a sub-file uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit_manager_session.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/missing_deps_list.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "ldraw/documents/load_log.h"
#include "ldraw/documents/references_fixture.h"

namespace {

using vornik::test::refTo;
using vornik::test::TBlocks;
using Lines = std::vector<std::string>;

// Adds up the bytes of the UTF-8 text, which equals the sum of its code points as long as the text
// is ASCII: "ab" gives 97 + 98 = 195. The 64-bit sum leaves ample room for long paths.
int64_t codePointSum(const std::string& text)
{
    int64_t sum = 0;
    // Reading each byte as unsigned char keeps bytes above 127 from counting as negative where
    // plain char is signed.
    for (unsigned char c : text) sum += c;
    return sum;
}

class ReferencesTest : public vornik::test::ReferencesFixture {};

// ---- names and identity ----

TEST_F(ReferencesTest, NamesOfTheSubFilesOfAnMpdDocument)
{
    TLDFile* car = openText("car.mpd", {"0 FILE car.ldr", refTo("wheel.ldr"), "0 FILE wheel.ldr", "0 Wheel",
                                        "3 16 0 0 0 1 0 0 0 1 0"});
    ASSERT_EQ(car->subFiles.count, 2);
    TLDSubFile* main = car->subFiles[0];
    TLDSubFile* wheel = car->subFiles[1];
    const std::string folder = car->folder.toUTF8();

    EXPECT_EQ(main->fileName.toUTF8(), "car.mpd");
    EXPECT_EQ(main->name.toUTF8(), "car.ldr");
    // The document's file name belongs to the first sub-file alone. A later block has an empty
    // fileName and is told apart by its fullName, which is the file path, a question mark and the
    // block name.
    EXPECT_EQ(wheel->fileName.toUTF8(), "");
    EXPECT_EQ(wheel->name.toUTF8(), "wheel.ldr");
    EXPECT_EQ(wheel->filePath.toUTF8(), folder + "car.mpd");
    EXPECT_EQ(wheel->fullName.toUTF8(), folder + "car.mpd?wheel.ldr");
    // The sums are compared with values computed here from the expected text, so they must follow
    // the full name and the path exactly, including the temporary folder that differs between
    // runs.
    EXPECT_EQ(wheel->fullNameSum, codePointSum(folder + "car.mpd?wheel.ldr"));
    EXPECT_EQ(wheel->filePathSum, codePointSum(folder + "car.mpd"));
    EXPECT_EQ(main->getLine(1)->getRefSubFile(), wheel);

    // The two ways of asking differ when there is no referrer: for the wheel block getRefNameOf
    // still answers "wheel.ldr", while getRefName answers an empty name. The main sub-file goes by
    // its block name inside its own document and by the document's file name when nobody in
    // particular asks.
    struct Case {
        const char* name;
        TLDSubFile* target;
        TLDSubFile* from;
        const char* refName;    // getRefNameOf
        const char* askedName;  // getRefName
        bool isPath;
    } cases[] = {
        {"block from its document", wheel, main, "wheel.ldr", "wheel.ldr", true},
        {"block asked without a referrer", wheel, nullptr, "wheel.ldr", "", false},
        {"main sub-file from its own document", main, wheel, "car.ldr", "car.ldr", true},
        {"main sub-file without a referrer", main, nullptr, "car.mpd", "car.mpd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getRefNameOf(c.target, c.from).toUTF8(), c.refName);
        // Starting from the opposite of the expected value proves that the call writes the flag in
        // both directions; a call that left it alone would fail the check.
        bool isPath = !c.isPath;
        TWideString asked;
        c.target->getRefName(c.from, isPath, &asked);
        EXPECT_EQ(asked.toUTF8(), c.askedName);
        EXPECT_EQ(isPath, c.isPath);
        c.target->getRefName(c.from, isPath, nullptr);   // only whether it is a path
        EXPECT_EQ(isPath, c.isPath);
    }
}

TEST(RefNames, LibraryPartsAndModelsOutsideTheLibrary)
{
    // The second argument is the name within the library. It stays empty for models outside the
    // library, whose reference names then have to be worked out from the two paths.
    TLDFile model(TWideString("/home/u/models/house.ldr"), TWideString(), lkNormal, skModel, true);
    TLDFile brick(TWideString("/lib/parts/3001.dat"), TWideString("3001.dat"), lkOffLibParts, skPart, true);
    TLDFile subPart(TWideString("/lib/parts/s/3001s01.dat"), TWideString("s/3001s01.dat"), lkOffLibParts, skPart,
                    true);
    TLDFile neighbour(TWideString("/home/u/models/roof.ldr"), TWideString(), lkNormal, skModel, true);
    TLDFile below(TWideString("/home/u/models/parts/door.ldr"), TWideString(), lkNormal, skModel, true);
    TLDFile above(TWideString("/home/u/garden.ldr"), TWideString(), lkNormal, skModel, true);
    TLDSubFile* from = model.subFiles[0];

    // Library parts go by their library name whoever refers to them, with slashes turned into
    // backslashes: "s/3001s01.dat" becomes "s\3001s01.dat". Other models are named relative to the
    // referrer's folder, so from /home/u/models the file /home/u/garden.ldr is "..\garden.ldr".
    // Without a referrer there is nothing to be relative to, and the bare file name with isPath
    // false is left.
    struct Case {
        const char* name;
        TLDFile* target;
        TLDSubFile* from;
        const char* refName;
        bool isPath;
    } cases[] = {
        {"library part", &brick, from, "3001.dat", true},
        {"library part without a referrer", &brick, nullptr, "3001.dat", true},
        {"sub-part with its folder", &subPart, from, "s\\3001s01.dat", true},
        {"model in the same folder", &neighbour, from, "roof.ldr", true},
        {"model in a sub-folder", &below, from, "parts\\door.ldr", true},
        {"model in the parent folder", &above, from, "..\\garden.ldr", true},
        {"model without a referrer", &below, nullptr, "door.ldr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDSubFile* target = c.target->subFiles[0];
        // Unlike blocks of a document, these files get the same name from both functions even
        // without a referrer, so one expected name serves both checks.
        EXPECT_EQ(getRefNameOf(target, c.from).toUTF8(), c.refName);
        bool isPath = !c.isPath;
        TWideString asked;
        target->getRefName(c.from, isPath, &asked);
        EXPECT_EQ(asked.toUTF8(), c.refName);
        EXPECT_EQ(isPath, c.isPath);
    }
}

TEST(RefNames, PrefixGoesInFrontOfTheLastComponent)
{
    TLDFile subPart(TWideString("/lib/parts/s/3001s01.dat"), TWideString("s\\3001s01.dat"), lkOffLibParts, skPart,
                    true);
    TLDFile model(TWideString("/m/house.ldr"), TWideString(), lkNormal, skModel, true);
    struct Case {
        TLDFile* file;
        const char* prefix;
        const char* expected;
    } cases[] = {
        {&subPart, "u_", "s\\u_3001s01.dat"},
        {&model, "u_", "u_house.ldr"},
        {&subPart, "", "s\\3001s01.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.file->subFiles[0]->getPrefixedRefName(TWideString(c.prefix)).toUTF8(), c.expected)
            << c.prefix;
    }
}

TEST_F(ReferencesTest, ProposedBlockNamesAreMadeUsable)
{
    TLDFile* doc = open({{"0 FILE main.ldr"}, {"0 FILE wheel.ldr"}, {"0 FILE axle.dat"}});
    TLDSubFile* part = doc->subFiles[2];
    // The part level flag decides which extension is added to a name without one: "pin" becomes
    // "pin.dat" here, while "door" asked from the main block becomes "door.ldr". An extension that
    // is already there stays, even "pin.ldr" on a part.
    part->isPartLevel = true;
    // The two answers are independent. The return value says whether the name could stay as
    // proposed, and unique says whether the resulting name is free among the other blocks.
    // "WHEEL.LDR" stays untouched and yet is taken, because case is ignored in the comparison.
    // "wheel" is first completed to "wheel.ldr" and collides only then, so uniqueness has to be
    // judged on the fixed name.
    struct Case {
        TLDSubFile* asking;
        const char* proposed;
        const char* fixed;
        bool untouched;
        bool unique;
    } cases[] = {
        {doc->subFiles[0], "door.ldr", "door.ldr", true, true},
        {doc->subFiles[0], "a:b\\c/d?e*", "a_b_c_d_e_.ldr", false, true},
        {doc->subFiles[0], "door", "door.ldr", false, true},
        {part, "pin", "pin.dat", false, true},
        {part, "pin.ldr", "pin.ldr", true, true},
        {doc->subFiles[0], "WHEEL.LDR", "WHEEL.LDR", true, false},
        {doc->subFiles[1], "wheel.ldr", "wheel.ldr", true, true},   // its own name
        {doc->subFiles[0], "wheel", "wheel.ldr", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        TWideString name(c.proposed);
        // Preset to the wrong answer, so the check below fails if fixMPDName does not set it.
        bool unique = !c.unique;
        EXPECT_EQ(c.asking->fixMPDName(name, unique), c.untouched);
        EXPECT_EQ(name.toUTF8(), c.fixed);
        EXPECT_EQ(unique, c.unique);
    }
}

// ---- renaming ----

TEST_F(ReferencesTest, RenamingABlockRewritesItsFileAndNameLines)
{
    // An empty channel list stands for a rename that changes nothing: it sends no event and must
    // leave the document unmarked. The check of mainChanged below is derived from the same list.
    struct Case {
        const char* name;
        const char* newName;
        bool syncNameLine;
        Lines texts;
        std::vector<int> channels;
    } cases[] = {
        {"same name", "door.ldr", true, {"0 FILE door.ldr", "0 Name: door.ldr"}, {}},
        {"new name", "gate.ldr", true, {"0 FILE gate.ldr", "0 Name: gate.ldr"}, {19}},
        {"name line kept apart", "gate.ldr", false, {"0 FILE gate.ldr", "0 Name: door.ldr"}, {19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own document, since the rename of the case before has already
        // changed the lines and the full name.
        TLDFile* doc = open({{"0 FILE main.ldr"}, {"0 FILE door.ldr", "0 Name: door.ldr"}});
        TLDSubFile* door = doc->subFiles[1];
        // With the flag off, only the "0 FILE" line follows the new name and the "0 Name:" line
        // keeps "door.ldr". The name of the sub-file itself changes either way.
        door->syncNameLine = c.syncNameLine;
        // Opening the document may have sent events of its own; clearing the record leaves only
        // those caused by the rename.
        events.entries.clear();
        door->setMPDSubModelFileName(TWideString(c.newName));
        EXPECT_EQ(vornik::test::textsOf(door), c.texts);
        EXPECT_EQ(door->name.toUTF8(), c.newName);
        EXPECT_EQ(door->fullName.toUTF8(), std::string("/models/doc.mpd?") + c.newName);
        EXPECT_EQ(events.channels(), c.channels);
        EXPECT_EQ(doc->mainChanged, !c.channels.empty());
        if (!c.channels.empty()) {
            EXPECT_EQ(events.entries[0].subFile, door);
        }
    }
}

TEST_F(ReferencesTest, MovingAFile)
{
    // The flag moved tells whether the path really changes and notify whether the move is
    // announced. A quiet move still updates paths, names and change marks; it differs in sending
    // no event and in keeping the library name.
    struct Case {
        const char* name;
        const char* newPath;   // relative to the temporary folder
        bool notify;
        bool moved;
        std::vector<int> channels;
    } cases[] = {
        {"same path", "a.mpd", true, false, {}},
        {"quiet move", "b.mpd", false, true, {}},
        {"announced move", "sub/b.mpd", true, true, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile* file = openText("a.mpd", {"0 FILE a.ldr", "0 Name: a.ldr", refTo("b.ldr"),
                                           "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 0 1 tex.png",
                                           "3 16 0 0 0 1 0 0 0 1 0", "0 !TEXMAP END", "0 FILE b.ldr",
                                           "3 16 0 0 0 1 0 0 0 1 0"});
        // The library name and the location kind are set by hand so that the file has something to
        // lose: only with a name present can the checks below tell a kept one from a dropped one.
        file->libName = TWideString("a.mpd");
        file->locationKind = lkUsrSrc;
        // Cleared after loading, so that a set mark further down can only come from setPath.
        file->mainChanged = file->needsSave = false;
        const TFileStamp fileStamp = file->fileStamp;
        events.entries.clear();
        const std::string path = (dir / c.newPath).string();
        file->setPath(TWideString(path, true), c.notify);

        // Splits behind the last slash, so the folder keeps its trailing slash and folder plus
        // name gives the full path again: "/t/sub/b.mpd" becomes "/t/sub/" and "b.mpd".
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        const std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_EQ((file->folder + file->fileName).toUTF8(), c.moved ? path : (dir / "a.mpd").string());
        EXPECT_EQ(file->mainChanged && file->needsSave, c.moved);
        // A moved file drops the stamp it was loaded with and goes back to a default one; with an
        // unchanged path the old stamp has to survive.
        EXPECT_EQ(file->fileStamp, c.moved ? TFileStamp() : fileStamp);
        EXPECT_EQ(file->subFiles[0]->fileName.toUTF8(), c.moved ? name : "a.mpd");
        // The full name of the second block contains the document's path, so a move has to reach
        // every block and not just the first sub-file.
        EXPECT_EQ(file->subFiles[1]->fullName.toUTF8(),
                  (c.moved ? folder + name : (dir / "a.mpd").string()) + "?b.ldr");
        EXPECT_EQ(events.channels(), c.channels);
        if (!c.channels.empty()) {
            EXPECT_EQ(events.entries[0].file, file);
            EXPECT_EQ(events.entries[0].subFile, nullptr);
        }
        // Announced: the library name is looked up again (no location holds
        // the new path), references resolve anew, and a texture that is not
        // embedded keeps its name.
        EXPECT_EQ(file->libName.toUTF8(), c.notify && c.moved ? "" : "a.mpd");
        EXPECT_EQ(file->subFiles[0]->getLine(2)->getRefSubFile(), file->subFiles[1]);
        auto* texMap = static_cast<TLDTexMapMetaLine*>(file->subFiles[0]->getLine(3));
        EXPECT_EQ(texMap->props.textureName.toUTF8(), "tex.png");
    }
}

TEST_F(ReferencesTest, AnnouncedMoveCarriesTheFormerLocationKind)
{
    TLDFile* file = open({{"0 Model"}}, "/lib/parts/x.dat");
    file->locationKind = lkUnOffLibParts;
    // The kind is copied out while the event is being delivered, so the test needs no access to
    // the event afterwards. The start value of -1 makes a missing event show up as a failure.
    struct TKindRecorder : TEventListener {
        void onEvent(TEvent* event) override { kind = static_cast<TLDEvent*>(event)->locationKind; }
        int kind = -1;
    } recorder;
    hub.subscribe(&recorder, hubChannelFileRenamed);
    // The file leaves the library folder with this move. The event must still say lkUnOffLibParts,
    // so the former kind has to be remembered before the location is worked out anew.
    file->setPath(TWideString("/models/x.dat"), true);
    EXPECT_EQ(recorder.kind, lkUnOffLibParts);
}

// ---- circular references ----

TEST_F(ReferencesTest, CircularReferencesAreCutWhereTheWalkMeetsThem)
{
    // Names one line by block and line index, and what it must point to after the check.
    struct TLink {
        int block;
        int line;
        const char* uses;   // name of the sub-file the line still uses; "" for cut
    };
    // Where the cut falls depends on where the check starts. If a and b use each other and a is
    // checked, the line in a is cut and b keeps using a. If the cycle lies further down, as in a
    // to b to c to b, the line in c that closes it is cut, while a and b keep their references.
    // Two routes to the same sub-file, as with d, are not a cycle.
    struct Case {
        const char* name;
        TBlocks blocks;
        std::vector<std::pair<std::string, std::string>> reported;   // (to, from)
        std::vector<TLink> links;
    } cases[] = {
        {"self reference",
         {{"0 FILE a.ldr", refTo("a.ldr")}},
         {{"a.ldr", "a.ldr"}},
         {{0, 1, ""}}},
        {"two sub-files using each other",
         {{"0 FILE a.ldr", refTo("b.ldr")}, {"0 FILE b.ldr", refTo("a.ldr")}},
         {{"b.ldr", "a.ldr"}},
         {{0, 1, ""}, {1, 1, "a.ldr"}}},
        {"shared sub-file is no cycle",
         {{"0 FILE a.ldr", refTo("b.ldr"), refTo("c.ldr")},
          {"0 FILE b.ldr", refTo("d.ldr")},
          {"0 FILE c.ldr", refTo("d.ldr")},
          {"0 FILE d.ldr", "3 16 0 0 0 1 0 0 0 1 0"}},
         {},
         {{0, 1, "b.ldr"}, {0, 2, "c.ldr"}, {1, 1, "d.ldr"}, {2, 1, "d.ldr"}}},
        {"cycle below the checked sub-file",
         {{"0 FILE a.ldr", refTo("b.ldr")}, {"0 FILE b.ldr", refTo("c.ldr")}, {"0 FILE c.ldr", refTo("b.ldr")}},
         {{"b.ldr", "c.ldr"}},
         {{0, 1, "b.ldr"}, {1, 1, "c.ldr"}, {2, 1, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A single block is a plain file; its reference to itself goes by file name.
        TLDFile* doc = open(c.blocks, c.blocks.size() > 1 ? "/models/doc.mpd" : "/models/a.ldr");
        // The marks are cleared again after the reference is set by hand, because the test later
        // demands that the check itself leaves the document unchanged.
        if (c.blocks.size() == 1) {
            doc->subFiles[0]->getLine(1)->setRefSubFile(doc->subFiles[0]);
            doc->mainChanged = doc->needsSave = false;
        }
        // A set flag would let checkDependencies answer without walking the tree, so it is taken
        // back on each sub-file first.
        for (TLDSubFile* subFile : doc->subFiles) subFile->dependenciesOk = false;
        // The log keeps growing over the cases. Remembering the text up to here lets each case
        // look only at the messages of its own check.
        const std::string before = logText();
        TLDSubFile* checked = doc->subFiles[0];

        EXPECT_TRUE(checked->checkDependencies());
        EXPECT_TRUE(checked->dependenciesOk);
        const std::string log = logText().substr(before.size());
        for (const auto& [to, from] : c.reported) {
            const std::string message = "Circular reference detected to \"" + to + "\" from \"" + from +
                                        "\", reference will be cleared and rendered as \"missing\".";
            EXPECT_NE(log.find("Error    | " + message), std::string::npos) << log;
        }
        // Works in both directions: a cycle must be reported, and a case without one must not
        // mention the word at all.
        EXPECT_EQ(log.find("Circular") == std::string::npos, c.reported.empty()) << log;
        for (const TLink& link : c.links) {
            TLDLine* line = doc->subFiles[link.block]->getLine(link.line);
            TLDSubFile* used = line->getRefSubFile();
            ASSERT_NE(used, nullptr);
            if (*link.uses) {
                EXPECT_EQ(used->name.toUTF8(), link.uses);
            } else {
                EXPECT_EQ(used->state, sfMissing);
                EXPECT_TRUE(line->isRefMissing());
                // The repair lives in memory: the line still writes its name.
                EXPECT_FALSE(line->getRefName().isEmpty());
                TWideString written;
                line->writeLineText(written, true, true);
                EXPECT_NE(written.toUTF8().find(".ldr"), std::string::npos) << written.toUTF8();
            }
        }
        EXPECT_FALSE(doc->mainChanged || doc->needsSave);
        // Checked once: a second query reports nothing again.
        const size_t length = logText().size();
        EXPECT_TRUE(checked->checkDependencies());
        EXPECT_EQ(logText().size(), length);
    }
}

TEST_F(ReferencesTest, SubFilesStillLoadingLeaveTheCheckOpen)
{
    TLDFile* doc = open({{"0 FILE a.ldr", refTo("b.ldr")}, {"0 FILE b.ldr", refTo("c.ldr")}, {"0 FILE c.ldr"}});
    for (TLDSubFile* subFile : doc->subFiles) subFile->dependenciesOk = false;
    TLDSubFile* loading = doc->subFiles[2];
    // The sub-file that is still loading sits two levels below the checked one. Its references are
    // not known yet, so neither a nor b may be marked as checked, or a cycle that appears with the
    // loaded content would go unnoticed.
    loading->state = sfLoading;
    EXPECT_FALSE(doc->subFiles[0]->checkDependencies());
    EXPECT_FALSE(doc->subFiles[0]->dependenciesOk);
    EXPECT_FALSE(doc->subFiles[1]->dependenciesOk);

    loading->state = sfReady;
    // The refused check has left nothing behind that blocks a second try. One successful check
    // from the top also marks b and c, so they need no walk of their own.
    EXPECT_TRUE(doc->subFiles[0]->checkDependencies());
    EXPECT_TRUE(doc->subFiles[1]->dependenciesOk && doc->subFiles[2]->dependenciesOk);
}

TEST_F(ReferencesTest, MissingReferencesFoundAgainAreCheckedAgain)
{
    TLDFile* doc = open({{"0 FILE a.ldr", refTo("a.ldr")}}, "/models/a.mpd");
    // A single block is turned into a document by hand, and its path names and references are then
    // worked out again. The block can now be found under its own name "a.ldr", which gives the
    // self reference that the two assertions below depend on.
    doc->isMPD = true;
    TLDSubFile* a = doc->subFiles[0];
    a->updatePathDepsCore();
    doc->reresolveRefs(nullptr);
    a->dependenciesOk = false;
    ASSERT_TRUE(a->checkDependencies());
    ASSERT_TRUE(a->getLine(1)->isRefMissing());

    // A move looks the missing reference up again: it closes the cycle once
    // more, so the check must run again instead of trusting the old answer.
    doc->setPath(TWideString("/models/b.mpd"), true);
    EXPECT_FALSE(a->dependenciesOk);
    EXPECT_TRUE(a->checkDependencies());
    EXPECT_TRUE(a->getLine(1)->isRefMissing());
    // One message comes from the check before the move and one from the check after it. A count of
    // 1 would mean that the second check had trusted the old result.
    EXPECT_EQ(logCount("Circular reference detected to \"a.ldr\" from \"a.ldr\""), 2);
}

// ---- change propagation ----

TEST_F(ReferencesTest, AChangeReachesEveryDependantOnce)
{
    // z uses x both directly and through y, so a change of x can arrive at z by two routes. w uses
    // nothing and shows that unrelated sub-files are left alone.
    TLDFile* doc = open({{"0 FILE x.ldr", "3 16 0 0 0 1 0 0 0 1 0"},
                         {"0 FILE y.ldr", refTo("x.ldr")},
                         {"0 FILE z.ldr", refTo("y.ldr"), refTo("x.ldr")},
                         {"0 FILE w.ldr", "3 16 0 0 0 1 0 0 0 1 0"}});
    TLDSubFile* x = doc->subFiles[0];
    // All caches start out clean, because a sub-file whose cache is already dirty does not pass a
    // change on, as the second half of the test shows.
    for (TLDSubFile* subFile : doc->subFiles) subFile->pickCacheDirty = false;
    std::vector<TLDRefLine*> refs = {static_cast<TLDRefLine*>(doc->subFiles[1]->getLine(1)),
                                     static_cast<TLDRefLine*>(doc->subFiles[2]->getLine(1)),
                                     static_cast<TLDRefLine*>(doc->subFiles[2]->getLine(2))};
    for (TLDRefLine* ref : refs) ref->boxStale = false;
    // Compared as a difference, since opening the document may already have raised the counter.
    const int count = manager.changeCount;

    x->contentChanged(true, true);
    EXPECT_TRUE(x->pickCacheDirty);
    EXPECT_TRUE(doc->subFiles[1]->pickCacheDirty);   // uses x
    EXPECT_TRUE(doc->subFiles[2]->pickCacheDirty);   // uses y and x
    EXPECT_FALSE(doc->subFiles[3]->pickCacheDirty);  // uses nothing
    for (TLDRefLine* ref : refs) EXPECT_TRUE(ref->boxStale);
    // One change raises the counter by one, however many sub-files it reaches: here three are
    // marked dirty and the count still grows by 1.
    EXPECT_EQ(manager.changeCount, count + 1);

    // Until the caches are refreshed, a change only counts.
    for (TLDSubFile* subFile : doc->subFiles) subFile->pickCacheDirty = subFile == x;
    // Since x is already dirty, the change stops there and y stays clean; only the counter moves
    // on. With false as the first argument, as in the last call, even the counter stands still.
    x->contentChanged(true, true);
    EXPECT_FALSE(doc->subFiles[1]->pickCacheDirty);
    EXPECT_EQ(manager.changeCount, count + 2);
    x->contentChanged(false, true);
    EXPECT_EQ(manager.changeCount, count + 2);
}

// The mesh is dropped only if the caller asks for it, and then on the first change or once the
// sub-file has been prepared again. A dirty sub-file still in sfLoaded has already lost its mesh,
// so further changes must not send the event again.
TEST_F(ReferencesTest, RenderDataIsDroppedOnceUntilPreparedAgain)
{
    struct Case {
        const char* name;
        bool cacheDirty;
        int state;
        bool dropMesh;
        bool dropped;
    } cases[] = {
        {"first change", false, sfReady, true, true},
        {"first change keeping the mesh", false, sfReady, false, false},
        {"further change of a prepared sub-file", true, sfReady, true, true},
        {"further change waiting for preparation", true, sfLoaded, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile* doc = open({{"0 FILE x.ldr", "3 16 0 0 0 1 0 0 0 1 0"}});
        TLDSubFile* x = doc->subFiles[0];
        x->renderData = std::make_unique<TRenderData>(x, 0);
        // Any count above zero would do; it only has to differ from the 0 that dropping the data
        // leaves behind.
        x->renderData->vertexCount = 3;
        x->pickCacheDirty = c.cacheDirty;
        x->state = c.state;
        events.entries.clear();
        x->contentChanged(true, c.dropMesh);
        EXPECT_EQ(x->renderData->vertexCount == 0, c.dropped);
        EXPECT_EQ(events.channels(), c.dropped ? std::vector<int>{26} : std::vector<int>{});
        // Dropping the mesh sends the sub-file back to sfLoaded, so that it is prepared again.
        // When the mesh is kept, the state must not move.
        EXPECT_EQ(x->state, c.dropped ? sfLoaded : c.state);
        EXPECT_TRUE(x->pickCacheDirty);
    }
}

TEST_F(ReferencesTest, DisplayInfoAndLineStateChanges)
{
    TLDFile* doc = open({{"0 FILE x.ldr", "0 !VORNIK MIRROR_INFO", "3 16 0 0 0 1 0 0 0 1 0"}});
    TLDSubFile* x = doc->subFiles[0];
    struct Case {
        int state;
        bool counted;
    } cases[] = {{sfReady, true}, {sfLoaded, false}, {sfPrepFailed, true}};
    // A failed preparation counts like a finished one, while a sub-file that is merely loaded has
    // not been prepared yet and raises no change.
    for (const Case& c : cases) {
        x->state = c.state;
        const int count = manager.changeCount;
        x->onDisplayInfoChanged();
        EXPECT_EQ(manager.changeCount > count, c.counted) << c.state;
    }

    x->state = sfReady;
    // Brings the header information up to date first, so that a higher stamp below comes from
    // removing the line and not from a first evaluation.
    x->headerInfo.update();
    const int stamp = x->headerInfo.changeStamp;
    const int count = manager.changeCount;
    x->getLine(1)->setRemoved(true, true, false);
    EXPECT_GT(x->headerInfo.changeStamp, stamp);
    EXPECT_GT(manager.changeCount, count);
}

TEST_F(ReferencesTest, AnimationUpdates)
{
    // The column reprepare decides whether a ready sub-file falls back to sfLoaded, and deferred
    // whether the document is left unmarked for now. The answer depends on the state alone: a
    // sub-file that is not ready answers false and nothing about it changes.
    struct Case {
        const char* name;
        int state;
        bool reprepare;
        bool deferred;
        bool answer;
        bool marked;
        int stateAfter;
    } cases[] = {
        {"ready, kept", sfReady, false, false, true, true, sfReady},
        {"ready, deferred without preparation", sfReady, false, true, true, false, sfReady},
        {"ready, prepared again at once", sfReady, true, false, true, true, sfLoaded},
        {"ready, prepared again later", sfReady, true, true, true, false, sfLoaded},
        {"not ready", sfLoaded, true, false, false, false, sfLoaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile* doc = open({{"0 FILE x.ldr", "3 16 0 0 0 1 0 0 0 1 0"}});
        TLDSubFile* x = doc->subFiles[0];
        x->state = c.state;
        EXPECT_EQ(x->applyAnimationUpdate(c.reprepare, c.deferred), c.answer);
        EXPECT_EQ(doc->mainChanged && doc->needsSave, c.marked);
        EXPECT_EQ(x->state, c.stateAfter);
    }

    TLDFile* doc = open({{"0 FILE a.ldr"}, {"0 FILE b.ldr"}});
    EXPECT_TRUE(doc->applyAnimationUpdate(false));
    // One sub-file that is not ready is enough to make the answer for the whole document false,
    // even though the first one could be updated.
    doc->subFiles[1]->state = sfLoading;
    EXPECT_FALSE(doc->applyAnimationUpdate(false));
}

TEST_F(ReferencesTest, AnimatedGeneratedContentIsWrittenAnewAtTheNextSave)
{
    // A minimal handler that claims to have generated geometry, which is the condition under which
    // an animation step has to make the written fallback outdated.
    struct TGenerator : TContentHandler {
        using TContentHandler::TContentHandler;
        bool hasGeneratedGeometry() const override { return true; }
    };
    TLDFile* doc = open({{"0 FILE hose.ldr", "3 16 0 0 0 1 0 0 0 1 0"}});
    TLDSubFile* hose = doc->subFiles[0];
    hose->contentHandler = std::make_unique<TGenerator>(hose);
    // Neither a new preparation nor a deferral is asked for, so the marks checked below come from
    // the animation step itself.
    EXPECT_TRUE(hose->animationUpdate(false, false));
    EXPECT_TRUE(hose->contentHandler->fallBackDirty);
    EXPECT_TRUE(doc->needsSave);
}

// ---- the tree of used sub-files ----

TEST_F(ReferencesTest, WhetherASubFileUsesAnother)
{
    TLDFile* doc = open({{"0 FILE a.ldr", refTo("b.ldr")},
                         {"0 FILE b.ldr", refTo("c.ldr")},
                         {"0 FILE c.ldr", "3 16 0 0 0 1 0 0 0 1 0"},
                         {"0 FILE d.ldr", "3 16 0 0 0 1 0 0 0 1 0"}});
    TLDSubFile* a = doc->subFiles[0];
    TLDSubFile* b = doc->subFiles[1];
    TLDSubFile* c = doc->subFiles[2];
    // The queries below rely on the dependenciesOk flags, which this check sets for a and for the
    // sub-files below it.
    ASSERT_TRUE(a->checkDependencies());
    // A sub-file counts as using itself even without a line that says so. Otherwise a plain query
    // looks at its own lines only, so a finds c just when recursive is set.
    struct Case {
        const char* name;
        TLDSubFile* asking;
        TLDSubFile* target;
        bool recursive;
        bool answer;
    } cases[] = {
        {"itself", c, c, false, true},
        {"directly", a, b, false, true},
        {"only through another", a, c, false, false},
        {"through another, recursive", a, c, true, true},
        {"not at all", a, doc->subFiles[3], true, false},
    };
    for (const Case& k : cases) EXPECT_EQ(k.asking->references(k.target, k.recursive), k.answer) << k.name;

    // A sub-file at part level is treated as closed: it answers false for what it uses, and a
    // recursive walk from a does not look through it either.
    b->isPartLevel = true;
    EXPECT_FALSE(b->references(c, false));
    EXPECT_FALSE(a->references(c, true));
    b->isPartLevel = false;
    // An unchecked sub-file gives no positive answer, although its line still points to c.
    b->dependenciesOk = false;
    EXPECT_FALSE(b->references(c, false));

    // A cycle made after the check must not run the walk in circles.
    b->dependenciesOk = true;
    c->getLine(1)->setRefSubFile(a);
    c->dependenciesOk = true;
    EXPECT_FALSE(a->references(doc->subFiles[3], true));
}

TEST_F(ReferencesTest, TreeQueries)
{
    TLDFile* doc = open({{"0 FILE main.ldr", refTo("hose.ldr"), refTo("sub.ldr"), refTo("hose.ldr"),
                          refTo("lib.dat"), refTo("sub.ldr")},
                         {"0 FILE sub.ldr", refTo("hose.ldr"), refTo("sub2.ldr")},
                         {"0 FILE sub2.ldr", refTo("hose.ldr"), refTo("sub.ldr")},
                         {"0 FILE hose.ldr", "3 16 0 0 0 1 0 0 0 1 0"}});
    TLDSubFile* main = doc->subFiles[0];
    TLDSubFile* sub = doc->subFiles[1];
    TLDSubFile* sub2 = doc->subFiles[2];
    TLDSubFile* hose = doc->subFiles[3];
    // It is the content handler that makes hose count as generated; the query returns the lines
    // that refer to such a sub-file.
    hose->contentHandler = std::make_unique<TContentHandler>(hose);
    // The sessions are locals of this test, while the sub-files hold plain pointers to them. The
    // pointers are therefore reset at the end, before the sessions go out of scope.
    TEditManagerSession subSession(sub);
    TEditManagerSession hoseSession(hose);
    sub->session = &subSession;
    hose->session = &hoseSession;
    main->getLine(3)->setRemoved(true, false, false);   // inactive lines do not count

    TGrowArray<TLDLine*> generated;
    main->collectGeneratedRefs(generated, false);
    ASSERT_EQ(generated.count, 1);
    EXPECT_EQ(generated[0], main->getLine(1));
    generated.clear();
    main->collectGeneratedRefs(generated, true);   // sub2 uses sub again: no endless walk
    EXPECT_EQ(generated.count, 3);
    EXPECT_GE(generated.indexOf(sub->getLine(1)), 0);
    EXPECT_GE(generated.indexOf(sub2->getLine(1)), 0);

    TGrowArray<TEditManagerSession*> sessions;
    main->collectRefSessions(sessions);
    // Each session is listed once, in the order in which it is first met. lib.dat has no session
    // and adds none, and neither does the second use of sub.
    ASSERT_EQ(sessions.count, 2);
    EXPECT_EQ(sessions[0], &hoseSession);
    EXPECT_EQ(sessions[1], &subSession);

    // In line order with repeats: hose, sub, (inside sub) hose, (sub2) hose, sub, then sub again.
    sessions.clear();
    main->collectRefSessionsDeep(sessions, false);
    EXPECT_EQ(sessions.count, 3);
    sessions.clear();
    main->collectRefSessionsDeep(sessions, true);
    std::vector<TEditManagerSession*> deep(sessions.begin(), sessions.end());
    EXPECT_EQ(deep, (std::vector<TEditManagerSession*>{&hoseSession, &subSession, &hoseSession, &hoseSession,
                                                       &subSession, &subSession, &hoseSession, &hoseSession,
                                                       &subSession}));

    TGrowArray<TLDFile*> files;
    main->collectRefFiles(files);
    // The blocks share one file, so doc appears once however many lines lead to them. The missing
    // lib.dat has a file object of its own and is listed too.
    ASSERT_EQ(files.count, 2);
    EXPECT_EQ(files[0], doc);
    EXPECT_EQ(files[1]->subFiles[0]->state, sfMissing);   // lib.dat

    TGrowArray<TLDSubFile*> targets;
    targets.add(hose);
    TGrowArray<TLDLine*> users;
    doc->collectRefsTo(targets, users);
    std::vector<TLDLine*> found(users.begin(), users.end());
    EXPECT_EQ(found, (std::vector<TLDLine*>{main->getLine(1), sub->getLine(1), sub2->getLine(1)}));

    TGrowArray<TLDSubFile*> list;
    list.add(hose);
    doc->copySubFileList(list);
    // The list held hose before the call and now equals the document's own list, so the former
    // content is replaced and not added to.
    EXPECT_EQ(std::vector<TLDSubFile*>(list.begin(), list.end()),
              std::vector<TLDSubFile*>(doc->subFiles.begin(), doc->subFiles.end()));
    sub->session = nullptr;
    hose->session = nullptr;
}

TEST_F(ReferencesTest, UnsavedDependencies)
{
    // door.dat has no block here, so it resolves to a sub-file in another file, while part.ldr
    // stays within the document. Three lines in two blocks lead to door.
    TLDFile* model = open({{"0 FILE main.ldr", refTo("door.dat"), refTo("part.ldr"), refTo("door.dat")},
                           {"0 FILE part.ldr", refTo("door.dat")}});
    TLDSubFile* door = model->subFiles[0]->getLine(1)->getRefSubFile();
    ASSERT_NE(door->file, model);
    model->needsSave = true;   // the own file does not count

    EXPECT_FALSE(model->hasUnsavedDeps(nullptr));
    door->file->needsSave = true;
    EXPECT_TRUE(model->hasUnsavedDeps(nullptr));
    TGrowArray<TLDSubFile*> list;
    // With a list the unsaved sub-files are gathered as well, each once: door is used by three
    // lines but entered one time.
    EXPECT_TRUE(model->hasUnsavedDeps(&list));
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list[0], door);
    // Given a list, the answer means that something was added to it, not that unsaved files exist.
    // A caller who wants the latter has to pass null or an empty list.
    EXPECT_FALSE(model->hasUnsavedDeps(&list));   // nothing new
    EXPECT_FALSE(model->subFiles[1]->collectUnsavedDeps(&list));
    door->file->needsSave = false;
}

TEST_F(ReferencesTest, MissingReferencesByUser)
{
    // gone1.dat is missing from both blocks and is named twice in main, so it has to be listed
    // once for each user and not once overall.
    TLDFile* doc = open({{"0 FILE main.ldr", refTo("sub.ldr"), refTo("gone1.dat"), refTo("gone1.dat")},
                         {"0 FILE sub.ldr", refTo("gone2.dat"), refTo("gone1.dat"), refTo("gone2.dat"),
                          refTo("sub.ldr")}});
    TLDSubFile* main = doc->subFiles[0];
    TLDSubFile* sub = doc->subFiles[1];
    TLDSubFile* gone1 = main->getLine(2)->getRefSubFile();
    TLDSubFile* gone2 = sub->getLine(1)->getRefSubFile();

    TMissingDepsList direct;
    main->collectMissingRefs(direct, false);
    // Without recursion main has a single entry, and gone1 stands in it once despite the two lines
    // that name it.
    ASSERT_EQ(direct.count(), 1);
    EXPECT_EQ(direct[0].user, main);
    EXPECT_EQ(std::vector<TLDSubFile*>(direct[0].missing.begin(), direct[0].missing.end()),
              std::vector<TLDSubFile*>{gone1});

    // In the order found: sub is searched at main's first line, before
    // main's own missing references; sub uses itself and is searched once.
    TMissingDepsList all;
    main->collectMissingRefs(all, true);
    ASSERT_EQ(all.count(), 2);
    EXPECT_EQ(all[0].user, sub);
    // The lines of sub name gone2, gone1 and gone2 again; the repeat is dropped and the order of
    // first use stays.
    EXPECT_EQ(std::vector<TLDSubFile*>(all[0].missing.begin(), all[0].missing.end()),
              (std::vector<TLDSubFile*>{gone2, gone1}));
    EXPECT_EQ(all.find(main), &all[1]);
    // Adding reports whether the list has changed: a pair that is already there and a null
    // sub-file are both turned down.
    EXPECT_FALSE(all.add(sub, gone2));
    EXPECT_FALSE(all.add(sub, nullptr));
}

}  // namespace
