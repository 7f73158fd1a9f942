// The filter rules of the part bin: rule lines read and written back, the
// lines refused, and what rule lists accept in the part, category and usage
// contexts; at the end the rules over the real library's parts inventory.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_rule_current.h"
#include "bins/part_bin_rule_list.h"
#include "bins/part_bin_rule_usage_source.h"
#include "bins/part_bin_rule_vocabulary.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_session_link.h"
#include "ldraw/lines/parse_log_capture.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "support/inventory_run.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

using vornik::test::ParseTest;

class RuleLines : public ParseTest {};

// A rule list of the context read from the lines, with the warnings reported.
std::unique_ptr<TPartBinRuleList> readRules(int context, const std::vector<std::string>& lines,
                                            TLogContext* log, TPartBinUsageOwner* owner = nullptr)
{
    // The owner matters to the usage context, where rules ask it for the uses of the current
    // session. The other contexts are read without one.
    auto list = std::make_unique<TPartBinRuleList>(context, owner);
    for (const std::string& line : lines) {
        TWideString text(line, true);
        // A refused line adds no rule, so the list can end up shorter than the lines given.
        list->parseLine(text, log);
    }
    return list;
}

std::string writtenLine(TPartBinFilterRule& rule) { return rule.writeLine().toUTF8(); }

// ---- reading and writing rule lines ----

struct WrittenCase {
    int context;
    const char* line;
    const char* written;
};

// Type, kind and fixed values are recognised in any case and written in their own spelling, so
// "offlib" becomes "offLib". Free text such as part names, keywords and categories is lower-cased,
// empty parts of a comma list vanish, and runs of blanks in a description shrink to one. An
// unknown location kind leaves the operand empty, and the blank after the kind is still written.
// The current rule falls back to "file" and "top": "current STEP nonsense" gives "step top".
const WrittenCase writtenCases[] = {
    {frcPart, "include partName 3001.DAT, 3002.dat", "include partName 3001.dat,3002.dat"},
    {frcPart, "exclude !category brick", "exclude !category brick"},
    {frcPart, "keep flags alias,color", "keep flags alias,color"},
    {frcPart, "KEEP FLAGS Alias , ,COLOR", "keep flags alias,color"},
    {frcPart, "static description *2 X  4*", "static description *2 x 4*"},
    {frcPart, "include description", "include description "},
    {frcPart, "include keyword Technic, Axle,", "include keyword technic,axle"},
    {frcPart, "include libName Off", "include libName off"},
    {frcPart, "include locKind offlib", "include locKind offLib"},
    {frcPart, "include locKind donors", "include locKind "},
    {frcPart, "include  all  ignored words", "include all "},
    {frcPart, "include\tpartName\t30*,*.dat", "include partName 30*,*.dat"},
    {frcCategory, "include category Brick,Minifig Accessory", "include category brick,minifig accessory"},
    {frcCategory, "exclude !all", "exclude !all "},
    {frcUsage, "include current session fullTree", "include current session fullTree"},
    {frcUsage, "include current", "include current file top"},
    {frcUsage, "include current STEP nonsense", "include current step top"},
    {frcUsage, "include sesKind spring", "include sesKind spring"},
    {frcUsage, "include sesKind", "include sesKind "},
    {frcUsage, "include bomItemKind Model", "include bomItemKind model"},
    {frcUsage, "include bomItemKind nonsense", "include bomItemKind "},
    {frcUsage, "static all", "static all "},
};

TEST_F(RuleLines, RuleLinesAreReadAndWrittenBackInTheirOwnSpelling)
{
    for (const WrittenCase& c : writtenCases) {
        SCOPED_TRACE(c.line);
        auto list = readRules(c.context, {c.line}, &log);
        ASSERT_EQ(list->count(), 1);
        // The list hands out a pointer to the rule, hence the second dereference.
        EXPECT_EQ(writtenLine(*(*list)[0]), c.written);
        // What is written reads back as the same rule.
        auto again = readRules(c.context, {c.written}, &log);
        // Reading the written form must neither lose the rule nor change it further, or a group
        // file would drift with each save.
        ASSERT_EQ(again->count(), 1);
        EXPECT_EQ(writtenLine(*(*again)[0]), c.written);
    }
    // Dropped values such as the location kind "donors" raise no warning. The first message is
    // fetched when the check fails, so it is not asked of an empty log.
    EXPECT_TRUE(log.entries.empty()) << messages(log).front();
}

