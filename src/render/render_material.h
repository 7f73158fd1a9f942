#pragma once
// TRenderMaterial: what fixed-function lighting needs beyond a colour to draw
// an LDraw finish: a specular colour, a shininess and a multiplier applied to
// the red, green and blue of the main colour.
#include <array>

struct TRenderMaterial {
    float specular[4];
    float shininess;   // GL scale 0..128
    float colorMul;
};

// The render materials by index: 0 plain, 1 plastic, 2 chrome, 3 pearl,
// 4 rubber, 5 matteMetal, 6 metal, 7 fabric.
constexpr int renderMaterialCount = 8;

// The material names; material.cfg names each group "ldraw" followed by the
// name with its first letter in upper case.
extern const char* const renderMaterialNames[renderMaterialCount];

constexpr std::array<TRenderMaterial, renderMaterialCount> defaultRenderMaterials = {{
    {{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f, 1.0f},
    {{0.5f, 0.5f, 0.5f, 1.0f}, 64.0f, 1.0f},
    {{2.0f, 2.0f, 2.0f, 1.0f}, 5.12f, 0.5f},
    {{1.0f, 1.0f, 1.0f, 1.0f}, 15.36f, 0.7f},
    {{0.1f, 0.1f, 0.1f, 1.0f}, 12.8f, 1.0f},
    {{0.25f, 0.25f, 0.25f, 1.0f}, 32.0f, 0.9f},
    {{1.25f, 1.25f, 1.25f, 1.0f}, 10.24f, 0.75f},
    {{0.05f, 0.05f, 0.05f, 1.0f}, 6.4f, 1.0f},
}};
