#pragma once
// The lines of a settings text that its writer never writes and that a reader
// would otherwise take into the wrong group: text before the first header,
// broken group headers (one with blanks before it or more than the one blank
// the writer may put after it, one without its closing bracket or without
// its opening one) and key lines without "=" (every key is written with one,
// also with an empty value). The lines under a broken header belong to a
// group that cannot be named, up to the next header: they are damaged too.
#include <vector>

class TWideStringList;

// One flag per line, true for a damaged one.
std::vector<bool> iniDamagedLines(const TWideStringList& lines);
