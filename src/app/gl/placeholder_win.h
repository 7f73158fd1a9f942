#pragma once
// TPlaceholderWin: stands for a window the program cannot make (an unknown
// name in a saved layout, or a kind whose manager is not there). It keeps
// the name so that the layout is written back unchanged, and draws nothing.
#include "app/gl/gl_win.h"
#include "base/wide_string.h"

class TPlaceholderWin : public TGLWin {
public:
    explicit TPlaceholderWin(const TWideString& name) : name(name) {}

    void releaseGL() override {}
    void render() override {}

    TWideString name;
};
