// The JSON writer: commas fall between the items of a level and nowhere
// else, brackets close at their opening line's indentation, strings and
// numbers take forms a strict JSON reader takes back, and whatever would make
// the document invalid is refused rather than written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "export/json_writer.h"
#include "support/byte_files.h"
#include "support/json_reader.h"
#include "support/test_data.h"

namespace {

using vornik::test::JsonReader;
using vornik::test::JsonValue;

// Drives TJsonWriter call by call, compares the lines it holds with literal ones and feeds the
// same text to JsonReader, so that layout and validity are both checked. linesOf reads the writer
// as a list of lines without line ends, and textOf joins them with line feeds for the reader. A
// mistake made in a call shows at the end, in the result of save and in the text of fault().
std::vector<std::string> linesOf(const TJsonWriter& writer)
{
    std::vector<std::string> out;
    for (int i = 0; i < writer.count(); ++i) out.push_back(writer[i].toUTF8());
    return out;
}

std::string textOf(const TJsonWriter& writer)
{
    std::string out;
    for (const std::string& line : linesOf(writer)) out += line + "\n";
    return out;
}

TEST(JsonWriter, CommasFallBetweenItemsOfALevelOnly)
{
    TJsonWriter writer;
    writer.open(L'{');
    writer.openKey(L"asset", L'{');
    writer.addKeyValue(L"generator", TJsonWriter::quoted(L"vornik"));
    writer.addKeyValue(L"version", TJsonWriter::quoted(L"2.0"));
    writer.close(L'}');
    // An empty array still takes two lines, and the comma goes behind its closing bracket because
    // "nodes" follows.
    writer.openKey(L"empty", L'[');
    writer.close(L']');
    writer.openKey(L"nodes", L'[');
    writer.open(L'{');
    writer.addKeyInt(L"mesh", 0);
    writer.close(L'}');
    writer.open(L'{');
    writer.close(L'}');
    writer.close(L']');
    // Only this call settles that the bracket closed before it needs a comma: at the close itself
    // the writer cannot know whether another item will come.
    writer.addKeyInt(L"scene", -3);
    writer.close(L'}');
    // The indentation is one blank per open bracket, so "mesh", inside the root, the array and an
    // object, stands behind three.
    EXPECT_EQ(linesOf(writer), (std::vector<std::string>{
                                   "{",
                                   " \"asset\" : {",
                                   "  \"generator\" : \"vornik\",",
                                   "  \"version\" : \"2.0\"",
                                   " },",
                                   " \"empty\" : [",
                                   " ],",
                                   " \"nodes\" : [",
                                   "  {",
                                   "   \"mesh\" : 0",
                                   "  },",
                                   "  {",
                                   "  }",
                                   " ],",
                                   " \"scene\" : -3",
                                   "}",
                               }));
    // With every bracket closed the count is back at 1, not at 0.
    EXPECT_EQ(writer.levels(), 1);
    JsonValue value;
    ASSERT_TRUE(JsonReader::parse(textOf(writer), value)) << textOf(writer);
    EXPECT_EQ(value["nodes"].items.size(), 2u);
    EXPECT_EQ(value["asset"]["version"].text, "2.0");
}

TEST(JsonWriter, PreparedLinesTakeTheIndentationButCountAsNoItem)
{
    TJsonWriter writer;
    writer.open(L'[');
    writer.open(L'{');
    // A prepared line brings its own comma. The writer puts none behind it, so the caller has to
    // leave it off the last one.
    writer.addLine(L"\"name\" : \"red\",");
    writer.addLine(L"\"doubleSided\" : true");
    writer.close(L'}');
    // The object before this one held prepared lines only, yet it is itself an item of the array
    // and so gets its comma now.
    writer.open(L'{');
    writer.close(L'}');
    writer.close(L']');
    EXPECT_EQ(linesOf(writer), (std::vector<std::string>{"[", " {", "  \"name\" : \"red\",",
                                                         "  \"doubleSided\" : true", " },", " {", " }", "]"}));
    JsonValue value;
    EXPECT_TRUE(JsonReader::parse(textOf(writer), value)) << textOf(writer);
}

TEST(JsonWriter, StringsAreQuotedSoThatAReaderGetsThemBack)
{
    const struct {
        std::wstring text;
        std::string quoted;
        std::string readBack;
    } cases[] = {
        {L"a\\b\"c", "\"a\\\\b\\\"c\"", "a\\b\"c"},
        {L"", "\"\"", ""},
        {L"tab\there\nnew\x01", "\"tab\\u0009here\\u000anew\\u0001\"", "tab\there\nnew\x01"},
        {L"Trans-Clear \u00e9\u6a02/", "\"Trans-Clear \xC3\xA9\xE6\xA8\x82/\"", "Trans-Clear \xC3\xA9\xE6\xA8\x82/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        TWideString text(c.text);
        // quote changes the text in place. addKeyValue below writes its value as given, so it
        // needs the quoted text, whereas a key is handed over raw and quoted by the writer.
        TJsonWriter::quote(text);
        EXPECT_EQ(text.toUTF8(), c.quoted);
        TJsonWriter writer;
        writer.open(L'{');
        writer.addKeyValue(L"name", text);
        // A key is quoted the same way.
        writer.addKeyInt(TWideString(c.text), 1);
        writer.close(L'}');
        JsonValue value;
        ASSERT_TRUE(JsonReader::parse(textOf(writer), value)) << textOf(writer);
        EXPECT_EQ(value["name"].text, c.readBack);
        // Looking the member up by its unescaped text shows that the key survived the round trip,
        // the empty key included.
        EXPECT_EQ(value[c.readBack].integer(), 1) << textOf(writer);
    }
}

TEST(JsonWriter, NumbersTakeSevenDecimalsAtMostWithoutTrailingZeros)
{
    // Values are rounded at the seventh decimal: 0.12345678 becomes 0.1234568, and 0.99999999
    // carries over to 1. What rounds to zero loses its sign, so -0.00000004 is written as 0. Large
    // numbers keep all their digits and take no exponent.
    const struct {
        std::vector<double> values;
        const char* line;
    } cases[] = {
        {{1.5, 0, -20.25}, "\"v\" : [1.5, 0, -20.25]"},
        {{0.12345678, -0.00000004}, "\"v\" : [0.1234568, 0]"},
        {{1.0}, "\"v\" : [1]"},
        {{0.008, 1e-8, -0.0}, "\"v\" : [0.008, 0, 0]"},
        {{0.99999999, -2.00000005}, "\"v\" : [1, -2.0000001]"},
        {{123456789.5}, "\"v\" : [123456789.5]"},
        {{}, "\"v\" : []"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TJsonWriter writer;
        // For the case without values the count is 0 and the pointer may be null; the result must
        // still be a complete "[]".
        writer.addKeyDoubles(L"v", c.values.data(), static_cast<int>(c.values.size()));
        EXPECT_EQ(linesOf(writer), std::vector<std::string>{c.line});
        // The float lines are checked for syntax and item count only, since narrowing changes the
        // digits: 123456789.5 becomes 123456792 as a float.
        std::vector<float> floats(c.values.begin(), c.values.end());
        TJsonWriter floatWriter;
        floatWriter.addKeyFloats(L"v", floats.data(), static_cast<int>(floats.size()));
        JsonValue read;
        // A key with its value is no document by itself, so braces are put around the line for the
        // reader.
        ASSERT_TRUE(JsonReader::parse("{" + floatWriter[0].toUTF8() + "}", read)) << floatWriter[0].toUTF8();
        EXPECT_EQ(read["v"].items.size(), c.values.size());
        EXPECT_TRUE(writer.fault().isEmpty());
    }
    TJsonWriter writer;
    // The last value is the largest a 32-bit unsigned holds; passed through a signed int it would
    // come out as -1.
    const unsigned counts[] = {0, 7, 4294967295u};
    writer.addKeyUInts(L"u", counts, 3);
    // Keys written without any open bracket are items of the outermost level too, so the line
    // before this one gets a comma.
    writer.addKeyDouble(L"d", -0.5);
    EXPECT_EQ(linesOf(writer), (std::vector<std::string>{"\"u\" : [0, 7, 4294967295],", "\"d\" : -0.5"}));
}

// Each case leaves the writer faulted, and the faulted document is not saved.
TEST(JsonWriter, RefusesWhatWouldMakeTheDocumentInvalid)
{
    // The lambdas capture nothing, so they convert to plain function pointers and can stand in the
    // table.
    const struct {
        const char* what;
        void (*write)(TJsonWriter&);
    } cases[] = {
        {"an array closed as an object", [](TJsonWriter& w) { w.open(L'['); w.close(L'}'); }},
        {"a close with nothing open", [](TJsonWriter& w) { w.close(L'}'); }},
        {"an object left open", [](TJsonWriter& w) { w.open(L'{'); w.openKey(L"a", L'['); w.close(L']'); }},
        {"an opening that is no bracket", [](TJsonWriter& w) { w.open(L'('); w.close(L'}'); }},
        {"an infinite number",
         [](TJsonWriter& w) { w.open(L'{'); w.addKeyDouble(L"d", 1.0 / 0.0); w.close(L'}'); }},
        {"a number that is none in an array",
         [](TJsonWriter& w) {
             // A valid number comes first, so the check has to reach past the first element.
             const float values[] = {1.0f, std::nanf("")};
             w.open(L'{');
             w.addKeyFloats(L"f", values, 2);
             w.close(L'}');
         }},
    };
    vornik::test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TJsonWriter writer;
        c.write(writer);
        const std::filesystem::path file = dir / "refused.gltf";
        // save comes before the look at fault(), because a bracket left open is a mistake only
        // once the document is to end.
        EXPECT_FALSE(writer.save(TWideString(file.string(), true)));
        EXPECT_FALSE(writer.fault().isEmpty());
        // The cases share one file name, so a file left by one of them would fail the later ones
        // as well.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(JsonWriter, TheSavedFileEndsEveryLineWithALineFeed)
{
    vornik::test::TempDir dir;
    const std::filesystem::path file = dir / "doc.gltf";
    TJsonWriter writer;
    writer.open(L'{');
    writer.addKeyValue(L"n", TJsonWriter::quoted(L"\u00e9"));
    writer.close(L'}');
    ASSERT_TRUE(writer.save(TWideString(file.string(), true))) << writer.fault().toUTF8();
    // The bytes are compared raw: no byte order mark in front, no carriage returns, and a line
    // feed behind the last bracket too.
    EXPECT_EQ(vornik::test::readBytes(file), "{\n \"n\" : \"\xC3\xA9\"\n}\n");
}

}  // namespace
