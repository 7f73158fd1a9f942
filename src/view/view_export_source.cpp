#include "view/view_export_source.h"

#include <GL/glew.h>

#include <unordered_map>

#include "app/shell/env_manager.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/matrix.h"
#include "edit/edit_manager_session.h"
#include "export/export_scene.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "library/ldraw_color_ref.h"
#include "render/gl_frame_buffer.h"
#include "view/edit_view.h"

namespace {

// The model's own colour stands for colour 16 at the top of the model.
constexpr int mainColourCode = 16;
// Used when the library has no record for an inherited colour.
constexpr float fallbackRGBA[4] = {0.6f, 0.6f, 0.6f, 1.0f};

const TLDrawColor* colourRecord(const TLDrawColorRef& ref)
{
    if (ref.color) return ref.color;
    return libMan ? libMan->getColor(ref.code, false) : nullptr;
}

// Copies the faces of one group into the mesh of its colour, each vertex of
// the source mesh once per colour.
void addGroup(TExportScene& scene, const TRenderData& data, const TRenderGroup& group,
              std::unordered_map<uint64_t, uint32_t>& vertexMap)
{
    const TLDrawColor* record = colourRecord(group.colour);
    const std::string name = record ? record->name.toUTF8() : "Colour " + std::to_string(group.colour.code);
    TExportMesh& mesh = scene.meshOfColour(group.colour.code, name, record ? record->mainRGBA : fallbackRGBA);
    for (int t = 0; t < group.triangleCount(); ++t) {
        uint32_t corners[3];
        group.getTriangle(t, corners);
        for (uint32_t corner : corners) {
            const uint64_t key = (uint64_t(uint32_t(group.colour.code)) << 32) | corner;
            auto found = vertexMap.find(key);
            if (found == vertexMap.end()) {
                const TVec3f& p = data.positions[static_cast<int>(corner)];
                found = vertexMap.emplace(key, static_cast<uint32_t>(mesh.vertexCount())).first;
                mesh.positions.insert(mesh.positions.end(), {p.x, p.y, p.z});
            }
            mesh.indices.push_back(found->second);
        }
    }
}

// Restores the frame buffers and viewport the canvas drew with.
class TSavedTarget {
public:
    TSavedTarget()
    {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBuffer);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    ~TSavedTarget()
    {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBuffer));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    TSavedTarget(const TSavedTarget&) = delete;
    TSavedTarget& operator=(const TSavedTarget&) = delete;

private:
    GLint drawBuffer = 0;
    GLint readBuffer = 0;
    GLint viewport[4] = {};
};

}  // namespace

bool TViewExportSource::gatherScene(TExportScene& scene)
{
    TLDSubFile* subFile = view.session ? view.session->subFile : nullptr;
    if (!subFile) return false;
    TLogFileSection section("export gathering", subFile->name);
    // One mesh of the whole model, every reference placed and coloured; no
    // size limit, since a model is expected to be large.
    TRenderData data(subFile);
    data.limitThreshold = 0;
    if (!data.buildFromSubFile(TMatrix(), TLDrawColorRef(mainColourCode), &section)) return false;
    scene.name = subFile->name.toUTF8();
    std::unordered_map<uint64_t, uint32_t> vertexMap;
    for (int i = 0; i < data.groupCount(); ++i) {
        const TRenderGroup& group = *data.group(i);
        if (group.isFace()) addGroup(scene, data, group, vertexMap);
    }
    return true;
}

bool TViewExportSource::renderImage(int width, int height, const std::string& fileName)
{
    if (envMan && envMan->hasCanvas() && !envMan->makeGLCurrent()) return false;
    TSavedTarget savedTarget;
    TGLFrameBuffer buffer;
    if (!buffer.init(width, height, 0)) return false;
    const bool written = view.renderOffscreen(width, height) && buffer.exportPNG(fileName, false, 0);
    buffer.release();
    return written;
}
