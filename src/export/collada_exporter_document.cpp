// The Collada document itself: the head, one effect and material per
// colour, the geometries with positions and normals, the library nodes that
// bind each part's geometries to the colours it is placed in, and the visual
// scene, which turns LDraw's downward Y axis up at its root.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "base/program_version.h"
#include "export/collada_export_options.h"
#include "export/collada_exporter.h"
#include "export/export_seam.h"
#include "export/xml_writer.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "library/ldraw_color.h"

namespace {

constexpr const char* colladaSchemaNamespace = "http://www.collada.org/2005/11/COLLADASchema";
constexpr const char* colladaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
// One LDraw unit as the document's unit, in metres.
constexpr double colladaLduMetres = 0.008;
constexpr int colladaFractionDigits = 15;
// Room for the fixed form of the largest double with its fraction digits.
constexpr size_t colladaNumberRoom = 400;
constexpr int colladaMatrixSize = 16;
constexpr int colladaRgbaSize = 4;
// Clears bit 3, so that the codes 16 and 24 compare as one: 24 & ~8 is 16, while 4 stays 4.
constexpr unsigned colladaCodeMask = ~8u;
constexpr unsigned colladaCode16 = 16;
constexpr const char* colladaNoEmission = "0 0 0 1";
constexpr const char* colladaRefractionIndex = "1.45";
// One fixed value for every colour whose alpha is below 1; the alpha itself goes out as the fourth
// number of the diffuse colour.
constexpr const char* colladaSeeThroughShare = "0.5";

TWideString colladaWide(const std::string& text) { return TWideString(text, true); }

// Trailing zeros and a bare point cut off; never "-0".
void colladaTrimNumber(std::string& text)
{
    // Zeros are cut only behind a point, since those of a whole number count: "1.500" becomes
    // "1.5" and "2.000" first "2." and then "2", but "100" stays as it is.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative value rounded to fifteen digits arrives as a minus sign and zeros, which the
    // cut above has made "-0".
    if (text == "-0") text = "0";
}

// The shortest text that reads back to the value, in fixed notation, with
// at most fifteen fraction digits.
template <class T>
std::string colladaNumber(T value)
{
    // Infinity and NaN would otherwise be spelled as words inside the number lists.
    if (!std::isfinite(value)) return "0";
    char buffer[colladaNumberRoom];
    // The type of the value decides what is shortest: the float 0.1 gives "0.1", where the same
    // value widened to double would give "0.10000000149011612".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    const size_t point = text.find('.');
    // A failed conversion leaves the text empty and is printed again here. Otherwise the digits
    // behind the point are counted: "0.25" has 4 - 1 - 1 = 2 and is kept, while 1e-20 has twenty,
    // is printed with fifteen and is trimmed to "0".
    if (text.empty() || (point != std::string::npos && text.size() - point - 1 > colladaFractionDigits)) {
        std::snprintf(buffer, sizeof buffer, "%.*f", colladaFractionDigits, static_cast<double>(value));
        text = buffer;
    }
    colladaTrimNumber(text);
    return text;
}

std::string colladaLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // sizeof counts the terminator of the pattern too, so the 19 characters of the stamp fit. No
    // zone is written: the time is local.
    char text[sizeof "YYYY-MM-DDTHH:MM:SS" + 1];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

// The ids of effects and materials, the symbols and the binding targets all end in this number; a
// reference resolves only while both sides build it from the same colour.
std::string colladaCode(const TLDrawColor* colour) { return std::to_string(colour->code); }

// The matrix as COLLADA reads it: column vectors, written row by row.
void colladaMatrix(TXmlWriter& xml, const char* sid, const TMatrix& matrix)
{
    std::string line = std::string("<matrix sid=\"") + sid + "\">";
    for (int i = 0; i < colladaMatrixSize; ++i) {
        // Walks the array in steps of four: i = 0, 1, 2, 3 reads m[0], m[4], m[8], m[12], and i =
        // 4 starts over at m[1]. The elements 12, 13 and 14 so end the first three rows, where
        // COLLADA expects the translation.
        const int element = (i % 4) * 4 + i / 4;
        if (i) line += ' ';
        line += colladaNumber(matrix.m[element]);
    }
    xml.addLine(colladaWide(line + "</matrix>"));
}

// The attributes gather in attrs over several calls, so callers assign an empty string before they
// start the next element.
void colladaAttr(TXmlWriter& xml, TWideString& attrs, const char* name, const std::string& value)
{
    xml.addAttr(attrs, TWideString(name), colladaWide(value));
}

// A source of three floats per vertex.
template <class TPoint>
void colladaSource(TXmlWriter& xml, const std::string& id, const TPoint* points, int count)
{
    TWideString attrs;
    colladaAttr(xml, attrs, "id", id);
    xml.openTagAttrs(TWideString("source"), attrs);
    std::string numbers;
    // Ten characters per number is only an estimate to save reallocations; longer numbers make the
    // string grow.
    numbers.reserve(static_cast<size_t>(count) * 3 * 10);
    for (int i = 0; i < count; ++i) {
        for (float value : {points[i].x, points[i].y, points[i].z}) {
            if (!numbers.empty()) numbers += ' ';
            numbers += colladaNumber(value);
        }
    }
    attrs = TWideString();
    colladaAttr(xml, attrs, "id", id + "-array");
    // The array counts floats and the accessor below counts vertices: 8 vertices give 24 here and
    // 8 there, with a stride of 3.
    xml.addAttrInt(attrs, TWideString("count"), count * 3);
    xml.addLineElement(TWideString("float_array"), attrs, colladaWide(numbers));
    xml.openTag(TWideString("technique_common"));
    attrs = TWideString();
    colladaAttr(xml, attrs, "source", "#" + id + "-array");
    xml.addAttrInt(attrs, TWideString("count"), count);
    xml.addAttrInt(attrs, TWideString("stride"), 3);
    xml.openTagAttrs(TWideString("accessor"), attrs);
    // The order of the params names the floats of each stride, so it must stay that of x, y and z
    // in the loop above.
    for (const char* axis : {"X", "Y", "Z"}) {
        attrs = TWideString();
        colladaAttr(xml, attrs, "name", axis);
        colladaAttr(xml, attrs, "type", "float");
        xml.openTagAttrs(TWideString("param"), attrs, true);
    }
    xml.closeTag(TWideString("accessor"));
    xml.closeTag(TWideString("technique_common"));
    xml.closeTag(TWideString("source"));
}

void colladaInput(TXmlWriter& xml, const char* semantic, const std::string& source, int offset)
{
    TWideString attrs;
    colladaAttr(xml, attrs, "semantic", semantic);
    colladaAttr(xml, attrs, "source", "#" + source);
    // A negative offset leaves the attribute out, as the input inside "vertices" needs it; the
    // inputs of "triangles" pass 0 and 1.
    if (offset >= 0) xml.addAttrInt(attrs, TWideString("offset"), offset);
    xml.openTagAttrs(TWideString("input"), attrs, true);
}

// A shading parameter: a colour ("color") or a number ("float") under its sid.
void colladaShading(TXmlWriter& xml, const char* element, const char* kind, const char* sid, const std::string& value)
{
    xml.openTag(TWideString(element));
    TWideString attrs;
    colladaAttr(xml, attrs, "sid", sid);
    xml.addLineElement(TWideString(kind), attrs, colladaWide(value));
    xml.closeTag(TWideString(element));
}

}  // namespace

