/*
 * Stacks placement matrices for picking; popping an empty stack does nothing.
 */
#include "render/pick_ray.h"

void TPickRay::pushTransform(const TMatrix& posOri, bool)
{
    transforms.add(posOri);
}

void TPickRay::popTransform()
{
    if (transforms.count > 0) transforms.count--;
}
