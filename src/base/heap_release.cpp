/*
 * Trims the heap through malloc_trim, and after a frame only when changeCount has moved.
 */
#include "base/heap_release.h"

#include <malloc.h>

void releaseFreeHeapPages()
{
    malloc_trim(0);
}

void TIdleHeapRelease::afterFrame(int changeCount, bool workPending)
{
    if (changeCount == releasedAtChange || workPending) return;
    release();
    releasedAtChange = changeCount;
}
