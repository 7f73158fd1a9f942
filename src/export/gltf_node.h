#pragma once
// TGlTfNode: one node of an exported glTF scene: its placement under its
// parent and what it carries (a mesh, a camera or a light).
#include <vector>

#include "base/matrix.h"
#include "base/wide_string.h"

class TExportState;

struct TGlTfNode {
    // The record the node was made for; the animation keys are built from
    // the records of reference lines, cameras and lights.
    const TExportState* stateRecord = nullptr;
    TWideString name;
    int mesh = -1;
    int camera = -1;
    int light = -1;
    TMatrix matrix;              // placement under the parent
    std::vector<int> children;   // node indices, in insertion order
    double seamScale[3] = {};    // all 0 without a seam
    bool useTRS = false;         // rotation, translation (and scale) instead of a matrix
};