// Reads twice into one list. The "include all" of the first reading must be gone after the second,
// and the refused line must leave no gap between its neighbours.
TEST_F(RuleLines, ReadingLinesReplacesTheRulesAndWritingGivesTheKeptLinesBack)
{
    TPartBinRuleList list(frcPart);
    TWideStringList lines;
    lines.add(TWideString("include all"));
    list.readLines(lines, &log);
    lines.clear();
    // The middle line has an unknown type. The lines around it show that a refused line does not
    // stop the reading.
    for (const char* line : {"include category Brick", "bogus all", "exclude !partName 3001.dat"}) {
        lines.add(TWideString(line));
    }
    list.readLines(lines, &log);
    TWideStringList written;
    list.writeLines(written);
    TWideString text;
    written.toText(text);
    EXPECT_EQ(text.toUTF8(), "include category brick\nexclude !partName 3001.dat");
    EXPECT_EQ(onlyMessage(), "1:Unknown filter rule type \"bogus\".");
}

// A single unknown flag costs that flag and not the rule. An unknown location kind, by contrast,
// is dropped without a warning.
TEST_F(RuleLines, AnUnknownFlagIsSkippedWithAWarningAndTheRuleKept)
{
    auto list = readRules(frcPart, {"keep flags shortCut, bogus, alias"}, &log);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(writtenLine(*(*list)[0]), "keep flags shortCut,alias");
    EXPECT_EQ(onlyMessage(), "1:Unknown flag \"bogus\", ignoring.");
}

// A line that must yield no rule, and the one warning it must cause.
struct RefusedCase {
    int context;
    const char* line;
    const char* warning;
};

// The type is read first, so a "!" in front of it makes the type unknown; negation belongs to the
// kind. One "!" is taken off the kind: "!!all" leaves "!all", which no kind is called, and "!"
// alone leaves an empty name. A kind known elsewhere is refused in the wrong context with the same
// warning as an unknown one, as "current" is in the part context.
const RefusedCase refusedCases[] = {
    {frcPart, "", "1:Unknown filter rule type \"\"."},
    {frcPart, "   ", "1:Unknown filter rule type \"\"."},
    {frcPart, "includes all", "1:Unknown filter rule type \"includes\"."},
    {frcPart, "!include all", "1:Unknown filter rule type \"!include\"."},
    {frcPart, "include", "1:Unknown filter rule kind \"\"."},
    {frcPart, "include !", "1:Unknown filter rule kind \"\"."},
    {frcPart, "include !!all", "1:Unknown filter rule kind \"!all\"."},
    {frcPart, "include !sesKind part", "1:Unknown filter rule kind \"sesKind\"."},
    {frcPart, "exclude current session top", "1:Unknown filter rule kind \"current\"."},
    {frcCategory, "include partName 3001.dat", "1:Unknown filter rule kind \"partName\"."},
    {frcCategory, "include flags alias", "1:Unknown filter rule kind \"flags\"."},
    {frcUsage, "include category brick", "1:Unknown filter rule kind \"category\"."},
    {frcUsage, "include description brick", "1:Unknown filter rule kind \"description\"."},
};

TEST_F(RuleLines, LinesOfAnUnknownTypeOrAKindOutsideTheContextAreRefused)
{
    for (const RefusedCase& c : refusedCases) {
        SCOPED_TRACE(c.line);
        // The log is shared by the whole loop and has to be emptied, since each case expects a
        // single message.
        log.entries.clear();
        auto list = readRules(c.context, {c.line}, &log);
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(onlyMessage(), c.warning);
    }
}

// Given no log, part rules fall back to the root log, while the category and usage contexts drop
// their warnings.
TEST_F(RuleLines, WithoutALogPartRulesWarnInTheRootLogAndTheOtherContextsStaySilent)
{
    readRules(frcCategory, {"include partName 3001.dat"}, nullptr);
    readRules(frcUsage, {"include flags bogus"}, nullptr);
    EXPECT_TRUE(rootLog->entries.empty());
    auto list = readRules(frcPart, {"bogus all", "include flags bogus"}, nullptr);
    // The line of unknown type is refused, but the flags rule stays although its one flag was
    // unknown.
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(messages(rootLog->entries), (std::vector<std::string>{"1:Unknown filter rule type \"bogus\".",
                                                                     "1:Unknown flag \"bogus\", ignoring."}));
}

