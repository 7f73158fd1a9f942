/*
 * Returns the fixed group number for events about two windows.
 */
#include "app/gl/gl_win_event.h"

int TGLWinEvent::getGroup() const { return group; }
