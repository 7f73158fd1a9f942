// The colour table of the library manager and the LDConfig files: lookups,
// choosing the file of an entry, gathering and applying on idle ticks.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "ldconfig_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_job_result.h"

namespace {

using vornik::test::colourLine;
using vornik::test::LDConfigFixture;
using vornik::test::widePath;
using vornik::test::writeZip;

std::vector<int> pendingKinds(TLDLibraryManager& manager)
{
    std::lock_guard lock(manager.resultMutex);
    std::vector<int> kinds;
    for (const TLDJobResult* result : manager.jobResults) kinds.push_back(result->kind);
    return kinds;
}

// ---- The table ----

TEST(LDLibraryManagerColours, CodeSixteenIsFoundWhereverOtherCodesGoIn)
{
    TLDLibraryManager manager;
    ASSERT_EQ(manager.getColorCount(), 1);
    TLDrawColor* inherited = manager.getInheritedColor();
    EXPECT_EQ(inherited, manager.getColorAt(0));
    EXPECT_EQ(inherited->code, 16u);
    EXPECT_EQ(inherited->origin, TLDrawColor::inherited);

    struct Step {
        int code;
        int inheritedIndex;
    };
    // Below 16 the record moves up, above it stays, a known code changes nothing.
    const Step steps[] = {{100, 0}, {4, 1}, {0, 2}, {24, 2}, {4, 2}, {0x2FF0000, 2}};
    for (const Step& step : steps) {
        manager.getColor(step.code, true);
        EXPECT_EQ(manager.inheritedColorIndex, step.inheritedIndex) << step.code;
        EXPECT_EQ(manager.getInheritedColor(), inherited) << step.code;
    }
    EXPECT_EQ(manager.getColorCount(), 6);
    std::vector<unsigned> codes;
    for (int i = 0; i < manager.getColorCount(); i++) codes.push_back(manager.getColorAt(i)->code);
    EXPECT_EQ(codes, (std::vector<unsigned>{0, 4, 16, 24, 100, 0x2FF0000}));
    EXPECT_EQ(manager.getColorAt(-1), nullptr);
    EXPECT_EQ(manager.getColorAt(6), nullptr);
}

TEST(LDLibraryManagerColours, NewRecordsAreReportedOnceInitialised)
{
    TLDLibraryManager manager;
    manager.getColor(4, true);
    EXPECT_TRUE(pendingKinds(manager).empty());   // start-up loads report nothing

    manager.initialised = true;
    manager.getColor(4, true);   // known
    manager.getColor(5, false);  // not made
    EXPECT_TRUE(pendingKinds(manager).empty());
    manager.getColor(5, true);
    {
        std::lock_guard lock(manager.colorMutex);
        manager.findColorUnlocked(6, true);
    }
    // One pending report stands for every growth until it is processed.
    EXPECT_EQ(pendingKinds(manager), std::vector<int>{jrColorAdded});

    const TLDrawColor copy = manager.copyColor(manager.getColor(5, false));
    EXPECT_EQ(copy.code, 5u);
    EXPECT_EQ(copy.name.text, L"MISSING");
}

// ---- Choosing the file of an entry ----

class ChoosingLDConfig : public LDConfigFixture {
protected:
    void SetUp() override
    {
        LDConfigFixture::SetUp();
        writeFiles({{"lib/parts/3001.dat", "0 Brick\n"},
                    {"lib/p/stud.dat", "0 Stud\n"},
                    {"lib/LDConfig.ldr", colourLine("Red", 4, "B40000")},
                    {"own/colours.ldr", colourLine("Blue", 1, "0000FF")}});
        useLines({"off -> " + pathOf("lib") + "/"});
    }
};

TEST_F(ChoosingLDConfig, EntriesNameLibraryFilesOrFullPaths)
{
    const std::string lib = pathOf("lib") + "/";
    const std::string own = pathOf("own/colours.ldr");
    struct Case {
        std::string entry;
        std::string file;      // the chosen file's path, empty for none
        std::string message;   // the line logged, empty for none
    };
    const std::vector<Case> cases = {
        {"auto->LDConfig.ldr", lib + "LDConfig.ldr", "Using \"" + lib + "LDConfig.ldr\""},
        {" AUTO -> LDConfig.ldr ", lib + "LDConfig.ldr", "Using \"" + lib + "LDConfig.ldr\""},
        // Not at the library's top: found like a reference.
        {"auto->3001.dat", lib + "parts/3001.dat", "Using \"" + lib + "parts/3001.dat\""},
        {own, own, "Using \"" + own + "\""},
        {"mine->" + own, own, "Using \"" + own + "\""},
        {"auto->Nothing.ldr", "", "Could not find \"Nothing.ldr\"."},
        {pathOf("own/none.ldr"), "", "\"" + pathOf("own/none.ldr") + "\" could not be loaded."},
        // Nothing named: nothing chosen and nothing said.
        {"auto", "", ""},
        {"AUTO->", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const std::string before = logText();
        TLDSubFile* chosen = manager.chooseLDConfig(TWideString(c.entry, true), logMainContext);
        const std::string logged = logText().substr(before.size());
        if (c.file.empty()) {
            EXPECT_EQ(chosen, nullptr) << c.entry;
        } else {
            ASSERT_NE(chosen, nullptr) << c.entry;
            EXPECT_EQ((chosen->file->folder + chosen->file->fileName).toUTF8(), c.file) << c.entry;
        }
        if (c.message.empty()) {
            EXPECT_EQ(logged, "") << c.entry;
        } else {
            EXPECT_NE(logged.find(c.message), std::string::npos) << c.entry << ": " << logged;
        }
    }
    // Every entry of the same file gives the same open file.
    TLDSubFile* byName = manager.chooseLDConfig(TWideString("auto->LDConfig.ldr"), nullptr);
    EXPECT_NE(byName, nullptr);
    EXPECT_EQ(manager.chooseLDConfig(TWideString(lib + "LDConfig.ldr", true), nullptr), byName);
}

TEST_F(LDConfigFixture, ZippedLibrariesGiveTheirOwnFile)
{
    writeZip(dir / "complete.zip", {{"ldraw/parts/3001.dat", "0 Brick\n"},
                                    {"ldraw/LDConfig.ldr", colourLine("Red", 4, "B40000")}});
    useLines({"off -> " + pathOf("complete.zip")});
    TLDSubFile* chosen = manager.chooseLDConfig(TWideString("auto->LDConfig.ldr"), nullptr);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->file->folder, widePath(dir / "complete.zip") + TWideString("/ldraw/"));
    EXPECT_EQ(manager.chooseLDConfig(TWideString("auto->LDConfig.ldr"), nullptr), chosen);

    manager.ldConfigEntries.add(TWideString("auto->LDConfig.ldr"));
    gatherAndApply();
    EXPECT_EQ(nameOf(4), "Red");
}

// ---- Gathering and applying ----

TEST_F(ChoosingLDConfig, IdleTicksApplyOnlyOnceEveryFileHasLoaded)
{
    manager.ldConfigEntries.add(TWideString("auto->LDConfig.ldr"));
    manager.ldConfigEntries.add(TWideString("auto->Nothing.ldr"));   // skipped with its error
    manager.ldConfigEntries.add(TWideString(pathOf("own/colours.ldr"), true));

    idle();
    ASSERT_NE(manager.ldConfigSubFiles, nullptr);
    ASSERT_EQ(manager.ldConfigSubFiles->count, 2);
    TLDSubFile* first = (*manager.ldConfigSubFiles)[0];
    EXPECT_TRUE(first->isLDConfig);
    EXPECT_TRUE(manager.isLDConfigFile(first));
    EXPECT_TRUE(logHas("Gathering LDConfig files."));
    EXPECT_TRUE(logHas("Could not find \"Nothing.ldr\"."));
    // The loads have run but are not completed: nothing is applied yet, and the
    // colours keep waiting too.
    EXPECT_TRUE(manager.ldConfigApplyPending);
    EXPECT_TRUE(manager.materialsPending);
    EXPECT_EQ(manager.avatars, nullptr);
    idle();
    EXPECT_TRUE(recorder.channels.empty());
    EXPECT_EQ(color(4), nullptr);

    manager.processJobResults();
    idle();
    // Applied, then the material and avatar lists in the same tick.
    EXPECT_EQ(recorder.channels, (std::vector<int>{hubChannelLDConfigApplied, hubChannelMaterialList,
                                                   hubChannelAvatarList}));
    EXPECT_FALSE(manager.ldConfigApplyPending);
    EXPECT_FALSE(manager.materialsPending);
    EXPECT_NE(manager.avatars, nullptr);
    EXPECT_EQ(nameOf(4), "Red");
    EXPECT_EQ(nameOf(1), "Blue");
    EXPECT_TRUE(logHas("Applying loaded LDConfig files."));
    EXPECT_TRUE(logHas("Done applying LDConfig files."));

    recorder.channels.clear();
    idle();
    EXPECT_TRUE(recorder.channels.empty());
    TGrowArray<TLDSubFile*> gathered;
    manager.getLDConfigSubFiles(gathered);
    EXPECT_EQ(gathered.count, 2);
}

TEST_F(ChoosingLDConfig, ClosingAGatheredFileGathersAgain)
{
    manager.ldConfigEntries.add(TWideString("auto->LDConfig.ldr"));
    gatherAndApply();
    TLDrawColor* red = color(4);
    ASSERT_NE(red, nullptr);
    TLDSubFile* gathered = (*manager.ldConfigSubFiles)[0];

    // Closing another file keeps the list.
    TLDSubFile* brick = manager.getRefSubFile(TWideString("3001.dat"), nullptr, nullptr);
    manager.processJobResults();
    ASSERT_TRUE(manager.closeFile(brick->file));
    EXPECT_NE(manager.ldConfigSubFiles, nullptr);

    ASSERT_TRUE(manager.closeFile(gathered->file));
    EXPECT_EQ(manager.ldConfigSubFiles, nullptr);
    EXPECT_FALSE(manager.isLDConfigFile(gathered));
    recorder.channels.clear();
    gatherAndApply();
    EXPECT_EQ(recorder.channels.front(), hubChannelLDConfigApplied);
    // The record stays the same object; references keep pointing at it.
    EXPECT_EQ(color(4), red);
    EXPECT_EQ(nameOf(4), "Red");
}

}  // namespace
