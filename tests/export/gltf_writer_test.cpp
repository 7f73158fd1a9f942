// The glTF file: one JSON value whose buffer, views and accessors fit into one
// another, whose indices stay inside their positions and whose bounds are the
// positions' bounds, as the format's rules ask.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "export/gltf_writer.h"
#include "export_scene_fixture.h"
#include "support/byte_files.h"
#include "support/json_reader.h"
#include "support/test_data.h"

namespace {

using vornik::test::JsonReader;
using vornik::test::JsonValue;
using vornik::test::twoColourScene;

// Turns the text glTfDocument returns back into a JSON tree and the decoded buffer bytes, then
// checks the tree's cross-references and compares the numbers with the scene they came from. parse
// fills a ParsedGlTf, and read follows an accessor to its view and on to the bytes, so a test has
// to stop when parse fails; the ASSERT_NO_FATAL_FAILURE around each call sees to that. The last
// test goes through writeGlTfFile and the disk instead.
constexpr int componentFloat = 5126;
constexpr int componentUnsignedInt = 5125;
constexpr const char* dataPrefix = "data:application/octet-stream;base64,";

// Collects six bits per character and emits a byte as soon as eight are waiting; count is the
// number of bits not yet emitted. "TWFu" gives the digits 19, 22, 5 and 46, and from them the
// bytes 0x4D, 0x61 and 0x6E. A character outside the alphabet gives an empty vector, which parse
// notices when it compares the size with byteLength.
std::vector<uint8_t> base64Decode(const std::string& text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=') break;
        const size_t digit = alphabet.find(c);
        if (digit == std::string::npos) return {};
        // Emitted bits are not cleared: they drift out at the top of the unsigned value, and the
        // mask below picks out the eight wanted ones.
        bits = (bits << 6) | static_cast<unsigned>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<uint8_t>((bits >> count) & 0xFF));
        }
    }
    return out;
}

struct ParsedGlTf {
    JsonValue root;
    std::vector<uint8_t> buffer;
};

// Returns void because a fatal gtest assertion leaves the function with a plain return; the result
// therefore comes back through out.
void parse(const std::string& text, ParsedGlTf& out)
{
    ASSERT_TRUE(JsonReader::parse(text, out.root));
    const std::string uri = out.root["buffers"][0]["uri"].text;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    ASSERT_EQ(uri.rfind(dataPrefix, 0), 0u);
    out.buffer = base64Decode(uri.substr(std::strlen(dataPrefix)));
    ASSERT_EQ(static_cast<int>(out.buffer.size()), out.root["buffers"][0]["byteLength"].integer());
}

// The accessor's elements as read from the buffer.
template <typename T>
std::vector<T> read(const ParsedGlTf& gltf, int accessor)
{
    const JsonValue& a = gltf.root["accessors"][accessor];
    const JsonValue& view = gltf.root["bufferViews"][a["bufferView"].integer()];
    const int components = a["type"].text == "VEC3" ? 3 : 1;
    // count is in elements, not numbers: a VEC3 accessor with a count of 4 gives 12 values.
    std::vector<T> out(static_cast<size_t>(a["count"].integer()) * components);
    // Starts at the view's offset and takes the values as tightly packed, so it suits accessors
    // that begin where their view begins.
    std::memcpy(out.data(), gltf.buffer.data() + view["byteOffset"].integer(), out.size() * sizeof(T));
    return out;
}

TEST(GlTfWriter, BufferViewsAndAccessorsFitInsideOneAnother)
{
    ParsedGlTf gltf;
    ASSERT_NO_FATAL_FAILURE(parse(glTfDocument(twoColourScene(), 0.0004), gltf));
    const JsonValue& root = gltf.root;
    EXPECT_EQ(root["asset"]["version"].text, "2.0");
    EXPECT_EQ(root["scenes"][root["scene"].integer()]["name"].text, "A <\"quoted\"> & model");
    for (const JsonValue& view : root["bufferViews"].items) {
        // Both component types allowed below are four bytes wide, and the format wants data
        // aligned to its component size.
        EXPECT_EQ(view["byteOffset"].integer() % 4, 0);
        EXPECT_LE(view["byteOffset"].integer() + view["byteLength"].integer(), static_cast<int>(gltf.buffer.size()));
    }
    ASSERT_EQ(root["accessors"].items.size(), 4u);
    for (const JsonValue& accessor : root["accessors"].items) {
        const JsonValue& view = root["bufferViews"][accessor["bufferView"].integer()];
        // A view index that leads to no object ends the test here, before its byteLength is
        // compared.
        ASSERT_EQ(view.kind, JsonValue::Object);
        const int components = accessor["type"].text == "VEC3" ? 3 : 1;
        EXPECT_TRUE(accessor["componentType"].integer() == componentFloat ||
                    accessor["componentType"].integer() == componentUnsignedInt);
        // Four is the byte size of a float and of an unsigned int: 8 VEC3 elements need 8 * 3 * 4
        // = 96 bytes.
        EXPECT_LE(accessor["count"].integer() * components * 4, view["byteLength"].integer());
    }
}

