#pragma once
// The GL lights: the default head light and the lights of a scene.
class TMatrix;
struct TLightDef;

// GL light 0: faint ambient, white diffuse and specular, no cone, enabled,
// at GL's default place (a head light under the identity model-view).
void setupDefaultLight();

// Makes GL light n (0-based) from the definition, its position and target
// taken through the view matrix. False for a disabled light.
bool applyGLLight(int n, const TLightDef& light, const TMatrix& view);
