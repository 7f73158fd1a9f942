#include "render/shader_file.h"

#include <string>
#include <vector>

#include "base/logger.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "render/gl_shader.h"
#include "render/render_host.h"

namespace {

// What stands in a source line for a character the driver may not accept.
constexpr char nonAsciiReplacement = '_';

}  // namespace

bool loadShaderFile(TGLShader& shader, const char* fileName, TLogContext* log)
{
    if (shader.name == 0) return false;
    // Without an environment there is no resources folder to read from.
    TRenderHost* host = renderHost();
    TWideString path;
    const bool haveFolder = host && host->resourcesDir(path);
    path += TWideString(fileName, true);
    TWideStringList lines;
    if (!haveFolder || !lines.loadFromFile(path)) {
        if (logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Could not open shader file \"%s\".", path.toUTF8().c_str());
        }
        return false;
    }
    std::vector<std::string> kept;
    for (int i = 0; i < lines.count(); i++) {
        TWideString line = lines[i];
        line.trim();
        if (line.isEmpty()) continue;
        // Each line goes to the driver as its own string, so it keeps its end.
        kept.push_back(line.toASCII(nonAsciiReplacement) + "\n");
    }
    if (kept.empty()) {
        if (logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Shader file\"%s\" seems to be empty.", path.toUTF8().c_str());
        }
        return false;
    }
    std::vector<const char*> texts;
    texts.reserve(kept.size());
    for (const std::string& line : kept) texts.push_back(line.c_str());
    shader.setSource(texts.data(), static_cast<int>(texts.size()));
    return true;
}
