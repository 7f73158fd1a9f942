// The library settings in main.cfg: every "LDraw" key with its default, its
// round trip and its limits, the line groups of the manager's lists, the copy
// and paste defaults and the clean-up templates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "location_fixture.h"
#include "test_installation.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::readBytes;
using vornik::test::widePath;
using vornik::test::writeText;

// Plain strings let a whole list be compared in one expectation, with order and spelling included.
std::vector<std::string> itemsOf(const TWideStringList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); i++) out.push_back(list[i].toUTF8());
    return out;
}

class LibrarySettings : public LocationFixture {
protected:
    // The file as the manager writes it.
    static std::string written(TLDLibraryManager& source, const std::filesystem::path& path)
    {
        // settingsIO works in both directions: false fills the file object from the manager, true
        // fills the manager from the file object. Nothing reaches the disk until saveToFile.
        TIniFile file;
        source.settingsIO(file, false);
        EXPECT_TRUE(file.saveToFile(widePath(path)));
        return readBytes(path);
    }
    // Reads main.cfg text into the manager.
    void read(TLDLibraryManager& target, const std::string& text)
    {
        writeText(dir / "in.cfg", text);
        TIniFile file;
        // ASSERT_TRUE returns from this helper alone. After a failed load the target stays unread
        // and the calling test carries on, so later failures may stem from here.
        ASSERT_TRUE(file.loadFromFile(widePath(dir / "in.cfg")));
        target.settingsIO(file, true);
    }
    // The value of a key of the "LDraw" group as the manager writes it.
    static std::string ldrawValue(TLDLibraryManager& source, const char* key)
    {
        TIniFile file;
        source.settingsIO(file, false);
        return file.getKeyGroup(TWideString("LDraw"))->keys.getValue(TWideString(key), TWideString("<none>")).toUTF8();
    }
    // Reads "[LDraw]" lines and answers what the manager writes for the key.
    std::string readBack(const std::string& ldrawLines, const char* key)
    {
        // A new manager for each call, so that no value from an earlier case can pass for a
        // corrected one.
        TLDLibraryManager target;
        read(target, "[LDraw]\n" + ldrawLines);
        return ldrawValue(target, key);
    }
};

// One key of the "LDraw" group: the text written for an untouched manager, and the text written
// after change has run. The two texts must differ, or the round trip would prove nothing.
struct TKeyCase {
    const char* key;
    const char* defaultText;
    const char* changedText;
    std::function<void(TLDLibraryManager&)> change;
};

