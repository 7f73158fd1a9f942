// Scripts against the real program: the cost of one call into the vnk library
// from Lua, and a script that visits every line of the ten-fold AT-ST (each
// sub-file it uses once, its lines by number, as the subfile class numbers
// them) beside the same walk in C++, which is the floor a script can reach.
// The models are opened as the program opens them: the event hub, the group
// manager, the edit manager and a library manager on the zipped official
// library, with the model's session current. The script's run-time limit is
// off, as the console's switch can set it.
//
// Figures: wall time per call (calls), per walk (lines visited).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/bench_data.h"
#include "support/bench_library.h"

namespace {

constexpr int workerCount = 8;
constexpr int callsPerRun = 100000;

const char* const benchScript = R"lua(
local v = vnk.vector(1, 2, 3)
local calls = 100000
function callMethod()
  local sum = 0
  for i = 1, calls do sum = sum + v:getX() end
  visited = sum
end
local function walk(sf, seen)
  local name = sf:getFileName()
  if seen[name] then return end
  seen[name] = true
  local count = sf:getLineCount()
  for i = 1, count do
    local line = sf:getLine(i)
    visited = visited + 1
    if line:isRef() then
      local used = line:asRefLine():getSubfile()
      if used:isLinked() and not used:isPart() then walk(used, seen) end
    end
  end
end
function walkLines()
  visited = 0
  walk(vnk.subfile(), {})
end
function getVisited() print(visited) end
)lua";

// The program's managers with one model open in the current session, and a
// script loaded into it.
struct TScriptWorld {
    TScriptWorld(const std::filesystem::path& data, const char* model, const std::filesystem::path& scriptPath)
    {
        eventHub = &hub;
        libMan = &library;
        vornik::bench::startLibrary(library, (data / "ldraw" / "complete.zip").string(), workerCount);
        groups = std::make_unique<TGroupManager>();
        groupMan = groups.get();
        edits = std::make_unique<TEditManager>();
        editMan = edits.get();
        main = library.openFilePath(TWideString((data / "models" / model).string(), true), false);
        library.threadManager->waitForFileLoads();
        library.processJobResults();
        if (!main) return;
        session = main->session ? main->session : edits->newSession(main, false);
        edits->setCurSession(session, false);
        if (session->waiting) session->setWaiting(false, false);
        scripts = std::make_unique<TScriptManager>();
        scriptMan = scripts.get();
        scripts->maxExecTime = 0;
        scripts->consoleOutput = [this](const TWideString& text) { printed = text.toUTF8(); };
        std::ofstream(scriptPath) << benchScript;
        env = scripts->getOrCreateEnv(TWideString(scriptPath.string(), true));
    }
    ~TScriptWorld()
    {
        scripts.reset();
        scriptMan = nullptr;
        library.threadManager->stop();
        edits.reset();
        editMan = nullptr;
        groups.reset();
        groupMan = nullptr;
        libMan = nullptr;
        eventHub = nullptr;
    }
    TScriptWorld(const TScriptWorld&) = delete;
    TScriptWorld& operator=(const TScriptWorld&) = delete;

    bool ready() const { return env && env->hasState(); }

    TEventHub hub;
    TLDLibraryManager library;
    std::unique_ptr<TGroupManager> groups;
    std::unique_ptr<TEditManager> edits;
    std::unique_ptr<TScriptManager> scripts;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TScriptEnv* env = nullptr;
    std::string printed;
};

std::filesystem::path scriptFile()
{
    return std::filesystem::temp_directory_path() / ("vornik_script_bench_" + std::to_string(::getpid()) + ".lua");
}

// The same walk as the script's: every sub-file once, its active numbered
// lines of the user content, references into sub-models followed.
long walkLines(TLDSubFile* subFile, std::set<TLDSubFile*>& seen)
{
    if (!seen.insert(subFile).second) return 0;
    long visited = 0;
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || !line->isNumbered()) continue;
        visited++;
        TLDSubFile* used = line->isRef() ? line->getRefSubFile() : nullptr;
        if (used && !used->isPartLevel) visited += walkLines(used, seen);
    }
    return visited;
}

void BM_VnkMethodCallFromLua(benchmark::State& state)
{
    const auto data = vornik::bench::benchDataDir();
    if (!data) {
        state.SkipWithError("no test data (VORNIK_TEST_DATA)");
        return;
    }
    TScriptWorld world(*data, "car.mpd", scriptFile());
    if (!world.ready()) {
        state.SkipWithError("the script did not start");
        return;
    }
    for (auto _ : state) {
        if (!world.env->callFunction("callMethod", nullptr)) state.SkipWithError("the script failed");
    }
    state.SetItemsProcessed(state.iterations() * callsPerRun);
    state.counters["ns per call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * callsPerRun),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove(scriptFile());
}

void BM_ScriptVisitsEveryLineOfTheTenFoldAtSt(benchmark::State& state)
{
    const auto data = vornik::bench::benchDataDir();
    if (!data) {
        state.SkipWithError("no test data (VORNIK_TEST_DATA)");
        return;
    }
    TScriptWorld world(*data, "scale-10x-atst.mpd", scriptFile());
    if (!world.ready()) {
        state.SkipWithError("the script did not start");
        return;
    }
    for (auto _ : state) {
        if (!world.env->callFunction("walkLines", nullptr)) state.SkipWithError("the script failed");
    }
    world.env->callFunction("getVisited", nullptr);
    state.counters["lines visited"] = std::stod(world.printed.empty() ? "0" : world.printed);
    std::filesystem::remove(scriptFile());
}

void BM_CppVisitsEveryLineOfTheTenFoldAtSt(benchmark::State& state)
{
    const auto data = vornik::bench::benchDataDir();
    if (!data) {
        state.SkipWithError("no test data (VORNIK_TEST_DATA)");
        return;
    }
    TScriptWorld world(*data, "scale-10x-atst.mpd", scriptFile());
    if (!world.main) {
        state.SkipWithError("the model did not open");
        return;
    }
    long visited = 0;
    for (auto _ : state) {
        std::set<TLDSubFile*> seen;
        visited = walkLines(world.main, seen);
        benchmark::DoNotOptimize(visited);
    }
    state.counters["lines visited"] = static_cast<double>(visited);
    std::filesystem::remove(scriptFile());
}

}  // namespace

BENCHMARK(BM_VnkMethodCallFromLua)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptVisitsEveryLineOfTheTenFoldAtSt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CppVisitsEveryLineOfTheTenFoldAtSt)->Unit(benchmark::kMillisecond);
