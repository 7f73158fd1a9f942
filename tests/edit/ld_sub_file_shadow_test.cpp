// The shadow header of library files (generation and layout) and the
// validation of shadow content, on small library parts with hand-written
// shadow files merged at load.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/document_fixture.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/shadow_cleanup_options.h"
#include "ldraw/documents/shadow_validation_counters.h"
#include "library/ld_search_path.h"
#include "snap/vnk_snap_incl_meta_line.h"

namespace {

using vornik::test::crlfText;
using vornik::test::readBytes;
using vornik::test::writeBytes;

using TTexts = std::vector<std::string>;

// Gives the running date in the form that generated !HISTORY lines carry, such as 2020-01-01, so
// that expected lines can be built for the day of the run.
std::string today() { return timeToStr(std::time(nullptr), 2); }

// Every option off: each case switches on what it checks.
TShadowCleanupOptions noChecks()
{
    // saveChanged is not among the flags cleared here and keeps the value the type gives it. Cases
    // that expect "Shadow has unsaved changes." without setting it rely on it being off.
    TShadowCleanupOptions options;
    options.forceFormat = options.forceDescription = options.checkDescr = options.checkAuthor = false;
    options.checkLicense = options.checkHistory = options.checkMoved = options.checkUseful = false;
    options.checkLibrary = options.checkContent = options.regenMetas = false;
    return options;
}

TShadowHeaderCfg freeCfg(const char* author)
{
    // In the free format the author and the user both end up in the author line: "Alice Smith"
    // with this user gives "0 Author: Alice Smith [ali]".
    TShadowHeaderCfg cfg;
    cfg.format = shfFree;
    cfg.author = TWideString(author);
    cfg.user = TWideString("ali");
    cfg.userIsLDraw = true;
    return cfg;
}

TShadowHeaderCfg officialCfg(const char* author)
{
    // The format stays at its default, with which generateShadowHeader writes the official header.
    // The author passed here then shows up in the braces of the history line, while the author
    // line names the shadow library.
    TShadowHeaderCfg cfg;
    cfg.author = TWideString(author);
    return cfg;
}

// An official library ("lib") and an unofficial one ("unofflib"), each with a
// folder shadow library; parts and shadow files are written by the tests.
class ShadowDocs : public vornik::test::DocumentFixture {
protected:
    // The order counts: the base fixture, then the folders on disk, then the two search paths, and
    // initLocations last, once manager.searchPaths holds both. The parts come later, when a test
    // calls writePart.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        for (const char* folder : {"lib/parts", "lib/p", "unofflib/parts", "unofflib/p", "shadow/parts", "shadow/p",
                                   "unoffshadow/parts", "unoffshadow/p"}) {
            std::filesystem::create_directories(dir / folder);
        }
        // The line names the kind of library, its folder and the folder of its shadow files. The
        // pairs set up here, lib with shadow and unofflib with unoffshadow, must agree with the
        // default that writePart picks.
        addSearchPath("off -> " + folderOf("lib") + " -> " + folderOf("shadow"));
        addSearchPath("unOff -> " + folderOf("unofflib") + " -> " + folderOf("unoffshadow"));
        manager.initLocations(nullptr);
    }

    // Ends the path with a slash, since the result is put into a search path line as a folder.
    std::string folderOf(const char* name) const { return (dir / name).string() + "/"; }
    void addSearchPath(const std::string& line)
    {
        auto entry = std::make_unique<TLDSearchPath>();
        entry->parseLine(TWideString(line, true));
        // The list takes over ownership of the entry, so entry is null from here on.
        manager.searchPaths.add(std::move(entry));
    }

    // A part in a library folder and its shadow file.
    void writePart(const char* library, const char* name, const TTexts& own, const TTexts& shadowLines,
                   const char* shadowFolder = nullptr)
    {
        // Both files are written with CRLF line ends, and the shadow file gets the same name as
        // the part, which is how the two are matched at load.
        writeBytes(dir / library / "parts" / name, crlfText(own));
        // Without an explicit shadowFolder the shadow goes to the partner of the library: "lib"
        // leads to "shadow", any other name to "unoffshadow".
        const char* shadowLib = shadowFolder ? shadowFolder : (std::string(library) == "lib" ? "shadow" : "unoffshadow");
        // No shadow lines means no shadow file at all, not an empty one. A file that an earlier
        // call wrote under this name is not removed.
        if (!shadowLines.empty()) writeBytes(dir / shadowLib / "parts" / name, crlfText(shadowLines));
    }

    TLDSubFile* open(const char* name)
    {
        TLDSubFile* subFile = manager.getRefSubFile(TWideString(name), nullptr, nullptr);
        // Pending job results are taken in before the sub-file is handed out, so that a test looks
        // at the loaded state. The pointer belongs to the manager's file; tests do not delete it
        // but close the file.
        manager.processJobResults();
        return subFile;
    }

    // A brick of the official library with the shadow lines.
    TLDSubFile* brick(const TTexts& shadowLines)
    {
        // The double spaces in "Brick  2 x  4" matter, because the generated description quotes
        // this text unchanged. The name is the same on every call, so a test that calls brick() in
        // a loop closes the file before the next round.
        writePart("lib", "3001.dat", {"0 Brick  2 x  4", "0 Name: 3001.dat", "0 !LDRAW_ORG Part UPDATE 2004-03"},
                  shadowLines);
        return open("3001.dat");
    }
    // A part of the unofficial library with the shadow lines.
    TLDSubFile* unofficialPart(const TTexts& shadowLines)
    {
        // The description differs from the brick's, so that a header generated for this part can
        // be told from one generated for the other.
        writePart("unofflib", "u1.dat", {"0 Unofficial Thing", "0 Name: u1.dat", "0 !LDRAW_ORG Unofficial_Part"},
                  shadowLines);
        return open("u1.dat");
    }

    // The active lines behind the marker, as they would be saved.
    static TTexts shadowTexts(TLDSubFile* subFile)
    {
        TTexts out;
        for (int i = 0; i < subFile->getShadowLineCount(); i++) {
            const TLDLine* line = subFile->getShadowLine(i);
            // Header generation and corrections can leave lines in the list that are no longer
            // active. Counting them would make the comparison fail on text that is not saved.
            if (line->state != lsActive) continue;
            TWideString text;
            line->getLineText(text, true, false);
            out.push_back(text.toUTF8());
        }
        return out;
    }

    // The messages of one validation, without the file name in front.
    static TTexts validate(TLDSubFile* subFile, const TShadowCleanupOptions& options,
                           TShadowValidationCounters& counters)
    {
        TWideStringList list(false, true, false);
        subFile->validateShadow(options, counters, list);
        TTexts out;
        // Messages have the form "<reference name> - <message>". The name is asked from the
        // sub-file itself, so the same code serves 3001.dat and u1.dat.
        const std::string prefix = getRefNameOf(subFile, nullptr).toUTF8() + " - ";
        for (int i = 0; i < list.count(); i++) {
            // The list must carry the validated sub-file as the object of every message, not just
            // its name in the text.
            EXPECT_EQ(list.objects[i], subFile);
            const std::string item = list[i].toUTF8();
            // With start position 0, rfind can match at the very front and nowhere else, which
            // makes this a starts-with test.
            EXPECT_EQ(item.rfind(prefix, 0), 0u) << item;
            out.push_back(item.substr(prefix.size()));
        }
        return out;
    }
    static TTexts validate(TLDSubFile* subFile, const TShadowCleanupOptions& options)
    {
        // Fresh counters for callers that look at the messages alone. To add up changes and
        // problems over several runs, use the other overload and pass the same counters again.
        TShadowValidationCounters counters;
        return validate(subFile, options, counters);
    }
};

