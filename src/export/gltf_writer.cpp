/*
 * Builds a complete glTF document in memory and hands it to replaceFileText. glTfDocument passes
 * the meshes that have indices to addMesh, which appends their vertex and index bytes to one
 * shared layout and writes the matching JSON fragments to its streams. The fragments are joined
 * only after the last mesh, because the buffer's length and base64 text depend on all the bytes.
 * Objects refer to each other by array index, so the layout's counters must advance in step with
 * what is written.
 */
#include "export/gltf_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

#include "export/export_scene.h"
#include "export/export_text.h"

namespace {

// Numbers the format fixes.
constexpr int componentFloat = 5126;
constexpr int componentUnsignedInt = 5125;
constexpr int targetArrayBuffer = 34962;
constexpr int targetElementArrayBuffer = 34963;
constexpr int modeTriangles = 4;
constexpr float opaqueAlpha = 1.0f;

const char base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(const std::vector<uint8_t>& bytes)
{
    std::string out;
    // Each started group of three bytes gives four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Missing bytes of the last group count as zero and their digits become "=". The single
        // byte 0x4D makes the word 0x4D0000, whose first two digits are 19 and 16, giving "TQ==".
        const uint32_t word = (uint32_t(bytes[i]) << 16) | (left > 1 ? uint32_t(bytes[i + 1]) << 8 : 0) |
                              (left > 2 ? uint32_t(bytes[i + 2]) : 0);
        out += base64Digits[(word >> 18) & 63];
        out += base64Digits[(word >> 12) & 63];
        out += left > 1 ? base64Digits[(word >> 6) & 63] : '=';
        out += left > 2 ? base64Digits[word & 63] : '=';
    }
    return out;
}

// JSON string escaping of the names written.
std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    // The unsigned type matters: where char is signed, UTF-8 bytes from 0x80 up would be negative,
    // pass the test for control characters and be escaped wrongly.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

template <typename T>
void append(std::vector<uint8_t>& bytes, const std::vector<T>& values)
{
    // The values are copied in the machine's own byte order; glTF buffers are little-endian.
    const size_t start = bytes.size();
    bytes.resize(start + values.size() * sizeof(T));
    if (!values.empty()) std::memcpy(bytes.data() + start, values.data(), values.size() * sizeof(T));
}

// The buffer views and accessors of the meshes that have triangles: a
// position view and accessor, then an index view and accessor, per mesh.
struct TGlTfLayout {
    std::vector<uint8_t> bytes;
    std::ostringstream views;
    std::ostringstream accessors;
    std::ostringstream primitives;
    std::ostringstream materials;
    int accessorCount = 0;
    int materialCount = 0;
};

// Views and accessors go one to one, so the accessors made so far count the
// views already written.
void addView(TGlTfLayout& layout, size_t offset, size_t length, int target)
{
    layout.views << (layout.accessorCount ? "," : "") << "{\"buffer\":0,\"byteOffset\":" << offset
                 << ",\"byteLength\":" << length << ",\"target\":" << target << "}";
}