// ---- the part context ----

struct FakeEntry {
    const char* name;
    const char* description;
    const char* category;
    std::vector<const char*> keywords;
    int locationKind = lkOffLibParts;
    // False stands for an entry whose header has not been read yet. Its category and keywords are
    // then not to be relied on by the rules.
    bool loaded = true;
    bool alias = false;
    bool shortcut = false;
    bool colour = false;
    bool hidden = false;
};

// Each entry differs in what some rule looks at. pending.dat carries the category "Brick" and the
// keyword "Technic" without being loaded, so rules on either must pass it over. The double blanks
// in the descriptions are deliberate, as rules are written with single ones.
const FakeEntry fakeEntries[] = {
    {"3001.dat", "Brick  2 x  4", "Brick", {}},
    {"3002.dat", "Brick  2 x  3", "Brick", {}},
    {"3020.dat", "Plate  2 x  4", "Plate", {"Technic"}, lkOffLibParts, true, false, true},
    {"s\\3001s01.dat", "~Brick  2 x  4 without Front Face", "Brick", {}, lkOffLibParts, true, false, false, false, true},
    {"u9999.dat", "Brick  1 x  1 Moved", "Brick", {}, lkUnOffLibParts, true, true},
    {"pending.dat", "Brick  2 x  4 Pending", "Brick", {"Technic"}, lkUsrSrc, false},
    {"donor.dat", "Brick  1 x  2 Red", "Brick", {}, lkDonors, true, false, false, true},
};

// Builds the part bin's entries from the table before each test and evaluates rule lists over
// them.
class PartRules : public ParseTest {
protected:
    void SetUp() override
    {
        ParseTest::SetUp();
        for (const FakeEntry& fake : fakeEntries) {
            TLDInventoryEntry written;
            written.name = TWideString(fake.name);
            written.description = TWideString(fake.description);
            written.category = TWideString(fake.category);
            for (const char* keyword : fake.keywords) written.keywords.add(TWideString(keyword));
            written.locationKind = fake.locationKind;
            // The entry takes name, texts and location from the inventory entry. State and flags
            // are set on it directly afterwards, so no real header has to be read for them.
            auto entry = std::make_unique<TPartBinEntry>(written);
            entry->state = fake.loaded ? iesCurrent : iesPending;
            entry->isAlias = fake.alias;
            entry->isShortcut = fake.shortcut;
            entry->isPhysicalColour = fake.colour;
            entry->isHidden = fake.hidden;
            entries.push_back(std::move(entry));
        }
    }

    // The names of the entries the rules accept, in entry order.
    std::vector<std::string> accepted(const std::vector<std::string>& lines)
    {
        // Reads into the shared log, which lets the test check at the end that no line was
        // refused.
        auto list = readRules(frcPart, lines, &log);
        std::vector<std::string> names;
        for (const auto& entry : entries) {
            if (list->evaluate(TPartBinRuleCandidate(*entry))) names.push_back(entry->name.toUTF8());
        }
        return names;
    }

    std::vector<std::unique_ptr<TPartBinEntry>> entries;
};

using Names = std::vector<std::string>;

// Rule lines in their order, and the names they must accept in entry order.
struct EvaluationCase {
    std::vector<std::string> lines;
    Names accepted;
};

const Names allFakes = {"3001.dat", "3002.dat", "3020.dat", "s\\3001s01.dat", "u9999.dat", "pending.dat", "donor.dat"};
// Lacks 3020.dat, which is a plate, and pending.dat, whose category does not count until its
// header is loaded.
const Names loadedBricks = {"3001.dat", "3002.dat", "s\\3001s01.dat", "u9999.dat", "donor.dat"};