// The order of the rows is itself checked against the order in which the keys are written, so a
// new key belongs at its place in that order. The table is static because the round trip test
// compares the addresses of its rows.
const std::vector<TKeyCase>& keyCases()
{
    static const std::vector<TKeyCase> cases = {
        {"defThreadCount", "0", "12", [](TLDLibraryManager& m) { m.defThreadCount = 12; }},
        {"modelFileDecCnt", "6", "3", [](TLDLibraryManager& m) { m.modelFileDecCnt = 3; }},
        {"partFileDecCnt", "8", "4", [](TLDLibraryManager& m) { m.partFileDecCnt = 4; }},
        {"snapMetaDecCnt", "8", "5", [](TLDLibraryManager& m) { m.snapMetaDecCnt = 5; }},
        {"clipBoardDecCnt", "8", "2", [](TLDLibraryManager& m) { m.clipBoardDecCnt = 2; }},
        {"calcMissingTransMaterial", "false", "true", [](TLDLibraryManager& m) { m.calcMissingTransMaterial = true; }},
        {"calcMissingDitheredMaterial", "false", "true",
         [](TLDLibraryManager& m) { m.calcMissingDitheredMaterial = true; }},
        {"transparencyMethod", "alpha", "stipple", [](TLDLibraryManager& m) { m.transparencyMethod = 0; }},
        {"doTwoSidedTrans", "false", "true", [](TLDLibraryManager& m) { m.doTwoSidedTrans = true; }},
        {"drawEdges", "enabled", "editorOnly", [](TLDLibraryManager& m) { m.drawEdges = 3; }},
        {"drawConEdges", "enabled", "partBinOnly", [](TLDLibraryManager& m) { m.drawConEdges = 2; }},
        {"conEdgesRenderMethod", "vertexShader", "geometryShader",
         [](TLDLibraryManager& m) { m.conEdgesRenderMethod = 2; }},
        {"useStaticEdgeCol", "false", "true", [](TLDLibraryManager& m) { m.useStaticEdgeCol = true; }},
        {"aaKind", "msaa", "edges", [](TLDLibraryManager& m) { m.aaKind = 2; }},
        {"staticEdgeCol", "0.3 0.3 0.3 1", "1 0.5 0 0.25",
         [](TLDLibraryManager& m) { m.staticEdgeCol = TVec4f(1.0f, 0.5f, 0.0f, 0.25f); }},
        {"selectionIndicationMethod", "edges", "boundingBox",
         [](TLDLibraryManager& m) { m.selectionIndicationMethod = 0; }},
        {"useLighting", "true", "false", [](TLDLibraryManager& m) { m.useLighting = false; }},
        {"useBFC", "true", "false", [](TLDLibraryManager& m) { m.useBFC = false; }},
        {"useTextures", "true", "false", [](TLDLibraryManager& m) { m.useTextures = false; }},
        {"edgeMaxVisEditScrWidthMul", "3.5", "1.25", [](TLDLibraryManager& m) { m.edgeMaxVisEditScrWidthMul = 1.25; }},
        {"edgeMaxVisPartBinScrWidthMul", "7", "9.5",
         [](TLDLibraryManager& m) { m.edgeMaxVisPartBinScrWidthMul = 9.5; }},
        {"reportMissing", "false", "true", [](TLDLibraryManager& m) { m.reportMissing = true; }},
        {"vertexProcessingMode", "smooth", "min", [](TLDLibraryManager& m) { m.vertexProcessingMode = 1; }},
        {"vpmPotVCntWarn", "250000", "1000", [](TLDLibraryManager& m) { m.vpmPotVCntWarn = 1000; }},
        {"vpmPotVCntAutoDisable", "2500000", "0", [](TLDLibraryManager& m) { m.vpmPotVCntAutoDisable = 0; }},
        {"vpmPotVCntLimit", "5000000", "4000000", [](TLDLibraryManager& m) { m.vpmPotVCntLimit = 4000000; }},
        {"partInvExt", "dat", "dat,ldr",
         [](TLDLibraryManager& m) { m.partInvExt.add(TWideString("ldr")); }},
        {"useShadowFiles", "true", "false", [](TLDLibraryManager& m) { m.useShadowFiles = false; }},
        {"checkHisFiles", "true", "false", [](TLDLibraryManager& m) { m.checkHisFiles = false; }},
        {"defFileCleanUpTemplate", "", "Tidy",
         [](TLDLibraryManager& m) {
             // The setting is held as an index but written as a name, so the template has to be
             // stored first. The store returns its index, which becomes the default and is written
             // as "Tidy".
             m.setDefaultCleanUpTemplate(m.storeCleanUpTemplate(TWideString("Tidy"), TFileCleanupTemplate()));
         }},
    };
    return cases;
}

TEST_F(LibrarySettings, EveryLDrawKeyIsWrittenInOrderWithItsDefault)
{
    TIniFile file;
    manager.settingsIO(file, false);
    const TIniKeyList& keys = file.getKeyGroup(TWideString("LDraw"))->keys;
    // Collects the keys as they stand in the group, so a missing, additional or moved key fails
    // the comparison, not just a wrong value.
    std::vector<std::string> order;
    for (int i = 0; i < keys.count(); i++) order.push_back(keys.keys[i].toUTF8());
    std::vector<std::string> expected;
    for (const TKeyCase& c : keyCases()) expected.push_back(c.key);
    EXPECT_EQ(order, expected);
    for (const TKeyCase& c : keyCases()) EXPECT_EQ(ldrawValue(manager, c.key), c.defaultText) << c.key;
}

TEST_F(LibrarySettings, EveryLDrawKeySurvivesTheRoundTrip)
{
    // Changes one key per pass but checks them all after reading. A value that lands under another
    // key, or a key whose reading disturbs a neighbour, therefore shows up as well.
    for (const TKeyCase& c : keyCases()) {
        TLDLibraryManager source;
        read(source, "");   // as at start-up: the lists get their defaults
        c.change(source);
        const std::string text = written(source, dir / "main.cfg");
        TLDLibraryManager target;
        read(target, text);
        for (const TKeyCase& other : keyCases()) {
            // Both loops walk the same static vector by reference, so equal addresses mean the
            // changed row. Every other row must still have its default.
            const char* expected = &other == &c ? c.changedText : other.defaultText;
            EXPECT_EQ(ldrawValue(target, other.key), expected) << "changed " << c.key << ", read " << other.key;
        }
        // Writing what was read gives the same file.
        EXPECT_EQ(written(target, dir / "again.cfg"), text) << c.key;
    }
}

