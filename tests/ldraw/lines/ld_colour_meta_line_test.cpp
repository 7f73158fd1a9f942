/*
 * Puts the colour meta line through its two forms, text and colour record, and checks that neither
 * loses anything on the way to the other. Most tests parse a text, look at the state, the fields
 * and the log, then write the line from its fields and often parse that text again, so that a
 * second writing must equal the first. Lines that cannot be understood have to come back as their
 * own text instead. The log gathers entries across parses, so loops clear it before each case. The
 * last test does the same with real configuration files unpacked by an external command.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "base/log_file_section.h"
#include "ldraw/lines/ld_avatar_meta_line.h"
#include "ldraw/lines/ld_colour_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

class ColourMetaTest : public ParseTest {};

// The digit in front of the colon is part of the comparison. It is 1 here, where the line still
// becomes active, and 0 in the malformed message, where the line ends up as lsMalformed.
const char* const missingEdge =
    "1:Colour meta line is missing its edge information, A calculated edge colour will be used instead.";
const char* const malformed = "0:Colour metaline is malformed, it has errors or it is not supported.";

// Splits at whitespace, so runs of blanks, tabs and leading blanks vanish and a blank text gives
// an empty vector. Comparing two results therefore checks the tokens and their order but not the
// spacing between them.
std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// Reading, the record read, the text written from the fields, and that the
// written text reads back to the same record.
TEST_F(ColourMetaTest, ColourLinesReadWriteAndReadBack)
{
    // One source text with the record it must give. hasEdge tells whether EDGE stood in the text,
    // because edge holds a usable value either way. An empty message means that nothing may be
    // logged.
    struct Case {
        const char* text;
        const char* name;
        uint32_t code, value, edge;
        int alpha, luminance, finish, materialKind;
        const char* materialText;
        bool hasEdge;
        const char* writtenForm;
        const char* message;
    };
    // Written colours are padded to six digits, so #FF comes out as #0000FF and 0x0A as #00000A.
    // ALPHA is left out at 255 and LUMINANCE at 0. Lower case keywords are read and come back in
    // upper case. MATERIAL takes the rest of the line: in the Glitter case the second VALUE,
    // #B92790, stays in materialText and the colour's own value remains 0xDF6695.
    const Case cases[] = {
        {"0 !COLOUR Black CODE 0 VALUE #1B2A34 EDGE #808080", "Black", 0, 0x1B2A34, 0x808080, 255, 0, cfNone,
         cmOther, "", true, "0 !COLOUR Black CODE 0 VALUE #1B2A34 EDGE #808080", ""},
        {"0 !COLOUR Glass CODE 47 VALUE #FCFCFC EDGE #C3C3C3 ALPHA 128 LUMINANCE 10 RUBBER", "Glass", 47, 0xFCFCFC,
         0xC3C3C3, 128, 10, cfRubber, cmOther, "", true,
         "0 !COLOUR Glass CODE 47 VALUE #FCFCFC EDGE #C3C3C3 ALPHA 128 LUMINANCE 10 RUBBER", ""},
        {"0 !COLOUR Red CODE 4 VALUE #C91A09", "Red", 4, 0xC91A09, 0x333333, 255, 0, cfNone, cmOther, "", false,
         "0 !COLOUR Red CODE 4 VALUE #C91A09 EDGE #333333", missingEdge},
        {"0 !COLOUR Blue CODE 1 VALUE #FF EDGE 0x0A", "Blue", 1, 0xFF, 0x0A, 255, 0, cfNone, cmOther, "", true,
         "0 !COLOUR Blue CODE 1 VALUE #0000FF EDGE #00000A", ""},
        {"0 !colour Glitter code 114 value #DF6695 edge #B9275F alpha 128 "
         "MATERIAL  GLITTER VALUE #B92790 FRACTION 0.17 VFRACTION 0.2 SIZE 1 ",
         "Glitter", 114, 0xDF6695, 0xB9275F, 128, 0, cfMaterial, cmGlitter,
         "GLITTER VALUE #B92790 FRACTION 0.17 VFRACTION 0.2 SIZE 1", true,
         "0 !COLOUR Glitter CODE 114 VALUE #DF6695 EDGE #B9275F ALPHA 128 MATERIAL GLITTER VALUE #B92790 "
         "FRACTION 0.17 VFRACTION 0.2 SIZE 1",
         ""},
        {"0 !COLOUR Speck CODE 132 VALUE #000000 EDGE #898788 MATERIAL SPECKLE VALUE #898788 FRACTION 0.4 "
         "MINSIZE 1 MAXSIZE 3",
         "Speck", 132, 0, 0x898788, 255, 0, cfMaterial, cmSpeckle,
         "SPECKLE VALUE #898788 FRACTION 0.4 MINSIZE 1 MAXSIZE 3", true,
         "0 !COLOUR Speck CODE 132 VALUE #000000 EDGE #898788 MATERIAL SPECKLE VALUE #898788 FRACTION 0.4 "
         "MINSIZE 1 MAXSIZE 3",
         ""},
        {"0 !COLOUR Cloth CODE 9 VALUE #111111 EDGE #222222 MATERIAL FABRIC VELVET", "Cloth", 9, 0x111111,
         0x222222, 255, 0, cfMaterial, cmFabric, "FABRIC VELVET", true,
         "0 !COLOUR Cloth CODE 9 VALUE #111111 EDGE #222222 MATERIAL FABRIC VELVET", ""},
        {"0 !COLOUR Odd CODE 9 VALUE #111111 EDGE #222222 MATERIAL", "Odd", 9, 0x111111, 0x222222, 255, 0,
         cfMaterial, cmOther, "", true, "0 !COLOUR Odd CODE 9 VALUE #111111 EDGE #222222 MATERIAL", ""},
        // Options in any order, the last finish, ALPHA and LUMINANCE win.
        {"0 !COLOUR Mix CODE 5 VALUE #010203 METAL ALPHA 10 LUMINANCE 3 EDGE #040506 CHROME ALPHA 20",
         "Mix", 5, 0x010203, 0x040506, 20, 3, cfChrome, cmOther, "", true,
         "0 !COLOUR Mix CODE 5 VALUE #010203 EDGE #040506 ALPHA 20 LUMINANCE 3 CHROME", ""},
        // Options are read without EDGE too.
        {"0 !COLOUR Trans CODE 33 VALUE #0020A0 ALPHA 128 PEARLESCENT", "Trans", 33, 0x0020A0, 0x333333, 128, 0,
         cfPearlescent, cmOther, "", false, "0 !COLOUR Trans CODE 33 VALUE #0020A0 EDGE #333333 ALPHA 128 PEARLESCENT",
         missingEdge},
        {"0 !COLOUR Matte CODE 6 VALUE #1 EDGE #2 MATTE_METALLIC", "Matte", 6, 1, 2, 255, 0, cfMatteMetallic,
         cmOther, "", true, "0 !COLOUR Matte CODE 6 VALUE #000001 EDGE #000002 MATTE_METALLIC", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, the missing edge message of one case would still be there when
        // onlyMessage() looks at the next.
        log.entries.clear();
        auto line = parsed<TLDColourMetaLine>(c.text, 2, &log);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(line->changeState, csClean);
        EXPECT_EQ(onlyMessage(), c.message);
        TLDrawColourDef def;
        line->getColourDef(def);
        EXPECT_EQ(utf8(def.name), c.name);
        EXPECT_EQ(def.code, c.code);
        EXPECT_EQ(def.value, c.value);
        EXPECT_EQ(def.edge, c.edge);
        EXPECT_EQ(def.alpha, c.alpha);
        EXPECT_EQ(def.luminance, c.luminance);
        EXPECT_EQ(def.finish, c.finish);
        EXPECT_EQ(def.materialKind, c.materialKind);
        EXPECT_EQ(utf8(def.materialText), c.materialText);
        // The record cannot tell a default edge from a given one, as Red without EDGE and a line
        // with EDGE #333333 both hold 0x333333. Only this flag on the line keeps them apart.
        EXPECT_EQ(line->hasEdge, c.hasEdge);
        EXPECT_EQ(written(*line), c.writtenForm);

        auto again = parsed<TLDColourMetaLine>(c.writtenForm, 2, nullptr);
        EXPECT_EQ(again->state, lsActive);
        EXPECT_EQ(written(*again), c.writtenForm);
        // True even for cases that started without an edge: writing Red adds EDGE #333333, so its
        // second reading finds one.
        EXPECT_TRUE(again->hasEdge);
    }
}

// Tokens this version does not know are warned about and written back; the
// known options around them still apply.
TEST_F(ColourMetaTest, UnknownTokensAreKeptAndTheOptionsAroundThemRead)
{
    // An unknown run goes on until the next option that is known at that place. In case B, CODE 5
    // behind GLOW FLOW belongs to the run, since CODE is not an option there, and METAL ends it.
    // When written, the run stands behind EDGE, ALPHA and LUMINANCE but in front of the finish. It
    // has to precede MATERIAL, which would otherwise swallow it on the next reading.
    const struct {
        const char* text;
        int alpha;
        int finish;
        const char* unknown;
        const char* writtenForm;
        std::vector<std::string> tokens;
    } cases[] = {
        {"0 !COLOUR A CODE 1 VALUE #1 EDGE #2 SPARKLE 3 4 ALPHA 90 RUBBER", 90, cfRubber, "SPARKLE 3 4",
         "0 !COLOUR A CODE 1 VALUE #000001 EDGE #000002 ALPHA 90 SPARKLE 3 4 RUBBER", {"SPARKLE"}},
        {"0 !COLOUR B CODE 1 VALUE #1 EDGE #2 ALPHA 90 GLOW FLOW CODE 5 METAL", 90, cfMetal, "GLOW FLOW CODE 5",
         "0 !COLOUR B CODE 1 VALUE #000001 EDGE #000002 ALPHA 90 GLOW FLOW CODE 5 METAL", {"GLOW"}},
        {"0 !COLOUR C CODE 1 VALUE #1 EDGE #2 X 1 Y MATERIAL GLITTER SIZE 1", 255, cfMaterial, "X 1 Y",
         "0 !COLOUR C CODE 1 VALUE #000001 EDGE #000002 X 1 Y MATERIAL GLITTER SIZE 1", {"X"}},
        {"0 !COLOUR D CODE 1 VALUE #1 ALPHA 5 NEW", 5, cfNone, "NEW",
         "0 !COLOUR D CODE 1 VALUE #000001 EDGE #333333 ALPHA 5 NEW", {"NEW"}},
        {"0 !COLOUR E CODE 1 VALUE #1 EDGE #2 ONE TWO 2 EDGE #3", 255, cfNone, "ONE TWO 2",
         "0 !COLOUR E CODE 1 VALUE #000001 EDGE #000003 ONE TWO 2", {"ONE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.entries.clear();
        auto line = parsed<TLDColourMetaLine>(c.text, 2, &log);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(line->colourDef.alpha, c.alpha);
        EXPECT_EQ(line->colourDef.finish, c.finish);
        EXPECT_EQ(utf8(line->unknownTokens), c.unknown);
        EXPECT_EQ(written(*line), c.writtenForm);
        // A warning is expected for the first token of a run and not for those after it, so
        // SPARKLE 3 4 gives one entry. Case D has no EDGE and would log that too, hence the filter
        // on the start of the text.
        std::vector<std::string> warned;
        for (const TLogEntry& entry : log.entries) {
            if (entry.level == logLevelWarning && entry.text.find("Colour token") == 0) {
                // The text in front of the name, including its opening quote, is 14 characters
                // long. For SPARKLE the closing quote is found at 21, and 21 - 14 gives the seven
                // letters.
                warned.push_back(entry.text.substr(14, entry.text.find('"', 14) - 14));
            }
        }
        EXPECT_EQ(warned, c.tokens);

        auto again = parsed<TLDColourMetaLine>(c.writtenForm, 2, nullptr);
        EXPECT_EQ(written(*again), c.writtenForm);
        EXPECT_EQ(utf8(again->unknownTokens), c.unknown);
    }
}

TEST_F(ColourMetaTest, UnknownTokenWarningNamesTheLineBeingRead)
{
    // Here the line belongs to no document, so the number in the warning can only come from the
    // section's lineNo. It has to be set before the parse.
    TLogFileSection section("Loading", TWideString("LDConfig.ldr"));
    section.lineNo = 17;
    auto line = parsed<TLDColourMetaLine>("0 !COLOUR A CODE 1 VALUE #1 EDGE #2 SHINY", 2, &section);
    EXPECT_EQ(utf8(line->unknownTokens), "SHINY");
    // The section is still open at this point, so the entry must already have reached the file
    // when it was logged, not when the section ends.
    std::ifstream in(dir / "log.txt");
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_NE(content.str().find("Colour token \"SHINY\" on line 17 is unknown/unsupported."), std::string::npos)
        << content.str();

    TTestDocument doc;
    doc.addMeta();
    auto* inFile = doc.add(new TLDColourMetaLine(&doc.file, TWideString(), doc.subFile));
    TWideString rest("A CODE 1 VALUE #1 EDGE #2 SHINY");
    inFile->parseLine(rest, &log);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].text, "Colour token \"SHINY\" on line 2 is unknown/unsupported.");
}

TEST_F(ColourMetaTest, MalformedLinesAreKeptAsRead)
{
    // Name, CODE and VALUE are required in that order, while a missing EDGE alone would be
    // accepted. The two long codes overflow at different widths: 99999999999 exceeds 32 bits,
    // 99999999999999999999 exceeds 64 bits as well. One bad option spoils the whole line, even
    // when an earlier one was good, as with ALPHA 100 ALPHA 999.
    const char* const cases[] = {
        "0 !COLOUR Red VALUE #C91A09 CODE 4",
        "0 !COLOUR",
        "0 !COLOUR   ",
        "0 !COLOUR Red CODE 4",
        "0 !COLOUR Red CODE 4 EDGE #333333",
        "0 !COLOUR Red COLOR 4 VALUE #C91A09",
        // Numbers that are not wholly numbers of their field's range would
        // otherwise be changed when the line is written.
        "0 !COLOUR Big CODE 99999999999 VALUE #C91A09 EDGE #333333",
        "0 !COLOUR Huge CODE 99999999999999999999 VALUE #C91A09 EDGE #333333",
        "0 !COLOUR Red CODE 4 VALUE #GGGGGG EDGE #333333",
        "0 !COLOUR Red CODE 4x VALUE #C91A09 EDGE #333333",
        "0 !COLOUR Red CODE 4 VALUE #C91A09 EDGE #GGGGGG",
        "0 !COLOUR Bright CODE 7 VALUE #FFFFFF EDGE #000000 ALPHA 300 LUMINANCE 256",
        "0 !COLOUR Half CODE 8 VALUE #FFFFFF EDGE #000000 ALPHA 100 ALPHA 999",
        "0 !COLOUR Red CODE 4 VALUE #C91A09 EDGE #333333 LUMINANCE -1",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        log.entries.clear();
        auto line = parsed<TLDColourMetaLine>(text, 2, &log);
        EXPECT_EQ(line->state, lsMalformed);
        EXPECT_EQ(onlyMessage(), malformed);
        TWideString saved;
        line->getSaveText(saved);
        // A line nobody has changed is saved with its exact text, including the blanks at the end
        // of "0 !COLOUR   ".
        EXPECT_EQ(utf8(saved), text);
        // Even written from its fields (forced, or as a copy is) nothing is lost.
        TWideString trimmed(text, true);
        // Outer blanks are all that may be lost once the text is rebuilt, so the remaining checks
        // compare with the trimmed form.
        trimmed.trim();
        EXPECT_EQ(written(*line), utf8(trimmed));
        std::unique_ptr<TLDLine> copy(line->cloneByText(nullptr, nullptr));
        ASSERT_NE(dynamic_cast<TLDColourMetaLine*>(copy.get()), nullptr);
        copy->getSaveText(saved);
        EXPECT_EQ(utf8(saved), utf8(trimmed));
        // Drops the text the line was read from, which forces getSaveText to build it anew. The
        // blanks that it still returned above are gone afterwards.
        line->clearText();
        line->getSaveText(saved);
        EXPECT_EQ(utf8(saved), utf8(trimmed));
    }
    // Fields read before the failing word keep their values: VALUES is not VALUE, yet name and
    // code are already set. Code that uses the record must look at the state first, as filled
    // fields do not prove a valid line.
    auto partly = parsed<TLDColourMetaLine>("0 !COLOUR Red CODE 4 VALUES #1", 2, nullptr);
    EXPECT_EQ(utf8(partly->colourDef.name), "Red");
    EXPECT_EQ(partly->colourDef.code, 4u);
}

TEST_F(ColourMetaTest, SetColourDefTakesTheRecordOrRefusesIt)
{
    TTestDocument doc;
    auto* line = doc.add(new TLDColourMetaLine(&doc.file, TWideString("0 !COLOUR x"), doc.subFile));
    // SHINY is not part of the record. It is there to show that setColourDef replaces the known
    // fields and leaves the unknown tokens of the line alone.
    TWideString rest("Old CODE 1 VALUE #1 EDGE #2 SHINY");
    line->parseLine(rest, nullptr);

    TLDrawColourDef def;
    def.name = TWideString("  New_Red ");
    def.code = 4;
    def.value = 0xC91A09;
    def.edge = 0x333333;
    def.alpha = 200;
    // With a finish other than cfMaterial the two material fields below must be ignored. Kept,
    // they would describe a material that the written line does not contain.
    def.finish = cfChrome;
    def.materialKind = cmGlitter;
    def.materialText = TWideString("GLITTER SIZE 1");
    EXPECT_TRUE(line->setColourDef(def));
    EXPECT_EQ(line->changeState, csChanged);
    // The change has to reach the owning file as well, or the new colour would not count as
    // something to save.
    EXPECT_TRUE(doc.file.needsSave);
    TLDrawColourDef got;
    line->getColourDef(got);
    EXPECT_EQ(utf8(got.name), "New_Red");
    EXPECT_EQ(got.materialKind, cmOther);
    EXPECT_TRUE(got.materialText.isEmpty());
    TWideString saved;
    line->getSaveText(saved);
    // The name has lost its outer blanks, LUMINANCE 0 is left out, and SHINY sits between ALPHA
    // and the finish, the same place it gets when a line is read and written.
    EXPECT_EQ(utf8(saved), "0 !COLOUR New_Red CODE 4 VALUE #C91A09 EDGE #333333 ALPHA 200 SHINY CHROME");

    def.finish = cfMaterial;
    def.materialText = TWideString(" SPECKLE SIZE 2 ");
    def.materialKind = cmSpeckle;
    EXPECT_TRUE(line->setColourDef(def));
    line->getColourDef(got);
    EXPECT_EQ(utf8(got.materialText), "SPECKLE SIZE 2");
    EXPECT_EQ(got.materialKind, cmSpeckle);

    // What would not read back as one colour line is refused.
    for (const char* name : {"Two words", "", "Line\nbreak"}) {
        // Starts from a record that was just accepted, so the name is the sole reason for a
        // refusal. "Two words" would put "words" where CODE is expected, and an empty name would
        // make CODE the name.
        TLDrawColourDef bad = def;
        bad.name = TWideString(name);
        // setColourDef takes no log, so its complaint lands in rootLog. Clearing it here makes the
        // check below mean one entry per refusal.
        rootLog->entries.clear();
        EXPECT_FALSE(line->setColourDef(bad)) << name;
        EXPECT_EQ(rootLog->entries.size(), 1u);
    }
    TLDrawColourDef bad = def;
    // Written out, this text would break into two lines, and the second would be read as a part
    // reference of its own.
    bad.materialText = TWideString("SPECKLE\r\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    EXPECT_FALSE(line->setColourDef(bad));
    // A refusal must leave the record as it was, so the material accepted before is still there.
    line->getColourDef(got);
    EXPECT_EQ(utf8(got.materialText), "SPECKLE SIZE 2");
}

TEST_F(ColourMetaTest, KindDescriptionAndNewLine)
{
    // The prototype has no file or subfile, and neither gets the line made from it, so creation
    // must work with null owners.
    TLDColourMetaLine prototype(nullptr, TWideString(), nullptr);
    std::unique_ptr<TLDLine> line(prototype.createNew(ikColour, nullptr, nullptr, -1));
    auto* colour = dynamic_cast<TLDColourMetaLine*>(line.get());
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->metaId, miColour);
    EXPECT_EQ(colour->getItemKind(), ikColour);
    EXPECT_FALSE(colour->hasEdge);
    EXPECT_EQ(colour->colourDef.alpha, 255);
    // A new line has edge 0, unlike a line read without EDGE, which gets 0x333333. hasEdge is
    // false in both.
    EXPECT_EQ(colour->colourDef.edge, 0u);
    TWideString description;
    colour->getDescription(description);
    EXPECT_EQ(utf8(description), "Colour definition meta.");
}

TEST_F(ColourMetaTest, SourceRowShowsEveryPart)
{
    auto line = parsed<TLDColourMetaLine>(
        "0 !COLOUR Glass CODE 47 VALUE #FCFCFC EDGE #C3C3C3 ALPHA 128 LUMINANCE 10 NEW 1 PEARLESCENT", 2, nullptr);
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    // The source row is for display and is not the saved text: colours appear in decimal, 0xFCFCFC
    // as 16579836 and 0xC3C3C3 as 12829635, and PEARLESCENT is shortened to Pearl.
    EXPECT_EQ(utf8(block.plainText()),
              "0 !COLOUR Glass CODE 47 VALUE 16579836 EDGE 12829635 ALPHA 128 LUMINANCE 10 NEW 1 Pearl");
    std::vector<std::string> colours;
    for (const TSourceRun& run : block.runs) colours.push_back(run.colour);
    // Fifteen runs: the line type, the keyword, the name, five pairs of parameter and value, the
    // unknown tokens as one text run, and the finish.
    const std::vector<std::string> expected = {
        "LDrawHL_lineType", "LDrawHL_metaKW", "LDrawHL_metaValue", "LDrawHL_metaParam", "LDrawHL_metaValue",
        "LDrawHL_metaParam", "LDrawHL_metaValue", "LDrawHL_metaParam", "LDrawHL_metaValue", "LDrawHL_metaParam",
        "LDrawHL_metaValue", "LDrawHL_metaParam", "LDrawHL_metaValue", "LDrawHL_metaText", "LDrawHL_metaValue"};
    EXPECT_EQ(colours, expected);

    auto material = parsed<TLDColourMetaLine>("0 !COLOUR G CODE 1 VALUE #1 EDGE #2 MATERIAL GLITTER SIZE 1", 2,
                                              nullptr);
    TSourceRowRecorder materialBlock;
    material->writeSourceText(materialBlock, 0);
    EXPECT_EQ(utf8(materialBlock.plainText()), "0 !COLOUR G CODE 1 VALUE 1 EDGE 2 MATERIAL GLITTER SIZE 1");
    EXPECT_EQ(materialBlock.runs.back().colour, "LDrawHL_metaText");

    // The full row takes 15 runs. A narrow one must end early instead of receiving every part.
    TSourceRowRecorder narrow(12);
    line->writeSourceText(narrow, 0);
    EXPECT_LT(narrow.runs.size(), 5u);
}

// The colour configuration files of the real library: every colour line reads
// without an error or warning, and written from its fields it keeps every token.
TEST_F(ColourMetaTest, RealColourConfigurationReadsAndRewritesEveryToken)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path zip = dataDir / "ldraw" / "complete.zip";
    ASSERT_TRUE(std::filesystem::exists(zip));
    for (const char* entry : {"ldraw/LDConfig.ldr", "ldraw/LDCfgalt.ldr"}) {
        SCOPED_TRACE(entry);
        const std::filesystem::path file = dir / "config.ldr";
        // unzip -p sends the entry to standard output, and the redirection overwrites the file
        // left by the previous entry. The single quotes keep a path with blanks in one piece.
        const std::string command = "unzip -p '" + zip.string() + "' '" + entry + "' > '" + file.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(file);
        int colours = 0, avatars = 0;
        for (std::string text; std::getline(in, text);) {
            // getline removes the line feed only. A carriage return left from a DOS line end would
            // become part of the text compared below.
            if (!text.empty() && text.back() == '\r') text.pop_back();
            const std::vector<std::string> tokens = words(text);
            if (tokens.size() < 2 || tokens[0] != "0") continue;
            SCOPED_TRACE(text);
            log.entries.clear();
            std::unique_ptr<TLDLine> line;
            if (tokens[1] == "!COLOUR") {
                line = parsed<TLDColourMetaLine>(text.c_str(), 2, &log);
                colours++;
            } else if (tokens[1] == "!AVATAR") {
                line = parsed<TLDAvatarMetaLine>(text.c_str(), 2, &log);
                avatars++;
            } else {
                continue;
            }
            EXPECT_EQ(line->state, lsActive);
            // The streamed part is evaluated only when the check fails, so entries[0] is not
            // touched while the list is empty.
            EXPECT_TRUE(log.entries.empty()) << log.entries[0].text;
            TWideString saved;
            line->getSaveText(saved);
            EXPECT_EQ(utf8(saved), text);
            const std::string rewritten = written(*line);
            // Spacing may change when the line is written from its fields, but no token may be
            // lost, added or moved.
            EXPECT_EQ(words(rewritten), tokens);
            // Skips "0" and the keyword, since parseText expects the text behind them.
            TWideString again = restAfterWords(TWideString(rewritten, true), 2);
            // Reads into the same object on purpose: anything the first reading left behind, such
            // as doubled unknown tokens, would show up in the next writing.
            line->parseText(again, false, &log);
            EXPECT_EQ(written(*line), rewritten);
        }
        // Without this an empty or wrong file would pass, because the loop would have checked
        // nothing. Avatar lines are merely reported, so a file may have none.
        EXPECT_GT(colours, 0);
        RecordProperty(std::string(entry) + " colour lines", colours);
        RecordProperty(std::string(entry) + " avatar lines", avatars);
    }
}

}  // namespace
