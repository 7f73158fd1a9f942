#pragma once
// TGLBevelWin: the base of the windows that frame themselves with a 3D bevel
// (edit windows and menu windows).
#include "app/gl/gl_bevel.h"
#include "app/gl/gl_win.h"

class TGLBevelWin : public TGLWin {
public:
    // Deletes the bevel's display list; window classes call this from their own.
    void releaseGL() override;

    TGLBevel bevel;
};
