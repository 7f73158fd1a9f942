/*
 * Rebuilds the orientation on request, only while dirty is set.
 */
#include "render/rot_ctrl.h"

const TMatrix& TRotCtrl::getMatrix()
{
    if (dirty) updateMatrix();
    return matrix;
}
