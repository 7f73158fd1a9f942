/*
 * Records a drag's target here and in envMan, and clears pointers to windows that go away.
 */
#include "app/shell/drag_object.h"

#include "app/shell/env_manager.h"

void TDragObject::setTarget(TGLWin* win)
{
    target = win;
    if (envMan) envMan->dragWin = win;
}

void TDragObject::forgetWin(const TGLWin* win)
{
    // Both are tested because one window can be source and target.
    if (source == win) source = nullptr;
    if (target == win) target = nullptr;
}
