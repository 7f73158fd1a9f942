// Cost of a log line: a written, flushed line, alone and with eight threads
// competing for the log mutex, and a line inside a log section.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/log_main_context.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/wide_string.h"

namespace {

// A logger writing into a fresh temporary folder for the length of one benchmark.
struct TBenchLog {
    TBenchLog()
    {
        folder = std::filesystem::temp_directory_path() / "vornik-logger-bench";
        std::filesystem::create_directories(folder);
        new TLogger;
        logMainContext = new TLogMainContext;
        openLogFile(TWideString(folder.string() + "/", true));
    }
    ~TBenchLog()
    {
        delete logMainContext;
        logMainContext = nullptr;
        deleteLogger();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

void BM_LogLine(benchmark::State& state)
{
    static TBenchLog* log = nullptr;
    if (state.thread_index() == 0) {
        log = new TBenchLog;
    }
    const std::string payload(80, 'x');
    int i = 0;
    for (auto _ : state) {
        logMsg(logMainContext, 3, "message %d %s", ++i, payload.c_str());
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        delete log;
        log = nullptr;
    }
}
BENCHMARK(BM_LogLine)->Threads(1)->Threads(8)->UseRealTime();

void BM_LogSection(benchmark::State& state)
{
    TBenchLog log;
    for (auto _ : state) {
        TLogSection section(2, 1, "section %d", 1);
        logMsg(&section, 3, "one line inside");
    }
}
BENCHMARK(BM_LogSection);

}  // namespace
