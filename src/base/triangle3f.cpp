/*
 * Derives the normal from the corners on request; after a change to p it is stale until calcNormal
 * runs again.
 */
#include "base/triangle3f.h"

void TTriangle3f::calcNormal() { normal.setTriNormal(p[0], p[1], p[2]); }