// Has to run before the other writers: it opens the COLLADA root they write into, which finish()
// closes after the scene.
void TColladaExporter::writeAsset(TXmlWriter& xml)
{
    xml.addDeclaration();
    TWideString attrs;
    colladaAttr(xml, attrs, "xmlns", colladaSchemaNamespace);
    colladaAttr(xml, attrs, "version", "1.4.1");
    colladaAttr(xml, attrs, "xmlns:xsi", colladaInstanceNamespace);
    xml.openRoot(TWideString("COLLADA"), attrs);
    xml.openTag(TWideString("asset"));
    xml.openTag(TWideString("contributor"));
    xml.addLineElement(TWideString("author"), TWideString(), TWideString("LDraw community"));
    xml.addLineElement(TWideString("authoring_tool"), TWideString(), colladaWide(vornik::programTitle()));
    xml.closeTag(TWideString("contributor"));
    // Read once, so that both stamps are equal even if the second changes in between.
    const std::string now = colladaLocalTime();
    xml.addLineElement(TWideString("created"), TWideString(), colladaWide(now));
    xml.addLineElement(TWideString("modified"), TWideString(), colladaWide(now));
    attrs = TWideString();
    colladaAttr(xml, attrs, "name", "LDU");
    xml.addAttrDouble(attrs, TWideString("meter"), colladaLduMetres);
    xml.openTagAttrs(TWideString("unit"), attrs, true);
    // Holds for the scene because writeSceneNode() turns the root over; the placements and
    // vertices below it keep LDraw's downward Y.
    xml.addLineElement(TWideString("up_axis"), TWideString(), TWideString("Y_UP"));
    TWideStringList credits;
    collectCredits(credits, true);
    if (credits.count() > 0) xml.addComment(TWideString("LDraw source credits"), credits);
    xml.closeTag(TWideString("asset"));
}

