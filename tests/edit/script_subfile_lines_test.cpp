// The subfile, srcLine and refLine classes as a script in the current
// session uses them: a model's header texts, building steps and lines by
// kind, the kind flags and bounds of the parts it uses, and lines and
// references moved in the model, which the saved file then shows, while the
// view mode moves nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ops_fixture.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/script_cases.h"
#include "support/unhurried_script_manager.h"

namespace {

using vornik::test::TScriptCase;
using Lines = std::vector<std::string>;

// Three steps: the second ends with a ROTSTEP and holds no reference.
const Lines steps = {"0 Steps",
                     "0 Name: steps.ldr",
                     "0 Author: Ann Builder [ann]",
                     "0 !LICENSE Own licence",
                     "0 !CATEGORY Buildings",
                     "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                     "2 24 0 0 0 10 0 0",
                     "0 STEP",
                     "3 16 0 0 0 10 0 0 0 0 10",
                     "4 16 0 0 0 10 0 0 10 0 10 0 0 10",
                     "5 24 0 0 0 0 -10 0 1 0 0 -1 0 0",
                     "0 ROTSTEP 0 90 0 ABS",
                     "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat",
                     "1 2 100 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                     "0 // the end"};

// Each line's kind tests as x (true) or . (false): isRef, isStatEdge,
// isTriangle, isQuad, isCondEdge, isEdge, isMeta, isStepMeta,
// isNormalStepMeta, isRotationStepMeta; and two results in one.
const char* const kindsOf =
    "local function kinds(l)\n"
    "  local s = ''\n"
    "  for _, test in ipairs({'isRef', 'isStatEdge', 'isTriangle', 'isQuad', 'isCondEdge', 'isEdge', 'isMeta',\n"
    "                         'isStepMeta', 'isNormalStepMeta', 'isRotationStepMeta'}) do\n"
    "    s = s .. (l[test](l) and 'x' or '.')\n"
    "  end\n"
    "  return s\n"
    "end\n"
    "local function both(a, b) return a .. ',' .. b end\n";

// A sub-file's kind flags as x or .: isPart, isRealPart, isColourPart,
// isShortCut, isModel, isGenerated, isOfficialPart, isMoved, isAliasPart,
// isMissing, isRedirectedPart.
const char* const flagsOf =
    "local function flags(sf)\n"
    "  local s = ''\n"
    "  for _, test in ipairs({'isPart', 'isRealPart', 'isColourPart', 'isShortCut', 'isModel', 'isGenerated',\n"
    "                         'isOfficialPart', 'isMoved', 'isAliasPart', 'isMissing', 'isRedirectedPart'}) do\n"
    "    s = s .. (sf[test](sf) and 'x' or '.')\n"
    "  end\n"
    "  return s\n"
    "end\n";

// The first character of each line from number first to last: its LDraw type.
const char* const typesOf =
    "local function types(first, last)\n"
    "  local sf, s = vnk.subfile(), ''\n"
    "  for i = first, last do s = s .. sf:getLine(i):getString():sub(1, 1) end\n"
    "  return s\n"
    "end\n";

// Each test opens a model through openCurrent, then runs its Lua cases through expectCases. The
// cases of one call share the open model and run against it in order, so what a case moves stays
// moved for the next one and for a later call in the same test.
class ScriptSubfileLines : public vornik::test::OpsFixture {
protected:
    // Each of the three parts holds a single reference to 3001.dat, so they differ only in the
    // mark before the title and in the !LDRAW_ORG type. The flag strings expected in the kinds
    // test depend on these headers, so a change here has to be matched there.
    void installLibrary() override
    {
        // With "=" and Part Alias this reads "x.....x.x.x": a part, official, alias and
        // redirected, but not a real part.
        library.add("parts/3004.dat", vornik::test::crlfText({"0 =Brick  2 x  4", "0 Name: 3004.dat",
                                                               "0 !LDRAW_ORG Part Alias UPDATE 2004-01",
                                                               "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
        // With "_" and Physical_Colour this reads "x.x...x...x": the colour flag takes the place
        // of the alias flag, and the part still counts as redirected and not as real.
        library.add("parts/3005.dat", vornik::test::crlfText({"0 _Brick  2 x  4 Red", "0 Name: 3005.dat",
                                                               "0 !LDRAW_ORG Part Physical_Colour UPDATE 2004-01",
                                                               "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
        // A Shortcut reads "xx.x..x....": it stays a real part and is not redirected, although its
        // only content is a reference to another part, as with the two above.
        library.add("parts/3006.dat", vornik::test::crlfText({"0 Brick  2 x  4 with Plate", "0 Name: 3006.dat",
                                                               "0 !LDRAW_ORG Shortcut UPDATE 2004-01",
                                                               "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
        OpsFixture::installLibrary();
    }
    void SetUp() override
    {
        OpsFixture::SetUp();
        // The callback holds the fixture's this pointer and appends to console, so it may only run
        // while the fixture's members exist.
        scripts.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
        scripts.subscribeEvents();
    }
    void TearDown() override
    {
        // The scripts go first, while the console vector and the base fixture's state still exist.
        // The members themselves are destroyed only later, in reverse order of declaration, which
        // puts console before scripts.
        scripts.clearScripts();
        OpsFixture::TearDown();
    }
    // The model opened as the user opens one, its session current.
    TEditManagerSession* openCurrent(const std::string& name, const Lines& lines)
    {
        vornik::test::writeBytes(dir / name, vornik::test::crlfText(lines));
        main = openLoaded(dir / name);
        // A null result reaches the ASSERT_NE of the calling test, which ends that test before any
        // script runs.
        if (!main) return nullptr;
        file = main->file;
        TEditManagerSession* session = edits->newSession(main, false);
        // A session that starts out waiting is released here, so the cases meet one that no longer
        // waits.
        if (session && session->waiting) session->setWaiting(false, false);
        return session;
    }
    // The cases as a script of that name, with the helpers before them.
    void expectCases(const std::string& name, const std::string& helpers, const std::vector<TScriptCase>& cases)
    {
        std::vector<TScriptCase> withHelpers = cases;
        // The helpers are Lua local functions, visible only in the chunk that declares them, so
        // every case needs its own copy. Each helper text ends in a newline, which keeps the
        // case's code on a line of its own.
        for (TScriptCase& c : withHelpers) c.chunk = helpers + c.chunk;
        // The script file and the later check are both built from withHelpers, so the chunks in
        // the file are the ones the expectations are compared with.
        vornik::test::writeBytes(dir / name, vornik::test::scriptCasesText(withHelpers));
        TScriptEnv* env = scripts.getOrCreateEnv(TWideString((dir / name).string(), true));
        vornik::test::expectScriptCases(*env, withHelpers, console);
    }

    vornik::test::TUnhurriedScriptManager scripts;
    // Declared after scripts, so it is constructed once the manager exists and destroyed before
    // the manager is.
    vornik::test::TScopedGlobal<TScriptManager> useScripts{scriptMan, &scripts};
    std::vector<std::string> console;
};

TEST_F(ScriptSubfileLines, AScriptReadsTheHeaderTheStepsAndTheKindOfEveryLine)
{
    ASSERT_NE(openCurrent("steps.ldr", steps), nullptr);
    expectCases("read.lua", kindsOf,
                {
                    {"local sf = vnk.subfile() return sf:getDescription(), sf:getAuthor(), sf:getCategory(), "
                     "sf:getLicense()",
                     "Steps | Ann Builder [ann] | Buildings | Own licence"},
                    // The part's category is the first word of its description.
                    {"local p = vnk.subfile():getRef(1):getSubfile() return p:getCategory(), p:getAuthor()",
                     "Brick | "},
                    {"local sf = vnk.subfile() return sf:getStepCount(), both(sf:getStepLineInfo(1)), "
                     "both(sf:getStepLineInfo(2)), both(sf:getStepLineInfo(3))",
                     "3 | 1,7 | 9,3 | 13,3"},
                    {"local sf = vnk.subfile() return both(sf:getStepRefInfo(1)), both(sf:getStepRefInfo(2)), "
                     "both(sf:getStepRefInfo(3))",
                     "1,1 | 4,0 | 2,2"},
                    {"return vnk.subfile():getStepLineInfo(4)", "error: Index out of bound."},
                    {"return vnk.subfile():getStepRefInfo(0)", "error: Index out of bound."},
                    {"local sf, out = vnk.subfile(), {} for i = 1, sf:getLineCount() do "
                     "out[#out + 1] = kinds(sf:getLine(i)) end return table.concat(out, ' ')",
                     "......x... ......x... ......x... ......x... ......x... x......... .x...x.... "
                     "......xxx. ..x....... ...x...... ....xx.... ......xx.x x......... x......... "
                     "......x..."},
                    {"return kinds(vnk.subfile():getRef(2)), vnk.subfile():getRef(2):isGroupRef(), "
                     "vnk.subfile():getLine(7):getGroupRef():isLinked()",
                     "x......... | false | false"},
                    // An edge line is no reference: its refLine object links nothing.
                    {"return vnk.subfile():getLine(7):asRefLine():isEdge()", "error: Active refline link needed."},
                    {"return vnk.srcLine(vnk.subfile():getLine(7):asRefLine()):isMeta()",
                     "error: Active line link needed."},
                });
}

// References 1 to 7 of kinds.ldr name 3001, 3003, 3004, 3005, 3006, nothere and hose in that
// order, and the cases pick parts by these numbers. Inserting a line among them shifts every later
// getRef.
TEST_F(ScriptSubfileLines, APartsFlagsAndBoundsAreThoseItWasLoadedWith)
{
    // A hose of the document is generated along its path.
    ASSERT_NE(openCurrent("kinds.mpd", {"0 FILE kinds.ldr", "0 Kinds", "0 Name: kinds.ldr",
                                        "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3003.dat",
                                        "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3004.dat", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3005.dat",
                                        "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3006.dat",
                                        "1 4 0 0 0 1 0 0 0 1 0 0 0 1 nothere.dat",
                                        "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 hose.ldr", "0 FILE hose.ldr", "0 Hose",
                                        "0 Name: hose.ldr", "0 !VORNIK CONTENT [type=path]",
                                        "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                                        "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]"}),
              nullptr);
    // The brick prepared, as the workers prepare what a model shows.
    TLDSubFile* brick = part("3001.dat");
    ASSERT_NE(brick, nullptr);
    // The state becomes sfReady only when prepData succeeds, and a brick that is already ready is
    // not prepared again.
    if (brick->state != sfReady && brick->prepData()) brick->state = sfReady;
    // A missing file that the model references still has a sub-file, with only isMissing set,
    // while a name found nowhere, none.dat, gives an object whose every tested call raises the
    // link error. The radius is half the diagonal of the box: the square root of 40*40 + 0*0 +
    // 20*20 is 44.7214.
    expectCases("kinds.lua", flagsOf,
                {
                    {"return flags(vnk.subfile())", "....x......"},
                    {"return flags(vnk.subfile('3001.dat'))", "xx....x...."},
                    {"return flags(vnk.subfile():getRef(2):getSubfile())", "x.....xxx.x"},
                    {"return flags(vnk.subfile():getRef(3):getSubfile())", "x.....x.x.x"},
                    {"return flags(vnk.subfile():getRef(4):getSubfile())", "x.x...x...x"},
                    {"return flags(vnk.subfile():getRef(5):getSubfile())", "xx.x..x...."},
                    {"return flags(vnk.subfile():getRef(6):getSubfile())", ".........x."},
                    {"return flags(vnk.subfile('hose.ldr'))", ".....x....."},
                    // The part's one quad, 80 by 40 wide.
                    {"local p = vnk.subfile('3001.dat') return p:getBoundingBoxMin(), p:getBoundingBoxMax(), "
                     "p:getBoundingRadius()",
                     "-40 0 -20 | 40 0 20 | 44.7214"},
                    {"return vnk.subfile('3001.dat'):getBoundingBoxMinMax()", "-40 0 -20 | 40 0 20"},
                    {"return vnk.subfile('none.dat'):isPart()", "error: Active subfile link needed."},
                    {"return vnk.subfile('none.dat'):getBoundingRadius()", "error: Active subfile link needed."},
                });
}

// A moved line ends at the target number and the lines between close up: moving 9 to 11 turns
// types 345 into 453, and moving 11 to 9 restores them.
TEST_F(ScriptSubfileLines, MovedLinesAndReferencesTakeTheirNewPlacesInTheSavedModelButNotInTheViewMode)
{
    TEditManagerSession* session = openCurrent("steps.ldr", steps);
    ASSERT_NE(session, nullptr);
    // Before the moveRef case the third reference stands at x 100, so reading 0 there shows that
    // the red brick arrived. Step 1 is then left without a reference and reports 4 and 0. Both
    // moves accept a number or a line object, but a header line is refused as a reference, and so
    // is a line of another sub-file.
    expectCases("move.lua", typesOf,
                {
                    {"return vnk.subfile():moveLine(9, 11), types(9, 11)", "true | 453"},
                    {"return vnk.subfile():moveLine(11, 9), types(9, 11)", "true | 345"},
                    {"local sf = vnk.subfile() return sf:moveLine(sf:getLine(10), 9), types(9, 11)", "true | 435"},
                    // The first reference goes last, into the last step.
                    {"local sf = vnk.subfile() local moved = sf:moveRef(1, 3) "
                     "return moved, sf:getRef(3):getPos():getX(), sf:getStepRefInfo(1)",
                     "true | 0 | 4 | 0"},
                    {"local sf = vnk.subfile() return sf:moveRef(sf:getLine(1), 2)", "error: Invalid parameter value."},
                    {"local sf = vnk.subfile() return sf:moveLine(vnk.subfile('3001.dat'):getLine(1), 2)",
                     "error: Invalid parameter value."},
                    {"return vnk.subfile():moveLine(16, 1)", "error: Index out of bound."},
                    {"return vnk.subfile():moveRef(1)", "error: Invalid number of parameters."},
                });
    // The first two moves cancel out, so two changes remain: the quad stands before the triangle,
    // and the red 3001 has left step 1. It lands right after the reference that was last, before
    // the closing comment line, not at the end of the file. The four failing calls leave no trace.
    EXPECT_EQ(saved(), (Lines{"0 Steps", "0 Name: steps.ldr", "0 Author: Ann Builder [ann]", "0 !LICENSE Own licence",
                              "0 !CATEGORY Buildings", "2 24 0 0 0 10 0 0", "0 STEP",
                              "4 16 0 0 0 10 0 0 10 0 10 0 0 10", "3 16 0 0 0 10 0 0 0 0 10",
                              "5 24 0 0 0 0 -10 0 1 0 0 -1 0 0", "0 ROTSTEP 0 90 0 ABS",
                              "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat", "1 2 100 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                              "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 // the end"}));

    // Taken after the moves above, so the comparison at the end covers only what the view mode
    // cases do.
    const Lines before = saved();
    session->interactionMode = imView;
    expectCases("viewed.lua", typesOf,
                {
                    {"return vnk.subfile():moveLine(8, 9), types(8, 9)", "false | 43"},
                    {"return vnk.subfile():moveRef(1, 2)", "false"},
                });
    EXPECT_EQ(saved(), before);
}

}  // namespace