// The order of rules decides. With "include category brick", "keep partName 3002.dat", "exclude
// description 2 x 3", the part 3002.dat is included, then fixed by the keep, and the exclude no
// longer reaches it. With the keep in front nothing is included yet, so the exclude removes it. A
// description without stars matches anywhere, a part name must be equal. For "* x 4 *" the inner
// blanks count: "Brick 2 x 4" ends at the 4 and fails, "Brick 2 x 4 Pending" matches.
const EvaluationCase partCases[] = {
    {{}, {}},
    {{"include all"}, allFakes},
    {{"include !all"}, {}},
    {{"include all", "exclude all"}, {}},
    {{"exclude all", "include all"}, {}},
    // Only loaded headers have a category or keywords.
    {{"include category brick"}, loadedBricks},
    {{"include category BRICK,plate"}, {"3001.dat", "3002.dat", "3020.dat", "s\\3001s01.dat", "u9999.dat", "donor.dat"}},
    {{"include keyword technic"}, {"3020.dat"}},
    // A later include does not undo an earlier one; an exclude after both still rejects.
    {{"include partName 3001.dat", "include !all"}, {"3001.dat"}},
    {{"include partName 3001.dat,3002.dat", "include !all", "exclude partName 3002.dat"}, {"3001.dat"}},
    // keep: skipped before a matching include, final after one.
    {{"keep all", "include category brick", "exclude description 2 x 3"},
     {"3001.dat", "s\\3001s01.dat", "u9999.dat", "donor.dat"}},
    {{"include category brick", "keep partName 3002.dat", "exclude description 2 x 3"},
     {"3001.dat", "3002.dat", "s\\3001s01.dat", "u9999.dat", "donor.dat"}},
    // static: accepts without an include, but an exclude before it wins.
    {{"include partName 3001.dat", "static partName 3020.dat"}, {"3001.dat", "3020.dat"}},
    {{"exclude partName 3020.dat", "static partName 3020.dat", "include all"},
     {"3001.dat", "3002.dat", "s\\3001s01.dat", "u9999.dat", "pending.dat", "donor.dat"}},
    {{"include all", "exclude !flags hidden"}, {"s\\3001s01.dat"}},
    // Stars alone: no name equals the empty core, every description contains it.
    {{"include partName *"}, {}},
    {{"include partName **"}, {}},
    {{"include description *"}, allFakes},
    {{"include partName 30*"}, {"3001.dat", "3002.dat", "3020.dat"}},
    {{"include partName *01.dat"}, {"3001.dat", "s\\3001s01.dat"}},
    {{"include partName *3001*"}, {"3001.dat", "s\\3001s01.dat"}},
    {{"include partName 3001"}, {}},
    // Runs of blanks count as one on both sides.
    {{"include description 2 x 4"}, {"3001.dat", "3020.dat", "s\\3001s01.dat", "pending.dat"}},
    {{"include description brick  2   x 4*"}, {"3001.dat", "pending.dat"}},
    {{"include description *front face"}, {"s\\3001s01.dat"}},
    {{"include description *x  4"}, {"3001.dat", "3020.dat"}},
    {{"include description * x 4 *"}, {"s\\3001s01.dat", "pending.dat"}},
    {{"include flags dirInRef"}, {"3001.dat", "3002.dat", "3020.dat", "u9999.dat", "pending.dat", "donor.dat"}},
    {{"include flags shortCut"}, {"3020.dat"}},
    {{"include flags alias"}, {"u9999.dat"}},
    {{"include flags color,hidden"}, {"s\\3001s01.dat", "donor.dat"}},
    {{"include flags donor"}, {"donor.dat"}},
    {{"include flags"}, {}},
    {{"include locKind offLib"}, {"3001.dat", "3002.dat", "3020.dat", "s\\3001s01.dat"}},
    {{"include locKind unOffLib"}, {"u9999.dat"}},
    {{"include locKind user"}, {"pending.dat"}},
    {{"include locKind lib"}, {"3001.dat", "3002.dat", "3020.dat", "s\\3001s01.dat", "u9999.dat", "donor.dat"}},
    {{"include locKind"}, {}},
    // Entries outside any library location have no library name.
    {{"include libName *"}, {}},
    // Types the evaluation does not know are skipped.
    {{"include category plate", "exclude !category plate"}, {"3020.dat"}},
};

TEST_F(PartRules, RuleListsAcceptTheEntriesTheirRulesSayInOrder)
{
    for (const EvaluationCase& c : partCases) {
        std::string trace;
        // Joins the lines of the case, so a failure names the whole list of rules and not just its
        // first.
        for (const std::string& line : c.lines) trace += line + "; ";
        SCOPED_TRACE(trace);
        EXPECT_EQ(accepted(c.lines), c.accepted);
    }
    // No line of the table may be refused. Otherwise an expected empty result could come from a
    // missing rule instead of from the evaluation.
    EXPECT_TRUE(log.entries.empty());
}