TEST(GlTfWriter, PrimitivesIndexTheirOwnPositionsAndBoundsAreExact)
{
    ParsedGlTf gltf;
    ASSERT_NO_FATAL_FAILURE(parse(glTfDocument(twoColourScene(), 0.0004), gltf));
    const TExportScene scene = twoColourScene();
    const JsonValue& primitives = gltf.root["meshes"][0]["primitives"];
    // Fatal, because the loop uses p as an index into scene.meshes as well.
    ASSERT_EQ(primitives.items.size(), scene.meshes.size());
    for (size_t p = 0; p < primitives.items.size(); ++p) {
        SCOPED_TRACE(p);
        const JsonValue& primitive = primitives[p];
        const int positionAccessor = primitive["attributes"]["POSITION"].integer();
        const std::vector<float> positions = read<float>(gltf, positionAccessor);
        const std::vector<uint32_t> indices = read<uint32_t>(gltf, primitive["indices"].integer());
        EXPECT_EQ(positions, scene.meshes[p].positions);
        EXPECT_EQ(indices, scene.meshes[p].indices);
        const JsonValue& accessor = gltf.root["accessors"][positionAccessor];
        for (int axis = 0; axis < 3; ++axis) {
            float low = positions[axis], high = positions[axis];
            // The coordinates lie as x, y, z, x, y, z, so axis 1 visits the values 1, 4, 7 and so
            // on.
            for (size_t i = axis; i < positions.size(); i += 3) {
                low = std::min(low, positions[i]);
                high = std::max(high, positions[i]);
            }
            EXPECT_FLOAT_EQ(static_cast<float>(accessor["min"][axis].number), low);
            EXPECT_FLOAT_EQ(static_cast<float>(accessor["max"][axis].number), high);
        }
        // Each primitive has its own material with its colour; the glass blends.
        const JsonValue& material = gltf.root["materials"][primitive["material"].integer()];
        EXPECT_EQ(material["name"].text, scene.meshes[p].colourName);
        EXPECT_FLOAT_EQ(static_cast<float>(material["pbrMetallicRoughness"]["baseColorFactor"][3].number),
                        scene.meshes[p].rgba[3]);
        // An opaque colour must leave the member out altogether, not merely give it another value.
        EXPECT_EQ(material.has("alphaMode"), scene.meshes[p].rgba[3] < 1.0f);
    }
}

TEST(GlTfWriter, ColoursWithoutFacesAreLeftOut)
{
    TExportScene scene = twoColourScene();
    const float black[4] = {0, 0, 0, 1};
    scene.meshOfColour(0, "Black", black);   // edges only: no faces
    ParsedGlTf gltf;
    ASSERT_NO_FATAL_FAILURE(parse(glTfDocument(scene, 1.0), gltf));
    // The scene now holds three colours, but Black has no triangles, so it gets neither a
    // primitive nor a material.
    EXPECT_EQ(gltf.root["meshes"][0]["primitives"].items.size(), 2u);
    EXPECT_EQ(gltf.root["materials"].items.size(), 2u);
}

TEST(GlTfWriter, WritesTheFileAndFailsWhereItCannot)
{
    vornik::test::TempDir dir;
    const std::filesystem::path file = dir / "scene.gltf";
    ASSERT_TRUE(writeGlTfFile(file.string(), twoColourScene(), 1.0));
    JsonValue root;
    EXPECT_TRUE(JsonReader::parse(vornik::test::readBytes(file), root));
    // Nobody makes the folder "missing", and the writer has to report that with false.
    EXPECT_FALSE(writeGlTfFile((dir / "missing" / "scene.gltf").string(), twoColourScene(), 1.0));
}

}  // namespace
