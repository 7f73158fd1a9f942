// The snap meta lines as text: what each kind reads from its parameter
// blocks, what it reports about values it cannot use, and what it writes back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/source_row_recorder.h"
#include "ldraw/lines/vornik_meta_fixture.h"
#include "library/snap_name_registry.h"
#include "snap/snap_grid.h"
#include "snap/snap_info.h"
#include "snap/snap_info_list.h"
#include "snap/vnk_snap_clear_meta_line.h"
#include "snap/vnk_snap_clp_meta_line.h"
#include "snap/vnk_snap_cyl_meta_line.h"
#include "snap/vnk_snap_fgr_meta_line.h"
#include "snap/vnk_snap_gen_meta_line.h"
#include "snap/vnk_snap_incl_meta_line.h"

namespace {

using namespace vornik::test;

// Goes with a line left in lsUnusable, behind the message that names the cause; the malformed text
// below does the same for lsMalformed. The leading digit and colon are part of what messages()
// returns for a log entry, so the tests pin them along with the wording.
const std::string notSupported =
    "1:Not fully supported version of meta detected, it will be ignored. Upgrading to the latest Vornik version "
    "might fix this.";
const std::string malformed =
    "1:Malformed meta detected, it will be ignored. Upgrading to the latest Vornik version might fix this.";
// Logged when secs is absent or empty. The line stays active with one dummy section, R 6 4, and
// that section is written out, so the saved text reads back without this message.
const std::string noSections = "1:Line has no section information, using default dummy values.";
// Without seq a finger meta gets 4 4 4 and stays active; its other keys still count, as the row
// with radius 5.5 shows.
const std::string noSeq = "1:Seq parameter must at least one value, using default dummy.";
// Expected for scale=YandR on a sphere, which then loses the key when written. A box accepts the
// same value and keeps it.
const std::string scaleIgnored =
    "1:Scaling of given type not supported for this kind of snap meta, ignoring property.";
// Goes with validate() returning true: a count below 1 becomes 1 on its axis, and the other axes
// keep their repeat.
const std::string badGrid = "1:Invalid grid parameter(s), will not apply repeat in one or more axis'.";

// The tests share the inherited log, which keeps its entries from one load to the next, so a test
// that compares messages case by case clears it before each load.
class SnapMetaLines : public VornikMetaTest {
protected:
    // Factory and parser over UTF-8 text.
    std::unique_ptr<TLDLine> loadUtf8(const std::string& text)
    {
        // The factory fixes the class of the line and hands the remaining text back in rest, so it
        // has to run before parseText, which reads the parameter blocks from there.
        TWideString rest;
        std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, TWideString(text, true), rest));
        line->parseText(rest, false, &log);
        return line;
    }
    // The reference points into the object the unique_ptr owns. Assigning another line to that
    // pointer ends its life, so a test that reuses one variable must be done with the earlier
    // reference first.
    template <class T>
    T& as(const std::unique_ptr<TLDLine>& line)
    {
        auto* meta = dynamic_cast<T*>(line.get());
        EXPECT_NE(meta, nullptr);
        return *meta;
    }
};

