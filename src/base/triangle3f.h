#pragma once

#include "base/vec3f.h"

// Triangle with its normal, for picking and hit geometry.
class TTriangle3f {
public:
    TVec3f p[3];
    TVec3f normal;

    void calcNormal();
};
