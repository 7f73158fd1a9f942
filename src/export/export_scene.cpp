/*
 * Gathers triangles into one mesh per colour code.
 */
#include "export/export_scene.h"

#include <algorithm>

TExportMesh& TExportScene::meshOfColour(int code, const std::string& colourName, const float rgba[4])
{
    for (TExportMesh& mesh : meshes) {
        if (mesh.colourCode == code) return mesh;
    }
    // Growing the vector can move the meshes, so a reference from an earlier call may dangle after
    // this one.
    TExportMesh& mesh = meshes.emplace_back();
    mesh.colourCode = code;
    mesh.colourName = colourName;
    std::copy(rgba, rgba + 4, mesh.rgba);
    return mesh;
}

bool TExportScene::empty() const
{
    return std::none_of(meshes.begin(), meshes.end(), [](const TExportMesh& mesh) { return !mesh.indices.empty(); });
}