void addMesh(TGlTfLayout& layout, const TExportMesh& mesh)
{
    // The position accessor has to state its bounds per axis. Starting from the opposite extremes
    // lets the first vertex set both, and i % 3 selects the axis because the coordinates are
    // stored as x, y, z in turn.
    float low[3], high[3];
    std::fill(low, low + 3, std::numeric_limits<float>::max());
    std::fill(high, high + 3, std::numeric_limits<float>::lowest());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        low[i % 3] = std::min(low[i % 3], mesh.positions[i]);
        high[i % 3] = std::max(high[i % 3], mesh.positions[i]);
    }
    // This number serves as both view and accessor index, with the indices at position + 1. The
    // second mesh written therefore uses 2 and 3.
    const int position = layout.accessorCount;
    // The offset is the buffer size before the append, so addView has to run first. Floats and
    // 32-bit indices both take 4 bytes, which keeps every offset a multiple of 4 without padding:
    // a triangle with 3 vertices fills bytes 0 to 35 and its indices start at 36.
    addView(layout, layout.bytes.size(), mesh.positions.size() * sizeof(float), targetArrayBuffer);
    append(layout.bytes, mesh.positions);
    layout.accessors << (position ? "," : "") << "{\"bufferView\":" << position << ",\"componentType\":"
                     << componentFloat << ",\"count\":" << mesh.vertexCount() << ",\"type\":\"VEC3\",\"min\":["
                     << floatText(low[0]) << ',' << floatText(low[1]) << ',' << floatText(low[2]) << "],\"max\":["
                     << floatText(high[0]) << ',' << floatText(high[1]) << ',' << floatText(high[2]) << "]}";
    // Must follow the position accessor and precede the next addView, which takes its comma from
    // this count.
    ++layout.accessorCount;
    addView(layout, layout.bytes.size(), mesh.indices.size() * sizeof(uint32_t), targetElementArrayBuffer);
    append(layout.bytes, mesh.indices);
    layout.accessors << ",{\"bufferView\":" << position + 1 << ",\"componentType\":" << componentUnsignedInt
                     << ",\"count\":" << mesh.indices.size() << ",\"type\":\"SCALAR\"}";
    ++layout.accessorCount;

    // Every mesh written gets its own material, so one counter numbers both the primitives and the
    // materials.
    const int material = layout.materialCount++;
    layout.primitives << (material ? "," : "") << "{\"attributes\":{\"POSITION\":" << position
                      << "},\"indices\":" << position + 1 << ",\"material\":" << material
                      << ",\"mode\":" << modeTriangles << "}";
    const float* c = mesh.rgba;
    layout.materials << (material ? "," : "") << "{\"name\":" << jsonString(mesh.colourName)
                     << ",\"pbrMetallicRoughness\":{\"baseColorFactor\":[" << floatText(c[0]) << ','
                     << floatText(c[1]) << ',' << floatText(c[2]) << ',' << floatText(c[3])
                     << "],\"metallicFactor\":0,\"roughnessFactor\":0.5},\"doubleSided\":true"
                     << (c[3] < opaqueAlpha ? ",\"alphaMode\":\"BLEND\"" : "") << "}";
}

}  // namespace

std::string glTfDocument(const TExportScene& scene, double scale)
{
    TGlTfLayout layout;
    for (const TExportMesh& mesh : scene.meshes) {
        // Skipped meshes take no accessor or material number, so the indices stay free of gaps.
        if (!mesh.indices.empty()) addMesh(layout, mesh);
    }
    std::ostringstream out;
    // Applies to the scale in the matrix; the default of 6 digits would round it more coarsely.
    out.precision(9);
    // The matrix is in column order with the diagonal scale, -scale, -scale, 1. Negating both Y
    // and Z is a half turn about X rather than a mirroring, so triangles keep their winding. With
    // scale 0.5 the point (1, 2, 3) goes to (0.5, -1, -1.5).
    out << "{\"asset\":{\"version\":\"2.0\",\"generator\":\"vornik\"},\"scene\":0,"
        << "\"scenes\":[{\"name\":" << jsonString(scene.name) << ",\"nodes\":[0]}],"
        << "\"nodes\":[{\"name\":" << jsonString(scene.name) << ",\"mesh\":0,\"matrix\":[" << scale
        << ",0,0,0,0," << -scale << ",0,0,0,0," << -scale << ",0,0,0,0,1]}],"
        << "\"meshes\":[{\"name\":" << jsonString(scene.name) << ",\"primitives\":[" << layout.primitives.str()
        << "]}],\"materials\":[" << layout.materials.str() << "],"
        << "\"buffers\":[{\"byteLength\":" << layout.bytes.size()
        << ",\"uri\":\"data:application/octet-stream;base64," << base64(layout.bytes) << "\"}],"
        << "\"bufferViews\":[" << layout.views.str() << "],\"accessors\":[" << layout.accessors.str() << "]}\n";
    return out.str();
}

bool writeGlTfFile(const std::string& fileName, const TExportScene& scene, double scale)
{
    return replaceFileText(fileName, glTfDocument(scene, scale));
}
