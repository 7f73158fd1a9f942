#pragma once
// TSourceTextWriter: the row of the source window that a line writes itself
// into: runs of text one after the other, each in a colour the GUI theme
// names, with gaps between them. The rendering core's text block implements
// it and lays the runs out, so that a line class describes its row without
// knowing fonts, glyphs or OpenGL. A row is cut at the window's right edge:
// each call answers whether the writing position is still inside, and a
// writer stops at the first false.
class TWideString;

class TSourceTextWriter {
public:
    // Appends the text in the theme colour of that name; false, and nothing
    // added, when the position already reached the right edge, else whether it
    // is still inside.
    virtual bool addText(const TWideString& text, const char* colourName) = 0;
    // Moves the position n blanks to the right; whether it is still inside.
    virtual bool addSpace(int n) = 0;

protected:
    ~TSourceTextWriter() = default;
};
