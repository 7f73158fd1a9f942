#pragma once
// TGLTextRun: a label of a text block, placed where the block's writing
// position stood and drawn in its own colour.
#include <string>

#include "render/gl_text.h"

class TGLTextRun : public TGLText {
public:
    using TGLText::TGLText;

    const float* rgba = nullptr;     // the colour, four floats, not owned; null keeps the current colour
    std::string colour;              // the theme colour the writer named; empty when given by value
    int x = 0;                       // writing position of the run's start
    int y = 0;
};
