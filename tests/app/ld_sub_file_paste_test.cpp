// New content for documents: pasted LDraw text judged line by line and by the
// paste options, the checks that keep references inside their document and
// free of cycles, and sub-files and files embedded into an MPD document.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/matrix.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/memory_document.h"
#include "ldraw/lines/ld_line.h"
#include "library/copy_paste_options.h"
#include "library/ld_environment.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::textsOf;
using vornik::test::widePath;
using Lines = std::vector<std::string>;

// A type 1 line: colour 4, position 0 0 0, the nine numbers of an identity matrix, then the file
// name. The references written out in the tests below follow the same layout.
const char* const ref3001 = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat";

// The texts as a list owned by the caller.
std::unique_ptr<TWideStringList> wideList(const Lines& texts)
{
    auto list = std::make_unique<TWideStringList>();
    for (const std::string& text : texts) list->add(TWideString(text, true));
    return list;
}

// The search goes on one character behind each hit, so overlapping matches would count separately;
// the long log message it is used for can not overlap itself.
int countOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// Answers the template choice as scripted.
class TScriptedEnv : public TEnvManager {
public:
    // Picks the scripted answer among the offered choices; -1 cancels.
    int runChoice(const TWideString&, const TWideString& message, const TWideStringList& items,
                  const TWideStringList*, int) override
    {
        // The question and the offered texts are kept for the test to check, even when the answer
        // is to cancel.
        choiceMessage = message.toUTF8();
        offered = textsOf(items);
        // The answer is looked up by its text, so it does not depend on the order of the choices.
        // An empty or misspelt answer is not among them and ends up as a cancel.
        const auto at = std::find(offered.begin(), offered.end(), chosen);
        if (at == offered.end()) return -1;
        return static_cast<int>(at - offered.begin());
    }
    // The paste options are accepted as they open unless told otherwise; the
    // rows that were asked are recorded.
    bool runCopyPasteCfgDlg(TCopyPasteOptions& options, int mode) override
    {
        optionModes.push_back(mode);
        // Only notes which rows were open to the user. The options are passed on untouched, so an
        // accepted dialog stands for a user who changed nothing.
        askedSteps = options.pasteStripSteps.enabled;
        askedNonVis = options.pasteStripNonVis.enabled;
        return acceptOptions;
    }
    // Grows with every dialog. A test that loops over cases has to clear it between them to see
    // what one paste asked.
    std::vector<int> optionModes;
    bool askedSteps = false;
    bool askedNonVis = false;
    bool acceptOptions = true;
    std::string chosen;
    std::string choiceMessage;
    std::vector<std::string> offered;

private:
    // Inside the class this name hides the imported textsOf, which the tests use for sub-files;
    // this one reads a plain list of strings.
    static std::vector<std::string> textsOf(const TWideStringList& items)
    {
        std::vector<std::string> out;
        for (int i = 0; i < items.count(); i++) out.push_back(items[i].toUTF8());
        return out;
    }
};

class PasteTest : public vornik::test::DocumentFixture {
protected:
    // Declared before useEnv, because members are built in this order and destroyed in reverse:
    // the scripted object exists before envMan points to it and goes away only after the
    // replacement has ended.
    TScriptedEnv env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
};

