#pragma once
// The fixture of the render preparation tests: small documents loaded and
// their sub-file "main.dat" prepared, with the faces of its mesh in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"

namespace vornik::test {

class RenderPrepTest : public vornik::test::DocumentFixture {
protected:
    // The document's sub-file of the name.
    static TLDSubFile* named(TLDFile* file, const std::string& name)
    {
        for (TLDSubFile* subFile : file->subFiles) {
            if (subFile->name.toUTF8() == name) return subFile;
        }
        return nullptr;
    }

    // The sub-file "main.dat" of the document, prepared; null when missing.
    TLDSubFile* prepared(const std::vector<std::string>& lines, bool& ok)
    {
        TLDFile* file = loadText("doc.mpd", lines);
        TLDSubFile* main = named(file, "main.dat");
        ok = main && main->prepData();
        return main;
    }

    // Per face triangle of the mesh in build order: the z of its first corner
    // and the z of its winding's normal.
    struct TFace {
        float z;
        float normalZ;
        bool textured;
    };
    static std::vector<TFace> faces(const TRenderData& mesh)
    {
        std::vector<TFace> out;
        for (int g = 0; g < mesh.groupCount(); g++) {
            const TRenderGroup* group = mesh.group(g);
            for (int t = 0; t < group->triangleCount(); t += group->kind == rgQuads ? 2 : 1) {
                uint32_t c[3];
                group->getTriangle(t, c);
                TVec3f normal;
                normal.setTriNormal(mesh.positions[int(c[0])], mesh.positions[int(c[1])], mesh.positions[int(c[2])]);
                out.push_back({mesh.positions[int(c[0])].z, normal.z, group->projection != nullptr});
            }
        }
        std::sort(out.begin(), out.end(), [](const TFace& a, const TFace& b) { return a.z < b.z; });
        return out;
    }
};

inline std::vector<std::string> part(const std::string& name, const std::vector<std::string>& body, bool certified)
{
    std::vector<std::string> lines = {"0 FILE " + name, "0 Part " + name, "0 Name: " + name,
                                      "0 !LDRAW_ORG Part"};
    if (certified) lines.push_back("0 BFC CERTIFY CCW");
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

}  // namespace vornik::test
