// The snap info class as scripts read it: an empty object and copies of a
// connection point of each kind, named, tested and measured, and the calls it
// refuses.
#include <gtest/gtest.h>

#include <lua.h>

#include <string>
#include <vector>

#include "script/script_env.h"
#include "script/script_manager.h"
#include "script/script_snap_info.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/unhurried_script_manager.h"

namespace {

using vornik::test::TScopedGlobal;

// What a script prints of a snap info object: its names, numbers, tests,
// sizes and placement.
const char* const snapReader =
    "function describe(s)\n"
    "  local m = {s:getPosOri():get()} for i = 1, 12 do m[i] = string.format('%g', m[i]) end\n"
    "  local o = {s:getOri():get()} for i = 1, 12 do o[i] = string.format('%g', o[i]) end\n"
    "  local p = s:getPos()\n"
    "  print(string.format('[%s] [%s] %s %s %d %d ', s:getId(), s:getGroup(), s:getKindName(), s:getGenderName(),\n"
    "        s:getKind(), s:getGender()) ..\n"
    "        tostring(s:isCYL()) .. tostring(s:isCLP()) .. tostring(s:isFGR()) .. tostring(s:isGEN()) ..\n"
    "        tostring(s:isMale()) .. tostring(s:isFemale()) ..\n"
    "        string.format(' %g %g %g %g %g | ', s:getLength(), s:getYOfs(), s:getMinRadius(), s:getMaxRadius(),\n"
    "        s:getRadius()) .. table.concat(m, ' ') .. ' | ' .. table.concat(o, ' ') ..\n"
    "        string.format(' | %g %g %g', p:getX(), p:getY(), p:getZ()))\n"
    "end\n"
    "function item() describe(kept) end\n"
    "function copies() describe(vnk.snapInfo(kept)) describe(kept:clone()) print(tostring(kept)) end\n"
    "function empty() describe(vnk.snapInfo()) end\n"
    "function notInfo() vnk.snapInfo(1) end\n"
    "function two() vnk.snapInfo(vnk.snapInfo(), vnk.snapInfo()) end\n"
    "function extra() vnk.snapInfo():getKind(1) end\n";

// Each test starts with its own script state. The constructor loads the Lua text above from a
// file, keep() hands the script an object built in C++, and run() calls one of the script's
// functions and gives back what it printed, so an expectation compares one line of text.
class ScriptSnapInfoTest : public ::testing::Test {
protected:
    ScriptSnapInfoTest()
    {
        // Set before the script is loaded, so that whatever loading prints is caught as well.
        manager.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
        manager.consoleClear = [this] { console.clear(); };
        // The file has to exist before the manager is asked for the environment of that path.
        vornik::test::writeBytes(dir / "snaps.lua", snapReader);
        env = manager.getOrCreateEnv(TWideString((dir / "snaps.lua").string(), true));
    }
    // An object of the copy becomes the script's global "kept".
    void keep(const TSnapInfoCopy& copy)
    {
        // The object is handed over to the script environment and not deleted here. lua_setglobal
        // takes the value off the stack again, so repeated calls leave nothing behind, and a later
        // call replaces the earlier "kept".
        env->pushObject(new TScriptSnapInfo(copy));
        lua_setglobal(env->state, "kept");
    }
    // Gives only the last line printed by this call, or an empty string when it printed nothing.
    // The result of callFunction is ignored on purpose: a refused call is recognised by its error
    // message, which arrives through the same console.
    std::string run(const char* function)
    {
        console.clear();
        env->callFunction(function, nullptr);
        return console.empty() ? std::string() : console.back();
    }