TEST_F(PasteTest, PastedLinesAreJudgedOneByOneAndByTheOptions)
{
    // Two of the ten lines are turned down whatever the options say: "0 FILE other.ldr" and "0 !:
    // TWFu". That leaves 8, and stripping the two STEP lines leaves 6.
    const Lines tenLines = {"0 first comment", ref3001, "0 FILE other.ldr", "0 STEP", ref3001,
                            "0 !: TWFu",       "0 second comment", "0 STEP", ref3001, "0 last comment"};
    // The answers yes and no open the dialog, whereas always and never settle the matter without
    // it. The first case sets always and still keeps the STEP lines, because the user's options
    // are not consulted when userOptions is false.
    struct Case {
        const char* name;
        bool userOptions;
        int stripSteps;     // the user's pasteStripSteps answer
        int pasted;
        bool asked;         // the paste options dialog ran
        bool accepted = true;
    } cases[] = {
        {"plain options keep every supported line", false, TCopyPasteOptions::always, 8, false},
        {"the user's options strip the STEP lines", true, TCopyPasteOptions::always, 6, false},
        {"a yes accepted strips them as always does", true, TCopyPasteOptions::yes, 6, true},
        {"a no accepted keeps the paste whole", true, TCopyPasteOptions::no, 8, true},
        {"never keeps them too", true, TCopyPasteOptions::never, 8, false},
        {"the options discarded take the paste back", true, TCopyPasteOptions::no, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer difference is the index of the case, which gives each one a document name of
        // its own, "paste0.ldr" to "paste5.ldr".
        TLDFile* file = loadText(std::string("paste") + std::to_string(&c - cases) + ".ldr", {"0 target", ref3001});
        TLDSubFile* target = file->subFiles[0];
        TCopyPasteOptions& options = manager.copyPasteOptions;
        // Starts from fresh options, since manager outlives the single case. The rows set next are
        // all answered with always or never, so the STEP row alone can cause a dialog.
        options = TCopyPasteOptions();
        options.pasteIgnoreWrkOri = {true, TCopyPasteOptions::always};
        options.pasteCorPos = {true, TCopyPasteOptions::never};
        options.pasteCorOri = {true, TCopyPasteOptions::never};
        options.pasteStripNonVis = {true, TCopyPasteOptions::never};
        options.pasteStripSteps = {true, c.stripSteps};
        const int before = target->lineCount;
        // The log keeps growing over the cases; remembering its length here allows the checks to
        // look at the messages of this paste alone.
        const std::string logBefore = logText();
        env.optionModes.clear();
        env.acceptOptions = c.accepted;

        int position = 0;
        int stepCounter = 0;
        bool ignoreWorkOri = false;
        TGrowArray<TLDLine*> output;
        // The list is a temporary that lives until the call has returned. Position and step
        // counter are variables because the call takes them by reference or name for every case
        // anew.
        const int pasted = target->addNewLinesOf(*wideList(tenLines), position, true, stepCounter, TMatrix(), output,
                                                 &ignoreWorkOri, nullptr, c.userOptions);

        const std::string log = logText().substr(logBefore.size());
        EXPECT_EQ(pasted, c.pasted);
        EXPECT_EQ(output.count, c.pasted);
        EXPECT_EQ(env.optionModes, c.asked ? std::vector<int>{TLDEnvironment::copyPasteModePaste} : std::vector<int>{});
        // For the discarded dialog this means the line count is back at its old value: nothing of
        // the paste stays behind.
        EXPECT_EQ(target->lineCount, before + c.pasted);
        // The two unsupported lines are reported in every case, even when the user discards the
        // paste afterwards.
        EXPECT_EQ(countOf(log, "Line not supported for paste or not allowed in target subfile, line: "), 2);
        EXPECT_NE(log.find("line: 0 FILE other.ldr"), std::string::npos);
        EXPECT_NE(log.find("line: 0 !: TWFu"), std::string::npos);
        if (c.pasted > 0) {
            EXPECT_NE(log.find("Pasted " + std::to_string(c.pasted) + " line(s)."), std::string::npos);
        }
        if (!c.userOptions) {
            // Without the user's options the paste reports that the working orientation is to be
            // ignored. The other cases make no statement about this value.
            EXPECT_TRUE(ignoreWorkOri);
        }
        // Each line handed back must already belong to the target, so callers can work with the
        // output directly.
        for (int i = 0; i < output.count; i++) EXPECT_EQ(output[i]->subFile, target);
    }
}

// The standing answers of a fresh start ask about the STEP and comment lines
// with "No" chosen: accepted as they open, every line goes in.
TEST_F(PasteTest, AFreshRecordAsksAndLeavesOutTheLinesWithoutAPlacement)
{
    TLDFile* file = loadText("fresh.ldr", {"0 target", ref3001});
    TLDSubFile* target = file->subFiles[0];
    // Unlike the test above, no row is given an answer here, so the paste works with whatever a
    // newly built record holds.
    manager.copyPasteOptions = TCopyPasteOptions();
    const Lines block = {"0 STEP", ref3001, "0 a comment", "0 STEP", ref3001};
    int position = 0;
    int stepCounter = 0;
    TGrowArray<TLDLine*> output;
    // The comment is the one line of the five that is left out, hence 4. Although position is 0,
    // the lines end up behind the existing ones: the true that follows it makes the paste append.
    EXPECT_EQ(target->addNewLinesOf(*wideList(block), position, true, stepCounter, TMatrix(), output, nullptr, nullptr,
                                    true),
              4);
    EXPECT_EQ(env.optionModes, std::vector<int>{TLDEnvironment::copyPasteModePaste});
    // Both rows must be open in the same dialog; the check before this one shows that it ran just
    // once.
    EXPECT_TRUE(env.askedSteps);
    EXPECT_TRUE(env.askedNonVis);
    // The defaults the dialog showed: STEP lines kept, the comment left out.
    EXPECT_EQ(textsOf(target), (Lines{"0 target", ref3001, "0 STEP", ref3001, "0 STEP", ref3001}));
}

TEST_F(PasteTest, DataBlocksTakeNoNewLines)
{
    TLDFile* file = loadText("data.mpd", {"0 FILE main.ldr", ref3001, "0 !DATA img.png", "0 !: TWFu"});
    ASSERT_EQ(file->subFiles.count, 2);
    TLDSubFile* data = file->subFiles[1];
    int position = 0;
    int stepCounter = 0;
    TGrowArray<TLDLine*> output;
    // The block has to refuse in three ways that agree: the query says no, the paste of a list
    // returns 0, and a single line returns null and leaves a log message.
    EXPECT_FALSE(data->canPasteInto());
    EXPECT_EQ(data->addNewLinesOf(*wideList({"0 comment"}), position, true, stepCounter, TMatrix(), output, nullptr,
                                  nullptr, false),
              0);
    EXPECT_EQ(data->addNewLine(TWideString("0 comment"), position, true), nullptr);
    EXPECT_NE(logText().find("Line not supported or not allowed in target subfile"), std::string::npos);

    TWideString message;
    // The reverse direction: a data block can not be referenced from a model either, and the
    // caller gets a reason to show.
    EXPECT_FALSE(file->subFiles[0]->canUseSubFile(data, true, &message));
    EXPECT_EQ(message.toUTF8(), "Part usage not allowed in this kind of subfile.");
}

TEST_F(PasteTest, SingleLinesArePlacedAtTheirPosition)
{
    TLDFile* file = loadText("single.ldr", {"0 single", ref3001});
    TLDSubFile* target = file->subFiles[0];
    // Goes in as the index to insert at and comes back as the index behind the new line, 2 here,
    // so that repeated calls keep their order. The false in the call makes the position count.
    int position = 1;
    TLDLine* line = target->addNewLine(TWideString("0 inserted"), position, false);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(textsOf(target), (Lines{"0 single", "0 inserted", ref3001}));
    EXPECT_EQ(position, 2);
    // A refused line returns null and leaves the document at three lines. Callers have to check
    // the result before using it.
    EXPECT_EQ(target->addNewLine(TWideString("0 FILE x.ldr"), position, false), nullptr);
    EXPECT_EQ(target->lineCount, 3);
}

TEST_F(PasteTest, ItemsStayInsideTheirDocumentAndOutOfCycles)
{
    // The chain runs from main.ldr over sub.ldr to leaf.ldr. Putting either of the first two into
    // the leaf would close a loop, while using sub.ldr in main.ldr only repeats a direction that
    // is already there.
    TLDFile* file = loadText("cycle.mpd", {"0 FILE main.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                                           "0 FILE sub.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 leaf.ldr",
                                           "0 FILE leaf.ldr", ref3001});
    TLDFile* other = loadText("other.mpd", {"0 FILE a.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 b.ldr", "0 FILE b.ldr",
                                            ref3001});
    ASSERT_EQ(file->subFiles.count, 3);
    ASSERT_EQ(other->subFiles.count, 2);
    for (TLDSubFile* subFile : {file->subFiles[0], file->subFiles[1], file->subFiles[2]}) subFile->checkDependencies();
    TLDSubFile* leaf = file->subFiles[2];
    // The insert flag changes the wording of the refusal, "Cannot insert" against "Cannot use",
    // but not the decision about a cycle.
    struct Case {
        const char* name;
        TLDSubFile* item;
        bool insert;
        bool allowed;
        std::string message;
    } cases[] = {
        {"a model that reaches the target, inserted", file->subFiles[0], true, false,
         "Cannot insert item \"main.ldr\", it would create a circular dependency"},
        {"a model that reaches the target, replacing", file->subFiles[1], false, false,
         "Cannot use item \"sub.ldr\", it would create a circular dependency"},
        {"a sub-file of another MPD document", other->subFiles[1], true, false,
         "Using subfile \"b.ldr\" outside its main (MPD) file is not permitted."},
        {"a sub-file the target does not reach", file->subFiles[1], true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target depends on the name of the case: a name with "does not reach" is tried on
        // main.ldr, all others on the leaf. Renaming a case can therefore change what it tests.
        const TLDSubFile* target = std::string(c.name).find("does not reach") != std::string::npos ? file->subFiles[0]
                                                                                                     : leaf;
        TWideString message;
        EXPECT_EQ(const_cast<TLDSubFile*>(target)->canUseSubFile(c.item, c.insert, &message), c.allowed);
        EXPECT_EQ(message.toUTF8(), c.message);
        // Without a message to fill, the sub-file of the other document is accepted, although the
        // same question with a message was refused. The cycles are refused either way.
        EXPECT_EQ(const_cast<TLDSubFile*>(target)->canUseSubFile(c.item, c.insert, nullptr),
                  c.allowed || c.item->file != target->file);
    }
}

TEST_F(PasteTest, TemplatesAreInlinedOrBecomeNewSubFilesAsTheUserChooses)
{
    const std::string inlineIt = "Inline template into current session.";
    const std::string newSubFile = "create a new MPD subfile with this template.";
    const std::string newFile = "create a new loose file with this template.";
    TLDFile* tpl = loadText("window.ldr", {"0 Window Template", "0 Name: window.ldr", "0 Author: Template Author",
                                           "0 !LDRAW_ORG Unofficial_Model", "", "0 BFC CERTIFY CCW", "",
                                           "0 !KEYWORDS window, frame", "", "1 16 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                           "1 4 0 24 0 1 0 0 0 1 0 0 0 1 3002.dat"});
    // Set by hand after loading, since the file lies in the test folder and not in a template
    // folder.
    tpl->locationKind = lkDefTemplate;
    TLDSubFile* item = tpl->subFiles[0];
    TMatrix moved;
    // A move by 100 along x without rotation. A template line at x 10 must therefore land at 110,
    // and the one at 0 24 0 at 100 24 0.
    moved.set(100, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    TLDrawColor* red = manager.getColor(4, true);

    // Inlining puts out the two copied part lines and adds no reference to the template. The two
    // "new" choices put out one line, the reference to the copy. The empty answer cancels.
    struct Case {
        std::string chosen;
        bool inserted;
        int outputLines;
        bool refAdded;
    } cases[] = {{inlineIt, true, 2, false}, {newSubFile, true, 1, true}, {newFile, true, 1, true},
                 {"", false, 0, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.empty() ? "cancelled" : c.chosen);
        // A new document for every choice, so a sub-file made by one case can not influence the
        // names or lines of the next.
        TLDFile* target = loadText("target" + std::to_string(n++) + ".mpd", {"0 FILE main.ldr", "0 Main"});
        TLDSubFile* main = target->subFiles[0];
        env.chosen = c.chosen;
        int position = main->lineCount;
        int step = 0;
        TGrowArray<TLDLine*> output;
        bool cancelled = false;
        bool refAdded = false;
        EXPECT_EQ(main->insertItem(item, &moved, red, position, true, step, output, cancelled, refAdded), c.inserted);
        EXPECT_EQ(env.choiceMessage, "How do you want to use this template");
        EXPECT_EQ(env.offered, (Lines{inlineIt, newSubFile, newFile}));
        EXPECT_EQ(cancelled, !c.inserted);
        EXPECT_EQ(refAdded, c.refAdded);
        // Fatal on a mismatch, because output[0] is read below.
        ASSERT_EQ(output.count, c.outputLines);
        if (c.chosen == inlineIt) {
            // The copies stand where a reference with the matrix would have
            // placed them; colour 16 takes the chosen colour.
            EXPECT_EQ(textsOf(main), (Lines{"0 FILE main.ldr", "0 Main", "1 4 110 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                            "1 4 100 24 0 1 0 0 0 1 0 0 0 1 3002.dat"}));
        } else if (c.inserted) {
            TLDSubFile* made = output[0]->getRefSubFile();
            ASSERT_NE(made, nullptr);
            // Tells the two kinds of copy apart: a new sub-file lives in the target document, a
            // loose file in a document of its own.
            EXPECT_EQ(made->file == target, c.chosen == newSubFile);
            // One header, written from the template's, that names the copy (a
            // new file has no name before it is saved); one empty line keeps
            // it apart from the copied content.
            const std::string nameLine = made->name.isEmpty() ? "0 Name:" : "0 Name: " + made->name.toUTF8();
            // The blank lines between the template's header lines are gone. The part lines keep
            // colour 16 and their own positions, because the placement sits in the reference and
            // not in the copy.
            const Lines header = {"0 Window Template", nameLine,
                                  "0 Author: Template Author", "0 !LDRAW_ORG Unofficial_Model",
                                  "0 BFC CERTIFY CCW", "0 !KEYWORDS window, frame", "",
                                  "1 16 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 4 0 24 0 1 0 0 0 1 0 0 0 1 3002.dat"};
            Lines copied = textsOf(made);
            if (c.chosen == newSubFile) {
                EXPECT_EQ(made->name.toUTF8(), "window-1.ldr");
                ASSERT_FALSE(copied.empty());
                EXPECT_EQ(copied.front(), "0 FILE window-1.ldr");
                // Only the copy inside the MPD document starts with a "0 FILE" line. Taking it off
                // allows both kinds to be compared with the same expected text.
                copied.erase(copied.begin());
            }
            EXPECT_EQ(copied, header);
            // The reference carries the requested matrix unchanged, compared with a small
            // tolerance for rounding.
            EXPECT_TRUE(output[0]->getPosOri()->isNear(&moved, true, true, 1e-9));
        } else {
            EXPECT_EQ(textsOf(main), (Lines{"0 FILE main.ldr", "0 Main"}));
        }
    }
}

TEST_F(PasteTest, EmbeddedSubFilesReferToTheCopiesOfTheirSources)
{
    TLDFile* source = loadText("src.mpd", {"0 FILE a.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 b.ldr", "0 FILE b.ldr",
                                           ref3001});
    TLDFile* target = loadText("target.ldr", {"0 target", ref3001});
    ASSERT_EQ(source->subFiles.count, 2);
    TGrowArray<TLDSubFile*> sources;
    sources.add(source->subFiles[0]);
    sources.add(source->subFiles[1]);
    TGrowArray<TLDSubFile*> made;
    ASSERT_TRUE(target->embedSubFiles(sources, made, TWideString("sub/")));
    ASSERT_EQ(made.count, 2);
    // The target was loaded as a plain document with one model; taking in sub-files turns it into
    // an MPD document and marks it as unsaved.
    EXPECT_TRUE(target->isMPD);
    EXPECT_TRUE(target->needsSave);
    // The copies match the order of the sources. The link inside the first must lead to the copy
    // of b.ldr and not back to the source document, whereas the part 3001.dat, which was not
    // embedded, keeps its name.
    EXPECT_EQ(made[0]->getNthRef(0)->getRefSubFile(), made[1]);
    EXPECT_EQ(made[1]->getNthRef(0)->getRefName().toUTF8(), "3001.dat");
    EXPECT_NE(logText().find("Adding \""), std::string::npos);

    // A second embedding of the same sources gets numbered names and its own links.
    TGrowArray<TLDSubFile*> again;
    ASSERT_TRUE(target->embedSubFiles(sources, again, TWideString("sub/")));
    ASSERT_EQ(again.count, 2);
    EXPECT_NE(again[0]->name.toUTF8(), made[0]->name.toUTF8());
    // The new copies must be linked to each other; a lookup by the old name would have led to the
    // copies of the first round.
    EXPECT_EQ(again[0]->getNthRef(0)->getRefSubFile(), again[1]);
}

TEST_F(PasteTest, LibraryPartFilesRefuseEmbedding)
{
    TLDFile* a = loadText("src.ldr", {"0 source", ref3001});
    for (int kind : {lkOffLibParts, lkUnOffLibParts}) {
        TLDFile* target = loadText("lib.dat", {"0 part"});
        // The kind is set by hand, and it alone makes the difference: a plain model like the one
        // in the test above accepts the same sort of source.
        target->locationKind = kind;
        TGrowArray<TLDSubFile*> sources;
        sources.add(a->subFiles[0]);
        TGrowArray<TLDSubFile*> made;
        EXPECT_FALSE(target->embedSubFiles(sources, made, TWideString()));
        // A refusal leaves the document as it was, with its one sub-file and without the MPD mark.
        EXPECT_EQ(target->subFiles.count, 1);
        EXPECT_FALSE(target->isMPD);
    }
}

TEST_F(PasteTest, DataFilesBecomeDataBlocks)
{
    vornik::test::writeBytes(dir / "pic.png", "Man");
    TLDFile* target = loadText("data-target.ldr", {"0 target", ref3001});
    TGrowArray<TLDSubFile*> made;
    TWideStringList paths;
    paths.add(widePath(dir / "pic.png"));
    ASSERT_TRUE(target->embedDataFiles(paths, made, TWideString("tex/")));
    ASSERT_EQ(made.count, 1);
    EXPECT_TRUE(made[0]->isData);
    // The prefix goes in front of the bare file name, and the folder the file was read from is not
    // kept. The three bytes of "Man" make one base64 group and so a single data line.
    EXPECT_EQ(textsOf(made[0]), (Lines{"0 !DATA tex/pic.png", "0 !: TWFu"}));

    TWideStringList missing;
    missing.add(widePath(dir / "absent.png"));
    // A file that can not be read makes the call fail, and the log names it with its full path.
    EXPECT_FALSE(target->embedDataFiles(missing, made, TWideString()));
    EXPECT_NE(logText().find("Could not open or read from file \"" + (dir / "absent.png").string() + "\"."),
              std::string::npos);
}

}  // namespace
