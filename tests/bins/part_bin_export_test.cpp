// The part list export of a part bin group: the exact text of a small
// group's file, the colour numbers, separators inside the texts, the shown
// level's filter, and the save dialog starting in the last export's folder.
#include <memory>
#include <string>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_export.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

// Checks the part list export at two levels against one small group built in memory. SetUp fills
// the group with three parts whose colour, count and description each exercise a different case,
// and lines() joins what buildExportLines returns into one string. The first test compares that
// string with literal text. The second runs exportGroupContent with scripted dialog answers and
// expects the written file to hold the same bytes as lines().
class Export : public PartBinFixture {
protected:
    void SetUp() override
    {
        PartBinFixture::SetUp();
        add("3001.dat", "Brick  2 x  4", 4, 2);
        // Without a colour code the part is exported as colour 16, and a count of 0 still gets its
        // line.
        add("3024.dat", "Plate\t1 x 1", partBinNoColorCode, 0);   // a tab in the description
        add("3005.dat", "Brick  1 x  1", 0x2FF0000, 1);            // a direct colour
    }
    void add(const char* name, const char* description, unsigned color, int count)
    {
        TPartBinEntry entry;
        entry.state = iesCurrent;
        entry.name = TWideString(name);
        // Copied without lowering, so the names passed in must already be lower case.
        entry.nameLower = entry.name;
        entry.description = TWideString(description);
        entry.descriptionLower = entry.description;
        entry.descriptionLower.setCase(-1);
        auto item = std::make_unique<TPartBinPartItem>(&group, entry, color, pbsiParts);
        item->count = count;
        group.appendItem(std::move(item));
    }
    std::string lines(const TPartBinViewFilter* filter)
    {
        TWideStringList out;
        buildExportLines(group, filter, out, TWideString("\t"));
        std::string text;
        for (int i = 0; i < out.count(); i++) text += out[i].toUTF8() + "\n";
        return text;
    }

    // Members are destroyed in reverse order, so the group goes while libMan still points to this
    // library.
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    TPartBinBasicGroup group{TWideString("g"), TWideString("b"), pbgkBasic};
};

std::string colorNameOf(TLDLibraryManager& library, int code)
{
    // A colour that isn't found gives an empty name here, so the test also checks that the name of
    // colour 4 isn't empty.
    TLDrawColor* color = code == 16 ? library.getInheritedColor() : library.getColor(code, true);
    return color ? color->name.toUTF8() : std::string();
}

TEST_F(Export, TheLinesHoldTheItemsFieldsWithTheirColourAndCount)
{
    // The names lose their .dat, and the tab in the description of 3024 becomes a space, which
    // keeps each line at five columns.
    const std::string expected = "name\tdescription\tcolorNr\tcolorName\tcount\n"
                                 "3001\tBrick  2 x  4\t4\t" + colorNameOf(library, 4) + "\t2\n"
                                 "3024\tPlate 1 x 1\t16\t" + colorNameOf(library, 16) + "\t0\n"
                                 "3005\tBrick  1 x  1\t0x2FF0000\t" + colorNameOf(library, 0x2FF0000) + "\t1\n";
    EXPECT_EQ(lines(nullptr), expected);
    EXPECT_FALSE(colorNameOf(library, 4).empty());

    // The shown level's filter decides, once it has a text.
    TPartBinViewFilter filter(nullptr);
    EXPECT_EQ(lines(&filter), expected);
    filter.setText(TWideString("brick"));
    EXPECT_EQ(lines(&filter).find("3024"), std::string::npos);
    filter.setText(TWideString("nothing like it"));
    EXPECT_EQ(lines(&filter), "name\tdescription\tcolorNr\tcolorName\tcount\n");

    // Decimal ends at 0x1FFFFFF, which is 33554431; from 0x2000000 on the number is written in
    // hexadecimal.
    EXPECT_EQ(exportColorNumber(0x1FFFFFF).toUTF8(), "33554431");
    EXPECT_EQ(exportColorNumber(0x2000000).toUTF8(), "0x2000000");
    EXPECT_EQ(exportColorNumber(0x200000A).toUTF8(), "0x200000A");
}

TEST_F(Export, TheFileIsWrittenWhereTheUserSaysAndTheNextExportStartsThere)
{
    start();
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    TScriptedAnswers script;
    TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    // The target has no extension; the export appends .tsv.
    const std::string target = (dir / "out" / "parts").string();
    std::filesystem::create_directories(dir / "out");
    // The existing file makes the first export ask before overwriting, which uses up the "confirm
    // yes" answer.
    writeBytes(target + ".tsv", "an older export\n");
    // The first export takes "save ok" and "confirm yes", the second takes "save cancel" and so
    // returns false.
    ASSERT_TRUE(script.addText("save ok " + target + "\nconfirm yes\nsave cancel\n"));

    EXPECT_TRUE(exportGroupContent(&group, nullptr));
    EXPECT_EQ(readBytes(target + ".tsv"), lines(nullptr));
    EXPECT_EQ(manager->lastExportDir.toUTF8(), (dir / "out").string() + "/");
    EXPECT_FALSE(exportGroupContent(&group, nullptr));
    ASSERT_GE(script.asked.size(), 3u);
    EXPECT_EQ(script.asked[0].title, "Export current part bin group content.");
    // The last question is the second save dialog, which starts in the folder of the first export.
    EXPECT_EQ(script.asked.back().value, (dir / "out").string() + "/");
    EXPECT_EQ(script.failures, 0);
    EXPECT_FALSE(exportGroupContent(nullptr, nullptr));
}

}  // namespace
}  // namespace vornik::test
