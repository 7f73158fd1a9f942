// The vector and matrix classes as a script uses them: each case a piece of
// Lua run in a script's state, its results as the script prints them, or the
// message of the error it raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/byte_files.h"
#include "support/script_cases.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

using vornik::test::TScopedGlobal;
using vornik::test::TScriptCase;

// A test passes its whole table of cases to expectAll(), which turns it into one Lua file, loads
// that and compares what each case printed or raised. gtest builds the fixture anew for each test,
// so the fixed file name serves one table at a time.
class ScriptValueClasses : public ::testing::Test {
protected:
    ScriptValueClasses()
    {
        // Captures the fixture, so the lines land in the console that expectAll() hands to the
        // comparison.
        manager.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
    }
    // Meant to be called once in a test, because the script's path is the same for each call.
    void expectAll(const std::vector<TScriptCase>& cases)
    {
        // Comes before the environment is requested, since the manager finds the script by this
        // path.
        vornik::test::writeBytes(dir / "cases.lua", vornik::test::scriptCasesText(cases));
        TScriptEnv* env = manager.getOrCreateEnv(TWideString((dir / "cases.lua").string(), true));
        vornik::test::expectScriptCases(*env, cases, console);
    }

    vornik::test::TempDir dir;
    TScriptManager manager;
    // Makes this manager the one behind scriptMan while the cases run; declared after the manager,
    // it is destroyed before it.
    TScopedGlobal<TScriptManager> useManager{scriptMan, &manager};
    std::vector<std::string> console;
};

// Each case pairs a piece of Lua with the text expected of it: several results are joined by " |
// ", and a raised error reads "error: " and its message. Numbers print with at most three decimals
// and without a negative zero, so 1 / 3 shows as 0.333 and -1e-9 as 0.
TEST_F(ScriptValueClasses, AVectorComputesWhatItsMethodsAndOperatorsSay)
{
    // getDistance gives the distance and the place along the line. For (3, 4, 0), the line's point
    // (0, 1, 0) and direction (1, 0, 0), the difference is (3, 3, 0), hence 3 and 3; the opposite
    // direction gives -3. A direction of length 2 changes nothing. getSignedAngle drops what lies
    // along the axis: about Y, (1, 1, 0) and (0, 3, -1) count as X and -Z, which gives -90.
    // Component indices start at 1 and lose their fraction, so 1.9 reads the first. normalize()
    // returns the former length, 5 for (3, 0, 4), and leaves a zero vector as it is.
    expectAll({
        // Made and shown.
        {"return vnk.vector(2)", "2 2 2"},
        {"return vnk.vector(vnk.matrix(1, 2, 3))", "1 2 3"},
        {"return vnk.vector(1, 2)", "error: Invalid number of parameters."},
        {"return vnk.vector(1 / 3, -1e-9, 2.5)", "0.333 0 2.5"},
        // Operators: a vector on the left.
        {"return vnk.vector(2, 4, 8) / 2, vnk.vector(2, 4, 8) / vnk.vector(2, 4, 8)", "1 2 4 | 1 1 1"},
        {"return vnk.vector(1, 2, 3) / 0", "error: Division by zero detected."},
        {"return vnk.vector(1, 2, 3) / vnk.vector(1, 0, 1)", "error: Division by zero detected."},
        {"return vnk.vector(1, 2, 3) * 2, vnk.vector(1, 1, 1) * vnk.matrix(10, 20, 30)", "2 4 6 | 11 21 31"},
        {"return 2 * vnk.vector(1, 2, 3)", "error: bad argument #1 to 'mul' (userdata expected, got number)"},
        {"return vnk.matrix(10, 20, 30) * vnk.vector(1, 1, 1)",
         "error: bad argument #2 to 'mul' (vnkMatrix expected, got vnkVector)"},
        // Components.
        {"local v = vnk.vector(1, 2, 3) v:setComp(2, 9) return v, v:getComp(3), v:getComp(1.9)", "1 9 3 | 3 | 1"},
        {"return vnk.vector():getComp(0)", "error: Index out of bound."},
        {"return vnk.vector():setComp(4, 1)", "error: Index out of bound."},
        {"local v = vnk.vector(1, 2, 3) v:clear() return v", "0 0 0"},
        // In place, or as a new vector that leaves the object as it was.
        {"local v = vnk.vector(1, 2, 3) v:mul(2) return v", "2 4 6"},
        {"local v = vnk.vector(1, 2, 3) v:mul(1, 0, 2) return v", "1 0 6"},
        {"local v = vnk.vector(1, 2, 3) return v:getMul(vnk.vector(2, 3, 4)), v", "2 6 12 | 1 2 3"},
        {"local v = vnk.vector(1, 0, 0) v:transform(vnk.matrix(5, 0, 0)) return v", "6 0 0"},
        {"local v = vnk.vector(1, -2, 0) local w = v:getInverted() v:invert() return v, w", "-1 2 0 | -1 2 0"},
        {"local v = vnk.vector(3, 0, 4) return v:normalize(), v", "5 | 0.6 0 0.8"},
        {"local v = vnk.vector() return v:normalize(), v, v:getNormalized()", "0 | 0 0 0 | 0 0 0"},
        // Distances from a line through the origin or through a point.
        {"return vnk.vector(3, 4, 0):getDistance(vnk.vector(1, 0, 0))", "4 | 3"},
        {"return vnk.vector(3, 4, 0):getDistance(2, 0, 0)", "4 | 3"},
        {"return vnk.vector(3, 4, 0):getDistance(vnk.vector(0, 1, 0), 1, 0, 0)", "3 | 3"},
        {"return vnk.vector(3, 4, 0):getDistance(vnk.vector(0, 1, 0), vnk.vector(-1, 0, 0))", "3 | -3"},
        {"return vnk.vector():getDistance()", "error: Invalid number of parameters."},
        // Angles in degrees.
        {"return vnk.vector(1, 0, 0):getAngle(0, 2, 0), vnk.vector(1, 0, 0):getAngle(vnk.vector(-1, 0, 0))",
         "90 | 180"},
        {"return vnk.vector():getAngle(1, 0, 0)", "0"},
        {"return vnk.vector(1, 0, 0):getSignedAngle(vnk.vector(0, 0, -1), 0, 1, 0), "
         "vnk.vector(0, 0, -1):getSignedAngle(vnk.vector(1, 0, 0), vnk.vector(0, 5, 0)), "
         "vnk.vector(1, 1, 0):getSignedAngle(vnk.vector(0, 3, -1), 0, 1, 0)",
         "-90 | 90 | -90"},
        {"return vnk.vector(1, 0, 0):getSignedAngle(0, 1, 0)",
         "error: bad argument #1 to 'getSignedAngle' (userdata expected, got number)"},
    });
}