const char* const officialHeader[] = {"0 Vornik shadow info for \"Brick  2 x  4\"", "", "0 Author: Vornik Shadow Library",
                                      "0 !LICENSE CC BY-SA 4.0, see LICENSE.md", ""};

TTexts withOfficialHeader(const TTexts& rest)
{
    // The description names the brick even when a case puts this header on u1.dat. That goes
    // unnoticed because those cases leave checkDescr off.
    TTexts out(std::begin(officialHeader), std::end(officialHeader));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// ---- Header generation ----

TEST_F(ShadowDocs, OfficialHeaderIsWrittenInFrontOfTheShadowContent)
{
    TLDSubFile* part = brick({"0 !VORNIK SNAP_CYL [ID=stud] [gender=M]"});
    ASSERT_TRUE(part->holdsShadowContent());
    part->file->generateShadowHeader(officialCfg("Alice"));
    // With no history in the shadow yet, the new entry reads "Initial info for" plus the part
    // name, and an empty line separates it from the content. The order is description, author,
    // licence, history, content.
    EXPECT_EQ(shadowTexts(part),
              withOfficialHeader({"0 !HISTORY " + today() + " {Alice} Initial info for 3001.dat", "",
                                  "0 !VORNIK SNAP_CYL [ID=stud] [gender=M]"}));
    EXPECT_TRUE(part->hasOfficialShadowHeaderLayout());
    EXPECT_TRUE(part->file->shadowChanged);
    // The shadow lines share the file object with the part's own lines but have their own changed
    // flag. The header must not mark the library part as changed.
    EXPECT_FALSE(part->file->mainChanged);
    // The header change is announced once.
    const std::vector<int> channels = events.channels();
    EXPECT_EQ(std::count(channels.begin(), channels.end(), 21), 1);

    // A part outside the official library says so in both texts.
    TLDSubFile* other = unofficialPart({"0 !VORNIK SNAP_CLEAR"});
    other->file->generateShadowHeader(officialCfg("Alice"));
    const TTexts texts = shadowTexts(other);
    // Stops the test before texts[5] is read from a shorter list. Index 5 is the sixth line, the
    // first one behind the five fixed header lines.
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[0], "0 Vornik shadow info for \"Unofficial Thing\" {unofficial}");
    EXPECT_EQ(texts[5], "0 !HISTORY " + today() + " {Alice} Initial info for u1.dat {unofficial}");
}