// Relies on finish() having added the colours of the placed nodes to the list first, since
// writeNodes() binds to materials by id and does not check that they were written.
void TColladaExporter::writeMaterials(TXmlWriter& xml)
{
    // A library holds at least one entry: an empty one is left out.
    if (colors.empty()) return;
    xml.openTag(TWideString("library_effects"));
    for (const TLDrawColor* colour : colors) {
        TWideString attrs;
        colladaAttr(xml, attrs, "id", "ldrawEffect-" + colladaCode(colour));
        // The name attribute must be an NCName, which a colour name with a space is not. The id
        // needs no such change, as its prefix starts with a letter.
        colladaAttr(xml, attrs, "name", xmlNcName(colour->name.toUTF8()));
        xml.openTagAttrs(TWideString("effect"), attrs);
        xml.openTag(TWideString("profile_COMMON"));
        attrs = TWideString();
        colladaAttr(xml, attrs, "sid", "common");
        xml.openTagAttrs(TWideString("technique"), attrs);
        xml.openTag(TWideString("lambert"));
        colladaShading(xml, "emission", "color", "emission", colladaNoEmission);
        std::string rgba;
        for (int i = 0; i < colladaRgbaSize; ++i) {
            if (i) rgba += ' ';
            rgba += colladaNumber(colour->mainRGBA[i]);
        }
        colladaShading(xml, "diffuse", "color", "diffuse", rgba);
        // The schema has the transparency before the index of refraction.
        if (colour->mainRGBA[3] < 1.0f) colladaShading(xml, "transparency", "float", "transparency", colladaSeeThroughShare);
        colladaShading(xml, "index_of_refraction", "float", "ior", colladaRefractionIndex);
        xml.closeTag(TWideString("lambert"));
        xml.closeTag(TWideString("technique"));
        xml.closeTag(TWideString("profile_COMMON"));
        xml.closeTag(TWideString("effect"));
    }
    xml.closeTag(TWideString("library_effects"));
    xml.openTag(TWideString("library_materials"));
    // A second pass over the same colours, as effects and materials live in separate libraries;
    // each material points to the effect of the same code.
    for (const TLDrawColor* colour : colors) {
        TWideString attrs;
        colladaAttr(xml, attrs, "id", "ldrawMat-" + colladaCode(colour));
        colladaAttr(xml, attrs, "name", xmlNcName(colour->name.toUTF8()));
        xml.openTagAttrs(TWideString("material"), attrs);
        attrs = TWideString();
        colladaAttr(xml, attrs, "url", "#ldrawEffect-" + colladaCode(colour));
        xml.openTagAttrs(TWideString("instance_effect"), attrs, true);
        xml.closeTag(TWideString("material"));
    }
    xml.closeTag(TWideString("library_materials"));
}

void TColladaExporter::writeGeometries(TXmlWriter& xml)
{
    bool any = false;
    // A part whose triangles all lack an area has a record but no geometry, so the number of
    // records does not tell whether the library would be empty.
    for (const TPartRec& part : partRecs) any = any || !part.geometryNames.empty();
    if (!any) return;
    xml.openTag(TWideString("library_geometries"));
    for (const TPartRec& part : partRecs) {
        for (size_t entry = 0; entry < part.geometryNames.size(); ++entry) writeGeometry(xml, part, entry);
    }
    xml.closeTag(TWideString("library_geometries"));
}

