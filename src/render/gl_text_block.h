#pragma once
// TGLTextBlock: a block of text runs for the source window and info texts. Each
// run carries the name of the GUI theme colour it is drawn in; the cursor moves
// behind every run, and a block with a width limit refuses runs once the cursor
// reached it.
#include <string>
#include <vector>

#include "base/wide_string.h"

class TGLFont;

struct TGLTextRun {
    TWideString text;
    std::string colour;   // theme colour name ("LDrawHL_...")
    int x = 0;            // cursor position of the run's start
};

class TGLTextBlock {
public:
    // A negative width limit means none. Widths are counted in character cells.
    explicit TGLTextBlock(int widthLimit = -1) : widthLimit(widthLimit) {}

    // Appends a run at the cursor; false (and nothing appended) when the cursor
    // already stands at or beyond the limit, else whether it is still inside.
    bool addText(const TWideString& text, const char* colour, TGLFont* font = nullptr);
    // Moves the cursor n blanks to the right; whether it is still inside the limit.
    bool advanceBlanks(int n, TGLFont* font = nullptr);
    // The runs joined, with blanks where the cursor was advanced.
    TWideString plainText() const;

    std::vector<TGLTextRun> runs;
    int widthLimit;
    int cursor = 0;

private:
    bool insideLimit() const { return widthLimit < 0 || cursor < widthLimit; }
};
