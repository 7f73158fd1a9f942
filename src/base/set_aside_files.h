#pragma once
// The program's own files that could not be read. Such a file is never read
// as if it were whole, nor written over later: it is set aside, renamed
// beside itself with ".damaged-" and the date and time appended (a number
// after that when the name is taken), never deleted. Every file set aside is
// logged and noted, and the shell tells the user of the noted ones together,
// in one message. Any thread may set a file aside.
#include <string>
#include <vector>

#include "base/wide_string.h"

struct TSetAsideFile {
    TWideString path;    // where the file was
    TWideString copy;    // where it is now; empty when it could not be moved
    std::string reason;  // why it could not be read: "it is cut short" ...
};

// Renames the file (or whatever stands at the path) and notes it. The new
// path; empty when nothing stands at the path or the rename failed (then it
// is noted and logged all the same, as kept where it is).
TWideString setAsideDamagedFile(const TWideString& path, const std::string& reason);
// The files set aside since the last call, in the order they were set aside;
// the notes are emptied.
std::vector<TSetAsideFile> takeSetAsideFiles();
// While set (a read-only installation), damaged files stay where they are:
// they are only noted. The program writes none of them over then.
void keepDamagedFilesInPlace(bool keep);
