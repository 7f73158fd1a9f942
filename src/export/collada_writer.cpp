/*
 * Builds the whole document as one string in memory and only then hands it to the file. The meshes
 * with faces are picked once, and the section writers share that list or its length. They link to
 * each other by ids made from a mesh's position in it: the node's instance names the geometry and
 * its material, and the material names the effect. A writer that filtered or ordered the meshes
 * differently would break those links or swap colours.
 */
#include "export/collada_writer.h"

#include <sstream>
#include <vector>

#include "export/export_scene.h"
#include "export/export_text.h"

namespace {

constexpr const char* colladaNamespace = "http://www.collada.org/2005/11/COLLADASchema";

// Ids of a mesh's elements; by position, since colour codes can be any number.
std::string meshId(size_t index, const char* suffix) { return "m" + std::to_string(index) + suffix; }

// One unit is declared as one metre, so for true size the scale given to colladaDocument has to be
// metres per LDraw unit: at 0.4 mm per unit that is 0.0004.
void writeAsset(std::ostream& out, const std::string& created)
{
    out << "  <asset>\n    <contributor><authoring_tool>vornik</authoring_tool></contributor>\n"
        << "    <created>" << created << "</created>\n    <modified>" << created << "</modified>\n"
        << "    <unit name=\"meter\" meter=\"1\"/>\n    <up_axis>Y_UP</up_axis>\n  </asset>\n";
}

// The meshes that have faces; a geometry needs at least one triangle.
using TMeshList = std::vector<const TExportMesh*>;

// Effects and materials come in pairs under one index, m0-mat pointing to m0-fx. Links go by id,
// so two colours may share a name without harm.
void writeEffects(std::ostream& out, const TMeshList& meshes)
{
    out << "  <library_effects>\n";
    for (size_t i = 0; i < meshes.size(); ++i) {
        const float* c = meshes[i]->rgba;
        // The alpha goes out twice: A_ONE takes the opacity from the alpha of the transparent
        // colour, 1 being opaque, and not from the diffuse colour.
        out << "    <effect id=\"" << meshId(i, "-fx") << "\"><profile_COMMON><technique sid=\"common\"><phong>"
            << "<diffuse><color>" << floatText(c[0]) << ' ' << floatText(c[1]) << ' ' << floatText(c[2]) << ' '
            << floatText(c[3]) << "</color></diffuse>"
            << "<transparent opaque=\"A_ONE\"><color>0 0 0 " << floatText(c[3]) << "</color></transparent>"
            << "</phong></technique></profile_COMMON></effect>\n";
    }
    out << "  </library_effects>\n  <library_materials>\n";
    for (size_t i = 0; i < meshes.size(); ++i) {
        out << "    <material id=\"" << meshId(i, "-mat") << "\" name=\"" << xmlNcName(meshes[i]->colourName)
            << "\"><instance_effect url=\"#" << meshId(i, "-fx") << "\"/></material>\n";
    }
    out << "  </library_materials>\n";
}

// The two counts differ: the float array counts single numbers, the accessor vertices. Four
// vertices give 12 and 4, tied together by the stride of 3. The indices count whole vertices, from
// 0 within this mesh.
void writeGeometry(std::ostream& out, const TExportMesh& mesh, size_t index)
{
    const std::string positions = meshId(index, "-pos");
    out << "    <geometry id=\"" << meshId(index, "-mesh") << "\" name=\"" << xmlNcName(mesh.colourName)
        << "\">\n      <mesh>\n        <source id=\"" << positions << "\">\n          <float_array id=\""
        << positions << "-array\" count=\"" << mesh.positions.size() << "\">";
    for (size_t i = 0; i < mesh.positions.size(); ++i) out << (i ? " " : "") << floatText(mesh.positions[i]);
    out << "</float_array>\n          <technique_common><accessor source=\"#" << positions << "-array\" count=\""
        << mesh.vertexCount() << "\" stride=\"3\">"
        << "<param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/>"
        << "</accessor></technique_common>\n        </source>\n        <vertices id=\"" << meshId(index, "-vtx")
        << "\"><input semantic=\"POSITION\" source=\"#" << positions << "\"/></vertices>\n"
        << "        <triangles material=\"" << meshId(index, "-mat") << "\" count=\"" << mesh.triangleCount()
        << "\"><input semantic=\"VERTEX\" source=\"#" << meshId(index, "-vtx") << "\" offset=\"0\"/><p>";
    for (size_t i = 0; i < mesh.indices.size(); ++i) out << (i ? " " : "") << mesh.indices[i];
    out << "</p></triangles>\n      </mesh>\n    </geometry>\n";
}

void writeScene(std::ostream& out, const TExportScene& scene, size_t meshCount, double scale)
{
    // Names are NCNames (no blanks, for one), which LDraw's names often are not.
    const std::string name = xmlNcName(scene.name);
    // The matrix goes out row by row. Negating Y alone would mirror the model and reverse the
    // winding of its triangles; with Z negated too it is a half turn about X. At scale 0.5 the
    // point (2, -4, 6) becomes (1, 2, -3).
    out << "  <library_visual_scenes>\n    <visual_scene id=\"scene\" name=\"" << name
        << "\">\n      <node id=\"model\" name=\"" << name << "\">\n        <matrix>" << scale
        << " 0 0 0 0 " << -scale << " 0 0 0 0 " << -scale << " 0 0 0 0 1</matrix>\n";
    for (size_t i = 0; i < meshCount; ++i) {
        // The symbol has to equal the material attribute of the mesh's triangles, while the target
        // is a link to the material's id and so takes the "#".
        out << "        <instance_geometry url=\"#" << meshId(i, "-mesh")
            << "\"><bind_material><technique_common><instance_material symbol=\"" << meshId(i, "-mat")
            << "\" target=\"#" << meshId(i, "-mat") << "\"/></technique_common></bind_material></instance_geometry>\n";
    }
    out << "      </node>\n    </visual_scene>\n  </library_visual_scenes>\n"
        << "  <scene><instance_visual_scene url=\"#scene\"/></scene>\n";
}

}  // namespace

std::string colladaDocument(const TExportScene& scene, double scale, const std::string& created)
{
    std::ostringstream out;
    // For the scale, which writeScene streams as a plain double: at the default six digits
    // 0.123456789 would become 0.123457.
    out.precision(9);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<COLLADA xmlns=\"" << colladaNamespace
        << "\" version=\"1.4.1\">\n";
    // The schema wants the asset block first and the scene element last; the libraries stand
    // between them.
    writeAsset(out, created);
    TMeshList meshes;
    for (const TExportMesh& mesh : scene.meshes) {
        // The pointers lead into the caller's scene, which stays unchanged during the call.
        // Skipped meshes leave no gap in the ids: if the second of three is empty, the third
        // becomes m1.
        if (!mesh.indices.empty()) meshes.push_back(&mesh);
    }
    writeEffects(out, meshes);
    out << "  <library_geometries>\n";
    for (size_t i = 0; i < meshes.size(); ++i) writeGeometry(out, *meshes[i], i);
    out << "  </library_geometries>\n";
    writeScene(out, scene, meshes.size(), scale);
    out << "</COLLADA>\n";
    return out.str();
}

bool writeColladaFile(const std::string& fileName, const TExportScene& scene, double scale)
{
    return replaceFileText(fileName, colladaDocument(scene, scale, utcTimeStamp()));
}
