#pragma once
// Cases of Lua a test runs in a script's state, each as a call of its own:
// a piece of script and what it prints, its results joined by " | "
// (numbers with up to six digits, rounding errors as 0, objects and booleans
// as their text), or "error: " and the message of the error it raised,
// without the place it was raised at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_env.h"

namespace vornik::test {

struct TScriptCase {
    std::string chunk;
    std::string printed;
};

// The script that holds the cases: its global runCase runs the next one.
inline std::string scriptCasesText(const std::vector<TScriptCase>& cases)
{
    std::string text =
        "local function shown(v)\n"
        "  if type(v) == 'number' then return string.format('%.6g', math.abs(v) < 1e-9 and 0.0 or v) end\n"
        "  return tostring(v)\n"
        "end\n"
        "local function runOne(chunk)\n"
        "  local results = table.pack(pcall(assert(load(chunk))))\n"
        "  if not results[1] then print('error: ' .. tostring(results[2]):gsub('^.-:%d+: ', '')) return end\n"
        "  local texts = {}\n"
        "  for i = 2, results.n do texts[#texts + 1] = shown(results[i]) end\n"
        "  print(table.concat(texts, ' | '))\n"
        "end\n"
        "local cases = {\n";
    for (const TScriptCase& c : cases) text += "[==[" + c.chunk + "]==],\n";
    text += "}\nlocal nextCase = 1\nfunction runCase() runOne(cases[nextCase]) nextCase = nextCase + 1 end\n";
    return text;
}

// Runs the cases of the environment's script in order, each as one script
// call, and expects what each printed on the console.
inline void expectScriptCases(TScriptEnv& env, const std::vector<TScriptCase>& cases,
                              std::vector<std::string>& console)
{
    ASSERT_TRUE(env.hasState());
    for (const TScriptCase& c : cases) {
        console.clear();
        env.callFunction("runCase", nullptr);
        EXPECT_EQ(console.size() == 1 ? console[0] : "<" + std::to_string(console.size()) + " lines>", c.printed)
            << c.chunk;
    }
}

}  // namespace vornik::test
