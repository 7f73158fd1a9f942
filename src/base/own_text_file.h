#pragma once
// How one of the program's own text files lies on disk, so that its reader
// can tell a file the program wrote from one that was cut short, filled with
// other bytes or replaced by something that is no file. Every writer of the
// program writes UTF-8 text and ends each line, the last one too, with a line
// feed; an empty file is an empty text.
#include <cstdint>
#include <functional>
#include <string>

#include "base/wide_string.h"

enum TOwnTextFault : int {
    otfNone = 0,    // a text as the program writes them, or nothing at the path
    otfNotAFile,    // a folder, a device ... stands at the path
    otfUnreadable,  // a file that cannot be opened or read through
    otfNotText,     // NUL or other control bytes, or bytes that are no UTF-8
    otfCutShort,    // the last line has no line end
};

struct TOwnTextShape {
    bool exists = false;
    int64_t size = 0;
    TOwnTextFault fault = otfNone;
};

// Reads the file at the path once, byte by byte.
TOwnTextShape examineOwnTextFile(const TWideString& path);
// What the fault means, as the user is told it: "it is cut short" ...
const char* ownTextFaultText(TOwnTextFault fault);
// The reasons of the readers that ask more of a file than its shape.
extern const char* const emptyFileReason;
extern const char* const brokenLinesReason;

enum TOwnFileRead : int {
    ofrRead = 0,  // what the file holds was taken
    ofrMissing,   // nothing stands at the path
    ofrDamaged,   // nothing was taken; the reason tells why
};

class TWideStringList;
class TLogContext;
// Logs into the context that one of the program's own files was not read.
// Until the program first writes it, as before its first start ends, the
// file is not there, and its defaults are all there is to take: that is
// told as information, not as an error.
void logOwnFileNotRead(TLogContext* context, const TWideString& path);

// Reads a file of one record per line into the lines when it is text and
// every line that is not blank is a record (the last one also without its
// line end); an empty file is an empty list. On ofrDamaged the lines are
// empty.
TOwnFileRead readOwnRecordFile(const TWideString& path, TWideStringList& lines,
                               const std::function<bool(const TWideString&)>& isRecord, std::string& reason);
