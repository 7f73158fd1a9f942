// The clipboard texts of positions, orientations and selection centres: the
// flags of each menu command, the text a copy makes, what a paste reads back
// (also from text that is short or no numbers), normalizing, and the placement
// panel's texts in both grid modes with the centre in model or part space.
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/items/pos_ori_menu.h"
#include "app/dialogs/items/pos_ori_menu_request.h"
#include "app/dialogs/items/pos_ori_texts.h"
#include "support/scoped_global.h"
#include "text_clipboard_env.h"

namespace {

using vornik::test::TScopedGlobal;

TPosOriMenuRequest requestOf(int kind)
{
    TPosOriMenuRequest request;
    request.init(kind);
    return request;
}

std::string flagsOf(const TPosOriMenuRequest& r)
{
    std::string out;
    const std::pair<bool, const char*> flags[] = {
        {r.copy, "copy"},       {r.paste, "paste"},       {r.reset, "reset"},         {r.normalize, "normalize"},
        {r.onPos, "onPos"},     {r.onOri, "onOri"},       {r.onPosOri, "onPosOri"},   {r.onCentre, "onCentre"},
        {r.onCentreOri, "onCentreOri"}, {r.usesPos, "usesPos"}, {r.usesOri, "usesOri"}, {r.usesCentre, "usesCentre"}};
    for (const auto& [on, name] : flags) {
        if (on) out += std::string(out.empty() ? "" : " ") + name;
    }
    return out;
}

std::string matrixLine(const TMatrix& m)
{
    return TPosOriMenu::matrixText(m, requestOf(pmkCopyItemOri), 4).toUTF8();
}

TEST(PosOriMenuRequest, EveryKindSetsItsOwnFlags)
{
    const struct {
        int kind;
        const char* flags;
    } cases[] = {
        {pmkNone, ""},
        {pmkResetItem, "reset onPos usesPos"},
        {pmkCopyItem, "copy onPos usesPos"},
        {pmkPasteItem, "paste onPos usesPos"},
        {pmkResetOri, "reset onOri usesOri"},
        {pmkCopyOri, "copy onOri usesOri"},
        {pmkPasteOri, "paste onOri usesOri"},
        {pmkResetItemOri, "reset onPosOri usesPos usesOri"},
        {pmkCopyItemOri, "copy onPosOri usesPos usesOri"},
        {pmkPasteItemOri, "paste onPosOri usesPos usesOri"},
        {pmkResetCentre, "reset onCentre usesCentre"},
        {pmkCopyCentre, "copy onCentre usesCentre"},
        {pmkPasteCentre, "paste onCentre usesCentre"},
        {pmkResetCentreOri, "reset onCentreOri usesOri usesCentre"},
        {pmkCopyCentreOri, "copy onCentreOri usesOri usesCentre"},
        {pmkPasteCentreOri, "paste onCentreOri usesOri usesCentre"},
        {pmkNormalize, "normalize usesOri"},
        {17, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TPosOriMenuRequest request;
        request.init(pmkCopyItemOri);
        request.init(c.kind);   // clears what an earlier kind set
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(flagsOf(request), c.flags);
    }
}

class ClipboardText : public ::testing::Test {
protected:
    TTextClipboardEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
};

TEST_F(ClipboardText, ACopyWritesTheRequestedPartsInLDrawOrder)
{
    TMatrix placement;
    placement.set(20, -24, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    TMatrix turned;
    turned.set(1.23456, 0, -7.5, 0, 0, -1, 0, 1, 0, 1, 0, 0);
    const struct {
        const TMatrix* matrix;
        int kind;
        int decimals;
        const char* text;
    } cases[] = {
        {&placement, pmkCopyItemOri, 3, "20 -24 0 1 0 0 0 1 0 0 0 1"},
        {&placement, pmkCopyOri, 3, "1 0 0 0 1 0 0 0 1"},
        {&placement, pmkCopyItem, 3, "20 -24 0"},
        {&placement, pmkCopyCentre, 3, "20 -24 0"},
        {&placement, pmkCopyCentreOri, 3, "20 -24 0 1 0 0 0 1 0 0 0 1"},
        // a b c is the first row of an LDraw line: m0 m4 m8.
        {&turned, pmkCopyItemOri, 2, "1.23 0 -7.5 0 0 -1 0 1 0 1 0 0"},
        // No count given: the clipboard's own decimals (8 without a library).
        {&turned, pmkCopyItem, -1, "1.23456 0 -7.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TPosOriMenu::copyMatrixToClipboard(*c.matrix, requestOf(c.kind), c.decimals);
        EXPECT_EQ(env.clip.toUTF8(), c.text);
    }
    TPosOriMenu::copyVectorToClipboard(TVec3d(0.5, -0.0001, 3), 3);
    EXPECT_EQ(env.clip.toUTF8(), "0.5 0 3");
}

TEST_F(ClipboardText, WhatIsCopiedPastesBack)
{
    TMatrix placement;
    placement.set(10.125, -8, 2.5, 0, 0, -1, 0, 1, 0, 1, 0, 0);
    TPosOriMenu::copyMatrixToClipboard(placement, requestOf(pmkCopyItemOri));
    TMatrix back;
    ASSERT_TRUE(TPosOriMenu::pasteMatrixFromClipboard(back, requestOf(pmkPasteItemOri)));
    EXPECT_EQ(matrixLine(back), matrixLine(placement));

    TPosOriMenu::copyVectorToClipboard(TVec3d(-1.5, 0, 40));
    TVec3d vector;
    ASSERT_TRUE(TPosOriMenu::pasteVectorFromClipboard(vector));
    EXPECT_EQ(TPosOriMenu::vectorText(vector, 4).toUTF8(), "-1.5 0 40");
}

TEST_F(ClipboardText, ShortOrUnreadableTextPastesZerosAndNoTextRefuses)
{
    const struct {
        const char* clip;
        int kind;
        bool pasted;
        const char* matrix;   // position and orientation as a reference line has them
    } cases[] = {
        // Only the orientation is read: a b c from three numbers, the rest 0.
        {"1 2 3", pmkPasteOri, true, "0 0 0 1 2 3 0 0 0 0 0 0"},
        // Only the position: the orientation stays the identity.
        {"4 5 6 9 9 9", pmkPasteItem, true, "4 5 6 1 0 0 0 1 0 0 0 1"},
        // A word that is no number is a 0 in its place.
        {"7 x 8", pmkPasteItem, true, "7 0 8 1 0 0 0 1 0 0 0 1"},
        {"  3   -2  ", pmkPasteItemOri, true, "3 -2 0 0 0 0 0 0 0 0 0 0"},
        {"", pmkPasteItemOri, false, "0 0 0 1 0 0 0 1 0 0 0 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        env.clip = TWideString(c.clip);
        TMatrix out;
        out.set(9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
        EXPECT_EQ(TPosOriMenu::pasteMatrixFromClipboard(out, requestOf(c.kind)), c.pasted);
        EXPECT_EQ(matrixLine(out), c.matrix);
    }
    const struct {
        const char* clip;
        bool pasted;
        const char* vector;
    } vectors[] = {{"5 6", true, "5 6 0"}, {"a b c", true, "0 0 0"}, {"1 2 3 4", true, "1 2 3"}, {"", false, "0 0 0"}};
    for (const auto& c : vectors) {
        SCOPED_TRACE(c.clip);
        env.clip = TWideString(c.clip);
        TVec3d out(9, 9, 9);
        EXPECT_EQ(TPosOriMenu::pasteVectorFromClipboard(out), c.pasted);
        EXPECT_EQ(TPosOriMenu::vectorText(out, 3).toUTF8(), c.vector);
    }
}

TEST_F(ClipboardText, NormalizeMakesASkewedRotationOrthonormalAndKeepsThePosition)
{
    TMatrix skewed;
    skewed.set(5, 6, 7, 1.02, 0.01, 0, -0.03, 0.98, 0, 0, 0, 1.1);
    TMatrix kept = skewed;
    TPosOriMenu::applyNormalize(kept, requestOf(pmkCopyOri));
    EXPECT_EQ(matrixLine(kept), matrixLine(skewed));
    TPosOriMenu::applyNormalize(skewed, requestOf(pmkNormalize));
    TWideString problem;
    EXPECT_TRUE(skewed.checkOri(problem)) << problem.toUTF8();
    EXPECT_TRUE(skewed.hasUnitDet(false, 1e-9));
    EXPECT_EQ(skewed.m[12], 5);
    EXPECT_EQ(skewed.m[13], 6);
    EXPECT_EQ(skewed.m[14], 7);
    // The third axis keeps its direction.
    EXPECT_NEAR(skewed.m[10], 1.0, 1e-12);
}

// ---- The placement panel's texts ----

// A grid turned a quarter about Y, its origin at (100, 0, 0).
TMatrix turnedGrid()
{
    TMatrix grid;
    grid.set(100, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    return grid;
}

std::string joined(const TPosFieldTexts& texts)
{
    return texts[0].toUTF8() + " " + texts[1].toUTF8() + " " + texts[2].toUTF8();
}

std::string joined(const TOriFieldTexts& texts)
{
    std::string out;
    for (const TWideString& text : texts) out += (out.empty() ? "" : " ") + text.toUTF8();
    return out;
}

TPosFieldTexts typed(const char* x, const char* y, const char* z) { return {TWideString(x), TWideString(y), TWideString(z)}; }

TEST(PosOriTexts, TheRelativeModeShowsAndTakesGridCoordinates)
{
    TPosOriTexts texts;
    TMatrix placement;
    placement.set(110, -24, 20, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    texts.load(placement, TVec3d(110, -24, 20), turnedGrid(), 3);
    EXPECT_FALSE(texts.gridIsIdentity());
    EXPECT_EQ(joined(texts.shownPosition()), "110 -24 20");
    texts.relative = true;
    // (10, -24, 20) from the grid origin, seen along the grid's axes.
    EXPECT_EQ(joined(texts.shownPosition()), "-20 -24 10");
    EXPECT_EQ(joined(texts.shownOrientation()), "0 0 -1 0 1 0 1 0 0");

    // Typed in grid coordinates, taken in model coordinates; the typed text stays.
    ASSERT_TRUE(texts.takePosition(typed("0", "-8", "1.50000")));
    EXPECT_EQ(joined(texts.shownPosition()), "0 -8 1.50000");
    EXPECT_EQ(texts.placement().m[12], 101.5);
    EXPECT_EQ(texts.placement().m[13], -8);
    EXPECT_EQ(texts.placement().m[14], 0);
    texts.relative = false;
    EXPECT_EQ(joined(texts.shownPosition()), "101.5 -8 0");
    // Without a custom centre the centre follows the part.
    EXPECT_EQ(joined(texts.shownCentre()), "101.5 -8 0");

    // The identity typed relative is the grid's own orientation.
    texts.relative = true;
    ASSERT_TRUE(texts.takeOrientation({TWideString("1"), TWideString("0"), TWideString("0"), TWideString("0"),
                                       TWideString("1"), TWideString("0"), TWideString("0"), TWideString("0"),
                                       TWideString("1")}));
    texts.relative = false;
    EXPECT_EQ(joined(texts.shownOrientation()), "0 0 1 0 1 0 -1 0 0");
    EXPECT_TRUE(texts.warningText().isEmpty());
}

TEST(PosOriTexts, UneditedFieldsTakeNothingAndNoNumberReadsAsZero)
{
    TPosOriTexts texts;
    TMatrix placement;
    placement.set(1.25, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    texts.load(placement, TVec3d(1.25, 2, 3), TMatrix(), 2);
    EXPECT_TRUE(texts.gridIsIdentity());
    EXPECT_FALSE(texts.takePosition(texts.shownPosition()));
    ASSERT_TRUE(texts.takePosition(typed("abc", "-0", "3")));
    EXPECT_EQ(joined(texts.shownPosition()), "0 0 3");
    EXPECT_EQ(texts.placement().m[12], 0);
}

TEST(PosOriTexts, TheCentreInPartSpaceAndItsToleranceAtThePart)
{
    TPosOriTexts texts;
    TMatrix placement;
    placement.set(10, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    texts.load(placement, TVec3d(10, 0, 0), TMatrix(), 4);
    texts.customChecked = true;
    texts.partSpace = true;
    EXPECT_EQ(joined(texts.shownCentre()), "0 0 0");
    ASSERT_TRUE(texts.takeCentre(typed("0", "0", "5")));
    // The part's own Z axis is the model's X axis.
    EXPECT_EQ(texts.centre().x, 15);
    ASSERT_NE(texts.getCustomCenter(), nullptr);
    texts.partSpace = false;
    EXPECT_EQ(joined(texts.shownCentre()), "15 0 0");
    // A ticked centre stays where it is when the part moves.
    ASSERT_TRUE(texts.takePosition(typed("20", "0", "0")));
    EXPECT_EQ(texts.centre().x, 15);
    texts.partSpace = true;
    EXPECT_EQ(joined(texts.shownCentre()), "0 0 -5");

    // A centre closer than 1e-4 to the part is no centre of its own.
    TPosOriTexts atOrigin;
    atOrigin.load(TMatrix(), TVec3d(), TMatrix(), 5);
    atOrigin.customChecked = true;
    ASSERT_TRUE(atOrigin.takeCentre(typed("0.00009", "0.00009", "0.00009")));
    EXPECT_EQ(atOrigin.getCustomCenter(), nullptr);
    ASSERT_TRUE(atOrigin.takeCentre(typed("0.0001", "0", "0")));
    EXPECT_NE(atOrigin.getCustomCenter(), nullptr);
    atOrigin.customChecked = false;
    EXPECT_EQ(atOrigin.getCustomCenter(), nullptr);
}

TEST(PosOriTexts, PasteAndResetFillWhatTheClipboardLacks)
{
    TMatrix placement;
    placement.set(5, 6, 7, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    const struct {
        int kind;
        const char* clip;
        bool custom;
        const char* position;
        const char* orientation;
        const char* centre;
    } cases[] = {
        // Three numbers for position and orientation: the identity.
        {pmkPasteItemOri, "1 2 3", false, "1 2 3", "1 0 0 0 1 0 0 0 1", "1 2 3"},
        // Nothing at all: zeros throughout, which the warning flags.
        {pmkPasteItemOri, "", false, "0 0 0", "0 0 0 0 0 0 0 0 0", "0 0 0"},
        {pmkPasteOri, "", false, "5 6 7", "1 0 0 0 1 0 0 0 1", "5 6 7"},
        {pmkPasteOri, "0 0 -1 0 1 0 1 0 0 99", false, "5 6 7", "0 0 -1 0 1 0 1 0 0", "5 6 7"},
        {pmkResetItem, "8 8 8", false, "0 0 0", "0 0 1 0 1 0 -1 0 0", "0 0 0"},
        {pmkResetOri, "", false, "5 6 7", "1 0 0 0 1 0 0 0 1", "5 6 7"},
        // A centre that is not custom takes nothing; a custom one takes it.
        {pmkPasteCentre, "9 9 9", false, "5 6 7", "0 0 1 0 1 0 -1 0 0", "5 6 7"},
        {pmkPasteCentre, "9 9 9", true, "5 6 7", "0 0 1 0 1 0 -1 0 0", "9 9 9"},
        {pmkResetCentreOri, "", true, "5 6 7", "1 0 0 0 1 0 0 0 1", "0 0 0"},
    };
    TTextClipboardEnv env;
    TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " \"" + c.clip + "\"");
        TPosOriTexts texts;
        texts.load(placement, TVec3d(5, 6, 7), TMatrix(), 3);
        texts.customChecked = c.custom;
        texts.pasteOrReset(requestOf(c.kind), TWideString(c.clip));
        EXPECT_EQ(joined(texts.shownPosition()), c.position);
        EXPECT_EQ(joined(texts.shownOrientation()), c.orientation);
        EXPECT_EQ(joined(texts.shownCentre()), c.centre);
        // What is shown is copied as shown.
        EXPECT_EQ(texts.copyText(requestOf(pmkCopyItemOri)).toUTF8(),
                  std::string(c.position) + " " + c.orientation);
    }
    TPosOriTexts zeros;
    zeros.load(placement, TVec3d(), TMatrix(), 3);
    zeros.pasteOrReset(requestOf(pmkPasteOri), TWideString("0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(zeros.warningText().toUTF8(), "Matrix is non orthogonal");
}

TEST(PosOriTexts, NormalizeInTheRelativeModeKeepsTheGridsTurn)
{
    TPosOriTexts texts;
    // Seen from the grid: a b c = 1.3 0.02 0, the third axis straight.
    TMatrix placement;
    placement.set(0, 0, 0, 0, 0, 1, 0, 1, 0, -1.3, -0.02, 0);
    texts.load(placement, TVec3d(), turnedGrid(), 3);
    texts.relative = true;
    EXPECT_EQ(joined(texts.shownOrientation()), "1.3 0.02 0 0 1 0 0 0 1");
    EXPECT_EQ(texts.warningText().toUTF8(), "Matrix is non orthogonal");
    texts.normalize();
    EXPECT_TRUE(texts.warningText().isEmpty());
    EXPECT_EQ(joined(texts.shownOrientation()), "1 0.02 0 -0.02 1 0 0 0 1");
    texts.relative = false;
    EXPECT_EQ(joined(texts.shownOrientation()), "0 0 1 -0.02 1 0 -1 -0.02 0");
}

}  // namespace