TEST_F(LibrarySettings, AMissingGroupLeavesEveryDefault)
{
    TLDLibraryManager target;
    // The text holds a group, just not "LDraw", so the defaults must come from the absent group
    // and not from an empty file.
    read(target, "[other]\nx=1\n");
    for (const TKeyCase& c : keyCases()) EXPECT_EQ(ldrawValue(target, c.key), c.defaultText) << c.key;
}

TEST_F(LibrarySettings, OutOfRangeValuesAreCorrectedOnReading)
{
    // The thread count is clamped to 0 to 25, so 40 becomes 25 and -3 becomes 0. Unknown or empty
    // words for a choice fall back to its default. The extension list is put in lower case and
    // loses its blank items, so "DAT, ,ldr,,x" becomes "dat,ldr,x"; given empty, it stays empty
    // and does not return to "dat".
    struct Case {
        const char* lines;
        const char* key;
        const char* expected;
    } cases[] = {
        {"defThreadCount=40\n", "defThreadCount", "25"},
        {"defThreadCount=-3\n", "defThreadCount", "0"},
        {"defThreadCount=25\n", "defThreadCount", "25"},
        {"transparencyMethod=glass\n", "transparencyMethod", "alpha"},
        {"drawEdges=\n", "drawEdges", "enabled"},
        {"vertexProcessingMode=SMOOTHEST\n", "vertexProcessingMode", "smooth"},
        {"partInvExt=DAT, ,ldr,,x\n", "partInvExt", "dat,ldr,x"},
        {"partInvExt=\n", "partInvExt", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(readBack(c.lines, c.key), c.expected) << c.lines;
}

TEST_F(LibrarySettings, VertexCountLimitsReturnToTheirDefaultsTogether)
{
    // The three counts are valid only as a set: the limit must be above zero and neither of the
    // others may exceed it, though they may equal it. Negative counts are taken as 0 first, so -5,
    // 0, 10 is kept as 0, 0, 10. With 300, 0, 200 the warning exceeds the limit, and all three
    // return to their defaults, including the 0 that was fine on its own.
    struct Case {
        int warn, autoDisable, limit;
        int expectedWarn, expectedAutoDisable, expectedLimit;
    } cases[] = {
        {100, 200, 300, 100, 200, 300},
        {0, 0, 10, 0, 0, 10},
        {10, 10, 10, 10, 10, 10},
        {1, 2, 0, 250000, 2500000, 5000000},         // no limit
        {300, 0, 200, 250000, 2500000, 5000000},     // warning above the limit
        {0, 300, 200, 250000, 2500000, 5000000},     // auto-disable above the limit
        {-5, 0, 10, 0, 0, 10},                       // a negative warning count is off
        {0, 0, -10, 250000, 2500000, 5000000},       // a negative limit is no limit
    };
    for (const Case& c : cases) {
        TLDLibraryManager target;
        read(target, "[LDraw]\nvpmPotVCntWarn=" + std::to_string(c.warn) + "\nvpmPotVCntAutoDisable=" +
                         std::to_string(c.autoDisable) + "\nvpmPotVCntLimit=" + std::to_string(c.limit) + "\n");
        EXPECT_EQ(target.vpmPotVCntWarn, c.expectedWarn) << c.warn << " " << c.autoDisable << " " << c.limit;
        EXPECT_EQ(target.vpmPotVCntAutoDisable, c.expectedAutoDisable) << c.warn << " " << c.autoDisable;
        EXPECT_EQ(target.vpmPotVCntLimit, c.expectedLimit) << c.warn << " " << c.autoDisable << " " << c.limit;
    }
}

TEST_F(LibrarySettings, EnvironmentDefaultsAreTheDefaultsOfThreeKeys)
{
    // The defaults are set before any manager is built, because the constructor already takes
    // them, as the checks on the fresh manager show.
    vornik::test::TTestInstallation installation;
    installation.installDefaults.calcTrans = true;
    installation.installDefaults.calcDither = true;
    installation.installDefaults.aaKind = 2;
    installation.installDefaults.configFile = TWideString("Custom.ldr");
    TLDLibraryManager fresh;
    EXPECT_TRUE(fresh.calcMissingTransMaterial);
    EXPECT_TRUE(fresh.calcMissingDitheredMaterial);
    EXPECT_EQ(fresh.aaKind, 2);
    TLDLibraryManager target;
    // These values go against the environment's. Reading must bring the environment's back, for a
    // key that is absent (calcMissingTransMaterial) as well as for one with an unknown word
    // (aaKind), and not keep what the field held.
    target.calcMissingTransMaterial = false;
    target.aaKind = 0;
    read(target, "[LDraw]\naaKind=unknown\n");
    EXPECT_TRUE(target.calcMissingTransMaterial);
    EXPECT_EQ(target.aaKind, 2);
    // With no "LDrawMaterial" group in the text, the list gets one entry, made from the
    // environment's configuration file name.
    EXPECT_EQ(itemsOf(target.ldConfigEntries), std::vector<std::string>{"auto->Custom.ldr"});
}

TEST_F(LibrarySettings, SearchLocationsAreReadUniqueAndWithoutOverlaps)
{
    // The folder text ends with a separator, so the names below can be appended directly.
    const std::string lib = vornik::test::wideFolder(dir / "lib").toUTF8();
    // Of the six lines the first and the fourth survive. The second and the fifth are dropped
    // without the overlap message; the third and the last are the two that log it. The first line
    // read wins, so the order of the lines decides which location is kept.
    read(manager, "<LDrawPaths>\n"
                  "off->" + lib + "->none->Main\n"
                  "off->" + lib + "->none\n"                 // same kind and path
                  "user->" + lib + "parts/\n"                // inside a folder read before
                  "unOff->" + lib + "unofficial.zip->none\n" // an archive is never overlap-tested
                  "user->\n"                                 // no path
                  "donors->" + lib + "\n");                  // same path, another kind: overlaps
    ASSERT_EQ(manager.searchPaths.count, 2);
    EXPECT_EQ(manager.searchPaths[0]->toSettingsText().toUTF8(), "off->" + lib + "->none->Main");
    EXPECT_EQ(manager.searchPaths[1]->toSettingsText().toUTF8(), "unOff->" + lib + "unofficial.zip->none");
    EXPECT_EQ(logCount("it overlaps with previous read base location"), 2);
    EXPECT_TRUE(logHas("Skipping base location \"" + lib + "parts/\", it overlaps with previous read base location \"" +
                       lib + "\"."));

    // What was read is written back line for line.
    TIniFile file;
    manager.settingsIO(file, false);
    // The cast is unchecked, so the group found under this name has to be a line group. The null
    // check covers just the case that none was written.
    const auto* group = static_cast<TIniLineGroup*>(file.findGroup(TWideString("LDrawPaths"), 2));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(itemsOf(group->lines), (std::vector<std::string>{"off->" + lib + "->none->Main",
                                                                 "unOff->" + lib + "unofficial.zip->none"}));
}

TEST_F(LibrarySettings, ANamedLocationWithoutShadowKeepsItsName)
{
    // The shadow part comes before the name in a settings line. With an empty shadow the place
    // must still be filled when writing, or "Main" would move up and be read back as the shadow.
    manager.searchPaths.add(std::make_unique<TLDSearchPath>(spkOff, TWideString("/lib/complete.zip"), TWideString(),
                                              TWideString("Main")));
    TLDLibraryManager target;
    read(target, written(manager, dir / "main.cfg"));
    ASSERT_EQ(target.searchPaths.count, 1);
    EXPECT_EQ(target.searchPaths[0]->name.toUTF8(), "Main");
    EXPECT_FALSE(target.searchPaths[0]->useShadow);
}

TEST_F(LibrarySettings, WithoutLocationsTheEnvironmentsLibraryIsUsed)
{
    vornik::test::TTestInstallation installation;
    installation.installDefaults.mainLibrary = TWideString("/usr/share/ldraw/complete.zip");
    // The group is present, but its one line has no path and is skipped. What counts is that no
    // location remains after reading, not that the group is missing.
    read(manager, "<LDrawPaths>\nuser->\n");
    ASSERT_EQ(manager.searchPaths.count, 1);
    EXPECT_EQ(manager.searchPaths[0]->kind, spkOff);
    EXPECT_TRUE(manager.searchPaths[0]->zipped);
    // The path comes over unchanged, and the location is marked as zipped although nothing but the
    // path was given.
    EXPECT_EQ(manager.searchPaths[0]->path.toUTF8(), "/usr/share/ldraw/complete.zip");
}

TEST_F(LibrarySettings, ListGroupsAreReadWithoutDuplicates)
{
    // Theme names are trimmed before they are compared, so "  Space  " and "Space" are one entry.
    // The template folder "/srv/t" is kept as given, without a separator added.
    read(manager, "<LDrawMaterial>\nauto->LDConfig.ldr\nauto->LDConfig.ldr\nuser->/x/Extra.ldr\n\n"
                  "<userTemplateLocations>\n/home/u/templates/\n/srv/t\n\n"
                  "<themeNames>\n  Space  \nSpace\nCastle\n");
    EXPECT_EQ(itemsOf(manager.ldConfigEntries), (std::vector<std::string>{"auto->LDConfig.ldr", "user->/x/Extra.ldr"}));
    EXPECT_EQ(itemsOf(manager.templateLocations), (std::vector<std::string>{"/home/u/templates/", "/srv/t"}));
    EXPECT_EQ(itemsOf(manager.themeNames), (std::vector<std::string>{"Space", "Castle"}));

    // A second manager reads what the first one wrote, so the lists must survive with their order
    // as well as their content.
    TLDLibraryManager target;
    read(target, written(manager, dir / "main.cfg"));
    EXPECT_EQ(itemsOf(target.ldConfigEntries), itemsOf(manager.ldConfigEntries));
    EXPECT_EQ(itemsOf(target.templateLocations), itemsOf(manager.templateLocations));
    EXPECT_EQ(itemsOf(target.themeNames), itemsOf(manager.themeNames));

    TLDLibraryManager empty;
    // A group that is present but empty still gives the default entry, so the list does not end up
    // without a colour configuration.
    read(empty, "<LDrawMaterial>\n");
    EXPECT_EQ(itemsOf(empty.ldConfigEntries), std::vector<std::string>{"auto->LDConfig.ldr"});
}

TEST_F(LibrarySettings, RecentFilesAreCheckedCutAndKeptUnique)
{
    std::string lines;
    std::vector<std::string> names;
    for (int i = 0; i < 30; i++) {
        const std::string name = widePath(dir / ("m" + std::to_string(i) + ".ldr")).toUTF8();
        writeText(name, "0 m\r\n");
        names.push_back(name);
        lines += name + "\n";
        // After m3 come a repeat of m1 and a file that does not exist. Neither may use up one of
        // the 25 places: cutting the raw lines at 25 would end at m22, while the right list runs
        // from m0 to m24.
        if (i == 3) lines += names[1] + "\n" + widePath(dir / "gone.ldr").toUTF8() + "\n";
    }
    read(manager, "<recentFiles>\n" + lines);
    EXPECT_EQ(itemsOf(manager.recentFiles), std::vector<std::string>(names.begin(), names.begin() + 25));

    // With checkHisFiles off the missing file is kept. The switch comes from the same text as the
    // list, so it must take effect before the recent files are read.
    TLDLibraryManager unchecked;
    read(unchecked, "[LDraw]\ncheckHisFiles=false\n\n<recentFiles>\n" + names[0] + "\n" +
                        widePath(dir / "gone.ldr").toUTF8() + "\n");
    EXPECT_EQ(itemsOf(unchecked.recentFiles),
              (std::vector<std::string>{names[0], widePath(dir / "gone.ldr").toUTF8()}));
}

TEST_F(LibrarySettings, CopyPasteDefaultsSurviveAndUnknownModesKeepTheirDefault)
{
    TIniFile file;
    manager.settingsIO(file, false);
    const TIniKeyList& keys = file.getKeyGroup(TWideString("CopyPaste"))->keys;
    // The library manager's defaults: a copy asks whether to put the main
    // line first, a paste whether to leave out STEP lines and the lines
    // without a placement; the rest is settled.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"copyMoveMainLine", "[value=yes]"},      {"copyCorPos", "[value=never]"},
        {"copyCorOri", "[value=never]"},          {"copyStripSteps", "[value=never]"},
        {"copyStripNonVis", "[value=never]"},     {"pasteIgnoreWrkOri", "[value=always]"},
        {"pasteCorPos", "[value=always]"},        {"pasteCorOri", "[value=never]"},
        {"pasteStripSteps", "[value=no]"},        {"pasteStripNonVis", "[value=yes]"},
    };
    // Stops here on a different count, because the loop below uses the index of each written key
    // on the expected list too.
    ASSERT_EQ(keys.count(), static_cast<int>(expected.size()));
    for (int i = 0; i < keys.count(); i++) {
        EXPECT_EQ(keys.keys[i].toUTF8(), expected[i].first);
        EXPECT_EQ(keys.values[i].toUTF8(), expected[i].second);
    }

    TLDLibraryManager target;
    // One valid mode and three unusable ones: an unknown word, an empty value and a value without
    // "value=". The valid one replaces the default "never"; the others leave never, no and never
    // in place. The value contains an equals sign of its own, so the key must end at the first
    // one.
    read(target, "[CopyPaste]\ncopyCorPos=[value=always]\ncopyCorOri=[value=sometimes]\npasteStripSteps=\n"
                 "pasteCorOri=[other=yes]\n");
    EXPECT_EQ(target.copyPasteOptions.copyCorPos.mode, TCopyPasteOptions::always);
    EXPECT_EQ(target.copyPasteOptions.copyCorOri.mode, TCopyPasteOptions::never);
    EXPECT_EQ(target.copyPasteOptions.pasteStripSteps.mode, TCopyPasteOptions::no);
    EXPECT_EQ(target.copyPasteOptions.pasteCorOri.mode, TCopyPasteOptions::never);
}

TEST_F(LibrarySettings, CleanUpTemplatesAreReadByPrefixIgnoringCase)
{
    // The default is named before any template group appears, yet it can be turned into an index
    // only once the templates are in the list. "TIDY" then matches "Tidy" at index 0. The third
    // template group also matches that name, so it takes over the existing entry and adds none,
    // and "[unrelated]" lacks the prefix and is passed over.
    read(manager, "[LDraw]\ndefFileCleanUpTemplate=TIDY\n\n"
                  "[fileCleanUpTemplate_Tidy]\nprefixAdd=new \nsfDel=embParts\nfroceLicense=true\n\n"
                  "[FILECLEANUPTEMPLATE_other]\nsyncName=true\n\n"
                  "[fileCleanUpTemplate_tidy]\nsubtMov=true\n\n"
                  "[unrelated]\nsubtMov=true\n");
    ASSERT_EQ(itemsOf(manager.cleanUpTemplates), (std::vector<std::string>{"Tidy", "other"}));
    const auto* tidy = static_cast<TFileCleanupTemplate*>(manager.cleanUpTemplates.getObject(0));
    // The later group of the same name replaced the first one's settings.
    EXPECT_TRUE(tidy->subtMov);
    // The replacing group does not mention these keys. They are back at their defaults, which
    // shows that the record was replaced as a whole and not merged with the earlier one.
    EXPECT_TRUE(tidy->prefixAdd.isEmpty());
    EXPECT_EQ(tidy->sfDel, csdNone);
    EXPECT_FALSE(tidy->froceLicense);
    EXPECT_EQ(manager.currentCleanUpTemplate, 0);

    // The default is written as a name, so reading it back to index 0 depends on the templates
    // being written as well. The second record is checked to show that settings stay with their
    // own template.
    TLDLibraryManager target;
    read(target, written(manager, dir / "main.cfg"));
    EXPECT_EQ(itemsOf(target.cleanUpTemplates), itemsOf(manager.cleanUpTemplates));
    EXPECT_EQ(target.currentCleanUpTemplate, 0);
    EXPECT_TRUE(static_cast<TFileCleanupTemplate*>(target.cleanUpTemplates.getObject(1))->syncName);

    TLDLibraryManager unknownDefault;
    // Starts with a template that is also the default, so the read has something to remove. The
    // text has no template groups: the old list is emptied, "gone" matches nothing, and the index
    // becomes -1 instead of staying at 0.
    unknownDefault.setDefaultCleanUpTemplate(unknownDefault.storeCleanUpTemplate(TWideString("x"), *tidy));
    read(unknownDefault, "[LDraw]\ndefFileCleanUpTemplate=gone\n");
    EXPECT_EQ(unknownDefault.cleanUpTemplates.count(), 0);
    EXPECT_EQ(unknownDefault.currentCleanUpTemplate, -1);
}

}  // namespace
