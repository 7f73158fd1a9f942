/*
 * Passes the window's GL release on to its bevel's display list.
 */
#include "app/gl/gl_bevel_win.h"

void TGLBevelWin::releaseGL() { bevel.release(); }
