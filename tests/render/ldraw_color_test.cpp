// The colour record: edge colours, definitions from "!COLOUR" lines, the
// calculated colours, render materials, filters, texts and drawing.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ldraw/lines/ld_colour_meta_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "library/ldraw_color.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"

namespace {

struct TRgba {
    float r, g, b, a;
};

// Reads four floats from actual, in the order r, g, b, a. The tolerance absorbs the rounding of
// fractions such as 32 / 255 but is far below one colour step of 1 / 255 (about 0.004), so a value
// off by one step still fails.
void expectRgba(const float* actual, const TRgba& expected, const std::string& what)
{
    EXPECT_NEAR(actual[0], expected.r, 1e-5) << what;
    EXPECT_NEAR(actual[1], expected.g, 1e-5) << what;
    EXPECT_NEAR(actual[2], expected.b, 1e-5) << what;
    EXPECT_NEAR(actual[3], expected.a, 1e-5) << what;
}

// A colour record set from a parsed "!COLOUR" line.
TLDrawColor fromLine(const char* text)
{
    TWideString rest;
    // The line is created first, and the text it leaves in rest is what parseText reads, so the
    // two calls can't change places. The line is freed on return while the colour goes out by
    // value, so the record has to stand without it.
    std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, TWideString(text, true), rest));
    line->parseText(rest, false, nullptr);
    auto* colourLine = dynamic_cast<TLDColourMetaLine*>(line.get());
    // ASSERT_NE can't be used in a function that returns a value. A text that gives another kind
    // of line is therefore reported here, and the caller goes on with a default record.
    EXPECT_NE(colourLine, nullptr) << text;
    TLDrawColor color;
    if (colourLine) color.setFromMeta(*colourLine);
    return color;
}