TEST_F(ShadowDocs, HistoryEntryOfTheSameAuthorWithinTheCoolDownIsNotRepeated)
{
    // An entry from exactly 24 hours earlier still falls within the cool-down and suppresses a new
    // one.
    const std::string yesterday = timeToStr(std::time(nullptr) - 24 * 60 * 60, 2);
    // Read once, so that the entry put into the shadow and the line expected from the generator
    // share one date text.
    const std::string todayText = today();
    const std::vector<std::pair<std::string, bool>> cases = {
        {"0 !HISTORY " + todayText + " {Alice} Initial info for 3001.dat", false},
        {"0 !HISTORY " + todayText + " {ALICE} Initial info for 3001.dat", false},   // the author in other case
        {"0 !HISTORY " + yesterday + " {Alice} Initial info for 3001.dat", false},   // within one day
        {"0 !HISTORY " + todayText + " {Bob} Initial info for 3001.dat", true},      // another author
        {"0 !HISTORY 2020-01-01 {Alice} Initial info for 3001.dat", true},           // long ago
    };
    for (const auto& [entry, addsTodo] : cases) {
        SCOPED_TRACE(entry);
        // The entry stands behind the content on purpose: the generator has to find it there and
        // move it into the header before it decides whether to add another.
        TLDSubFile* part = brick({"0 !VORNIK SNAP_CYL [ID=stud]", entry});
        part->file->generateShadowHeader(officialCfg("Alice"));
        TTexts expected = {entry};
        // Where a history exists already, the added line carries a placeholder instead of the
        // "Initial info" text, and it goes behind the old entry. For the entry of Bob this gives
        // two lines, his own first and then one for Alice. The history check reports such a
        // placeholder as the default description.
        if (addsTodo) expected.push_back("0 !HISTORY " + todayText + " {Alice} <!!TODO!!>");
        expected.insert(expected.end(), {"", "0 !VORNIK SNAP_CYL [ID=stud]"});
        EXPECT_EQ(shadowTexts(part), withOfficialHeader(expected));
        // The next round writes 3001.dat anew. The loaded file has to be closed first so that
        // brick() reads the new text instead of meeting the old one.
        manager.closeFile(part->file);
    }
}

