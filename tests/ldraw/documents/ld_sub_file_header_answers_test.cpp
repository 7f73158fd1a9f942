// Per-sub-file answers drawn from the HINTS, MIRROR_INFO and !PREVIEW lines
// (bin orientation, fake seam, mirror centre), and the reference
// collections: placeable lines, part-level references and the flat reference
// list of path skins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "ldraw/documents/flat_ref.h"
#include "ldraw/lines/vnk_hints_meta_line.h"
#include "header_answers_fixture.h"
#include "sample_lines.h"

namespace {

using vornik::test::HeaderAnswersTest;
using vornik::test::Lines;
using vornik::test::ref;
using vornik::test::subFileOf;
using vornik::test::tri;

// The orientation that the nine numbers a..i of an LDraw line give.
TMatrix oriOf(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    TMatrix m;
    m.set(0, 0, 0, a, b, c, d, e, f, g, h, i);
    return m;
}

bool sameMatrix(const TMatrix& a, const TMatrix& b)
{
    for (int i = 0; i < 16; i++) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// ---- HINTS, !PREVIEW and MIRROR_INFO ----

TEST_F(HeaderAnswersTest, GoverningHintsLine)
{
    struct Case {
        const char* subFile;
        const char* owner;   // the sub-file whose HINTS line governs; "" for none
    } cases[] = {
        {"turned.dat", "turned.dat"},
        // A part answers for itself only, even when what it uses has hints.
        {"plain.dat", ""},
        // A model takes the first answer of what it uses, in line order, down the tree.
        {"sub.ldr", "turned.dat"},
        {"main.ldr", "turned.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subFile);
        TLDSubFile* subFile = named(c.subFile);
        TLDLine* line = subFile->findHintsLine();
        EXPECT_EQ(line ? line->subFile->name.toUTF8() : "", c.owner);
        subFile->updateHintsCache();
        ASSERT_NE(subFile->hintsCache, nullptr);
        EXPECT_EQ(subFile->hintsCache->owner, subFile);
        EXPECT_EQ(subFile->hintsCache->hintsLine, line);
    }
}

TEST_F(HeaderAnswersTest, NoHintsWhileLoadingOrUnchecked)
{
    TLDSubFile* turned = named("turned.dat");
    TMatrix out;
    turned->dependenciesOk = false;
    EXPECT_EQ(turned->findHintsLine(), nullptr);
    EXPECT_FALSE(turned->getBinOrientation(out));
    turned->dependenciesOk = true;
    turned->state = sfLoading;
    EXPECT_EQ(turned->findHintsLine(), nullptr);
    EXPECT_FALSE(turned->getBinOrientation(out));
}

TEST_F(HeaderAnswersTest, BinOrientation)
{
    const TMatrix quarter = oriOf(0, 0, -1, 0, 1, 0, 1, 0, 0);
    const TMatrix hinted = oriOf(0, 0, 1, 0, 1, 0, -1, 0, 0);
    struct Case {
        const char* subFile;
        bool answers;
        TMatrix orientation;
    } cases[] = {
        {"turned.dat", true, hinted},
        // An identity HINTS orientation gives way to the !PREVIEW rotation,
        // whose translation is dropped.
        {"previewed.dat", true, quarter},
        {"plain.dat", false, TMatrix()},
        {"main.ldr", true, hinted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subFile);
        TMatrix out;
        out[12] = 77;   // a false answer leaves the matrix alone
        EXPECT_EQ(named(c.subFile)->getBinOrientation(out), c.answers);
        if (c.answers) {
            EXPECT_TRUE(sameMatrix(out, c.orientation));
        } else {
            EXPECT_EQ(out[12], 77);
        }
    }
}

TEST_F(HeaderAnswersTest, InheritedHintsFollowChangesBelow)
{
    TLDSubFile* main = named("main.ldr");
    TMatrix out;
    ASSERT_TRUE(main->getBinOrientation(out));

    // The model's answer comes from the part: editing the part's HINTS line,
    // or removing it, must not leave the model with the old orientation.
    auto* hints = static_cast<TVNKHintsMetaLine*>(named("turned.dat")->findHintsLine());
    ASSERT_NE(hints, nullptr);
    THintsInfo record = hints->info;
    const TMatrix halfTurn = oriOf(-1, 0, 0, 0, 1, 0, 0, 0, -1);
    record.binOri = halfTurn;
    hints->setInfo(record);
    ASSERT_TRUE(main->getBinOrientation(out));
    EXPECT_TRUE(sameMatrix(out, halfTurn));

    hints->setRemoved(true, true, false);
    EXPECT_FALSE(main->getBinOrientation(out));
}

TEST_F(HeaderAnswersTest, FakeSeam)
{
    struct Case {
        const char* subFile;
        bool seam;
    } cases[] = {
        {"plain.dat", true},
        {"turned.dat", true},        // HINTS without a seam value: the part's rule
        {"previewed.dat", false},    // HINTS says no
        {"prim.dat", false},
        {"seamed.dat", true},        // HINTS says yes, even for a primitive
        {"s01.dat", false},
        {"flex.dat", false},
        {"main.ldr", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(named(c.subFile)->usesFakeSeam(), c.seam) << c.subFile;
    }
}

TEST_F(HeaderAnswersTest, FakeSeamAskedBeforeTheCheckFollowsTheHintsAfterIt)
{
    TLDSubFile* previewed = named("previewed.dat");
    previewed->freeCaches();
    previewed->dependenciesOk = false;
    EXPECT_TRUE(previewed->usesFakeSeam()) << "no governing HINTS yet: the part's rule";
    previewed->dependenciesOk = true;
    EXPECT_FALSE(previewed->usesFakeSeam()) << "the HINTS line's \"no\" once the sub-file is checked";
}

TEST_F(HeaderAnswersTest, MirrorPosCorrection)
{
    struct Case {
        const char* subFile;
        TVec3d posCor;
    } cases[] = {
        {"mirrored.dat", TVec3d(0, 4, -2)},
        {"moved.dat", TVec3d(0, 4, -2)},   // inherited through its single reference
        {"plain.dat", TVec3d(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subFile);
        TLDSubFile* subFile = named(c.subFile);
        TVec3d out(9, 9, 9);
        subFile->getMirrorPosCorrection(out);
        EXPECT_TRUE(out.sameAs(c.posCor, 1e-12)) << out.x << " " << out.y << " " << out.z;
        EXPECT_NE(subFile->mirrorInfoCache, nullptr);
    }
}

// ---- Reference collections ----

TEST_F(HeaderAnswersTest, Placeables)
{
    TLDFile* doc = loadText("placeables.ldr", {"0 Model", "0 !LDRAW_ORG Model", ref("a.dat"), tri, "0 STEP",
                                               ref("b.dat"), ref("c.dat")});
    TLDSubFile* model = doc->subFiles[0];
    model->getLine(6)->setRemoved(true, false, false);
    TGrowArray<TLDLine*> placeables;
    model->collectPlaceables(placeables, false);
    EXPECT_EQ(std::vector<TLDLine*>(placeables.begin(), placeables.end()),
              (std::vector<TLDLine*>{model->getLine(2), model->getLine(5)}));
    TGrowArray<TLDLine*> every;
    every.add(nullptr);   // appended to what the list holds
    model->collectPlaceables(every, true);
    EXPECT_EQ(std::vector<TLDLine*>(every.begin(), every.end()),
              (std::vector<TLDLine*>{nullptr, model->getLine(0), model->getLine(1), model->getLine(2),
                                     model->getLine(3), model->getLine(4), model->getLine(5)}));
}

TEST_F(HeaderAnswersTest, PartLevelRefs)
{
    struct Case {
        const char* subFile;
        bool recursive;
        std::vector<std::string> parts;
    } cases[] = {
        {"main.ldr", false, {"plain.dat"}},
        {"main.ldr", true, {"plain.dat", "turned.dat"}},
        // Parts are not entered: the primitive inside turned.dat stays out.
        {"turned.dat", true, {"prim.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subFile) + (c.recursive ? " recursive" : ""));
        TGrowArray<TLDSubFile*> list;
        named(c.subFile)->collectPartLevelRefs(list, c.recursive);
        EXPECT_EQ(names(list), c.parts);
    }
}

TEST_F(HeaderAnswersTest, CircularReferencesEndTheWalks)
{
    // Loading breaks such a circle; an edit afterwards may close one again.
    TLDSubFile* loop1 = named("loop1.ldr");
    TLDSubFile* loop2 = named("loop2.ldr");
    loop1->getLine(2)->setRefSubFile(loop2);
    ASSERT_EQ(loop2->getLine(2)->getRefSubFile(), loop1);

    TGrowArray<TLDSubFile*> list;
    loop1->collectPartLevelRefs(list, true);
    EXPECT_EQ(names(list), (std::vector<std::string>{"turned.dat", "plain.dat"}));
    TLDLine* hints = loop1->findHintsLine();
    EXPECT_EQ(hints ? hints->subFile->name.toUTF8() : "", "turned.dat");
}

TEST_F(HeaderAnswersTest, FlattenRefs)
{
    TLDFile* doc = loadText("flat.mpd", {"0 FILE certified.dat", "0 Assembly", "0 !LDRAW_ORG Part",
                                         "0 BFC CERTIFY CCW", ref("leaf.dat", 16, "10 0 0 1 0 0 0 1 0 0 0 1"),
                                         "0 BFC INVERTNEXT", ref("leaf.dat", 4),
                                         "0 FILE uncertified.dat", "0 Assembly", "0 !LDRAW_ORG Part",
                                         ref("leaf.dat", 16, "10 0 0 1 0 0 0 1 0 0 0 1"), ref("leaf.dat", 4),
                                         "0 FILE leaf.dat", "0 Leaf", "0 !LDRAW_ORG Part", "0 BFC CERTIFY CCW", tri});
    for (TLDSubFile* subFile : doc->subFiles) subFile->checkDependencies();
    TLDSubFile* certified = subFileOf(doc, "certified.dat");
    TLDSubFile* uncertified = subFileOf(doc, "uncertified.dat");
    TLDSubFile* leaf = subFileOf(doc, "leaf.dat");
    ASSERT_TRUE(certified->onlyReferences && uncertified->onlyReferences);
    ASSERT_FALSE(leaf->onlyReferences);

    TMatrix placement;
    placement.setRotate(true, 90, 0, 1, 0);
    placement[14] = 100;
    struct Entry {
        int colour;
        double x, y, z;
        bool inverted;
        TLDSubFile* subFile;
        bool operator==(const Entry&) const = default;
    };
    struct Case {
        const char* name;
        TLDSubFile* subFile;
        bool expand;
        bool inversionOkAfter;
        std::vector<Entry> entries;
    } cases[] = {
        {"not expanded", certified, false, true, {{2, 0, 0, 100, true, certified}}},
        {"nothing to expand", leaf, true, true, {{2, 0, 0, 100, true, leaf}}},
        // Colour 16 takes the given colour; the line's placement comes first,
        // then the given one; INVERTNEXT flips the given inversion.
        {"expanded", certified, true, true, {{2, 0, 0, 90, true, leaf}, {4, 0, 0, 100, false, leaf}}},
        // Without certification no inversion is trusted.
        {"expanded without certification", uncertified, true, false,
         {{2, 0, 0, 90, false, leaf}, {4, 0, 0, 100, false, leaf}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGrowArray<TFlatRef> out;
        bool inversionOk = true;
        TLDSubFile::flattenRefs(out, 2, placement, c.subFile, inversionOk, c.expand, true);
        EXPECT_EQ(inversionOk, c.inversionOkAfter);
        std::vector<Entry> entries;
        for (const TFlatRef& e : out) {
            entries.push_back({e.colour, std::round(e.matrix[12]), std::round(e.matrix[13]), std::round(e.matrix[14]),
                               e.inverted, e.subFile});
        }
        EXPECT_EQ(entries, c.entries);
        if (!out.isEmpty()) {
            TMatrix ori;
            out[0].matrix.getOri(ori);
            EXPECT_TRUE(ori.isNear(&placement, false, true, 1e-9)) << "the orientation is the given one";
        }
    }
}

}  // namespace
