#pragma once
// TExportMesh: the faces of one colour of an exported scene, as triangles
// over their own vertex list, in LDraw coordinates.
#include <cstdint>
#include <string>
#include <vector>

struct TExportMesh {
    int colourCode = 0;
    std::string colourName;      // the name of the LDraw colour, for the file's material
    float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<float> positions;    // x, y, z per vertex
    std::vector<uint32_t> indices;   // three per triangle

    int vertexCount() const { return static_cast<int>(positions.size() / 3); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};