    // Declared first and so destroyed last: the folder outlives the manager that loaded a script
    // from it.
    vornik::test::TempDir dir;
    vornik::test::TUnhurriedScriptManager manager;
    // Declared after the manager, so it goes out of scope while the manager it points to still
    // exists.
    TScopedGlobal<TScriptManager> useManager{scriptMan, &manager};
    std::vector<std::string> console;
    TScriptEnv* env = nullptr;
};

// Twelve numbers as the script prints a placement: the position first, then the nine of the
// orientation.
const char* const identity = "0 0 0 1 0 0 0 1 0 0 0 1";

TEST_F(ScriptSnapInfoTest, AnEmptyObjectHasNoKindNoGenderNoSizesAndTheIdentityPlacement)
{
    ASSERT_TRUE(env->hasState());
    // The two zeros after the names are kind and gender, the five after the tests are the sizes.
    // Then come the whole placement, the orientation alone and the position.
    EXPECT_EQ(run("empty"), std::string("[] [] NONE NONE 0 0 falsefalsefalsefalsefalsefalse 0 0 0 0 0 | ") + identity +
                                " | " + identity + " | 0 0 0");
}

TEST_F(ScriptSnapInfoTest, EachKindAndGenderReadsAsItsNameNumberAndTest)
{
    ASSERT_TRUE(env->hasState());
    struct Case {
        int kind;
        int gender;
        const char* shown;   // the names, numbers and tests
    };
    // A sphere has no test of its own among those printed, so its row shows true for the gender
    // alone. The last row holds values outside the known ones: kind 9 reads as 0, while gender 7
    // keeps a number, 8, but has the name NONE and is neither male nor female.
    const Case cases[] = {
        {sckCyl, scgFemale, "CYL FEMALE 1 1 truefalsefalsefalsefalsetrue"},
        {sckClp, scgMale, "CLP MALE 2 2 falsetruefalsefalsetruefalse"},
        {sckSph, scgMale, "SPH MALE 3 2 falsefalsefalsefalsetruefalse"},
        {sckFgr, scgFemale, "FGR FEMALE 4 1 falsefalsetruefalsefalsetrue"},
        {sckGen, scgMale, "GEN MALE 5 2 falsefalsefalsetruetruefalse"},
        {sckNone, scgNone, "NONE NONE 0 0 falsefalsefalsefalsefalsefalse"},
        {9, 7, "NONE NONE 0 8 falsefalsefalsefalsefalsefalse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        TSnapInfoCopy copy;
        copy.id = TWideString("stud");
        copy.group = TWideString("top");
        copy.kind = c.kind;
        copy.gender = c.gender;
        // The turn comes first and the translation after it, so the position stays 10 -4 20. In
        // the other order the turn would move it.
        copy.placement.setRotate(true, 90.0, 0.0, 1.0, 0.0);
        copy.placement.mulTranslateAB(10.0, -4.0, 20.0);
        // In the order in which describe() prints them: length, Y offset, smallest radius, largest
        // radius, radius.
        const double sizes[snapCopySizeCount] = {4.5, -8, 6, 8, 8};
        for (int i = 0; i < snapCopySizeCount; i++) copy.sizes[i] = sizes[i];
        keep(copy);
        const std::string shown = run("item");
        // Cuts the line before the first size, 4.5, which leaves the names, numbers and tests.
        // Were it missing, the whole line would be compared and the check would fail.
        EXPECT_EQ(shown.substr(0, shown.find(" 4.5")), std::string("[stud] [top] ") + c.shown);
        EXPECT_NE(shown.find(" 4.5 -8 6 8 8 | "), std::string::npos) << shown;
        // The position is the placement's, the orientation alone has none.
        EXPECT_NE(shown.find(" | 10 -4 20"), std::string::npos) << shown;
        const std::string placement = shown.substr(shown.find("| ") + 2);
        // A search backwards from index 0 can match only at the start, so the placement must begin
        // with these numbers.
        EXPECT_EQ(placement.rfind("10 -4 20 ", 0), 0u) << shown;
        // Can match only the orientation's block, since the other two begin with 10.
        EXPECT_NE(shown.find("| 0 0 0 "), std::string::npos) << shown;
    }
}

TEST_F(ScriptSnapInfoTest, CopiesKeepEveryFieldAndTheClassRefusesWhatItMust)
{
    ASSERT_TRUE(env->hasState());
    TSnapInfoCopy copy;
    copy.id = TWideString("pin");
    copy.kind = sckCyl;
    copy.gender = scgMale;
    copy.placement.mulTranslateAB(1.0, 2.0, 3.0);
    copy.sizes[scsRadius] = 6;
    keep(copy);
    // Taken before the copies are made, as the line both of them must repeat.
    const std::string original = run("item");
    console.clear();
    // Called directly and not through run(), which would give back only the last of the three
    // lines.
    ASSERT_TRUE(env->callFunction("copies", nullptr));
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[0], original);
    EXPECT_EQ(console[1], original);
    EXPECT_EQ(console[2], "snapInfo");

    // A number in place of an info object is refused for its type; the next two calls are refused
    // for one argument too many.
    EXPECT_NE(run("notInfo").find("bad argument #"), std::string::npos);
    EXPECT_NE(run("two").find("Invalid number of parameters."), std::string::npos);
    EXPECT_NE(run("extra").find("Invalid number of parameters."), std::string::npos);
}

}  // namespace