// The reader refuses unknown types, so the type is changed on a finished rule. As the only rule is
// then skipped, nothing includes the entry and it is rejected.
TEST_F(PartRules, ARuleOfAnUnknownTypeIsSkipped)
{
    auto list = readRules(frcPart, {"include all"}, &log);
    (*list)[0]->type = frtNone;
    EXPECT_FALSE(list->evaluate(TPartBinRuleCandidate(*entries[0])));
}

// ---- the category context ----

TEST(CategoryRules, RuleListsChooseCategoriesByNameIgnoringCase)
{
    const std::vector<std::string> categories = {"Brick", "Plate", "Technic", "Minifig Accessory"};
    // A category must equal one of the names in the list, apart from case. Stars have no meaning
    // here, so "bri*" chooses nothing, unlike in part names. Blanks inside a name belong to it,
    // which is why "minifig accessory" is one category and not two.
    const std::vector<std::pair<std::vector<std::string>, Names>> cases = {
        {{"include all"}, {"Brick", "Plate", "Technic", "Minifig Accessory"}},
        {{"include category brick, TECHNIC"}, {"Brick", "Technic"}},
        {{"include category minifig accessory"}, {"Minifig Accessory"}},
        {{"include all", "exclude category plate"}, {"Brick", "Technic", "Minifig Accessory"}},
        {{"include !category brick,plate"}, {"Technic", "Minifig Accessory"}},
        {{"include category bri*"}, {}},
    };
    for (const auto& [lines, expected] : cases) {
        SCOPED_TRACE(lines.front());
        auto list = readRules(frcCategory, lines, nullptr);
        Names chosen;
        for (const std::string& category : categories) {
            const TWideString name(category, true);
            // This candidate is made from a bare name. The category context needs no entry behind
            // it.
            if (list->evaluate(TPartBinRuleCandidate(name))) chosen.push_back(category);
        }
        EXPECT_EQ(chosen, expected);
    }
}

// ---- the usage context ----

// Edit levels of the sessions that edit sub-files, by session.
class TFakeSessionLink final : public TSubFileSessionLink {
public:
    void releaseSubFile(TEditManagerSession*, const TLDSubFile*) override {}
    bool showsSteps(const TEditManagerSession*) const override { return false; }
    int currentStep(TEditManagerSession*) const override { return 0; }
    // The lookup throws for a session that was not entered, so a test fails loudly if a rule asks
    // about one it should not know.
    int editLevel(const TEditManagerSession* session) const override { return levels.at(session); }
    int updateEditLevel(TEditManagerSession* session) const override { return levels.at(session); }
    int selectionStamp(const TEditManagerSession*) const override { return 0; }

    std::map<const TEditManagerSession*, int> levels;
};

// The used parts of the current session, per area and scope.
class TFakeUsageSource final : public TPartBinUsageSource {
public:
    int changeCount() const override { return changes; }
    const TPartBinCountedUses* countedUses(int area, int scope) override
    {
        // No entry for an area and scope gives null, which the rules must take as "nothing used
        // there". A pointer that is handed out stays valid while further pairs are added, because
        // a map does not move its elements.
        const auto found = counted.find({area, scope});
        return found == counted.end() ? nullptr : &found->second;
    }
    const TPartBinPlainUses* plainUses(int area, int scope) override
    {
        const auto found = plain.find({area, scope});
        return found == plain.end() ? nullptr : &found->second;
    }

    // Rules keep the uses they fetched until this number changes, so a test has to raise it to
    // have a change noticed.
    int changes = 0;
    std::map<std::pair<int, int>, TPartBinCountedUses> counted;
    std::map<std::pair<int, int>, TPartBinPlainUses> plain;
};

// The group that owns the rules. It decides whether they use counted or plain uses, and where
// these come from.
class TFakeOverviewGroup final : public TPartBinUsageOwner {
public:
    bool countsUses() const override { return counts; }
    TPartBinUsageSource* usageSource() const override { return source; }

    bool counts = false;
    // Null is allowed and means that no uses are known, so no part is current.
    TPartBinUsageSource* source = nullptr;
};

