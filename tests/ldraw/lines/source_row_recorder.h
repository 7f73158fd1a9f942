#pragma once
// TSourceRowRecorder: a source row that keeps the runs a line writes, laid
// out one character per cell, so that a test reads back the texts, their
// theme colours and where the row was cut without fonts or a window.
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "ldraw/lines/source_text_writer.h"

namespace vornik::test {

struct TSourceRun {
    TWideString text;
    std::string colour;   // the theme colour the writer named
    int x = 0;            // the cell the run starts at
};

class TSourceRowRecorder : public TSourceTextWriter {
public:
    // A row without a right edge unless a width in cells is given.
    explicit TSourceRowRecorder(int widthLimit = noLimit) : widthLimit(widthLimit) {}

    bool addText(const TWideString& text, const char* colourName) override
    {
        if (!insideLimit()) return false;
        runs.push_back({text, colourName ? colourName : "", cursor});
        cursor += text.length();
        return insideLimit();
    }
    bool addSpace(int n) override
    {
        if (n > 0) cursor += n;
        return insideLimit();
    }
    // The runs joined, with blanks where the position was moved on.
    TWideString plainText() const
    {
        TWideString out;
        for (const TSourceRun& run : runs) {
            while (out.length() < run.x) out += L' ';
            out += run.text;
        }
        return out;
    }

    static constexpr int noLimit = -1;
    std::vector<TSourceRun> runs;
    int widthLimit;
    int cursor = 0;

private:
    bool insideLimit() const { return widthLimit == noLimit || cursor < widthLimit; }
};

}  // namespace vornik::test
