#pragma once
// What the program's log tells of its source window.
#include <cstddef>
#include <string>

namespace vornik::test {

// The text of the row the source window marked last, from its log line
// ("... row N: "text"."), when that line stands at or after the offset;
// empty when there is none. With oneRow clear, the first of any number of
// marked rows (an end point of a path marks its whole end group).
inline std::string markedRowText(const std::string& log, size_t after = 0, bool oneRow = true)
{
    const std::string marks = oneRow ? "Source window marks 1 rows, the first is row " : "Source window marks ";
    const size_t at = log.rfind(marks);
    if (at == std::string::npos || at < after) return std::string();
    const size_t open = log.find(": \"", at);
    const size_t close = log.find("\".\n", open);
    if (open == std::string::npos || close == std::string::npos) return std::string();
    return log.substr(open + 3, close - open - 3);
}

}  // namespace vornik::test