// Writes the complete vertex arrays of the part for each of its geometries, so that the corner
// indices taken from the render data hold without renumbering. The price is size: a part in three
// colours has its positions and normals in the document three times.
void TColladaExporter::writeGeometry(TXmlWriter& xml, const TPartRec& part, size_t entry)
{
    const std::string& name = part.geometryNames[entry];
    const TLDrawColor* colour = part.geometryColours[entry];
    const TRenderData& mesh = *part.subFile->renderData;
    TWideString attrs;
    colladaAttr(xml, attrs, "id", name);
    colladaAttr(xml, attrs, "name", name);
    xml.openTagAttrs(TWideString("geometry"), attrs);
    xml.openTag(TWideString("mesh"));
    colladaSource(xml, name + "-positions", mesh.positions.items, mesh.positions.count);
    // Every vertex has its normal; a mesh built without them gets none.
    const int normals = std::min(mesh.normals.count, mesh.positions.count);
    colladaSource(xml, name + "-normals", mesh.normals.items, normals);
    attrs = TWideString();
    colladaAttr(xml, attrs, "id", name + "-vertices");
    xml.openTagAttrs(TWideString("vertices"), attrs);
    colladaInput(xml, "POSITION", name + "-positions", -1);
    xml.closeTag(TWideString("vertices"));
    const std::vector<uint32_t>& corners = part.geometryCorners[entry];
    std::string indices;
    indices.reserve(corners.size() * 8);
    // Each corner is written twice, as the two inputs below read at offsets 0 and 1 and a normal
    // has the index of its vertex: the triangle 4 5 6 becomes "4 4 5 5 6 6".
    for (uint32_t corner : corners) {
        const std::string index = std::to_string(corner);
        if (!indices.empty()) indices += ' ';
        indices += index;
        indices += ' ';
        indices += index;
    }
    // Divides evenly, as collectGeometries() adds corners in threes. The count is of triangles,
    // not of the six indices each one takes in the list.
    const int triangles = static_cast<int>(corners.size() / 3);
    attrs = TWideString();
    // The symbol the library nodes bind a material to.
    colladaAttr(xml, attrs, "material", "ldrawMat-" + colladaCode(colour));
    xml.addAttrInt(attrs, TWideString("count"), triangles);
    xml.openTagAttrs(TWideString("triangles"), attrs);
    colladaInput(xml, "VERTEX", name + "-vertices", 0);
    colladaInput(xml, "NORMAL", name + "-normals", 1);
    xml.addLineElement(TWideString("p"), TWideString(), colladaWide(indices));
    xml.closeTag(TWideString("triangles"));
    xml.closeTag(TWideString("mesh"));
    xml.closeTag(TWideString("geometry"));
}