// Sets up one file with five sub-files, one for each state the usage rules tell apart, and the
// uses of a made-up current session.
class UsageRules : public ParseTest {
protected:
    void SetUp() override
    {
        ParseTest::SetUp();
        // The link is global to the program, so the previous one is kept and put back in
        // TearDown().
        previousLink = TSubFileSessionLink::current();
        TSubFileSessionLink::install(&link);
        part = file.addSubFile(TWideString("3001.dat"));
        part->isPartLevel = true;
        model = file.addSubFile(TWideString("sub.ldr"));
        missing = file.addSubFile(TWideString("gone.ldr"));
        // A missing sub-file is neither part nor model, so no bomItemKind rule may accept it.
        missing->state = sfMissing;
        edited = file.addSubFile(TWideString("3002.dat"));
        edited->isPartLevel = true;
        // Only the pointer's identity counts: the link answers for it.
        edited->session = reinterpret_cast<TEditManagerSession*>(&link);
        // Entered before any rule runs, because the fake link throws for an unknown session. The
        // level makes this sub-file the one that "sesKind part" accepts.
        link.levels[edited->session] = slPart;
        generated = file.addSubFile(TWideString("hose.ldr"));
        // The content handler alone makes hose.ldr count as a part in the rules, though it is not
        // marked as being at part level.
        generated->contentHandler = std::make_unique<TContentHandler>(generated);
        // The second number is the colour. 3001.dat appears in 4 and in 1 to show the difference
        // between plain uses, which ignore the colour, and counted ones, which do not.
        candidates = {{part, 4}, {part, 1}, {model, 16}, {missing, 16}, {edited, 4}, {generated, 0}};

        source.plain[{fraSession, frsTop}].add(part);
        source.plain[{fraSession, frsTop}].add(model);
        source.plain[{fraFile, frsFullTree}].add(edited);
        // Three uses of 3001.dat in colour 4, and none in colour 1.
        source.counted[{fraSession, frsTop}].add(part, 4, 3);
        // Filled on purpose although counted uses of the whole file are never to be accepted, so
        // that the empty result comes from the rule and not from an empty source.
        source.counted[{fraFile, frsTop}].add(part, 4, 3);
        group.source = &source;
    }
    void TearDown() override
    {
        // The pointer leads to no real session, so it is taken off the sub-file before the
        // previous link comes back and could be asked about it.
        edited->session = nullptr;
        TSubFileSessionLink::install(previousLink);
        ParseTest::TearDown();
    }

    // The candidates the rules accept, as "name colour".
    Names accepted(TPartBinRuleList& list)
    {
        Names names;
        for (const TPartBinUsageCandidate& candidate : candidates) {
            if (list.evaluate(TPartBinRuleCandidate(candidate))) {
                names.push_back(candidate.subFile->name.toUTF8() + " " + std::to_string(candidate.colorCode));
            }
        }
        return names;
    }
    Names accepted(const std::vector<std::string>& lines)
    {
        // Hands the fixture's group to the rules as their owner. Without it the current rules
        // would have no source to ask.
        auto list = readRules(frcUsage, lines, &log, &group);
        return accepted(*list);
    }

    TFakeSessionLink link;
    TSubFileSessionLink* previousLink = nullptr;
    TLDFile file{TWideString("model.mpd"), skModel};
    TLDSubFile* part = nullptr;
    TLDSubFile* model = nullptr;
    TLDSubFile* missing = nullptr;
    TLDSubFile* edited = nullptr;
    TLDSubFile* generated = nullptr;
    // Point to sub-files owned by the file above, so they must not outlive it.
    std::vector<TPartBinUsageCandidate> candidates;
    TFakeUsageSource source;
    TFakeOverviewGroup group;
};

TEST_F(UsageRules, RuleListsChooseUsedPartsByKindSessionAndCurrentUse)
{
    // The group does not count here, so a current rule accepts 3001.dat in both colours. A bare
    // "sesKind" accepts the sub-files that no session edits, which is all but 3002.dat, while a
    // bare "bomItemKind" accepts nothing. Nothing was entered for the step area, so "current step
    // top" stays empty.
    const std::vector<std::pair<std::vector<std::string>, Names>> cases = {
        {{"include all"}, {"3001.dat 4", "3001.dat 1", "sub.ldr 16", "gone.ldr 16", "3002.dat 4", "hose.ldr 0"}},
        {{"include bomItemKind part"}, {"3001.dat 4", "3001.dat 1", "3002.dat 4", "hose.ldr 0"}},
        {{"include bomItemKind model"}, {"sub.ldr 16"}},
        {{"include bomItemKind"}, {}},
        {{"include sesKind"}, {"3001.dat 4", "3001.dat 1", "sub.ldr 16", "gone.ldr 16", "hose.ldr 0"}},
        {{"include sesKind part"}, {"3002.dat 4"}},
        {{"include sesKind model"}, {}},
        {{"include current session top"}, {"3001.dat 4", "3001.dat 1", "sub.ldr 16"}},
        {{"include current file fullTree"}, {"3002.dat 4"}},
        {{"include current step top"}, {}},
        {{"include current session top", "exclude bomItemKind model"}, {"3001.dat 4", "3001.dat 1"}},
    };
    for (const auto& [lines, expected] : cases) {
        SCOPED_TRACE(lines.front());
        EXPECT_EQ(accepted(lines), expected);
    }
}

