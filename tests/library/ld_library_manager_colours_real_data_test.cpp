// The official LDConfig.ldr of the real zipped library, loaded by the workers
// and applied: every code it defines gets its record.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "base/byte_buffer.h"
#include "library/ld_lib_location.h"
#include "library/ld_thread_manager.h"
#include "ldconfig_fixture.h"

namespace {

using vornik::test::LDConfigFixture;

// One expected colour. value holds red in bits 16 to 23, green in bits 8 to 15 and blue in the
// lowest eight.
struct TDefinition {
    std::string name;
    unsigned value = 0;
};

// The "!COLOUR" lines of the file read on their own: code -> name and value.
std::map<unsigned, TDefinition> definitionsOf(const std::string& text)
{
    std::map<unsigned, TDefinition> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string zero, keyword, name, value;
        // Extraction skips white space, so a carriage return at the end of a line does no harm.
        // Short or empty lines leave the words empty and fail the test below.
        words >> zero >> keyword >> name;
        if (zero != "0" || keyword != "!COLOUR") continue;
        TDefinition definition{name, 0};
        unsigned number = 0;
        // The main VALUE comes first; a MATERIAL has values of its own behind it.
        bool valueRead = false;
        for (std::string word; words >> word;) {
            if (word == "CODE") words >> number;
            // The order of the conditions matters: the next word is taken only for the first
            // VALUE, so a later one can't replace the main colour.
            if (word == "VALUE" && !valueRead && words >> value) {
                // substr(1) drops the leading "#": "#B40000" becomes 0xB40000.
                definition.value = std::stoul(value.substr(1), nullptr, 16);
                valueRead = true;
            }
        }
        // A code defined twice keeps its last definition, and the map's size is the number of
        // different codes.
        out[number] = definition;
    }
    return out;
}

using RealColours = LDConfigFixture;

TEST_F(RealColours, TheOfficialConfigurationDefinesEveryCodeItNames)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    useLines({"off -> " + (dataDir / "ldraw" / "complete.zip").string()});
    TByteBuffer bytes;
    ASSERT_TRUE(manager.libLocations[0]->readZipEntry(TWideString("LDConfig.ldr"), bytes, true, nullptr, nullptr,
                                                      true));
    const std::map<unsigned, TDefinition> definitions =
        definitionsOf(std::string(reinterpret_cast<const char*>(bytes.data), bytes.size));
    // An empty map would let the loop over the definitions pass without checking anything.
    ASSERT_GT(definitions.size(), 100u);

    manager.ldConfigEntries.add(TWideString("auto->LDConfig.ldr"));
    manager.defThreadCount = 2;
    manager.threadManager->start();
    // The first tick gathers the files and starts their loads. After the wait, processJobResults
    // completes the loads, and only then can the second tick apply them; without that step the
    // apply would stay pending.
    idle();
    manager.threadManager->waitForFileLoads();
    manager.processJobResults();
    idle();
    ASSERT_FALSE(manager.ldConfigApplyPending);
    EXPECT_TRUE(logHas("| " + std::to_string(definitions.size()) + " materials available."));

    for (const auto& [code, definition] : definitions) {
        // With false no record is made, so a code that was never applied shows up as null.
        const TLDrawColor* color = manager.getColor(static_cast<int>(code), false);
        ASSERT_NE(color, nullptr) << code;
        // These two codes keep their inherited origin and name even though the file defines them;
        // their colour values are still taken from the file.
        const bool inherited = code == 16 || code == 24;
        EXPECT_EQ(color->origin, inherited ? TLDrawColor::inherited : TLDrawColor::ldConfig) << code;
        TWideString title(definition.name, true);
        title.makeTitle();
        EXPECT_EQ(color->name, inherited ? TWideString("Inherited") : title) << code;
        // For 0xB40000 the shift leaves 0xB4, which is 180, so red is expected as 180 / 255, about
        // 0.706.
        EXPECT_FLOAT_EQ(color->mainRGBA[0], ((definition.value >> 16) & 0xFF) / 255.0f) << code;
        EXPECT_FLOAT_EQ(color->mainRGBA[2], (definition.value & 0xFF) / 255.0f) << code;
    }
    EXPECT_EQ(manager.getInheritedColor()->code, 16u);

    // Codes no file defines decode from the number, or show as missing.
    struct Case {
        int code;
        const wchar_t* label;
        float red, green, blue, alpha;
    };
    // The digits behind the leading one give the colour. 0x2FF8000 reads FF, 80, 00 as red, green
    // and blue. 0x4F0000F holds two three-digit colours, F00 and 00F, whose average is 0.5, 0,
    // 0.5. 0x5F0F000 takes its colour from the first three digits, 0x6000F00 from the last three,
    // both with alpha 0.75.
    const Case cases[] = {
        {0x2FF8000, L"0x2FF8000(P): Decoded", 1, 128 / 255.0f, 0, 1},
        {0x30000FF, L"0x30000FF(T/P): Decoded", 0, 0, 1, 0.75f},
        {0x4F0000F, L"0x4F0000F(P): Decoded", 0.5f, 0, 0.5f, 1},
        {0x5F0F000, L"0x5F0F000(T/P): Decoded", 1, 0, 1, 0.75f},
        {0x6000F00, L"0x6000F00(T/P): Decoded", 1, 0, 0, 0.75f},
        {0x7123456, L"0x7123456(T/P): Decoded", 0, 0, 0, 0},
        {99999, L"99999: MISSING", 0.3f, 0.3f, 0.3f, 1},
    };
    for (const Case& c : cases) {
        const TLDrawColor* color = manager.getColor(c.code, true);
        EXPECT_EQ(color->getLabel().text, c.label) << c.code;
        EXPECT_FLOAT_EQ(color->mainRGBA[0], c.red) << c.code;
        EXPECT_FLOAT_EQ(color->mainRGBA[1], c.green) << c.code;
        EXPECT_FLOAT_EQ(color->mainRGBA[2], c.blue) << c.code;
        EXPECT_FLOAT_EQ(color->mainRGBA[3], c.alpha) << c.code;
    }
    // Another update leaves them as they are and counts only the definitions.
    manager.materialsPending = true;
    idle();
    EXPECT_EQ(manager.getColor(99999, false)->name.text, L"MISSING");
    EXPECT_EQ(manager.getColor(0x2FF8000, false)->name.text, L"Decoded");
    // The second message carries the same number as the first, so the seven records made by the
    // cases above are not counted.
    EXPECT_EQ(logCount("| " + std::to_string(definitions.size()) + " materials available."), 2);
}

}  // namespace