void TColladaExporter::writeNodes(TXmlWriter& xml)
{
    if (nodeRecs.empty()) return;
    xml.openTag(TWideString("library_nodes"));
    for (const TNodeRec& node : nodeRecs) {
        const TPartRec& part = partRecs[static_cast<size_t>(node.partIndex)];
        TWideString attrs;
        colladaAttr(xml, attrs, "id", node.name);
        colladaAttr(xml, attrs, "type", "NODE");
        xml.openTagAttrs(TWideString("node"), attrs);
        TMatrix seam;
        // The matrix is written only if calcSeamMatrix() reports one. It belongs to the library
        // node, so every placement of the part in this colour shares it. The render data is there,
        // because only sub-files with a prepared mesh get a node record.
        if (colladaOptions.doSeams && part.subFile->usesFakeSeam() &&
            calcSeamMatrix(part.subFile->renderData.get(), seam, colladaOptions.seamSize)) {
            colladaMatrix(xml, "seamCor", seam);
        }
        // For a part without geometries the loop does nothing, yet its node is still written, so
        // that the instances in the scene find their target.
        for (size_t i = 0; i < part.geometryNames.size(); ++i) {
            const TLDrawColor* entry = part.geometryColours[i];
            // Faces that inherit take the colour the part is placed in, others keep their own. For
            // a part placed in colour 4, an entry of code 16 gives the symbol ldrawMat-16 and the
            // target #ldrawMat-4, and an entry of code 15 gives 15 for both. The symbol must come
            // from the entry, as writeGeometry() made it, or the binding finds no triangles.
            const TLDrawColor* bound = (entry->code & colladaCodeMask) == colladaCode16 ? node.colour : entry;
            attrs = TWideString();
            colladaAttr(xml, attrs, "url", "#" + part.geometryNames[i]);
            xml.openTagAttrs(TWideString("instance_geometry"), attrs);
            xml.openTag(TWideString("bind_material"));
            xml.openTag(TWideString("technique_common"));
            attrs = TWideString();
            colladaAttr(xml, attrs, "symbol", "ldrawMat-" + colladaCode(entry));
            colladaAttr(xml, attrs, "target", "#ldrawMat-" + colladaCode(bound));
            xml.openTagAttrs(TWideString("instance_material"), attrs, true);
            xml.closeTag(TWideString("technique_common"));
            xml.closeTag(TWideString("bind_material"));
            xml.closeTag(TWideString("instance_geometry"));
        }
        xml.closeTag(TWideString("node"));
    }
    xml.closeTag(TWideString("library_nodes"));
}

void TColladaExporter::writeScene(TXmlWriter& xml, const TSceneNode& root)
{
    xml.openTag(TWideString("library_visual_scenes"));
    TWideString attrs;
    colladaAttr(xml, attrs, "id", "Scene");
    colladaAttr(xml, attrs, "name", "Scene");
    xml.openTagAttrs(TWideString("visual_scene"), attrs);
    // Shared by the whole walk through a reference, so that the numbers go on from branch to
    // branch and no two nodes get the same id.
    int running = 0;
    writeSceneNode(xml, root, running);
    xml.closeTag(TWideString("visual_scene"));
    xml.closeTag(TWideString("library_visual_scenes"));
    xml.openTag(TWideString("scene"));
    attrs = TWideString();
    // Must match the id of the visual scene above, which finish() reserves before any part is
    // named.
    colladaAttr(xml, attrs, "url", "#Scene");
    xml.openTagAttrs(TWideString("instance_visual_scene"), attrs, true);
    xml.closeTag(TWideString("scene"));
}

void TColladaExporter::writeSceneNode(TXmlWriter& xml, const TSceneNode& node, int& running)
{
    // Read before the number is raised below, so it is true for the first call only.
    const bool isRoot = running == 0;
    TWideString attrs;
    // Numbers run parent first: the root is ref0, its first child ref1, a child of that one ref2,
    // and the next child of the root follows after them.
    colladaAttr(xml, attrs, "id", "ref" + std::to_string(running++));
    colladaAttr(xml, attrs, "type", "NODE");
    xml.openTagAttrs(TWideString("node"), attrs);
    if (isRoot) {
        // LDraw's Y axis points down.
        TMatrix turn;
        // A half turn about X takes (x, y, z) to (x, -y, -z). Being a rotation and not a
        // mirroring, it keeps the winding of the triangles.
        turn.setRotate(true, 180.0, 1.0, 0.0, 0.0);
        colladaMatrix(xml, "negYCor", turn);
    }
    // COLLADA applies the transforms of a node in the order written, the first one outermost, so
    // the turn of the root has to stand before its placement.
    colladaMatrix(xml, "posOri", node.placement);
    // Groups keep the index -1 and carry children instead; buildSceneTree() never gives a node
    // both.
    if (node.nodeIndex >= 0) {
        attrs = TWideString();
        colladaAttr(xml, attrs, "url", "#" + nodeRecs[static_cast<size_t>(node.nodeIndex)].name);
        xml.openTagAttrs(TWideString("instance_node"), attrs, true);
    }
    // The recursion ends because buildSceneTree() leaves out a sub-file that is placed inside
    // itself.
    for (const auto& child : node.children) writeSceneNode(xml, *child, running);
    xml.closeTag(TWideString("node"));
}
