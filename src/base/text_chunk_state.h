#pragma once
// TTextChunkState: what the line splitter of TWideStringList::parseTextChunk
// carries from one chunk of a byte stream to the next.
#include <string>

// How the bytes of a text are read; the first bytes (a byte order mark)
// decide it, text without one is UTF-8.
enum TTextEncoding : int { teUndecided = 0, teUTF8 = 1, teUTF16LE = 2, teUTF16BE = 3 };

struct TTextChunkState {
    int encoding = teUndecided;  // TTextEncoding
    std::string lineBytes;       // UTF-8 bytes of the unfinished line
    std::u16string lineUnits;    // UTF-16 units of the unfinished line
    int oddByte = -1;            // first byte of a UTF-16 unit cut by the chunk border
    bool afterCR = false;        // the last line ended at a CR: an LF right behind it belongs to that end
};