TEST_F(ShadowDocs, FreeFormatKeepsAnotherAuthorsLineAndAddsNoHistory)
{
    struct Case {
        const char* author;
        const char* expected;
    };
    // Bob's line is kept as it is, user name included. "alice smith" equals the configured author
    // apart from letter case, so that line is rewritten with the configured spelling and gains the
    // user "[ali]".
    const Case cases[] = {
        {"0 Author: Bob Builder [bob]", "0 Author: Bob Builder [bob]"},
        {"0 Author: alice smith", "0 Author: Alice Smith [ali]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.author);
        TLDSubFile* part = brick({"0 !VORNIK SNAP_CYL [ID=stud]", c.author, "0 !LICENSE Mine"});
        part->file->generateShadowHeader(freeCfg("Alice Smith"));
        // Author and licence stood behind the content and now stand in front of it. The licence
        // text "Mine" survives, whereas the official format puts its own text there. No !HISTORY
        // line appears between licence and content.
        EXPECT_EQ(shadowTexts(part), (TTexts{"0 Vornik shadow info for \"Brick  2 x  4\"", "", c.expected,
                                             "0 !LICENSE Mine", "", "0 !VORNIK SNAP_CYL [ID=stud]"}));
        manager.closeFile(part->file);
    }
}

TEST_F(ShadowDocs, ShadowWithNothingButItsHeaderIsEmptiedInsteadOfHeadered)
{
    // The three lines are a description, an author and a history entry, all of them header
    // material. Once they are taken away no content is left that would justify a new header.
    TLDSubFile* part = brick({"0 Old description", "0 Author: Someone", "0 !HISTORY 2020-01-01 {x} text"});
    TShadowHeaderCfg cfg = officialCfg("Alice");
    part->file->generateShadowHeader(cfg);
    EXPECT_TRUE(shadowTexts(part).empty());
    // Emptying counts as a change too, otherwise the old header would stay in the shadow file when
    // changed files are saved.
    EXPECT_TRUE(part->file->shadowChanged);

    // Without a shadow marker nothing happens at all.
    TLDFile* loose = loadText("loose.ldr", {"0 Model", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    const int lines = loose->lines.count;
    loose->generateShadowHeader(cfg);
    EXPECT_EQ(loose->lines.count, lines);
    TShadowValidationCounters counters;
    TWideStringList messages;
    // For a sub-file without shadow lines validateShadow returns false and touches neither the
    // list nor the counters, so totals kept over many files are not affected by it.
    EXPECT_FALSE(loose->subFiles[0]->validateShadow(TShadowCleanupOptions(), counters, messages));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(counters.changes + counters.problems, 0);
}

// ---- Layout ----

TEST_F(ShadowDocs, LayoutTestAcceptsMissingPartsButNoHeaderLineBehindTheHeader)
{
    struct Case {
        TTexts shadow;
        bool official;
    };
    // The first case also shows that several history lines may follow each other. In the second,
    // content comes straight after the author without an empty line, which is accepted as well:
    // the test rejects wrong order and surplus empty lines, not gaps.
    const Case cases[] = {
        {withOfficialHeader({"0 !HISTORY 2020-01-01 {a} x", "0 !HISTORY 2021-01-01 {a} y", "",
                             "0 !VORNIK SNAP_CLEAR"}),
         true},
        {{"0 Author: a", "0 !VORNIK SNAP_CLEAR"}, true},                       // parts may be missing
        {{"0 d", "", "", "0 Author: a", "0 !VORNIK SNAP_CLEAR"}, false},       // two empty lines
        {{"0 d", "0 !VORNIK SNAP_CLEAR", "0 !LICENSE x"}, false},              // licence behind content
        {{"0 d", "", "0 !LICENSE x", "0 Author: a"}, false},                    // author behind licence
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shadow.front());
        TLDSubFile* part = brick(c.shadow);
        EXPECT_EQ(part->hasOfficialShadowHeaderLayout(), c.official);
        manager.closeFile(part->file);
    }
}

TEST_F(ShadowDocs, ForcedFormatReordersTheHeaderAndDropsTheSurplusEmptyLine)
{
    // Description, two empty lines, history, licence, author and content go in. Author and licence
    // have to move in front of the history, one of the two empty lines has to go, and an empty
    // line has to appear on either side of the history.
    TLDSubFile* part = brick({"0 Vornik shadow info for \"Brick  2 x  4\"", "", "", "0 !HISTORY 2020-01-01 {a} h",
                              "0 !LICENSE CC BY-SA 4.0, see LICENSE.md", "0 Author: Vornik Shadow Library",
                              "0 !VORNIK SNAP_CLEAR"});
    TShadowCleanupOptions options = noChecks();
    options.forceFormat = true;
    TShadowValidationCounters counters;
    EXPECT_EQ(validate(part, options, counters), (TTexts{"Header format has been corrected.", "Shadow has unsaved changes."}));
    EXPECT_EQ(shadowTexts(part), withOfficialHeader({"0 !HISTORY 2020-01-01 {a} h", "", "0 !VORNIK SNAP_CLEAR"}));
    EXPECT_TRUE(part->hasOfficialShadowHeaderLayout());
    // The two messages are counted differently: the correction is a change, and the shadow that
    // still waits to be saved is a problem.
    EXPECT_EQ(counters.changes, 1);
    EXPECT_EQ(counters.problems, 1);
}

// ---- Validation ----

struct ValidationCase {
    const char* what;
    bool unofficial;                                   // the part of the unofficial library
    TTexts shadow;
    // Applied to the result of noChecks(), so a case sees messages from the checks it names, plus
    // the notice about unsaved changes.
    std::function<void(TShadowCleanupOptions&)> set;   // the checks switched on
    // Compared as a whole list, so the order and the number of messages count, not just their
    // presence.
    TTexts messages;
};

TEST_F(ShadowDocs, ValidationReportsEachRuleItChecks)
{
    const std::vector<ValidationCase> cases = {
        {"three made official lines", true,
         withOfficialHeader({"0 !HISTORY 2020-01-01 {a} Initial info for u1.dat {unofficial}",
                             "0 !HISTORY 2020-02-01 {a} Made official", "0 !HISTORY 2020-03-01 {a} Made official",
                             "0 !HISTORY 2020-04-01 {a} made official"}),
         [](TShadowCleanupOptions& o) { o.checkLibrary = o.checkHistory = true; },
         {"Multiple made official history lines.",
          "Linked file is unofficial while history indicates the shadow is for an official file."}},
        {"made official first line of an unofficial part", true,
         withOfficialHeader({"0 !HISTORY 2020-01-01 {a} Made official", "0 !HISTORY 2020-02-01 {a} u1.dat"}),
         [](TShadowCleanupOptions& o) { o.checkLibrary = o.checkHistory = true; },
         {"Linked file unofficial, this must be indicated in the first history line.",
          "First history line must be the initial info one."}},
        {"unofficial history of an official part", false,
         withOfficialHeader({"0 !HISTORY 2020-01-01 {a} Initial info for 3001.dat {unofficial}"}),
         [](TShadowCleanupOptions& o) { o.checkLibrary = o.checkHistory = true; },
         {"Linked file is official while history indicates the shadow is for an unofficial file."}},
        {"made official without initial line", false,
         withOfficialHeader({"0 !HISTORY 2020-01-01 {a} Initial info for 3001.dat",
                             "0 !HISTORY 2020-02-01 {a} Made official"}),
         [](TShadowCleanupOptions& o) { o.checkLibrary = o.checkHistory = true; },
         {"History contains a made official line without an initial unofficial info line."}},
        {"history line faults", false,
         withOfficialHeader({"0 !HISTORY 2020-01-01 {} Initial info for 3001.dat", "0 !HISTORY 2010-12-31 [ldr] x",
                             "0 !HISTORY 2019-12-31 {a} x", "0 !HISTORY 2020-0101 {a} <!!todo!!>",
                             "0 !HISTORY 2020-02-01 {a}"}),
         [](TShadowCleanupOptions& o) { o.checkHistory = true; },
         {"History line #6 has no user name.", "History line #7 has wrong user format.",
          "History line #7 has malformed date format.", "History line #9 has malformed date format.",
          "History line #9 has the default description.", "History line #10 has no description."}},
        {"dates out of order and name not mentioned", false,
         withOfficialHeader({"0 !HISTORY 2020-05-01 {a} Initial info for 3002.dat", "0 !HISTORY 2020-04-01 {a} x"}),
         [](TShadowCleanupOptions& o) { o.checkHistory = true; },
         {"History line #7 is dated before the previous one.",
          "The current reference name is not (fully) mentioned in history."}},
        {"history missing", false, withOfficialHeader({"0 !VORNIK SNAP_CLEAR"}),
         [](TShadowCleanupOptions& o) { o.checkHistory = true; },
         {"History is missing."}},
        {"author and licence repeated", false,
         withOfficialHeader({"0 Author: Someone [x]", "0 !LICENSE CC BY 2.0", "0 !LICENSE again"}),
         [](TShadowCleanupOptions& o) { o.checkAuthor = o.checkLicense = true; },
         {"Multiple author lines.", "Multiple license lines."}},
        {"author and licence wrong", false, {"0 Author: Someone [x]", "0 !LICENSE CC BY 2.0", "0 !VORNIK SNAP_CLEAR"},
         [](TShadowCleanupOptions& o) { o.checkAuthor = o.checkLicense = true; },
         {"Wrong author.", "Wrong license."}},
        {"author and licence missing", false, {"0 !VORNIK SNAP_CLEAR"},
         [](TShadowCleanupOptions& o) { o.checkAuthor = o.checkLicense = true; },
         {"Author is missing.", "License is missing."}},
        {"nothing useful", false, withOfficialHeader({"0 !HISTORY 2020-01-01 {a} Initial info for 3001.dat"}),
         [](TShadowCleanupOptions& o) { o.checkUseful = true; },
         {"Shadow is empty/unnecessary."}},
        {"content", false,
         withOfficialHeader({"0 !VORNIK SNAP_SPH [radius=4]", "0 STEP", "0 // remark", "0 !VORNIK MIRROR_INFO"}),
         [](TShadowCleanupOptions& o) { o.checkContent = true; },
         // Reading upgrades the SNAP_SPH line, which leaves the shadow to be saved.
         {"Line 8 should not be in an official shadow file.", "Line 6 uses the depreciated SNAP_SPH meta.",
          "Shadow has unsaved changes."}},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.what);
        TLDSubFile* part = c.unofficial ? unofficialPart(c.shadow) : brick(c.shadow);
        TShadowCleanupOptions options = noChecks();
        c.set(options);
        EXPECT_EQ(validate(part, options), c.messages);
        // The validation itself changes nothing.
        const bool unsaved = std::find(c.messages.begin(), c.messages.end(), "Shadow has unsaved changes.") !=
                             c.messages.end();
        EXPECT_EQ(part->file->shadowChanged, unsaved);
        manager.closeFile(part->file);
    }
}

TEST_F(ShadowDocs, DescriptionIsReportedOrCorrected)
{
    struct Case {
        TTexts shadow;
        bool force;
        TTexts messages;
    };
    // Without force a missing description and a differing one get separate messages. With force
    // both end in the same correction, and a description that is already right gives no message
    // and leaves nothing to save.
    const Case cases[] = {
        {{"0 !VORNIK SNAP_CLEAR"}, false, {"Description is missing."}},
        {{"0 Some text", "0 !VORNIK SNAP_CLEAR"}, false, {"Description is not in the official format."}},
        {{"0 Some text", "0 !VORNIK SNAP_CLEAR"}, true, {"Corrected description.", "Shadow has unsaved changes."}},
        {{"0 !VORNIK SNAP_CLEAR"}, true, {"Corrected description.", "Shadow has unsaved changes."}},
        {{"0 Vornik shadow info for \"Brick  2 x  4\"", "0 !VORNIK SNAP_CLEAR"}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shadow.front() + (c.force ? " forced" : ""));
        TLDSubFile* part = brick(c.shadow);
        TShadowCleanupOptions options = noChecks();
        options.checkDescr = true;
        options.forceDescription = c.force;
        EXPECT_EQ(validate(part, options), c.messages);
        if (c.force) {
            // Also covers the case where the shadow had no description: the new line must be put
            // in front of the content, not behind it.
            EXPECT_EQ(shadowTexts(part).front(), "0 Vornik shadow info for \"Brick  2 x  4\"");
        }
        manager.closeFile(part->file);
    }
}

TEST_F(ShadowDocs, SnapIncludeTargetsAreChecked)
{
    // The targets are on disk before the brick that refers to them is loaded. empty.dat and
    // moved.dat get no shadow file; elsewhere.dat has one, but in the shadow folder of the other
    // library.
    writePart("lib", "stud-group.dat", {"0 Stud group"}, {"0 !VORNIK SNAP_CYL [ID=stud]"});
    writePart("lib", "empty.dat", {"0 Empty"}, {});
    writePart("lib", "moved.dat", {"0 ~Moved to 3001", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}, {});
    writePart("unofflib", "elsewhere.dat", {"0 Elsewhere"}, {"0 !VORNIK SNAP_CYL [ID=x]"});
    TLDSubFile* part = brick(withOfficialHeader({"0 !VORNIK SNAP_INCL [ref=stud-group.dat]", "0 !VORNIK SNAP_INCL",
                                                 "0 !VORNIK SNAP_INCL [ref=empty.dat]",
                                                 "0 !VORNIK SNAP_INCL [ref=nosuch.dat]",
                                                 "0 !VORNIK SNAP_INCL [ref=elsewhere.dat]",
                                                 "0 !VORNIK SNAP_INCL [ref=moved.dat]"}));
    TShadowCleanupOptions options = noChecks();
    options.checkContent = true;
    TTexts expected = {"SNAP_INCL line 7 has an empty reference.",
                       "SNAP_INCL line 8 references an empty or non existing shadow file.",
                       "SNAP_INCL line 9 references an empty or non existing shadow file.",
                       "SNAP_INCL line 10 references a shadow file loaded from a different library."};
    // moved.dat has no shadow either, yet it is reported as a redirection and not as an empty
    // shadow, so that test takes precedence.
    expected.push_back("SNAP_INCL line 11 references a redirection part.");
    EXPECT_EQ(validate(part, options), expected);

    // A target named in another letter case than its own reference name
    // (resolving corrects the name, so the line is given one directly).
    auto* include = dynamic_cast<TVNKSnapInclMetaLine*>(part->getLine(part->file->shadowMarker->index + 6));
    ASSERT_NE(include, nullptr);
    // The include must be resolved before its name is changed. The check compares the written name
    // with the target's own, and without a target there would be nothing to compare.
    ASSERT_NE(include->getRefSubFile(), nullptr);
    include->ref.name = TWideString("Stud-Group.dat");
    const TTexts again = validate(part, options);
    // The five messages from before are still in this list, so the new one is searched for instead
    // of comparing the whole list.
    EXPECT_NE(std::find(again.begin(), again.end(),
                        "SNAP_INCL line 6 reference \"Stud-Group.dat\" does not match the preferred target refName "
                        "\"stud-group.dat\"."),
              again.end());
}

TEST_F(ShadowDocs, OwnMetasAreWrittenAnewAndSavedIntoTheShadowFileOnly)
{
    // The parameters are given with gender in front of ID, the reverse of the order in which the
    // meta is written, so regeneration has something to change.
    TLDSubFile* part = brick(withOfficialHeader({"0 !HISTORY 2020-01-01 {a} Initial info for 3001.dat", "",
                                                 "0 !VORNIK SNAP_CYL [gender=M] [ID=stud]"}));
    const std::string libraryBefore = readBytes(dir / "lib" / "parts" / "3001.dat");
    part->file->mainChanged = true;   // even a changed library file is not written by the validation
    TShadowCleanupOptions options = noChecks();
    options.regenMetas = true;
    options.saveChanged = true;
    EXPECT_EQ(validate(part, options), (TTexts{"Updated 1 Vornik metas.", "Saved changes."}));
    EXPECT_FALSE(part->file->shadowChanged);
    EXPECT_TRUE(part->file->mainChanged);
    EXPECT_EQ(readBytes(dir / "lib" / "parts" / "3001.dat"), libraryBefore);
    const std::string saved = readBytes(dir / "shadow" / "parts" / "3001.dat");
    // Besides the new order, the written line states caps and secs, which the source line left
    // out.
    EXPECT_NE(saved.find("0 !VORNIK SNAP_CYL [ID=stud] [gender=M] [caps=one] [secs=R 6 4]\r\n"), std::string::npos)
        << saved;

    // Without saving, the change stays pending and is a problem; a second run
    // that changes nothing still reports it.
    TLDSubFile* other = unofficialPart({"0 !VORNIK SNAP_CYL [gender=F] [ID=hole]"});
    options.saveChanged = false;
    // Shared by both runs below: the first adds one change and one problem, the second one more
    // problem, which gives 1 and 2.
    TShadowValidationCounters counters;
    EXPECT_EQ(validate(other, options, counters), (TTexts{"Updated 1 Vornik metas.", "Shadow has unsaved changes."}));
    // The meta already has its regenerated form, so nothing is updated, but the change of the
    // first run is still unsaved.
    EXPECT_EQ(validate(other, options, counters), (TTexts{"Shadow has unsaved changes."}));
    EXPECT_EQ(counters.changes, 1);
    EXPECT_EQ(counters.problems, 2);
}

}  // namespace
