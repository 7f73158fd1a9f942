// The line base class: construction, the base answers of the virtual
// interface, text production and the default source row.
#include <gtest/gtest.h>

#include "ldraw/lines/ld_mirror_request.h"
#include "library/copy_paste_options.h"
#include "line_test_doubles.h"
#include "source_row_recorder.h"

using namespace vornik::test;

namespace {

TEST(LDLine, ConstructionWithAndWithoutSubFile)
{
    // Without a subfile a line stays lsCreated, while the one placed in a document below is active
    // at once. The index, the stamps and the render pass mark start at -1, since 0 could be a real
    // value.
    TTestMetaLine loose(nullptr, TWideString("0 x"), nullptr);
    EXPECT_EQ(loose.state, lsCreated);
    EXPECT_EQ(loose.index, -1);
    EXPECT_EQ(loose.changeState, csClean);
    EXPECT_EQ(loose.visible, 1);
    EXPECT_EQ(loose.showFlags, 3);
    EXPECT_EQ(loose.texMapGeo, 0);
    EXPECT_EQ(loose.groupStamp(), -1);
    EXPECT_EQ(loose.groupingStamp(), -1);
    EXPECT_EQ(loose.renderPassMark, -1);
    EXPECT_EQ(loose.getDecimalCount(true), 8);
    EXPECT_EQ(loose.getDecimalCount(false), 8);
    EXPECT_EQ(loose.lineType, ltMeta);
    EXPECT_EQ(loose.getMetaId(), 0);

    TTestDocument doc;
    TTestMetaLine placed(&doc.file, TWideString("0 y"), doc.subFile, miStep);
    EXPECT_EQ(placed.state, lsActive);
    EXPECT_EQ(placed.getMetaId(), miStep);
    // asMeta() works as a checked cast by meta id: the line itself for its own id, null for
    // another.
    EXPECT_EQ(placed.asMeta(miStep), &placed);
    EXPECT_EQ(placed.asMeta(miComment), nullptr);
}

TEST(LDLine, BaseAnswersForwardToTheirTargets)
{
    TTestDocument doc;
    auto* line = doc.add(new TTestPlacedLine(&doc.file, doc.subFile));
    EXPECT_TRUE(line->isPlaceableVariant());
    EXPECT_TRUE(line->isGroupable());
    EXPECT_TRUE(line->isModelRef());
    EXPECT_TRUE(line->isIncludable());
    EXPECT_TRUE(line->isModelItem());
    // Being placeable is not enough for a model item: a line in part editing is left out although
    // its other answers stay the same.
    line->inPartEditing = true;
    EXPECT_FALSE(line->isModelItem());
    // One flag turns three answers, because grouping and model references depend on the line being
    // placeable.
    line->placeable = false;
    EXPECT_FALSE(line->isPlaceableVariant());
    EXPECT_FALSE(line->isGroupable());
    EXPECT_FALSE(line->isModelRef());

    TTestMetaLine meta(nullptr, TWideString("0 x"), nullptr);
    EXPECT_TRUE(meta.isPersistent());
    EXPECT_TRUE(meta.isSelectable());
    EXPECT_TRUE(meta.isCopyable());
    EXPECT_TRUE(meta.isAllowedInShadowMerge());
    EXPECT_TRUE(meta.isNumbered());
    EXPECT_TRUE(meta.isRefResolvable());
    EXPECT_TRUE(meta.isHeaderLine(0, 10, false));   // meta lines may stand in the header
    TTestPlacedLine placed(nullptr, nullptr);
    // The qualified name calls the base version whatever the class overrides. The base says no,
    // while the meta line above says yes.
    EXPECT_FALSE(placed.TLDLine::isHeaderLine(0, 10, true));
    EXPECT_FALSE(meta.hasColour());
    EXPECT_FALSE(meta.showsInfoText());
    EXPECT_FALSE(meta.hotListsOnSelect());
    EXPECT_EQ(meta.getPosOri(), nullptr);
    EXPECT_EQ(meta.getHotKind(), 0);
    // The pointer starts out set to prove that refersToPart() clears it. The base answers true and
    // still hands back null, so a caller must not use the pointer on the strength of the result
    // alone.
    TLDSubFile* ref = doc.subFile;
    EXPECT_TRUE(meta.refersToPart(ref));
    EXPECT_EQ(ref, nullptr);
    TWideString description;
    meta.getDescriptionVariant(description);
    EXPECT_EQ(description, TWideString("test meta"));
}

TEST(LDLine, CanTransform)
{
    TLDSubFile part(nullptr, false, sfReady, skPart, rmRefs, nullptr);
    TLDSubFile model(nullptr, false, sfReady, skModel, rmRefs, nullptr);
    // The request holds the axis and then four flags, in the order printed at the end of the loop.
    // Axis 0 and 4 are refused: 4 fails with the flags that pass for axis 1. Without a ref,
    // mirrorPos and swapPart do not help; with a part as ref, mirrorPos alone is enough. A ref
    // that is not a part also needs allowNonParts.
    struct Case {
        bool hasPosOri;
        TLDSubFile* ref;
        TMirrorRequest request;
        bool expected;
    } cases[] = {
        {false, nullptr, {1, true, false, false, false}, false},
        {true, nullptr, {1, true, false, false, false}, true},
        {true, nullptr, {3, false, true, true, false}, false},   // no ref: only the orientation flag counts
        {true, nullptr, {4, true, false, false, false}, false},
        {true, &part, {2, false, true, false, false}, true},
        {true, &part, {2, false, false, false, true}, false},    // none of the first three flags
        {true, &part, {0, true, true, true, true}, false},
        {true, &model, {2, true, false, false, false}, false},   // not a part
        {true, &model, {2, false, false, true, true}, true},     // admitted by the fourth flag
    };
    for (const Case& c : cases) {
        TTestPlacedLine line(nullptr, nullptr);
        line.hasPosOri = c.hasPosOri;
        line.ref = c.ref;
        EXPECT_EQ(line.canTransform(c.request), c.expected)
            << c.request.axis << c.request.mirrorOri << c.request.mirrorPos << c.request.swapPart
            << c.request.allowNonParts;
    }
}

TEST(LDLine, AllowedForPasteByStripOption)
{
    // A line that is not placeable is stripped when the option is enabled and its mode is yes or
    // always. A placeable line passes even with always, and a disabled option strips nothing
    // whatever its mode.
    struct Case {
        bool placeable;
        bool copying;
        bool enabled;
        int mode;
        bool expected;
    } cases[] = {
        {true, true, true, TCopyPasteOptions::always, true},
        {false, true, true, TCopyPasteOptions::yes, false},
        {false, true, true, TCopyPasteOptions::always, false},
        {false, true, true, TCopyPasteOptions::no, true},
        {false, true, true, TCopyPasteOptions::never, true},
        {false, true, false, TCopyPasteOptions::always, true},
        {false, false, true, TCopyPasteOptions::yes, false},
    };
    for (const Case& c : cases) {
        TCopyPasteOptions options;
        // copying chooses which of the two options counts. Just that one is set, and the other
        // keeps its default.
        TCopyPasteOption& used = c.copying ? options.copyStripNonVis : options.pasteStripNonVis;
        used = {c.enabled, c.mode};
        TTestPlacedLine line(nullptr, nullptr);
        line.placeable = c.placeable;
        EXPECT_EQ(line.isAllowedForPaste(options, c.copying), c.expected) << c.mode;
    }
}

TEST(LDLine, LineTextIsRawUnlessWrittenFromFields)
{
    // Fields are used when the line is changed or corrected and its state is neither malformed nor
    // unusable, or when force is set; otherwise the text goes out as read. So lsMalformed with
    // csChanged gives "0 raw", but with force it gives "0 written". The texture prefix is added
    // only to text built from fields, because raw text is passed on untouched.
    struct Case {
        int state;
        int changeState;
        bool force;
        bool texMapGeo;
        const char* expected;
    } cases[] = {
        {lsActive, csClean, false, false, "0 raw"},
        {lsActive, csCorrected, false, false, "0 written"},
        {lsActive, csChanged, false, false, "0 written"},
        {lsMalformed, csChanged, false, false, "0 raw"},
        {lsUnusable, csCorrected, false, false, "0 raw"},
        {lsIgnored, csChanged, false, false, "0 written"},
        {lsRemoved, csChanged, false, false, "0 written"},
        {lsMalformed, csClean, true, false, "0 written"},
        {lsActive, csClean, false, true, "0 raw"},
        {lsActive, csChanged, false, true, "0 !: 0 written"},
    };
    for (const Case& c : cases) {
        TTestMetaLine line(nullptr, TWideString("0 raw"), nullptr);
        line.state = c.state;
        line.changeState = c.changeState;
        line.texMapGeo = c.texMapGeo;
        TWideString out;
        line.getLineText(out, true, c.force);
        EXPECT_EQ(out, TWideString(c.expected)) << c.state << " " << c.changeState;
    }
    TTestMetaLine line(nullptr, TWideString("0 raw"), nullptr);
    line.changeState = csChanged;
    line.state = lsActive;
    TWideString saved;
    // getSaveText() follows the same rule: changed and active, so the text comes from the fields.
    line.getSaveText(saved);
    EXPECT_EQ(saved, TWideString("0 written"));
}

TEST(LDLine, WriteMetaLine)
{
    TWideString out;
    const int stepOnly[] = {kwStep};
    EXPECT_EQ(TLDLine::writeMetaLine(out, stepOnly, 1, TWideString()), TWideString("0 STEP"));
    // kwNone in the list is skipped without leaving a blank, so callers can fill an unused place
    // with it.
    const int withNone[] = {kwNone, kwBFC, kwCertify};
    EXPECT_EQ(TLDLine::writeMetaLine(out, withNone, 3, TWideString("CCW")), TWideString("0 BFC CERTIFY CCW"));
    EXPECT_EQ(TLDLine::writeMetaLine(out, nullptr, 0, TWideString("// remark")), TWideString("0 // remark"));
    // The exclamation mark comes with the keyword: kwVornik is written as !VORNIK, while STEP and
    // BFC have none.
    const int own[] = {kwVornik, kwScript};
    EXPECT_EQ(TLDLine::writeMetaLine(out, own, 2, TWideString()), TWideString("0 !VORNIK SCRIPT"));
}

TEST(LDLine, ClearTextMakesTheLineWrittenFromFields)
{
    TTestDocument doc;
    TLDLine* line = doc.addMeta("0 raw");
    // A malformed line is written from its raw text, which is empty after clearText(). The call
    // therefore has to make the line active as well as changed, or nothing would be left to write.
    line->state = lsMalformed;
    line->clearText();
    EXPECT_TRUE(line->text.isEmpty());
    EXPECT_EQ(line->state, lsActive);
    EXPECT_EQ(line->changeState, csChanged);
    // The change must reach the file too, through both of its flags.
    EXPECT_TRUE(doc.file.mainChanged);
    EXPECT_TRUE(doc.file.needsSave);
    TWideString out;
    line->getLineText(out, true, false);
    EXPECT_EQ(out, TWideString("0 written"));
}

TEST(LDLine, DefaultSourceRow)
{
    // The line is clean, so getLineText() without force would give "0 raw". The source row shows
    // the written form instead, as a single run in the default colour.
    TTestMetaLine line(nullptr, TWideString("0 raw"), nullptr);
    TSourceRowRecorder block;
    line.writeSourceText(block, 0);
    ASSERT_EQ(block.runs.size(), 1u);
    EXPECT_EQ(block.runs[0].text, TWideString("0 written"));
    EXPECT_EQ(block.runs[0].colour, "LDrawHL_default");
}

TEST(LDLine, BoundingBoxes)
{
    TTestPlacedLine line(nullptr, nullptr);
    TBoundingBox box;
    // The result is true although nothing was added, so it does not tell whether the box has
    // become valid.
    EXPECT_TRUE(line.addToBoundingBox(box, nullptr));
    EXPECT_FALSE(box.valid);   // no box of its own: untouched

    line.hasBox = true;
    line.box.addPoint(TVec3d(0, 0, 0));
    line.box.addPoint(TVec3d(1, 2, 3));
    TMatrix shift;
    // Element 12 is the shift along x: the box from 0 to 1 moves to 10 to 11, while y and z stay
    // as they are.
    shift.m[12] = 10;
    EXPECT_TRUE(line.addToBoundingBox(box, &shift));
    EXPECT_DOUBLE_EQ(box.min.x, 10);
    EXPECT_DOUBLE_EQ(box.max.x, 11);
    EXPECT_DOUBLE_EQ(box.max.z, 3);

    // collectSnapInfo() extends the box it is given: -5 remains the minimum, and the shifted 11
    // becomes the maximum.
    TBoundingBox collected;
    collected.addPoint(TVec3d(-5, 0, 0));
    line.collectSnapInfo(collected, nullptr, &shift, true);
    EXPECT_DOUBLE_EQ(collected.min.x, -5);
    EXPECT_DOUBLE_EQ(collected.max.x, 11);
    TBoundingBox rough;
    // Without a matrix the line's own box goes in unshifted, so x starts at 0 and y ends at 2.
    line.collectSnapInfo(rough, nullptr, nullptr, false);
    EXPECT_DOUBLE_EQ(rough.max.y, 2);
    EXPECT_DOUBLE_EQ(rough.min.x, 0);
}

}  // namespace
