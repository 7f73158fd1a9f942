#pragma once
// What assimp reads back from a scene file ("assimp info"): whether it could
// read it at all, and its counts of meshes and faces with the kinds of
// primitives those faces are.
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/outside_tool.h"

namespace vornik::test {

inline constexpr const char* assimpTool = "/usr/bin/assimp";

struct TAssimpInfo {
    bool read = false;
    int meshes = -1;
    int faces = -1;
    std::string primitiveTypes;   // as assimp names them, e.g. "triangles"
    std::string output;

    // The faces when every one is a triangle, else -1.
    int triangles() const { return primitiveTypes == "triangles" ? faces : -1; }
};

inline bool assimpInstalled() { return std::filesystem::exists(assimpTool); }

// Raw, assimp reads the file as it is: without its clean-up, which merges
// meshes that hold the same faces and drops faces without an area.
inline TAssimpInfo assimpInfo(const std::filesystem::path& file, bool raw = false)
{
    const TToolRun run = raw ? runTool({assimpTool, "info", file.string(), "-r"})
                             : runTool({assimpTool, "info", file.string()});
    TAssimpInfo info;
    info.output = run.output;
    const std::string typesKey = "Primitive Types:";
    for (const std::string& line : run.lines()) {
        std::sscanf(line.c_str(), "Meshes: %d", &info.meshes);
        std::sscanf(line.c_str(), "Faces: %d", &info.faces);
        if (line.rfind(typesKey, 0) == 0) {
            const size_t start = line.find_first_not_of(' ', typesKey.size());
            info.primitiveTypes = start == std::string::npos ? "" : line.substr(start);
        }
    }
    info.read = run.status == 0 && info.meshes >= 0 && info.faces >= 0;
    return info;
}

}  // namespace vornik::test
