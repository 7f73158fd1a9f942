#include "render/render_light.h"

#include <GL/glew.h>

#include <algorithm>

#include "base/light_def.h"
#include "base/vec3f.h"

namespace {

constexpr float noCone = 180.0f;
constexpr double widestCone = 90.0;

// GL takes a cut-off of 0 to 90 degrees or exactly 180; any other value of a
// scene file would only raise a GL error and leave the light as it was.
float spotCutOff(double degrees)
{
    if (degrees == noCone) return noCone;
    return static_cast<float>(std::clamp(degrees, 0.0, widestCone));
}

TVec3f viewPoint(const TVec3d& point, const TMatrix& view)
{
    TVec3f result(static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z));
    result.transform(view);
    return result;
}

}  // namespace

void setupDefaultLight()
{
    const GLfloat ambient[] = {0.1f, 0.1f, 0.1f, 1.0f};
    const GLfloat white[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, noCone);
    glEnable(GL_LIGHT0);
}

bool applyGLLight(int n, const TLightDef& light, const TMatrix& view)
{
    if (!light.enabled) return false;
    const GLenum id = GL_LIGHT0 + n;
    const TVec3f position = viewPoint(light.position, view);
    const TVec3f target = viewPoint(light.pointAt, view);
    if (light.kind == lkParallel) {
        // A direction from the target towards the position.
        const GLfloat direction[] = {position.x - target.x, position.y - target.y, position.z - target.z, 0.0f};
        glLightfv(id, GL_POSITION, direction);
    } else {
        const GLfloat place[] = {position.x, position.y, position.z, 1.0f};
        glLightfv(id, GL_POSITION, place);
    }
    if (light.kind == lkSpot) {
        TVec3f direction(target.x - position.x, target.y - position.y, target.z - position.z);
        direction.normalize();
        const GLfloat spot[] = {direction.x, direction.y, direction.z};
        glLightfv(id, GL_SPOT_DIRECTION, spot);
        glLightf(id, GL_SPOT_CUTOFF, spotCutOff(light.falloff));
    } else {
        glLightf(id, GL_SPOT_CUTOFF, noCone);
    }
    // The light's colour tints its highlights too.
    glLightfv(id, GL_DIFFUSE, light.colour);
    glLightfv(id, GL_SPECULAR, light.colour);
    glEnable(id);
    return true;
}