TEST_F(UsageRules, AGroupThatCountsMatchesUsesInTheirColourAndReadsTheirCount)
{
    group.counts = true;
    auto list = readRules(frcUsage, {"include current session top"}, &log, &group);
    // The count is kept on the concrete rule, so the general rule pointer has to be cast. The
    // assertion catches a line that was read as another kind.
    auto* current = dynamic_cast<TPartBinCurrentRule*>((*list)[0]);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(list->evaluate(TPartBinRuleCandidate(candidates[0])));
    // Evaluating leaves the count of the matched use behind: 3001.dat in colour 4 was entered with
    // 3.
    EXPECT_EQ(current->count, 3);
    EXPECT_FALSE(list->evaluate(TPartBinRuleCandidate(candidates[1])));
    // A candidate that does not match sets the count back to 0. Otherwise the 3 of the previous
    // part would be shown for it.
    EXPECT_EQ(current->count, 0);
    EXPECT_EQ(accepted(*list), Names{"3001.dat 4"});

    // The whole file has no counts, whatever the source holds.
    EXPECT_EQ(accepted({"include current file top"}), Names{});

    // The choice between counted and plain uses follows the group once the
    // uses changed.
    group.counts = false;
    // Still the counted result although the group no longer counts: the change number is the same,
    // so the rule goes on with the uses it fetched earlier.
    EXPECT_EQ(accepted(*list), Names{"3001.dat 4"});
    // The new number makes the rule fetch again, this time plain uses. Colour no longer matters,
    // so both rows of 3001.dat and the model are accepted.
    source.changes++;
    EXPECT_EQ(accepted(*list), (Names{"3001.dat 4", "3001.dat 1", "sub.ldr 16"}));

    // Without a source of uses nothing is current.
    group.source = nullptr;
    EXPECT_EQ(accepted(*list), Names{});
}

TEST_F(UsageRules, CountingGroupsWarnOfRulesThatReachBeyondTheCurrentSession)
{
    const char* warning =
        "1:One or more rules are multiple session depended while the use of showColors and / or showCounts is "
        "requested. This is not supported as statistics are only available for the current session. As a result "
        "the group content might not be as expected.";
    // One rule that reaches further is enough for the warning. In the second list the first rule
    // stays within the session, but "!current file" looks at the whole file. A sesKind rule next
    // to a current session rule does not cause it.
    const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
        {{"include all"}, true},
        {{"include current session top", "exclude !current file"}, true},
        {{"include current session fullTree", "include sesKind part"}, false},
    };
    for (const auto& [lines, warns] : cases) {
        SCOPED_TRACE(lines.front());
        auto list = readRules(frcUsage, lines, &log, &group);
        // Drops whatever the reading logged, so that the checks below see the warning of this call
        // alone.
        log.entries.clear();
        // Two silent calls come first: one where no counts are asked for, and one where they are
        // but no log is given.
        list->warnOfUncountedRules(false, &log);
        list->warnOfUncountedRules(true, nullptr);
        EXPECT_TRUE(log.entries.empty());
        list->warnOfUncountedRules(true, &log);
        // An empty log gives an empty string here, which covers the case without a warning.
        EXPECT_EQ(onlyMessage(), warns ? warning : "");
    }
}

// ---- the real library ----