// Lightness is the mean of the largest and smallest channel, and the edge moves it by 0.25 at the
// ends of the range and by 0.125 near the middle. For 0x2606060 it is (96 + 96) / 510 = 0.376,
// which is raised to 0.501; for 0x2808080 it is 0.502, lowered to 0.377. Red has lightness 0.5 and
// saturation 1, which become 0.375 and 0.5, hence the channels 0.5625 and 0.1875. The edge of the
// transparent 0x3FF0000 is the same and stays opaque.
TEST(LDrawColor, EdgeColoursMoveTheLightnessAwayFromTheMiddle)
{
    struct Case {
        unsigned code;
        TRgba edge;
    };
    // Lightness below 0.33, 0.33 to 0.43, 0.43 to 0.66 and above; the
    // saturation of red is halved. Inherited and missing colours get white.
    const Case cases[] = {
        {0x2000000, {0.25f, 0.25f, 0.25f, 1}},
        {0x2606060, {192 / 510.0f + 0.125f, 192 / 510.0f + 0.125f, 192 / 510.0f + 0.125f, 1}},
        {0x2808080, {256 / 510.0f - 0.125f, 256 / 510.0f - 0.125f, 256 / 510.0f - 0.125f, 1}},
        {0x2FFFFFF, {0.75f, 0.75f, 0.75f, 1}},
        {0x2FF0000, {0.5625f, 0.1875f, 0.1875f, 1}},
        {0x3FF0000, {0.5625f, 0.1875f, 0.1875f, 1}},
        {0x7000000, {0.25f, 0.25f, 0.25f, 1}},
        {16, {1, 1, 1, 1}},
        {24, {1, 1, 1, 1}},
        {99999, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        TLDrawColor color;
        color.decode(c.code);
        expectRgba(color.edgeRGBA, c.edge, std::to_string(c.code));
        // Even a missing colour gets the plain material 1, so there is a material to draw it with.
        EXPECT_EQ(color.renderMaterial, 1) << c.code;
    }
}

// Each line is parsed and turned into a record by fromLine. The table also fixes the rules for
// names and defaults: underscores become spaces, code 16 is named "Inherited" whatever the line
// calls it, a line without ALPHA is opaque, and ALPHA never reaches the edge colour.
TEST(LDrawColor, TakesTheDefinitionOfAColourLine)
{
    struct Case {
        const char* line;
        int origin;
        const wchar_t* name;
        TRgba main;
        TRgba edge;
        // The finishes 1 to 5 use the render material one above their number, so CHROME is finish
        // 1 with material 2. Finish 6 stands for every MATERIAL line and needs materialKind to
        // tell them apart: glitter and speckle are drawn with the plain material 1, fabric with
        // its own, 7.
        int finish;
        int materialKind;
        int renderMaterial;
    };
    // The red channel of #B40000, as 0xB4 is 180.
    const float red = 180 / 255.0f;
    const Case cases[] = {
        {"0 !COLOUR Trans_Dark_Blue CODE 33 VALUE #0020A0 EDGE #000064 ALPHA 128", TLDrawColor::ldConfig,
         L"Trans Dark Blue", {0, 32 / 255.0f, 160 / 255.0f, 128 / 255.0f}, {0, 0, 100 / 255.0f, 1}, 0, 0, 1},
        // Without EDGE the edge is calculated from the value.
        {"0 !COLOUR Red CODE 4 VALUE #FF0000", TLDrawColor::ldConfig, L"Red", {1, 0, 0, 1},
         {0.5625f, 0.1875f, 0.1875f, 1}, 0, 0, 1},
        {"0 !COLOUR Main_Colour CODE 16 VALUE #FFFF80 EDGE #333333", TLDrawColor::inherited, L"Inherited",
         {1, 1, 128 / 255.0f, 1}, {0.2f, 0.2f, 0.2f, 1}, 0, 0, 1},
        {"0 !COLOUR Chrome_Gold CODE 334 VALUE #B40000 EDGE #333333 CHROME", TLDrawColor::ldConfig, L"Chrome Gold",
         {red, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 1, 0, 2},
        {"0 !COLOUR Pearl CODE 183 VALUE #B40000 EDGE #333333 PEARLESCENT", TLDrawColor::ldConfig, L"Pearl",
         {red, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 2, 0, 3},
        {"0 !COLOUR Rubber CODE 256 VALUE #B40000 EDGE #333333 RUBBER", TLDrawColor::ldConfig, L"Rubber",
         {red, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 3, 0, 4},
        {"0 !COLOUR Matte CODE 135 VALUE #B40000 EDGE #333333 MATTE_METALLIC", TLDrawColor::ldConfig, L"Matte",
         {red, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 4, 0, 5},
        {"0 !COLOUR Metal CODE 80 VALUE #B40000 EDGE #333333 METAL", TLDrawColor::ldConfig, L"Metal",
         {red, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 5, 0, 6},
        {"0 !COLOUR Glitter CODE 117 VALUE #B40000 EDGE #333333 MATERIAL GLITTER VALUE #FFFFFF FRACTION 0.17 "
         "VFRACTION 0.2 SIZE 1",
         TLDrawColor::ldConfig, L"Glitter", {red, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 6, TLDrawColor::mkGlitter, 1},
        {"0 !COLOUR Speckle CODE 132 VALUE #B40000 EDGE #333333 MATERIAL SPECKLE VALUE #FFFFFF FRACTION 0.4 "
         "MINSIZE 1 MAXSIZE 3",
         TLDrawColor::ldConfig, L"Speckle", {red, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 6, TLDrawColor::mkSpeckle, 1},
        {"0 !COLOUR Fabric CODE 1000 VALUE #B40000 EDGE #333333 MATERIAL FABRIC", TLDrawColor::ldConfig, L"Fabric",
         {red, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 6, TLDrawColor::mkFabric, 7},
    };
    for (const Case& c : cases) {
        const TLDrawColor color = fromLine(c.line);
        EXPECT_EQ(color.origin, c.origin) << c.line;
        EXPECT_EQ(color.name.text, c.name) << c.line;
        expectRgba(color.mainRGBA, c.main, c.line);
        expectRgba(color.edgeRGBA, c.edge, c.line);
        EXPECT_EQ(color.finish, c.finish) << c.line;
        EXPECT_EQ(color.materialKind, c.materialKind) << c.line;
        EXPECT_EQ(color.renderMaterial, c.renderMaterial) << c.line;
    }
}

TEST(LDrawColor, CalculatedColoursMixTheirSources)
{
    const TLDrawColor black = fromLine("0 !COLOUR Black CODE 0 VALUE #000000 EDGE #808080");
    // The alpha of 200 is there to show that neither calculation takes it over: the dither comes
    // out opaque and the automatic transparency has its own 0.75.
    const TLDrawColor red = fromLine("0 !COLOUR Red CODE 4 VALUE #FF0000 EDGE #333333 ALPHA 200");

    // A record reused for a calculation loses its finish.
    TLDrawColor dither = fromLine("0 !COLOUR Old CODE 260 VALUE #00FF00 EDGE #333333 CHROME");
    // Main and edge colours are the averages of the two sources. Black and red give (0.5, 0, 0),
    // and the edges #808080 and #333333 give (0.502 + 0.2) / 2 = 0.351 in each channel. The name
    // lists the source codes in the order of the arguments.
    dither.setDithered(260, black, red);
    EXPECT_EQ(dither.origin, TLDrawColor::dithered);
    EXPECT_EQ(dither.code, 260u);
    EXPECT_EQ(dither.name.text, L"Dithered (#0+#4)");
    expectRgba(dither.mainRGBA, {0.5f, 0, 0, 1}, "dither");
    const float edge = (128 / 255.0f + 0.2f) / 2;
    expectRgba(dither.edgeRGBA, {edge, edge, edge, 1}, "dither edge");
    EXPECT_EQ(dither.finish, 0);
    EXPECT_EQ(dither.renderMaterial, 1);

    TLDrawColor trans;
    // Only the alpha changes; red's main channels and its edge are carried over.
    trans.setAutoTransparent(36, red);
    EXPECT_EQ(trans.origin, TLDrawColor::autoTransparent);
    EXPECT_EQ(trans.code, 36u);
    EXPECT_EQ(trans.name.text, L"Auto trans (#4)");
    expectRgba(trans.mainRGBA, {1, 0, 0, 0.75f}, "transparent");
    expectRgba(trans.edgeRGBA, {0.2f, 0.2f, 0.2f, 1}, "transparent edge");
}

// Kind 0 matches each record here and kind 14 none. Kind 1 picks out the transparent ones, whether
// decoded or calculated. Kind 2 goes with a plain finish, so the inherited, decoded and calculated
// records match it besides the kind of their own origin, but a missing colour matches only 0 and
// 12.
TEST(LDrawColor, FiltersTellTheKindsApart)
{
    struct Case {
        const char* what;
        TLDrawColor color;
        std::vector<int> kinds;   // the filter kinds 0..14 that match
    };
    TLDrawColor dither;
    // The sources are temporaries that end with this statement, so the dithered record must be
    // complete by itself when the table copies it.
    dither.setDithered(300, fromLine("0 !COLOUR A CODE 1 VALUE #000000"), fromLine("0 !COLOUR B CODE 2 VALUE #000000"));
    TLDrawColor trans;
    trans.setAutoTransparent(36, fromLine("0 !COLOUR Red CODE 4 VALUE #FF0000"));
    TLDrawColor decodedTrans, missing, inherited;
    decodedTrans.decode(0x3FF0000);
    missing.decode(99999);
    inherited.decode(24);
    const Case cases[] = {
        {"plastic", fromLine("0 !COLOUR Red CODE 4 VALUE #FF0000 EDGE #333333"), {0, 2}},
        {"chrome", fromLine("0 !COLOUR C CODE 383 VALUE #CECECE EDGE #9C9C9C CHROME"), {0, 3}},
        {"pearl", fromLine("0 !COLOUR P CODE 183 VALUE #CECECE PEARLESCENT"), {0, 4}},
        {"rubber", fromLine("0 !COLOUR R CODE 256 VALUE #CECECE RUBBER"), {0, 5}},
        {"metal", fromLine("0 !COLOUR M CODE 80 VALUE #CECECE METAL"), {0, 6}},
        {"matte metal", fromLine("0 !COLOUR MM CODE 135 VALUE #CECECE MATTE_METALLIC"), {0, 7}},
        {"fabric", fromLine("0 !COLOUR F CODE 1000 VALUE #CECECE MATERIAL FABRIC"), {0, 13}},
        {"defined inherited", fromLine("0 !COLOUR Main CODE 16 VALUE #7F7F7F EDGE #333333"), {0, 2, 8}},
        {"decoded inherited", inherited, {0, 2, 8}},
        {"decoded transparent", decodedTrans, {0, 1, 2, 9}},
        {"dither", dither, {0, 2, 10}},
        {"auto transparent", trans, {0, 1, 2, 11}},
        {"missing", missing, {0, 12}},
    };
    for (const Case& c : cases) {
        std::vector<int> kinds;
        // Kinds are collected in ascending order, so the lists in the table must be ascending too.
        for (int kind = 0; kind <= 14; kind++) {
            if (c.color.matchesFilter(kind)) kinds.push_back(kind);
        }
        EXPECT_EQ(kinds, c.kinds) << c.what;
    }
}

// The hint reads "name (code, tags)" and the label "code(tags): name". Empty tags drop out with
// their separator or brackets, as in "MISSING (99999)" and "99999: MISSING". Decoded codes are
// written in hexadecimal, the others in decimal, and a transparent colour puts "T/" before the tag
// of its finish.
TEST(LDrawColor, TagsHintsAndLabels)
{
    struct Case {
        const char* what;
        TLDrawColor color;
        const wchar_t* tags;
        const wchar_t* hint;
        const wchar_t* label;
    };
    TLDrawColor decoded, decodedTrans, missing, unnamed;
    decoded.decode(0x2FF0000);
    decodedTrans.decode(0x3FF0000);
    missing.decode(99999);
    unnamed.decode(0x2FF0000);
    // Cleared after decode, which sets the name "Decoded". Without a name the label loses its ": "
    // part, while the hint keeps the space before the bracket.
    unnamed.name = TWideString();
    const Case cases[] = {
        {"red", fromLine("0 !COLOUR Red CODE 4 VALUE #B40000 EDGE #333333"), L"P", L"Red (4, P)", L"4(P): Red"},
        {"decoded", decoded, L"P", L"Decoded (0x2FF0000, P)", L"0x2FF0000(P): Decoded"},
        {"decoded transparent", decodedTrans, L"T/P", L"Decoded (0x3FF0000, T/P)", L"0x3FF0000(T/P): Decoded"},
        {"missing", missing, L"", L"MISSING (99999)", L"99999: MISSING"},
        {"no name", unnamed, L"P", L" (0x2FF0000, P)", L"0x2FF0000(P)"},
        {"transparent chrome", fromLine("0 !COLOUR TC CODE 60 VALUE #645A4C ALPHA 100 CHROME"), L"T/C",
         L"TC (60, T/C)", L"60(T/C): TC"},
        {"metal", fromLine("0 !COLOUR M CODE 80 VALUE #CECECE METAL"), L"M", L"M (80, M)", L"80(M): M"},
        {"matte metal", fromLine("0 !COLOUR MM CODE 135 VALUE #CECECE MATTE_METALLIC"), L"MM", L"MM (135, MM)",
         L"135(MM): MM"},
        {"pearl", fromLine("0 !COLOUR PL CODE 183 VALUE #CECECE PEARLESCENT"), L"PL", L"PL (183, PL)",
         L"183(PL): PL"},
        {"rubber", fromLine("0 !COLOUR R CODE 256 VALUE #CECECE RUBBER"), L"R", L"R (256, R)", L"256(R): R"},
        {"fabric", fromLine("0 !COLOUR F CODE 1000 VALUE #CECECE MATERIAL FABRIC"), L"F", L"F (1000, F)",
         L"1000(F): F"},
    };
    for (const Case& c : cases) {
        TWideString tags, hint;
        c.color.getTags(tags);
        c.color.getHint(hint);
        EXPECT_EQ(tags.text, c.tags) << c.what;
        EXPECT_EQ(hint.text, c.hint) << c.what;
        EXPECT_EQ(c.color.getLabel().text, c.label) << c.what;
    }
}

// ---- Drawing ----

class ColourDrawing : public ::testing::Test {
protected:
    // The context is made here and not in the constructor because ASSERT_TRUE needs a void
    // function; if it fails, the test body isn't run.
    void SetUp() override
    {
        gl = std::make_unique<vornik::test::TGLTestContext>(8, 8);
        ASSERT_TRUE(gl->isValid()) << gl->error();
    }

    static std::array<float, 4> currentColour()
    {
        std::array<float, 4> rgba{};
        glGetFloatv(GL_CURRENT_COLOR, rgba.data());
        return rgba;
    }
    static float shininess()
    {
        // GL shininess lies between 0 and 128, so -1 can't be mistaken for a real value if the
        // query fails and leaves it untouched.
        float value = -1;
        glGetMaterialfv(GL_FRONT, GL_SHININESS, &value);
        return value;
    }

    // The order of these members matters, as they are destroyed in reverse: useRender goes before
    // the manager it points to, and the manager goes while the GL context still exists. The
    // manager is also constructed before SetUp makes the context.
    std::unique_ptr<vornik::test::TGLTestContext> gl;
    TRenderManager render;
    vornik::test::TScopedGlobal<TRenderManager> useRender{renMan, &render};
};

// The first argument of applyGL picks the edge colour, the second lets the colour's own alpha
// through. The results are read back from the GL state and from the fixture's render manager.
TEST_F(ColourDrawing, MainColoursUseTheirMaterialAndEdgesThePlainOne)
{
    const TLDrawColor chrome = fromLine("0 !COLOUR C CODE 383 VALUE #CC9966 EDGE #336699 ALPHA 102 CHROME");
    // #CC9966 is (0.8, 0.6, 0.4), halved to (0.4, 0.3, 0.2), and ALPHA 102 is 102 / 255 = 0.4.
    chrome.applyGL(false, true);
    EXPECT_EQ(render.curMaterial, 2);
    EXPECT_NEAR(shininess(), 5.12f, 1e-4);
    // Chrome halves the colour; the alpha is the colour's own.
    expectRgba(currentColour().data(), {0.4f, 0.3f, 0.2f, 0.4f}, "chrome with alpha");

    // Applied straight after the chrome main colour, so this also shows that the edge's material 0
    // resets the shininess from 5.12 to 0.
    chrome.applyGL(true, true);
    EXPECT_EQ(render.curMaterial, 0);
    EXPECT_NEAR(shininess(), 0.0f, 1e-4);
    expectRgba(currentColour().data(), {0.2f, 0.4f, 0.6f, 1}, "edge");

    const TLDrawColor plastic = fromLine("0 !COLOUR Red CODE 4 VALUE #FF0000 EDGE #333333 ALPHA 128");
    // The line has ALPHA 128, but with the second argument false the colour is set opaque.
    plastic.applyGL(false, false);
    EXPECT_EQ(render.curMaterial, 1);
    expectRgba(currentColour().data(), {1, 0, 0, 1}, "plastic without alpha");
    // Comes last so that it covers the GL calls of all three applications and of the queries
    // between them.
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

}  // namespace
