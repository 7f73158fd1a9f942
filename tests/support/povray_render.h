#pragma once
// POV-Ray's render of a scene to a PNG picture, without a display: whether
// it rendered, and every warning and error it said about the scene. It runs
// in the scene's folder, which POV-Ray's file rules let it read and write;
// further folders for include files go on its library path.
#include <filesystem>
#include <string>
#include <vector>

#include "support/outside_tool.h"

namespace vornik::test {

inline constexpr const char* povrayTool = "/usr/bin/povray";

struct TPovRender {
    bool rendered = false;   // exit status 0 and the picture is there
    std::vector<std::string> sceneMessages;
    std::string output;

    bool clean() const { return rendered && sceneMessages.empty(); }
};

inline bool povrayInstalled() { return std::filesystem::exists(povrayTool); }

// A line of POV-Ray's about the scene: its parse and render warnings and
// errors, not the line of its settings that names the warning stream.
inline bool isPovSceneMessage(const std::string& line)
{
    return line.find("Warning:") != std::string::npos || line.find("Error:") != std::string::npos ||
           line.find("Fatal error") != std::string::npos;
}

inline TPovRender povrayRender(const std::filesystem::path& scene, const std::filesystem::path& picture, int width,
                               int height, const std::vector<std::filesystem::path>& includeDirs = {})
{
    std::filesystem::remove(picture);
    std::vector<std::string> words = {povrayTool,
                                      "+I" + scene.filename().string(),
                                      "+O" + std::filesystem::absolute(picture).string(),
                                      "+W" + std::to_string(width),
                                      "+H" + std::to_string(height),
                                      "-D",
                                      "+FN",
                                      "-V"};
    for (const std::filesystem::path& dir : includeDirs) words.push_back("+L" + dir.string());
    const TToolRun run = runTool(words, scene.parent_path());
    TPovRender render;
    render.output = run.output;
    for (const std::string& line : run.lines()) {
        if (isPovSceneMessage(line)) render.sceneMessages.push_back(line);
    }
    render.rendered = run.status == 0 && std::filesystem::exists(picture);
    return render;
}

}  // namespace vornik::test