// Each kind has a fixed key order, whatever order was read, and unknown keys go last: foo=1
// between gender and caps moves behind secs. Some defaults are still written: SNAP_CYL gives its
// gender and caps, SNAP_CLP its radius and length, even when the text has none of them, while
// SNAP_FGR leaves out a radius of 6 and a true center.
TEST_F(SnapMetaLines, EachKindWritesItsKeysInOrderWithoutDefaultsAndUnknownKeysBehind)
{
    struct Case {
        const char* text;
        std::vector<std::string> messages;
        // Serves as the expected output and as the input of the second read, so it must already be
        // in final form: ordered, rounded and free of anything that would log a message.
        const char* writtenBack;
    };
    // Rounding depends on the key: 4.125 in secs or seq is written as 4.13 and 2.25 in a bounding
    // box as 2.3, while a clip radius of 4.0625 keeps its digits. Words the reader does not know
    // fall back to the default without a message: gender=f gives M, and scale=? and mirror=x
    // disappear from the text.
    const Case cases[] = {
        {"0 !VORNIK SNAP_CYL [gender=F] [foo=1] [caps=none] [secs=R 8 2]", {},
         "0 !VORNIK SNAP_CYL [gender=F] [caps=none] [secs=R 8 2] [foo=1]"},
        {"0 !VORNIK SNAP_CYL [secs=R 8 2   S 6 4]", {}, "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 8 2   S 6 4]"},
        {"0 !VORNIK SNAP_CYL", {noSections}, "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 6 4]"},
        {"0 !VORNIK SNAP_CYL [secs=]", {noSections}, "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 6 4]"},
        // Every key, given out of order; the grid comes last, and with it the
        // shape does not scale.
        {"0 !VORNIK SNAP_CYL [grid=2 2 20 20] [mirror=none] [scale=ROnly] [ori=0 0 1 0 1 0 -1 0 0] [pos=1 2.5 -3] "
         "[slide=true] [center=true] [secs=A 4.125 8  L_ 6 2 R 6 4 _L 2 1] [caps=B] [gender=F] [group=g1] [ID=axle]",
         {},
         "0 !VORNIK SNAP_CYL [ID=axle] [group=g1] [gender=F] [caps=B] [secs=A 4.13 8   L_ 6 2   R 6 4   _L 2 1] "
         "[center=true] [slide=true] [pos=1 2.5 -3] [ori=0 0 1 0 1 0 -1 0 0] [mirror=none] "
         "[grid=2 2 20 20]"},
        // Case-sensitive gender, case-insensitive caps, shapes, scale and mirror.
        {"0 !VORNIK SNAP_CYL [gender=f] [caps=NONE] [secs=r 6 4] [scale=yandr] [mirror=CORX]", {},
         "0 !VORNIK SNAP_CYL [gender=M] [caps=none] [secs=R 6 4] [scale=YandR] [mirror=corX]"},
        {"0 !VORNIK SNAP_CYL [secs=R 6 4] [mirror=x] [scale=?] [center=TRUE]", {},
         "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 6 4]"},
        // A repeated shape never scales.
        {"0 !VORNIK SNAP_CYL [secs=R 6 4] [scale=YOnly] [grid=2 1 2 20 20]", {},
         "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 6 4] [grid=2 2 20 20]"},
        {"0 !VORNIK SNAP_CLP", {}, "0 !VORNIK SNAP_CLP [radius=6] [length=8]"},
        {"0 !VORNIK SNAP_CLP [slide=false] [center=true] [length=0] [radius=4.0625]", {},
         "0 !VORNIK SNAP_CLP [radius=4.0625] [length=0] [center=true] [slide=false]"},
        {"0 !VORNIK SNAP_FGR [seq=4.5 3 4.5]", {}, "0 !VORNIK SNAP_FGR [genderOfs=M] [seq=4.5 3 4.5]"},
        {"0 !VORNIK SNAP_FGR [radius=6] [center=false] [genderOfs=F] [seq=2 4.125]", {},
         "0 !VORNIK SNAP_FGR [genderOfs=F] [center=false] [seq=2 4.13]"},
        {"0 !VORNIK SNAP_FGR [radius=5.5]", {noSeq}, "0 !VORNIK SNAP_FGR [genderOfs=M] [seq=4 4 4] [radius=5.5]"},
        {"0 !VORNIK SNAP_GEN [bounding=BOX 2.25 1 1]", {}, "0 !VORNIK SNAP_GEN [gender=M] [bounding=box 2.3 1 1]"},
        {"0 !VORNIK SNAP_GEN [placement=free] [match=size] [bounding=cyl 4 10] [gender=F] [scale=YOnly]", {},
         "0 !VORNIK SNAP_GEN [gender=F] [bounding=cyl 4 10] [match=size] [placement=free] [scale=YOnly]"},
        {"0 !VORNIK SNAP_GEN [bounding=cube 5] [match=Size] [placement=FREE]", {},
         "0 !VORNIK SNAP_GEN [gender=M] [bounding=cube 5]"},
        {"0 !VORNIK SNAP_GEN [bounding=pnt 3] [match=group]", {},
         "0 !VORNIK SNAP_GEN [gender=M] [bounding=pnt] [match=group]"},
        {"0 !VORNIK SNAP_GEN [bounding=sph 6] [scale=YandR]", {scaleIgnored},
         "0 !VORNIK SNAP_GEN [gender=M] [bounding=sph 6]"},
        {"0 !VORNIK SNAP_GEN [bounding=box 10 4 10] [scale=YandR]", {},
         "0 !VORNIK SNAP_GEN [gender=M] [bounding=box 10 4 10] [scale=YandR]"},
        // A size that one decimal would round to 0 keeps its digits.
        {"0 !VORNIK SNAP_GEN [bounding=sph 0.04]", {}, "0 !VORNIK SNAP_GEN [gender=M] [bounding=sph 0.04]"},
        {"0 !VORNIK SNAP_CYL [secs=R 0.001 4]", {}, "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 0.001 4]"},
        // SNAP_INCL has neither ID nor group: such blocks stay as unknown keys.
        {"0 !VORNIK SNAP_INCL [ID=x] [grid=C 2 C 2 20 20] [pos=0 -8 0] [ref=stud-group.dat] [group=y]", {},
         "0 !VORNIK SNAP_INCL [ref=stud-group.dat] [pos=0 -8 0] [grid=C 2 C 2 20 20] [ID=x] [group=y]"},
        {"0 !VORNIK SNAP_CLEAR [group=y] [ID= stud ]", {}, "0 !VORNIK SNAP_CLEAR [ID=stud] [group=y]"},
        {"0 !VORNIK SNAP_CLEAR", {}, "0 !VORNIK SNAP_CLEAR "},
        // Of a key given twice only the first counts, also after saving: a
        // default is then written out, or the repeat goes when the default
        // has no text.
        {"0 !VORNIK SNAP_CLP [scale=none] [scale=YOnly]", {},
         "0 !VORNIK SNAP_CLP [radius=6] [length=8] [scale=none] [scale=YOnly]"},
        {"0 !VORNIK SNAP_CYL [secs=R 6 4] [grid=x] [grid=2 2 20 20]", {},
         "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 6 4] [grid=1 1 0 0] [grid=2 2 20 20]"},
        {"0 !VORNIK SNAP_CLEAR [ID=] [ID=x]", {}, "0 !VORNIK SNAP_CLEAR "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.entries.clear();
        std::unique_ptr<TLDLine> line = load(c.text, &log);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(messages(log), c.messages);
        EXPECT_EQ(written(*line), c.writtenBack);
        // Parsing must not touch the stored text, even where the fields now hold something else,
        // such as a dummy section or a rounded number.
        EXPECT_EQ(utf8(line->text), c.text) << "the raw text stays as read";
        // What was written reads back, silently, to the same text.
        log.entries.clear();
        std::unique_ptr<TLDLine> again = load(c.writtenBack, &log);
        EXPECT_EQ(again->state, lsActive);
        EXPECT_EQ(messages(log), std::vector<std::string>{});
        EXPECT_EQ(written(*again), c.writtenBack);
    }
}

// A name is kept apart per library file and shared by every file outside
// the library; yet a clear or a pairing by name reaches the same name in any
// file, as shadow files written for one part rely on for the parts it uses.
TEST_F(SnapMetaLines, NamesAreKeptPerLibraryFileAndStillMeetByName)
{
    // Builds a library part in memory, with no lines in it. The location kind and the library name
    // are set by hand; the model further down gets neither, which is the difference the cases
    // compare.
    const auto libraryFile = [](const char* name) {
        auto file = std::make_unique<TLDFile>(TWideString(name), skPart);
        file->locationKind = lkOffLibParts;
        file->libName = TWideString((std::string("parts\\") + name).c_str());
        return file;
    };
    // The files are declared before the lines made for them, so they are destroyed after them;
    // each line is created with a pointer to its file.
    const std::unique_ptr<TLDFile> brick = libraryFile("3001.dat");
    const std::unique_ptr<TLDFile> plate = libraryFile("3024.dat");
    TLDFile model(TWideString("model.ldr"), skModel);
    // Returns the parsed line under its own type, so that idIndex and groupIndex can be read
    // directly. Ownership moves through release() to the new pointer.
    const auto meta = [](TLDFile* file, const std::string& keys) {
        TWideString rest;
        std::unique_ptr<TLDLine> line(createLineFromText(
            file, nullptr, TWideString("0 !VORNIK SNAP_CYL [secs=R 6 4] " + keys, true), rest));
        line->parseText(rest, false, nullptr);
        return std::unique_ptr<TVNKSnapCylMetaLine>(dynamic_cast<TVNKSnapCylMetaLine*>(line.release()));
    };
    const auto brickStud = meta(brick.get(), "[ID= stud ] [group=top]");
    const auto brickStudAgain = meta(brick.get(), "[ID=STUD] [group=Top]");
    const auto plateStud = meta(plate.get(), "[ID=stud] [group=top]");
    const auto modelStud = meta(&model, "[ID= stud ]");
    const auto modelStudAgain = meta(&model, "[ID=STUD]");
    for (const auto* line : {brickStud.get(), brickStudAgain.get(), plateStud.get(), modelStud.get()}) {
        ASSERT_NE(line, nullptr);
        // An index of -1 means that the meta has no ID. Two such lines would have equal indexes,
        // and the comparison of entries below would pass without testing a name.
        ASSERT_GE(line->idIndex, 0);
    }
    // In each pair sameEntry tells whether both lines must share one registry index. The name
    // itself matches in all four pairs, so equal indexes are a stricter test than sameName().
    const struct {
        const char* what;
        const TVNKSnapCylMetaLine* a;
        const TVNKSnapCylMetaLine* b;
        bool sameEntry;
    } cases[] = {
        {"one library file, case and blanks aside", brickStud.get(), brickStudAgain.get(), true},
        {"two library files", brickStud.get(), plateStud.get(), false},
        {"a library file and a model", brickStud.get(), modelStud.get(), false},
        {"one model", modelStud.get(), modelStudAgain.get(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An index alone cannot answer whether two metas have the same name: brick and plate both
        // say stud yet hold different indexes. Code that pairs or clears by name has to ask
        // sameName().
        EXPECT_EQ(c.a->idIndex == c.b->idIndex, c.sameEntry);
        EXPECT_TRUE(snapIdRegistry.sameName(c.a->idIndex, c.b->idIndex));
        // The brick and model lines wrote the ID with blanks around it, so this also checks that
        // they were trimmed.
        EXPECT_EQ(c.a->getIdText().toUTF8(), "stud");
    }
    // Group names follow the same rule in a registry of their own: top in the brick and top in the
    // plate are two entries with one name.
    EXPECT_NE(brickStud->groupIndex, plateStud->groupIndex);
    EXPECT_TRUE(snapGroupRegistry.sameName(brickStud->groupIndex, plateStud->groupIndex));
    // The counterpart: within one file, different names must not match, or a clear for one ID
    // would take the others too.
    EXPECT_FALSE(snapIdRegistry.sameName(brickStud->idIndex, meta(brick.get(), "[ID=axle]")->idIndex));

    // A clear written in the plate hides the brick's stud and nothing else.
    TWideString rest;
    // The clear belongs to the plate and spells the ID with a capital, so it can reach the studs
    // of the brick and the model only by comparing names without regard to case.
    std::unique_ptr<TLDLine> clearLine(
        createLineFromText(plate.get(), nullptr, TWideString("0 !VORNIK SNAP_CLEAR [ID=Stud]"), rest));
    clearLine->parseText(rest, false, nullptr);
    auto* clear = dynamic_cast<TVNKSnapClearMetaLine*>(clearLine.get());
    ASSERT_NE(clear, nullptr);
    TGrowArray<int> cleared;
    // Adds the ID of the clear to the list that the filter then tests each meta against. The
    // display tests put -1 in such a list to hide a meta that has an ID of its own.
    clear->pushClearedId(cleared);
    EXPECT_FALSE(brickStud->passesClearFilter(&cleared, nullptr));
    EXPECT_FALSE(modelStud->passesClearFilter(&cleared, nullptr));
    EXPECT_TRUE(meta(brick.get(), "[ID=axle]")->passesClearFilter(&cleared, nullptr));

    // Collected items of the brick go at the plate's clear.
    TSnapInfoList list;
    // The same method adds an item for a shape meta and removes items for a clear, so the order of
    // calls matters: both metas must be in the list before the clear acts on it.
    brickStud->addToSnapInfo(list, TMatrix());
    // This line is a temporary that is gone after the statement, yet its item is asked for its ID
    // text at the end. An item must be able to answer without the line it came from.
    meta(brick.get(), "[ID=axle]")->addToSnapInfo(list, TMatrix());
    ASSERT_EQ(list.items.count, 2);
    clear->addToSnapInfo(list, TMatrix());
    ASSERT_EQ(list.items.count, 1);
    EXPECT_EQ(list.items[0]->getIdText().toUTF8(), "axle");
}

// Two messages are expected for every row, first the cause and then the general one that fits the
// state. Because the fields of such a line cannot be relied on, writing returns the blocks as
// read, with foo=1 still in its place and no defaults added.
TEST_F(SnapMetaLines, UnusableValuesAreReportedAndTheLineIsWrittenBackAsRead)
{
    struct Case {
        const char* text;
        int state;
        std::vector<std::string> messages;
    };
    // The state depends on the kind of error. Unknown shapes and bad sizes in secs or bounding
    // give lsUnusable; a lock section without its neighbour, or a seq or finger radius that is not
    // above 0, gives lsMalformed. In R 6 4 L_ 2 1 _L 2 1 the section after L_ is itself a lock, so
    // L_ has no normal shape to sample. In seq=4 x the word counts as a value that is not above 0.
    const Case cases[] = {
        {"0 !VORNIK SNAP_CYL [gender=F] [secs=X 8 2] [foo=1]", lsUnusable,
         {"0:Unknown shape in secs parameter, skipping line.", notSupported}},
        {"0 !VORNIK SNAP_CYL [secs=L_ 4 2]", lsMalformed,
         {"0:The lock 'sample next' shape needs a succeeding normal shaped section, will not use line.", malformed}},
        {"0 !VORNIK SNAP_CYL [secs=_L 4 2 R 6 4]", lsMalformed,
         {"0:The lock 'sample previous' shape needs a preceding normal shaped section, will not use line.",
          malformed}},
        {"0 !VORNIK SNAP_CYL [secs=R 6 4 L_ 2 1 _L 2 1]", lsMalformed,
         {"0:The lock 'sample next' shape needs a succeeding normal shaped section, will not use line.", malformed}},
        {"0 !VORNIK SNAP_CYL [secs=R 8]", lsUnusable,
         {"0:Invalid radius or length information in secs parameter, will not use line.", notSupported}},
        // An unusable line does not read its grid, and so does not warn about it.
        {"0 !VORNIK SNAP_CYL [secs=R -6 4] [grid=-1 2 0 0]", lsUnusable,
         {"0:Invalid radius or length information in secs parameter, will not use line.", notSupported}},
        {"0 !VORNIK SNAP_FGR [seq=4 0 4]", lsMalformed, {"0:All seq parameters must be >0, skipping line.", malformed}},
        {"0 !VORNIK SNAP_FGR [seq=4 x]", lsMalformed, {"0:All seq parameters must be >0, skipping line.", malformed}},
        {"0 !VORNIK SNAP_FGR [radius=0] [seq=4]", lsMalformed, {"0:Radius must be >0, skipping line.", malformed}},
        {"0 !VORNIK SNAP_GEN [gender=F]", lsUnusable, {"0:Unknown bounding shape, skipping line.", notSupported}},
        {"0 !VORNIK SNAP_GEN [bounding=tri 4]", lsUnusable, {"0:Unknown bounding shape, skipping line.", notSupported}},
        {"0 !VORNIK SNAP_GEN [bounding=box 10 0 10]", lsUnusable,
         {"0:Invalid bounding specs for a shape of box, skipping line.", notSupported}},
        {"0 !VORNIK SNAP_GEN [bounding=cyl 4]", lsUnusable,
         {"0:Invalid bounding specs for a shape of cyl, skipping line.", notSupported}},
        {"0 !VORNIK SNAP_GEN [bounding=sph]", lsUnusable,
         {"0:Invalid bounding specs for a shape of sph, skipping line.", notSupported}},
        {"0 !VORNIK SNAP_GEN [bounding=cube -2]", lsUnusable,
         {"0:Invalid bounding specs for a shape of cube, skipping line.", notSupported}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.entries.clear();
        std::unique_ptr<TLDLine> line = load(c.text, &log);
        EXPECT_EQ(line->state, c.state);
        EXPECT_EQ(messages(log), c.messages);
        // Both ways of getting text are checked, since a save must not rewrite a line that could
        // not be understood.
        EXPECT_EQ(written(*line), c.text);
        EXPECT_EQ(saved(*line), c.text);
    }
}

TEST_F(SnapMetaLines, FieldsTakeTheirDefaultsWhenKeysAreAbsent)
{
    // The log is not cleared in this test and must be empty at its end, so each text gives the
    // keys whose absence would be reported: secs here, seq and bounding further down.
    std::unique_ptr<TLDLine> line = load("0 !VORNIK SNAP_CYL [secs=R 6 4]", &log);
    auto& cyl = as<TVNKSnapCylMetaLine>(line);
    EXPECT_EQ(cyl.gender, sgMale);
    EXPECT_EQ(cyl.caps, scOne);
    EXPECT_FALSE(cyl.center);
    EXPECT_FALSE(cyl.slide);
    EXPECT_EQ(cyl.scaleKind, sskNone);
    EXPECT_EQ(cyl.mirrorKind, smkCor);
    EXPECT_EQ(cyl.idIndex, -1);
    EXPECT_EQ(cyl.groupIndex, -1);
    EXPECT_EQ(cyl.grid, TSnapGrid());
    EXPECT_TRUE(cyl.placement.isNear(nullptr, true, true, 1e-12));
    // A meta made by createNew has been through no parser, yet it must start with the same R 6 4
    // section that a line without secs falls back to.
    std::unique_ptr<TLDLine> made(cyl.createNew(ikSnapCyl, nullptr, nullptr, 0));
    const auto& fresh = as<TVNKSnapCylMetaLine>(made);
    ASSERT_EQ(fresh.sections.size(), 1u);
    EXPECT_EQ(fresh.sections[0].shape, ssRound);
    EXPECT_EQ(fresh.sections[0].radius, 6);
    EXPECT_EQ(fresh.sections[0].length, 4);

    // Reusing the variable destroys the cylinder meta, so cyl must not be used from here on.
    line = load("0 !VORNIK SNAP_CLP", &log);
    const auto& clp = as<TVNKSnapClpMetaLine>(line);
    EXPECT_EQ(clp.radius, 6);
    EXPECT_EQ(clp.length, 8);
    EXPECT_FALSE(clp.center);
    EXPECT_TRUE(clp.slide);

    line = load("0 !VORNIK SNAP_FGR [seq=1]", &log);
    const auto& fgr = as<TVNKSnapFgrMetaLine>(line);
    EXPECT_EQ(fgr.genderOffset, sgMale);
    EXPECT_TRUE(fgr.center);
    EXPECT_EQ(fgr.radius, 6);

    line = load("0 !VORNIK SNAP_GEN [bounding=box 3 4 12]", &log);
    const auto& gen = as<TVNKSnapGenMetaLine>(line);
    EXPECT_EQ(gen.match, smShape);
    EXPECT_EQ(gen.placementKind, spAbs);
    EXPECT_EQ(gen.bounding.kind, sbkBox);
    // The sizes are half-extents, and the radius reaches a corner: the square root of 9 + 16 + 144
    // = 169 is 13.
    EXPECT_EQ(gen.bounding.radius, 13) << "the half-extent diagonal";
    // A generic meta built directly starts as a sphere of 6. A line read without bounding gets no
    // such default and becomes unusable instead.
    const TVNKSnapGenMetaLine newGen(nullptr, TWideString(), nullptr);
    EXPECT_EQ(newGen.bounding.kind, sbkSphere);
    EXPECT_EQ(newGen.bounding.radius, 6);

    line = load("0 !VORNIK SNAP_INCL", &log);
    const auto& incl = as<TVNKSnapInclMetaLine>(line);
    EXPECT_TRUE(incl.ref.name.isEmpty());
    EXPECT_EQ(incl.grid, TSnapGrid());
    // With no reference and no grid there is nothing to write, and the blank after the keyword
    // remains.
    EXPECT_EQ(written(incl), "0 !VORNIK SNAP_INCL ");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(SnapMetaLines, PlacementAndSectionsReachTheFields)
{
    // The lock shape is given in lower case and the sections are parted by single blanks, so
    // reading is more lenient than the written form, which has L_ and three blanks.
    std::unique_ptr<TLDLine> line =
        load("0 !VORNIK SNAP_CYL [secs=A 4 8 l_ 6 2 R 5 1] [pos=1 2 3] [ori=0 0 1 0 1 0 -1 0 0]", &log);
    auto& cyl = as<TVNKSnapCylMetaLine>(line);
    ASSERT_EQ(cyl.sections.size(), 3u);
    EXPECT_EQ(cyl.sections[1].shape, ssLockNext);
    EXPECT_EQ(cyl.sections[1].radius, 6);
    EXPECT_EQ(cyl.sections[2].length, 1);
    // Elements 12 to 14 of the matrix hold the position, here 1 2 3; the ori numbers fill the
    // rotation part.
    const TMatrix* placement = cyl.getPosOri();
    EXPECT_EQ((*placement)[12], 1);
    EXPECT_EQ((*placement)[14], 3);
    EXPECT_FALSE(placement->isNearIdentity(true, 1e-6));
    // Moving the meta marks it changed; its snap point and its text follow.
    TMatrix moved;
    // A new matrix has no rotation, so only y differs from the origin. setPosOri replaces the
    // whole placement, and therefore the ori block read above is missing from the text at the end.
    moved[13] = -7;
    cyl.setPosOri(moved);
    EXPECT_EQ(cyl.changeState, csChanged);
    TSnapInfoList gathered;
    // Gathered with an identity parent, so the item must stand exactly where the meta was moved
    // to. This would fail if the meta kept handing out a snap point computed while parsing.
    ASSERT_TRUE(gathered.addMetaLine(&cyl, TMatrix()));
    ASSERT_EQ(gathered.items.count, 1);
    EXPECT_TRUE(gathered.items[0]->placement.isNear(&moved, true, true, 1e-12));
    EXPECT_EQ(written(cyl), "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=A 4 8   L_ 6 2   R 5 1] [pos=0 -7 0]");
}

// The keyword SNAP_SPH yields a generic meta with match=size and placement=free. These two are
// fixed by the upgrade: match=shape in the third row does not survive, nor does the scale in the
// fourth, and a radius of -2 becomes 6.
TEST_F(SnapMetaLines, SphereMetaIsUpgradedToAGenericShape)
{
    struct Case {
        const char* text;
        double radius;
        const char* saved;
    };
    const Case cases[] = {
        {"0 !VORNIK SNAP_SPH [ID=ball] [gender=F] [radius=8] [pos=0 4 0]", 8,
         "0 !VORNIK SNAP_GEN [ID=ball] [gender=F] [bounding=sph 8] [match=size] [placement=free] [pos=0 4 0]"},
        {"0 !VORNIK SNAP_SPH", 6, "0 !VORNIK SNAP_GEN [gender=M] [bounding=sph 6] [match=size] [placement=free]"},
        {"0 !VORNIK SNAP_SPH [radius=-2] [match=shape]", 6,
         "0 !VORNIK SNAP_GEN [gender=M] [bounding=sph 6] [match=size] [placement=free]"},
        {"0 !VORNIK SNAP_SPH [radius=4] [scale=YOnly]", 4,
         "0 !VORNIK SNAP_GEN [gender=M] [bounding=sph 4] [match=size] [placement=free]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.entries.clear();
        std::unique_ptr<TLDLine> line = load(c.text, &log);
        auto& gen = as<TVNKSnapGenMetaLine>(line);
        EXPECT_EQ(gen.state, lsActive);
        EXPECT_EQ(gen.getMetaId(), miSnapGen);
        EXPECT_EQ(gen.getItemKind(), ikSnapGen);
        // csCorrected, not csChanged: the reader altered the line, not an edit such as setPosOri.
        EXPECT_EQ(gen.changeState, csCorrected) << "the file is saved with the new form";
        ASSERT_FALSE(log.entries.empty());
        // Only the first entry is compared, so a row may log more about its other values.
        EXPECT_EQ(messages(log)[0], "1:The SNAP_SPH meta has been depreciated, meta will be upgraded to SNAP_GEN.");
        EXPECT_EQ(gen.bounding.kind, sbkSphere);
        EXPECT_EQ(gen.bounding.radius, c.radius);
        // A sphere keeps its radius in the size array as well, and the two must agree.
        EXPECT_EQ(gen.bounding.size[1], c.radius);
        EXPECT_EQ(saved(gen), c.saved);
        log.entries.clear();
        std::unique_ptr<TLDLine> again = load(c.saved, &log);
        EXPECT_TRUE(log.entries.empty());
        // The new form needs no further correction; otherwise each load would mark the file for
        // saving again.
        EXPECT_EQ(again->changeState, csClean);
        EXPECT_EQ(written(*again), c.saved);
    }
}

// Grids are read from a bare value here, without a meta line around them.
class SnapGrid : public ParseTest {};

// The short form has counts and steps for x and z, the full form for x, y and z. In these rows
// values of up to four numbers are read as short and those of six as full; a C before a count
// centres that axis. The short form can be written whenever y has one layer.
TEST_F(SnapGrid, ReadsTheShortAndTheFullFormAndWritesTheShortestThatReadsBack)
{
    struct Case {
        const char* value;
        TSnapGrid grid;
        bool warns;
        const char* writtenBack;
    };
    // The expected grid is the state after validate(). A step of 0 on a repeated axis becomes 20
    // in x and z and 24 in y, so 2 3 4 10 0 0 ends with steps 10 24 20. An axis with a count of 1
    // gets step 0 and loses its centring. Counts are cut to whole numbers, 2.9 to 2. Text without
    // numbers gives a single cell and no warning, unlike a negative count.
    const Case cases[] = {
        {"C 2 C 2 0 0", {{2, 1, 2}, {20, 0, 20}, {true, false, true}}, false, "C 2 C 2 20 20"},
        {"c 3 c 3 20 20", {{3, 1, 3}, {20, 0, 20}, {true, false, true}}, false, "C 3 C 3 20 20"},
        {"-1 2 0 0", {{1, 1, 2}, {0, 0, 20}, {false, false, false}}, true, "1 2 0 20"},
        {"3 C 2 3 20 24 20", {{3, 2, 3}, {20, 24, 20}, {false, true, false}}, false, "3 C 2 3 20 24 20"},
        {"2 3 4 10 0 0", {{2, 3, 4}, {10, 24, 20}, {false, false, false}}, false, "2 3 4 10 24 20"},
        // The full form with one layer is written in the short form.
        {"C 3 1 C 3 20 8 20", {{3, 1, 3}, {20, 0, 20}, {true, false, true}}, false, "C 3 C 3 20 20"},
        {"2.9 2 12.5 7.25", {{2, 1, 2}, {12.5, 0, 7.25}, {false, false, false}}, false, "2 2 12.5 7.25"},
        {"2 2", {{2, 1, 2}, {20, 0, 20}, {false, false, false}}, false, "2 2 20 20"},
        // Centring a single count means nothing.
        {"C 1 2 5 5", {{1, 1, 2}, {0, 0, 5}, {false, false, false}}, false, "1 2 0 5"},
        {"", {}, false, "1 1 0 0"},
        {"C", {}, false, "1 1 0 0"},
        {"x y z", {}, false, "1 1 0 0"},
        {"1 -3 0 0", {}, true, "1 1 0 0"},
        // A count beyond the range of int stays inside it.
        {"1e12 -1e12 0 0", {{2147483647, 1, 1}, {20, 0, 0}, {false, false, false}}, true, "2147483647 1 20 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        log.entries.clear();
        TSnapGrid grid;
        grid.parseText(TWideString(c.value, true));
        EXPECT_EQ(grid.validate(&log), c.warns);
        EXPECT_EQ(messages(log), c.warns ? std::vector<std::string>{badGrid} : std::vector<std::string>{});
        EXPECT_EQ(grid, c.grid);
        EXPECT_EQ(utf8(grid.toText()), c.writtenBack);
        TSnapGrid again;
        again.parseText(grid.toText());
        // Validation works without a log too. It is needed before comparing, because the expected
        // grids are those that parsing and validation give together.
        again.validate(nullptr);
        EXPECT_EQ(again, grid);
    }
}

TEST_F(SnapGrid, OffsetsAndSpansStartAtTheOriginOrAroundIt)
{
    TSnapGrid grid;
    // Three centred cells in x at step 20, two in y from the origin at step 24, two centred cells
    // in z at step 10.
    grid.parseText(TWideString("C 3 2 C 2 20 24 10"));
    grid.validate(nullptr);
    double x, y, z;
    grid.getStartOffsets(x, y, z);
    // A centred axis starts at minus half its extent: (3 - 1) * 20 / 2 = 20 in x and (2 - 1) * 10
    // / 2 = 5 in z.
    EXPECT_EQ(x, -20);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, -5);
    grid.getSpans(x, y, z);
    // The span is the offset of the last cell, not the width of the row: -20 + 2 * 20 = 20 in x,
    // where the whole row covers 40.
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 24);
    EXPECT_EQ(z, 5);
}

TEST_F(SnapMetaLines, IncludeRepeatsOnItsGrid)
{
    std::unique_ptr<TLDLine> line = load("0 !VORNIK SNAP_INCL [ref=stud.dat] [grid=C 2 C 2 20 20]", &log);
    const auto& incl = as<TVNKSnapInclMetaLine>(line);
    EXPECT_EQ(utf8(incl.ref.name), "stud.dat");
    double x, y, z;
    incl.grid.getStartOffsets(x, y, z);
    EXPECT_EQ(x, -10);
    EXPECT_EQ(z, -10);
    EXPECT_EQ(incl.grid.step[0], 20) << "so the copies stand at -10 and 10";
    log.entries.clear();
    // The negative count costs the include its repeat in z and nothing more; the line stays
    // active, unlike one with a bad section or bounding.
    line = load("0 !VORNIK SNAP_INCL [ref=stud.dat] [grid=2 -2 0 0]", &log);
    EXPECT_EQ(messages(log), std::vector<std::string>{badGrid});
    EXPECT_EQ(line->state, lsActive);
}

// Random parameter blocks behind each snap keyword, built from the words the
// readers look for and some they do not: no text may crash a reader or a
// writer, a line that cannot be used keeps its blocks as read, and a usable
// line written from its fields reads back to the same text.
TEST_F(SnapMetaLines, ArbitraryTextBehindTheKeywordNeverCrashesAndSettles)
{
    const char* const keywords[] = {"SNAP_CYL", "SNAP_CLP", "SNAP_FGR", "SNAP_GEN", "SNAP_SPH", "SNAP_INCL",
                                    "SNAP_CLEAR"};
    // Not every key belongs to every keyword, and x and the empty key are known to none, so the
    // unknown-key path is taken as well.
    const char* const keys[] = {"ID", "group", "gender", "caps", "secs", "center", "slide", "pos", "ori", "scale",
                                "mirror", "grid", "radius", "length", "genderOfs", "seq", "bounding", "match",
                                "placement", "ref", "x", ""};
    // Mixes valid words with numbers beyond the range of int, nan and inf, and with brackets and
    // equals signs that can end or open a block in the middle of a value. One word is a two-byte
    // UTF-8 sequence.
    const char* const words[] = {"R", "A", "S", "L_", "_L", "l_", "C", "c", "M", "F", "box", "cube", "cyl", "sph",
                                 "pnt", "true", "false", "YOnly", "corZ", "size", "free", "0", "-1", "4", "6.5",
                                 "0.0001", "1e300", "-1e12", "2147483648", "nan", "inf", "0x10", "", "]", "[", "=",
                                 "\t", "\xC3\xA9", "\"q\""};
    // The fixed seed repeats the same texts on each run with one standard library. The
    // distribution in pick is not specified exactly by the language, so another library may build
    // other texts.
    std::mt19937 random(20261220);
    auto pick = [&random](const auto& table) {
        return table[std::uniform_int_distribution<size_t>(0, std::size(table) - 1)(random)];
    };
    for (int round = 0; round < 4000; ++round) {
        std::string text = std::string("0 !VORNIK ") + pick(keywords);
        // From 0 to 7 blocks, so the bare keyword occurs too. In about one block in eight the
        // opening bracket is missing, in one in ten the equals sign, and in one in ten the closing
        // bracket.
        const int blocks = static_cast<int>(random() % 8);
        for (int b = 0; b < blocks; ++b) {
            text += random() % 8 == 0 ? " " : " [";
            text += pick(keys);
            text += random() % 10 == 0 ? "" : "=";
            const int valueWords = static_cast<int>(random() % 7);
            for (int w = 0; w < valueWords; ++w) text += std::string(w ? " " : "") + pick(words);
            if (random() % 10 != 0) text += "]";
        }
        // Puts the generated text into the failure report, which is the quickest way to turn a
        // failing round into a fixed case.
        SCOPED_TRACE(text);
        log.entries.clear();
        std::unique_ptr<TLDLine> line = loadUtf8(text);
        ASSERT_TRUE(line->state == lsActive || line->state == lsMalformed || line->state == lsUnusable);
        const TVornikMetaLine& meta = as<TVornikMetaLine>(line);
        // The keyword comes from the line, not from the random choice, because a SNAP_SPH text is
        // held by a meta of another kind.
        const std::string asRead = "0 !VORNIK " + utf8(meta.getMetaKeyword()) + " " + utf8(meta.params.getText());
        const std::string first = written(*line);
        // The recorded row is not compared. Writing it has to succeed for every line, which is why
        // it happens before the unusable ones are skipped.
        TSourceRowRecorder row;
        line->writeSourceText(row, 0);
        if (line->state != lsActive) {
            ASSERT_EQ(first, asRead) << "an unusable line keeps its blocks";
            continue;
        }
        std::unique_ptr<TLDLine> again = loadUtf8(first);
        ASSERT_EQ(again->state, lsActive) << first;
        // The first writing may differ from the random text through order, rounding and defaults.
        // The second must equal the first, or a file would change with each save.
        ASSERT_EQ(written(*again), first);
    }
}

}  // namespace