// The quarter turn serves most cases because it shows the order of operations: a translation of 10
// along X stays 10 0 0 when applied after the turn and becomes 0 0 -10 when applied before it. In
// the method names AB means the object first and then the argument, BA the reverse.
TEST_F(ScriptValueClasses, AMatrixComputesWhatItsMethodsSay)
{
    // A quarter turn about Y: it takes X to -Z; as a reference line's numbers.
    const std::string turn = "local r = vnk.matrix() r:setRotate(90, 0, 1, 0) ";
    // A matrix prints its position and then its orientation column by column, which is why these
    // nine numbers match getOriCols() and not getOriRows(). The inverse turn, with rows and
    // columns swapped, prints as 0 0 -1 0 1 0 1 0 0.
    const std::string turned = "0 0 1 0 1 0 -1 0 0";
    // setOriRows and setOriCols bring each vector to length 1, so (0, 0, 2) is stored as (0, 0,
    // 1), and they reset the position; setOri keeps it. The constructor taking three vectors
    // stores them unscaled. mulOriAB, mulOriBA and invertOri leave the object's position alone,
    // while getMulOriBA and getInvertedOri return a matrix with a zero position. stripOri and
    // stripPos return the part they take away and leave the identity or zero in its place. A
    // matrix that cannot be inverted, here one with an all-zero orientation, yields the full
    // identity, its position 1 2 3 dropped too.
    expectAll({
        // Made and shown.
        {"return vnk.matrix()",
         "0 0 0 1 0 0 0 1 0 0 0 1"},
        {"return vnk.matrix(vnk.vector(1, 2, 3)), vnk.matrix(1, 2, 3)",
         "1 2 3 1 0 0 0 1 0 0 0 1 | 1 2 3 1 0 0 0 1 0 0 0 1"},
        {"return vnk.matrix(vnk.vector(1, 2, 3), vnk.vector(4, 5, 6), vnk.vector(7, 8, 9))",
         "0 0 0 1 2 3 4 5 6 7 8 9"},
        {turn + "return r, r:getTransformed(1, 0, 0)",
         "0 0 0 " + turned + " | 0 | 0 | -1"},
        // Products: the first applied first.
        {turn + "local t = vnk.matrix(10, 0, 0) local a, b = vnk.matrix(), vnk.matrix() "
               "a:setMul(r, t) b:setMul(t, r) return a:getPos(), b:getPos()",
         "10 0 0 | 0 0 -10"},
        {"local m = vnk.matrix() m:setMul(vnk.matrix(), 1)",
         "error: bad argument #2 to 'setMul' (userdata expected, got number)"},
        // Rows and columns.
        {turn + "return r:getOriCol(1), r:getOriXRow(), r:getOriZCol(), r:getOriRow(3.5)",
         "0 0 1 | 0 0 -1 | -1 0 0 | 1 0 0"},
        {turn + "return r:getOriCols()",
         "0 0 1 | 0 1 0 | -1 0 0"},
        {turn + "return r:getOriRows()",
         "0 0 -1 | 0 1 0 | 1 0 0"},
        {"return vnk.matrix():getOriRow(4)",
         "error: Index out of bound."},
        {"return vnk.matrix():getOriCol(0)",
         "error: Index out of bound."},
        {"local m = vnk.matrix(5, 6, 7) m:setOriRows(vnk.vector(0, 0, 2), vnk.vector(0, 1, 0), vnk.vector(-3, 0, 0)) "
        "return m",
         "0 0 0 0 0 -1 0 1 0 1 0 0"},
        {"local m = vnk.matrix(5, 6, 7) m:setOriCols(0, 0, 2, 0, 1, 0, -3, 0, 0) return m",
         "0 0 0 " + turned},
        {"local m = vnk.matrix() m:setOriCols(1, 2)",
         "error: Invalid number of parameters."},
        {turn + "local m = vnk.matrix(5, 6, 7) m:setOri(r) return m",
         "5 6 7 " + turned},
        // Taking a part away.
        {turn + "r:setPos(5, 6, 7) local o = r:stripOri() return r, o",
         "5 6 7 1 0 0 0 1 0 0 0 1 | 0 0 0 " + turned},
        {turn + "r:setPos(5, 6, 7) local p = r:stripPos() return r, p",
         "0 0 0 " + turned + " | 5 6 7"},
        {turn + "r:setPos(5, 6, 7) local o = r:clone() o:limitToOri() r:limitToPos() return o, r",
         "0 0 0 " + turned + " | 5 6 7 1 0 0 0 1 0 0 0 1"},
        // Orientations and translations multiplied.
        {turn + "local m = vnk.matrix(5, 6, 7) m:mulOriAB(r) return m, vnk.matrix(5, 6, 7):getMulOriBA(r)",
         "5 6 7 " + turned + " | 0 0 0 " + turned},
        {turn + "local m = r:clone() m:setPos(5, 6, 7) m:mulOriBA(vnk.matrix(1, 1, 1)) return m",
         "5 6 7 " + turned},
        {turn + "local a, b = r:clone(), r:clone() a:mulTranslateAB(10, 0, 0) b:mulTranslateBA(vnk.vector(10, 0, 0)) "
               "return a:getPos(), b:getPos()",
         "10 0 0 | 0 0 -10"},
        {turn + "return r:getMulTranslateAB(10, 0, 0):getPos(), r:getMulTranslateBA(10, 0, 0):getPos(), r:getPos()",
         "10 0 0 | 0 0 -10 | 0 0 0"},
        // Inverses.
        {turn + "r:setPos(1, 2, 3) local o = r:getInvertedOri() r:invertOri() return r, o",
         "1 2 3 0 0 -1 0 1 0 1 0 0 | 0 0 0 0 0 -1 0 1 0 1 0 0"},
        {turn + "r:setPos(1, 2, 3) local p = r:getInvertedPos() r:invertPos() return r, p",
         "-1 -2 -3 " + turned + " | -1 -2 -3"},
        {"return vnk.matrix(1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0):getInverted()",
         "0 0 0 1 0 0 0 1 0 0 0 1"},
        // Rotations multiplied.
        {"local m = vnk.matrix(10, 0, 0) return m:getMulRotateAB(90, 0, 1, 0):getPos(), "
        "m:getMulRotateBA(90, vnk.vector(0, 1, 0)):getPos(), m:getPos()",
         "0 0 -10 | 10 0 0 | 10 0 0"},
        {"local m = vnk.matrix() m:mulRotateBA(90)",
         "error: Invalid number of parameters."},
    });
}

}  // namespace
