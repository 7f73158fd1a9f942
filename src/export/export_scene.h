#pragma once
// TExportScene: what a scene export writes, gathered from a view: one mesh
// per colour. It holds plain numbers only, so the writers need nothing of the
// documents or the render core.
#include <string>
#include <vector>

#include "export/export_mesh.h"

class TExportScene {
public:
    // The mesh of the colour, made (with the values given) when missing.
    TExportMesh& meshOfColour(int code, const std::string& name, const float rgba[4]);
    bool empty() const;

    std::string name;   // the model's name, written into the file
    std::vector<TExportMesh> meshes;
};
