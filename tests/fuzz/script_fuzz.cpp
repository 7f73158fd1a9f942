// libFuzzer target for the script library: the input becomes a run of calls
// into vnk from Lua, made by a script of the program against a small model
// open in an editing session: the class tables called, their class functions
// and every method of every object the run made, each with arguments drawn
// from numbers, texts, tables, objects of the wrong class and objects the
// script already collected itself. The run is repeated after an undo step,
// so that kept objects meet lines and steps that went away. The model holds
// a group, so that group objects have one to link to.
//
// Every call is made under pcall: a bad argument must be a Lua error. The
// target stops on the sanitizers' findings, and when the script's state did
// not survive (an error that escaped the calls).
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "fuzz_support.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "script/macro_manager.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/line_classes.h"

namespace {

// Long runs only slow the search down.
constexpr size_t maxInputSize = 4096;
const char* const loaderName = "script library";

const fuzzing::TLibraryFile libraryFiles[] = {
    {"ldraw/parts/3001.dat",
     "0 Brick  2 x  4\r\n0 Name: 3001.dat\r\n0 !LDRAW_ORG Part UPDATE 2004-03\r\n"
     "4 16 -40 0 -20 40 0 -20 40 24 -20 -40 24 -20\r\n"},
    {"models/fuzz.mpd",
     "0 FILE main.ldr\r\n0 Main\r\n0 Name: main.ldr\r\n"
     "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=Fz] [name=G] [layers=1]\r\n"
     "0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n0 STEP\r\n"
     "0 !VORNIK GROUP_NXT [ids=0] [nrs=2]\r\n"
     "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 sub.ldr\r\n2 24 0 0 0 10 0 0\r\n0 FILE sub.ldr\r\n0 Sub\r\n0 Name: sub.ldr\r\n"
     "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n1 2 40 0 0 1 0 0 0 1 0 0 0 1 missing.dat\r\n"},
};

// The interpreter of the input's bytes, run by the script's main chunk and
// again by its function "again".
const char* const driver = R"lua(
local values = { 0, -1, 2.5, 1e308, -0.0, 'x', '3001.dat', 'sub.ldr', '', true, false, {}, print }
local classes = {}
for name, class in pairs(vnk) do
  if type(class) == 'table' then classes[#classes + 1] = class end
end
table.sort(classes, function(a, b) return tostring(a) < tostring(b) end)
local objects = {}
local maxObjects = 64
local function keep(...)
  for i = 1, select('#', ...) do
    local v = select(i, ...)
    if type(v) == 'userdata' and #objects < maxObjects then objects[#objects + 1] = v end
  end
end
local function sortedKeys(t)
  local keys = {}
  for k in pairs(t) do if type(k) == 'string' then keys[#keys + 1] = k end end
  table.sort(keys)
  return keys
end
local function pick(byte)
  local all = #values + #objects + 1
  local at = byte % all + 1
  if at <= #values then return values[at] end
  if at == all then return nil end
  return objects[at - #values]
end
local function args(bytes, at, count)
  local out = {}
  for i = 1, count do out[i] = pick(bytes[at + i] or 0) end
  return table.unpack(out, 1, count)
end
local function step(bytes, at)
  local op, b2, b3, b4 = bytes[at], bytes[at + 1] or 0, bytes[at + 2] or 0, bytes[at + 3] or 0
  local count = b4 % 5
  local class = classes[b2 % #classes + 1]
  if op % 4 == 0 then
    keep(select(2, pcall(class, args(bytes, at + 3, count))))
  elseif op % 4 == 1 then
    local names = sortedKeys(class)
    local f = class[names[b3 % #names + 1]]
    keep(select(2, pcall(f, args(bytes, at + 3, count))))
  elseif #objects > 0 then
    local object = objects[b2 % #objects + 1]
    local methods = getmetatable(object)
    local names = sortedKeys(methods)
    local f = methods[names[b3 % #names + 1]]
    local self = op % 4 == 2 and object or pick(b3)
    keep(select(2, pcall(f, self, args(bytes, at + 3, count))))
  end
end
function run()
  keep(vnk.vector(1, 2, 3), vnk.matrix(), vnk.subfile(), vnk.session(), vnk.selection(), vnk.view(), vnk.macro('m'),
       vnk.group('G'), vnk.action())
  local main = vnk.subfile()
  if main:isLinked() and main:getRefCount() > 0 then
    keep(main:getRef(1), main:getLine(1))
    local mesh = vnk.renderData(main:getRef(1):getSubfile())
    keep(mesh, mesh:isLinked() and mesh:getGroupCount() > 0 and mesh:getGroup(1) or vnk.renderGroup())
  end
  keep(vnk.snapInfo())
  local bytes = program
  for at = 1, #bytes, 4 do step(bytes, at) end
end
function again() run() end
run()
)lua";

const std::filesystem::path& libraryRoot()
{
    static const std::filesystem::path root = fuzzing::writeLibrary(libraryFiles);
    return root;
}

// The program's managers for one run, with the model open in the current session.
class TScopedProgram {
public:
    TScopedProgram()
    {
        eventHub = &hub;
        libMan = &manager;
        groupMan = &groups;
        auto entry = std::make_unique<TLDSearchPath>();
        entry->parseLine(fuzzing::widePath("off -> " + (libraryRoot() / "ldraw").string() + "/"));
        manager.searchPaths.add(std::move(entry));
        manager.initLocations(nullptr);
        editMan = edits.get();
        scriptMan = &scripts;
        macroMan = &macros;
        scripts.consoleOutput = [](const TWideString&) {};
        scripts.consoleClear = [] {};
        // Faults are what this target looks for, not slow runs: under the
        // sanitizers on a loaded machine a run can outlast the time limit,
        // whose error then escapes the driver's own steps between its calls.
        scripts.enforceMaxExecTime = false;
        scripts.subscribeEvents();
        TLDSubFile* main = manager.openFilePath(fuzzing::widePath(libraryRoot() / "models" / "fuzz.mpd"), false);
        manager.threadManager->waitForFileLoads();
        manager.processJobResults();
        if (!main) fuzzing::fail(loaderName, "the model did not open");
        session = main->session ? main->session : edits->newSession(main, false);
        edits->setCurSession(session, false);
        if (session->waiting) session->setWaiting(false, false);
        // The session's readiness report builds its groups.
        hub.processQueue();
    }
    ~TScopedProgram()
    {
        scripts.clearScripts();
        macroMan = nullptr;
        scriptMan = nullptr;
        manager.threadManager->stop();
        edits.reset();
        editMan = nullptr;
        groupMan = nullptr;
        libMan = nullptr;
        eventHub = nullptr;
    }
    TScopedProgram(const TScopedProgram&) = delete;
    TScopedProgram& operator=(const TScopedProgram&) = delete;

    TEventHub hub;
    TLDLibraryManager manager;
    TGroupManager groups;
    std::unique_ptr<TEditManager> edits = std::make_unique<TEditManager>();
    TScriptManager scripts;
    TMacroManager macros;
    TEditManagerSession* session = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vornik::test::registerLineClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputSize) return 0;
    fuzzing::openQuietLog();
    std::string script = "program = {";
    for (size_t i = 0; i < size; i++) script += std::to_string(data[i]) + ",";
    script += "}\n";
    script += driver;
    const std::filesystem::path path = libraryRoot() / "fuzz.lua";
    fuzzing::writeBytes(path, script.data(), script.size());

    TScopedProgram program;
    TScriptEnv* env = program.scripts.getOrCreateEnv(fuzzing::widePath(path));
    if (!env->hasState()) fuzzing::fail(loaderName, "an error escaped the calls of the first run");
    program.session->undoStep();
    if (!env->callFunction("again", nullptr)) fuzzing::fail(loaderName, "an error escaped the calls after the undo");
    return 0;
}
