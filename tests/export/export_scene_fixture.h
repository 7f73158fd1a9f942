#pragma once
// A small export scene: an opaque red square of two triangles and one
// see-through triangle, under a name that needs escaping in XML and JSON, the
// glass's colour named with a blank as LDraw's colour names often are.
#include "export/export_scene.h"

namespace vornik::test {

inline TExportScene twoColourScene()
{
    TExportScene scene;
    scene.name = "A <\"quoted\"> & model";
    const float red[4] = {0.8f, 0.1f, 0.1f, 1.0f};
    TExportMesh& square = scene.meshOfColour(4, "Red", red);
    square.positions = {0, 0, 0, 20, 0, 0, 20, -24, 0, 0, -24, 0};
    square.indices = {0, 1, 2, 2, 3, 0};
    const float glass[4] = {0.9f, 0.9f, 1.0f, 0.5f};
    TExportMesh& pane = scene.meshOfColour(47, "Trans Clear", glass);
    pane.positions = {0, 0, 10, 10, 0, 10, 0, 10, 10};
    pane.indices = {0, 1, 2};
    return scene;
}

}  // namespace vornik::test