class RealInventoryRules : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The guard goes first, so that the global library pointer is restored before the manager
        // it points to is destroyed. The environment is withdrawn last, since the manager was
        // created with it in place.
        useManager.reset();
        manager.reset();
        appEnv = nullptr;
    }

    // The parts inventory of the archive, every header loaded.
    const TLDInventory& loadInventory(const std::filesystem::path& archive)
    {
        environment.cfgDir = TWideString(dir.path().string() + "/", true);
        // Set before the manager is created, and on a temporary configuration folder, so nothing
        // is written to the user's own.
        appEnv = &environment;
        manager = std::make_unique<TLDLibraryManager>();
        useManager = std::make_unique<vornik::test::TScopedGlobal<TLDLibraryManager>>(libMan, manager.get());
        vornik::test::installArchiveLibrary(*manager, archive);
        vornik::test::runInventories(*manager, false);
        // The reference belongs to the manager and is valid until TearDown().
        return *manager->getInventory(0);
    }

    // The names of the entries the part rules accept, read from the part
    // bin's copies as a synchronisation reads them.
    static std::set<std::string> accepted(const TLDInventory& parts, const std::vector<std::string>& lines)
    {
        // No log is given, so warnings would go to the root log. The lines used by the test are
        // all valid.
        auto list = readRules(frcPart, lines, nullptr);
        std::set<std::string> names;
        for (int i = 0; i < parts.count(); i++) {
            // The rules judge the part bin's own entry and not the inventory's, so each one is
            // converted first.
            const TPartBinEntry copy(*parts.getEntry(i));
            // A set, so results can be compared and searched without regard to the inventory's
            // order.
            if (list->evaluate(TPartBinRuleCandidate(copy))) names.insert(copy.name.toUTF8());
        }
        return names;
    }

    vornik::test::TempDir dir;
    // Declared before the manager, which therefore is destroyed earlier than the environment it
    // uses.
    TAppEnvironment environment{TWideString("/inst")};
    std::unique_ptr<TLDLibraryManager> manager;
    std::unique_ptr<vornik::test::TScopedGlobal<TLDLibraryManager>> useManager;
};

TEST_F(RealInventoryRules, ACategoryRuleListsTheLibrarysBricksAndADescriptionRuleNarrowsThem)
{
    // Provides dataDir, the folder of the test data that the archive is read from.
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const TLDInventory& parts = loadInventory(dataDir / "ldraw" / "complete.zip");
    // A failed or partial load would make the checks below meaningless, so the test stops here in
    // that case.
    ASSERT_GT(parts.count(), 10000);

    const std::set<std::string> bricks = accepted(parts, {"include category brick"});
    EXPECT_GT(bricks.size(), 100u);
    EXPECT_TRUE(bricks.contains("3001.dat"));
    EXPECT_TRUE(bricks.contains("3002.dat"));
    EXPECT_FALSE(bricks.contains("3020.dat"));   // a plate

    // Negated, the exclude removes each brick whose description lacks "2 x 4". 3001.dat stays and
    // 3002.dat, a 2 x 3 brick, goes.
    const std::set<std::string> twoByFour = accepted(parts, {"include category brick", "exclude !description 2 x 4"});
    EXPECT_TRUE(twoByFour.contains("3001.dat"));
    EXPECT_FALSE(twoByFour.contains("3002.dat"));
    EXPECT_LT(twoByFour.size(), bricks.size());
    // An exclude can only take away, so each remaining name must also be in the larger set.
    for (const std::string& name : twoByFour) EXPECT_TRUE(bricks.contains(name)) << name;
    // The second include adds to the first and does not narrow it: plates of 2 x 4 join the
    // bricks. It takes the final exclude to bring the result down to one part.
    EXPECT_EQ(accepted(parts, {"include category brick", "include description 2 x 4", "exclude !partName 3001.dat"}),
              std::set<std::string>{"3001.dat"});

    // Every official part comes from a library location of its own name.
    EXPECT_TRUE(accepted(parts, {"include locKind offLib", "exclude !libName *"}).contains("3001.dat"));

    // The category list of the inventory chooses the same category by name.
    std::set<std::string> categories;
    // The inventory repeats a category for each of its parts. The set keeps every name once, in
    // the library's own spelling.
    for (int i = 0; i < parts.count(); i++) categories.insert(parts.getEntry(i)->category.toUTF8());
    auto categoryRules = readRules(frcCategory, {"include category brick, plate"}, nullptr);
    std::set<std::string> chosen;
    for (const std::string& category : categories) {
        if (categoryRules->evaluate(TPartBinRuleCandidate(TWideString(category, true)))) chosen.insert(category);
    }
    // Exactly two names, given in lower case and found in the library's spelling. A longer
    // category that merely contains "brick" must not be among them.
    EXPECT_EQ(chosen, (std::set<std::string>{"Brick", "Plate"}));
}

}  // namespace
