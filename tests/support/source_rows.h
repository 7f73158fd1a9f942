#pragma once
// The source window's rows of the running program as its log tells them,
// clicked as a user clicks them: the rows a sub-file shows, the line a click
// marks, a path's point found among them and its end's dialog opened.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "support/running_program.h"
#include "support/source_window_log.h"
#include "support/text_count.h"

namespace vornik::test {

// The text of a top-level source row starts one indent step in.
constexpr int sourceRowTextOffset = 60;

struct TShownRows {
    int rows = 0;
    int height = 0;
    int x = 0;
    int y = 0;

    int rowY(int row) const { return y + row * height + height / 2; }
};

// The source window's rows of the sub-file whose name holds the text, once
// the log tells of them after the offset.
inline TShownRows waitForRows(const TRunningProgram& program, const std::string& subFile, size_t after)
{
    const std::string shows = "Source window shows ";
    const std::string of = " rows of \"";
    TShownRows shown;
    waitFor([&] {
        const std::string& log = program.log();
        for (size_t at = log.find(shows, after); at != std::string::npos; at = log.find(shows, at + 1)) {
            const size_t name = log.find(of, at);
            const size_t end = log.find("\", ", name);
            if (name == std::string::npos || end == std::string::npos) continue;
            if (log.substr(name + of.size(), end - name - of.size()).find(subFile) == std::string::npos) continue;
            std::sscanf(log.c_str() + at + shows.size(), "%d", &shown.rows);
            std::sscanf(log.c_str() + end + 3, "%d pixels high, text from %d, %d", &shown.height, &shown.x,
                        &shown.y);
        }
        return shown.rows > 0;
    });
    return shown;
}

// How long a click on a row may take to mark its line: a sanitizer build
// among other test programs can take seconds for it.
constexpr std::chrono::seconds rowMarkWait{10};

// Clicks the row and answers the text of the line the source window then marks.
inline std::string clickRow(TRunningProgram& program, const TShownRows& shown, int row)
{
    const size_t before = program.log().size();
    const int x = shown.x + sourceRowTextOffset;
    if (!program.pointerThenPause(x, shown.rowY(row)) || !program.pointerThenPause(x, shown.rowY(row), "click 1")) {
        return std::string();
    }
    std::string marked;
    waitFor(
        [&] {
            marked = markedRowText(program.log(), before, false);
            return !marked.empty();
        },
        rowMarkWait);
    return marked;
}

// The row near the guess whose click marks a line that starts with the
// keyword and holds the placement (the saved file orders the header's lines
// apart from the session's rows, and an end's dialog shows the end's lines
// apart); -1 when there is none.
inline int findPointRow(TRunningProgram& program, const TShownRows& shown, int guess, const std::string& placement,
                        const std::string& keyword = "0 !VORNIK PATH_POINT ")
{
    constexpr int reach = 24;
    for (int offset = 0; offset <= reach; offset++) {
        for (int row : {guess + offset, guess - offset}) {
            if (row < 0 || row >= shown.rows) continue;
            const std::string marked = clickRow(program, shown, row);
            if (marked.starts_with(keyword) && marked.find(placement) != std::string::npos) return row;
            if (offset == 0) break;
        }
    }
    return -1;
}

// Enter with an end point selected: the dialog of the end (its point and
// cap), answered.
inline bool openEndDialog(const TRunningProgram& program)
{
    const auto asked = [&] { return countOf(program.log(), "\"Group / selection properties\""); };
    const size_t before = asked();
    constexpr std::chrono::milliseconds keyPause{300};
    const bool pressed = xdotool("key Return");
    std::this_thread::sleep_for(keyPause);
    return pressed && waitFor([&] { return asked() > before; });
}

}  // namespace vornik::test
