// The line editing interface: every insertion, deletion and move keeps the
// sub-file slices of the file's line array contiguous, ordered and disjoint,
// with each line's index equal to its place in its slice; and the placement
// rules of steps, indices, FILE lines, STEP lines and the shadow marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "base/logger.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_shadow_offset_meta_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/parse_log_capture.h"
#include "library/ld_library_manager.h"
#include "memory_document.h"
#include "sample_lines.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::tri;
using vornik::test::buildDocument;
using vornik::test::textsOf;
using Lines = std::vector<std::string>;

// A new line of the text for the sub-file, parsed, not yet inserted.
TLDLine* makeLine(TLDSubFile* subFile, const std::string& text)
{
    // Receives what createLineFromText leaves for the line's own parser. The caller owns the
    // result until a document accepts it; a test whose line is refused has to delete it.
    TWideString rest;
    TLDLine* line = createLineFromText(subFile->file, subFile, TWideString(text, true), rest);
    line->parseText(rest, false, nullptr);
    return line;
}

// The first place where the slices break the rules, or "" when they hold:
// every sub-file with lines starts where the one before it ended (the
// document holds no lines outside the slices), its lines point back to it with
// their index, and together the slices cover the array.
std::string sliceViolation(const TLDFile& file)
{
    std::ostringstream out;
    // The array index at which the next slice has to start, which is the sum of the line counts so
    // far.
    int next = 0;
    for (int k = 0; k < file.subFiles.count; k++) {
        const TLDSubFile* subFile = file.subFiles[k];
        // A negative first line stands for a sub-file that has no place in the array yet, so it
        // must not claim lines and does not move the expected start.
        if (subFile->firstLine < 0) {
            if (subFile->lineCount != 0) out << "sub-file " << k << " has lines but no first line";
            if (subFile->lineCount != 0) return out.str();
            continue;
        }
        // This holds for empty sub-files too. With line counts 1, 0 and 1 the first lines must be
        // 0, 1 and 1, so an empty slice shares its start with the one behind it.
        if (subFile->firstLine != next) {
            out << "sub-file " << k << " starts at " << subFile->firstLine << ", expected " << next;
            return out.str();
        }
        for (int i = 0; i < subFile->lineCount; i++) {
            const TLDLine* line = file.lines[subFile->firstLine + i];
            if (!line || line->subFile != subFile || line->index != i || line->file != &file) {
                out << "sub-file " << k << " line " << i << " is not in its place";
                return out.str();
            }
        }
        next += subFile->lineCount;
    }
    // Lines behind the last slice belong to no sub-file; the loop above can't see them, only this
    // total can.
    if (next != file.lines.count) out << "slices cover " << next << " of " << file.lines.count << " lines";
    return out.str();
}

// ---- the randomized run ----

// What the document should hold: per sub-file its lines in order, and the
// FILE line that opens it while that line exists.
struct TModel {
    // Plain pointers to lines the file owns. Lines are compared by identity, so two remarks with
    // the same text are not taken for each other.
    std::vector<std::vector<TLDLine*>> lines;
    // An entry turns null when its FILE line is erased and is not set again, as the random texts
    // hold no FILE line.
    std::vector<TLDLine*> fileLines;

    // A STEP line in any state but lsActive does not end a step.
    static bool isActiveStep(const TLDLine* line) { return line->state == lsActive && line->isStep(); }
    int stepCount(int k) const
    {
        return static_cast<int>(std::count_if(lines[k].begin(), lines[k].end(), isActiveStep));
    }
    // Where a line appended to the step goes: in front of the STEP line that ends it.
    int stepInsertIndex(int k, int step) const
    {
        // In the lines h, STEP, t, STEP, step 1 gives index 1 and step 2 gives index 3. Step 0 and
        // steps beyond the last STEP line match nothing, since seen is at least 1 when compared,
        // and so give the end, index 4.
        int seen = 0;
        for (int i = 0; i < static_cast<int>(lines[k].size()); i++) {
            if (isActiveStep(lines[k][i]) && ++seen == step) return i;
        }
        return static_cast<int>(lines[k].size());
    }
    void insert(int k, int index, TLDLine* line)
    {
        auto& v = lines[k];
        // The rule of TLDFile::insertLine: an index outside 0 to size means append.
        if (index < 0 || index > static_cast<int>(v.size())) index = static_cast<int>(v.size());
        v.insert(v.begin() + index, line);
    }
    void erase(int k, int index)
    {
        // Has to be compared before the entry leaves the vector. Only the pointer value is used,
        // so this also works after the document has deleted the line.
        if (lines[k][index] == fileLines[k]) fileLines[k] = nullptr;
        lines[k].erase(lines[k].begin() + index);
    }
    void move(int k, int from, int to)
    {
        // The target is counted while the line is still in place. With five lines, moving 1 to 3
        // takes the line out, shifts the target down to 2 and puts it there; moving 3 to 1 needs
        // no shift. A source outside the lines changes nothing, whereas a target outside them is
        // brought to the nearest end.
        auto& v = lines[k];
        const int count = static_cast<int>(v.size());
        if (from < 0 || from >= count) return;
        to = std::clamp(to, 0, count);
        TLDLine* line = v[from];
        v.erase(v.begin() + from);
        v.insert(v.begin() + (from < to ? to - 1 : to), line);
    }
};

// Returns the first difference between the document and the model, or an empty string. It checks
// lines, the FILE line and the step list of each sub-file in turn, and stops early because later
// differences would mostly follow from the first.
std::string modelMismatch(const TLDFile& file, const TModel& model)
{
    std::ostringstream out;
    for (int k = 0; k < file.subFiles.count; k++) {
        TLDSubFile* subFile = file.subFiles[k];
        const auto& expected = model.lines[k];
        if (subFile->lineCount != static_cast<int>(expected.size())) {
            out << "sub-file " << k << " holds " << subFile->lineCount << " lines, expected " << expected.size();
            return out.str();
        }
        for (int i = 0; i < subFile->lineCount; i++) {
            if (subFile->getLine(i) != expected[i]) {
                out << "sub-file " << k << " line " << i << " is another line than expected";
                return out.str();
            }
        }
        if (subFile->fileLine != model.fileLines[k]) {
            out << "sub-file " << k << " lost track of its FILE line";
            return out.str();
        }
        // The cached step list follows every change of the lines.
        const TLDStepList& steps = subFile->headerInfo.getSteps();
        // Counts the active STEP lines met so far. getStep counts from 1, so the entry for the
        // line at hand is n + 1.
        int n = 0;
        for (TLDLine* line : expected) {
            if (!TModel::isActiveStep(line)) continue;
            if (n >= steps.count() || steps.getStep(n + 1) != line) {
                out << "sub-file " << k << " step list is out of date at step " << n + 1;
                return out.str();
            }
            n++;
        }
        // The loop finds missing or wrong entries; this finds surplus ones, such as a step whose
        // line is already deleted.
        if (n != steps.count()) {
            out << "sub-file " << k << " step list holds " << steps.count() << " steps, expected " << n;
            return out.str();
        }
    }
    return out.str();
}

// Drives the real document and the simple vector model side by side. Each step draws one
// operation, runs it on the document, checks its return value where it has one, and repeats the
// effect on the model by the rules the test expects.
class RandomEdits {
public:
    explicit RandomEdits(unsigned seed) : rng(seed)
    {
        vornik::test::TBlocks blocks;
        for (int k = 0; k < 5; k++) {
            const std::string name = "s" + std::to_string(k) + ".ldr";
            // Four lines per sub-file, so the document starts with 20 lines and one step line in
            // each slice.
            blocks.push_back({"0 FILE " + name, "0 // " + name, "0 STEP", "3 16 0 0 0 1 0 0 0 1 0"});
        }
        file = buildDocument(blocks);
        // The model starts as a copy of what the document holds after loading; from here on it
        // changes only through its own methods.
        model.lines.resize(5);
        for (int k = 0; k < 5; k++) {
            TLDSubFile* subFile = file->subFiles[k];
            for (int i = 0; i < subFile->lineCount; i++) model.lines[k].push_back(subFile->getLine(i));
            model.fileLines.push_back(subFile->fileLine);
        }
    }

    // Both ends are included, which the callers use to draw indices just outside the valid range.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    TLDLine* newLine(TLDSubFile* subFile)
    {
        static const char* const texts[] = {"0 // remark", "", "0 STEP", "3 16 0 0 0 1 0 0 0 1 0",
                                            "2 24 0 0 0 1 1 1", "0 !CATEGORY Brick"};
        // The upper bound 5 is the last of the six texts; a text added above needs a higher bound
        // here.
        return makeLine(subFile, texts[pick(0, 5)]);
    }

    // One random operation on one random sub-file; the model takes the same
    // step. Above maxLines only deletions and moves are drawn.
    std::string step(int maxLines)
    {
        const int k = pick(0, 4);
        TLDSubFile* subFile = file->subFiles[k];
        const int count = subFile->lineCount;
        // Operations 0 to 3 insert, 4 to 7 delete and 8 and 9 move, so leaving out the first four
        // keeps the document from growing any further.
        const int op = file->lines.count > maxLines ? pick(4, 9) : pick(0, 9);
        std::ostringstream what;
        what << "op " << op << " on sub-file " << k << " (" << count << " lines)";
        switch (op) {
        case 0: case 1: {
            // Reaches two places beyond either end. With four lines, -2 and 6 must both append,
            // and the call returns 4.
            const int index = pick(-2, count + 2);
            TLDLine* line = newLine(subFile);
            EXPECT_EQ(file->insertLine(line, index, pick(0, 1) == 1), index < 0 || index > count ? count : index);
            model.insert(k, index, line);
            break;
        }
        case 2: {
            int index = pick(0, count + 1);
            TLDLine* line = newLine(subFile);
            subFile->insLine(index, line, false);
            // insLine keeps index 0 free for the FILE line. The rule asks whether that line
            // exists, not where it stands: an insertion by case 0 may have pushed it further down,
            // and index 0 still becomes 1.
            if (index == 0 && model.fileLines[k]) index = 1;
            model.insert(k, index, line);
            break;
        }
        case 3: {
            // Covers step 0 and the step behind the last STEP line, both of which append at the
            // end of the sub-file.
            const int stepNr = pick(0, model.stepCount(k) + 1);
            TLDLine* line = newLine(subFile);
            const int expected = model.stepInsertIndex(k, stepNr);
            EXPECT_EQ(subFile->addLine(line, stepNr, false), expected);
            model.insert(k, expected, line);
            break;
        }
        case 4: case 5: {
            // The two outer values, -1 and count, name no line; the slices must then stay as they
            // are.
            const int index = pick(-1, count);
            subFile->deleteLine(index, pick(0, 1) == 1);
            if (index >= 0 && index < count) model.erase(k, index);
            break;
        }
        case 6: {
            // Lines of another sub-file in the list stay where they are.
            TGrowArray<TLDLine*> listed;
            // Indices in rising order, noted before the deletion because the lines can't be asked
            // for their place afterwards.
            std::vector<int> erased;
            for (int i = 0; i < count; i++) {
                if (pick(0, 4) == 0) {
                    listed.add(subFile->getLine(i));
                    erased.push_back(i);
                }
            }
            // The neighbour, with the last sub-file wrapping round to the first. Its line is
            // listed but must survive, and since the model is not told of it, a wrong deletion
            // shows up as a mismatch.
            TLDSubFile* other = file->subFiles[(k + 1) % 5];
            if (other->lineCount > 0) listed.add(other->getLine(0));
            subFile->deleteListedLines(listed, true);
            for (auto i = erased.rbegin(); i != erased.rend(); ++i) model.erase(k, *i);
            break;
        }
        case 7: {
            auto& v = model.lines[k];
            // Worked out before the document deletes anything, because it reads the type of lines
            // that may be gone afterwards.
            int keep = static_cast<int>(v.size());
            while (keep > 0 && v[keep - 1]->lineType == ltEmpty) keep--;
            subFile->deleteTrailingEmptyLines();
            while (static_cast<int>(v.size()) > keep) model.erase(k, static_cast<int>(v.size()) - 1);
            break;
        }
        // The unchecked move: a source of -1 or count does nothing, a target of -1 means the
        // start, and count + 1 means the end.
        case 8: {
            const int from = pick(-1, count);
            const int to = pick(-1, count + 1);
            file->moveLine(subFile, from, to);
            model.move(k, from, to);
            break;
        }
        default: {
            // In an empty sub-file there is no line to draw, so null is passed and the move has to
            // be refused.
            const int from = count > 0 ? pick(0, count - 1) : -1;
            TLDLine* line = from >= 0 ? model.lines[k][from] : nullptr;
            const int to = pick(-1, count);
            // The checked move is stricter than the one above: a target of -1 or count is refused,
            // not brought into range, and so is the line's own index. No shadow marker exists
            // here, so that rule plays no part.
            const bool valid = line && to >= 0 && to < count && to != from;
            EXPECT_EQ(subFile->moveLineChecked(line, to), valid);
            if (valid) model.move(k, from, to);
            break;
        }
        }
        return what.str();
    }

    std::mt19937 rng;
    // Owns the lines the model points to, so the model's pointers are of use only while this
    // document lives.
    std::unique_ptr<TLDFile> file;
    TModel model;
};

// Ten thousand random operations, with the slices and the whole content compared after each one,
// so a failure names the very operation that caused it.
TEST(LineEditing, RandomEditsKeepTheSlicesInOrder)
{
    // A fixed seed makes a failing run repeatable with the same standard library; the distribution
    // may draw other numbers in another one.
    RandomEdits run(20261216);
    ASSERT_EQ(sliceViolation(*run.file), "");
    int emptied = 0;
    // The limit is 20 lines for n from 0 to 499, 150 from 500 to 999, and so on by turns. When a
    // low limit follows a high one, the document is over it and shrinks until insertions are drawn
    // again.
    for (int n = 0; n < 10000; n++) {
        // Phases of small sub-files, which run empty now and then, and of large ones.
        const std::string what = run.step(n / 500 % 2 == 0 ? 20 : 150);
        // The slices are checked before the content, as the comparison with the model reads lines
        // through them and would give a misleading message if they were broken.
        const std::string broken = sliceViolation(*run.file);
        ASSERT_EQ(broken, "") << "after step " << n << ": " << what;
        const std::string differs = modelMismatch(*run.file, run.model);
        ASSERT_EQ(differs, "") << "after step " << n << ": " << what;
        for (TLDSubFile* subFile : run.file->subFiles) emptied += subFile->lineCount == 0 ? 1 : 0;
    }
    // The run must also have met empty sub-files between full ones, where the
    // slices share their first line index.
    EXPECT_GT(emptied, 0);
}

// ---- the placement rules ----

class EditingRules : public vornik::test::ParseTest {
protected:
    // Just the entries at error level; warnings and lower messages do not make a test fail.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> out;
        for (const auto& entry : rootLog->entries) {
            if (entry.level == logLevelError) out.push_back(entry.text);
        }
        return out;
    }
    // The full message the program logs for an unexpected call; where is the method that reports
    // it, so a test also proves which check caught the call.
    static std::string outOfSync(const char* where)
    {
        return std::string("Should not happen (") + where +
               "), this should never happen and is probably caused by e.g. out of sync enum handling.";
    }

    // Declared before useManager, which takes its address: members are destroyed in reverse order,
    // so the manager outlives the object that refers to it.
    TLDLibraryManager manager;
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
};

// Sub-file A holds three lines, so index 3 is its end. The two ways in differ at index 0 alone:
// the file puts the line there, the sub-file puts it behind the FILE line.
TEST_F(EditingRules, InsertionIndexAndTheFileLine)
{
    struct Case {
        const char* name;
        bool throughSubFile;   // TLDSubFile::insLine, else TLDFile::insertLine
        int index;
        int used;
    } cases[] = {
        {"negative index appends", false, -1, 3},
        {"index past the end appends", false, 7, 3},
        {"the file inserts in front of the FILE line", false, 0, 0},
        {"the sub-file never does", true, 0, 1},
        {"inside", true, 2, 2},
        {"sub-file, past the end", true, 9, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = buildDocument({{"0 FILE a.ldr", "0 // a1", "0 // a2"}, {"0 FILE b.ldr", "0 // b1"}});
        TLDSubFile* a = file->subFiles[0];
        TLDSubFile* b = file->subFiles[1];
        // Read just before the insertion. The test asks for a higher count afterwards, not for a
        // certain number of changes.
        const int changes = manager.changeCount;
        TLDLine* line = makeLine(a, "0 // new");
        const int used = c.throughSubFile ? a->insLine(c.index, line, false) : file->insertLine(line, c.index, false);
        // The index actually used must agree in three places: the returned value, the line's own
        // index and the place where the sub-file finds it.
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(line->index, c.used);
        EXPECT_EQ(a->getLine(c.used), line);
        EXPECT_GT(manager.changeCount, changes);
        // The sub-file behind moved up; its lines kept their own indices.
        EXPECT_EQ(b->firstLine, 4);
        EXPECT_EQ(textsOf(b), (Lines{"0 FILE b.ldr", "0 // b1"}));
        EXPECT_EQ(b->getLine(1)->index, 1);
        EXPECT_EQ(sliceViolation(*file), "");
    }
}

TEST_F(EditingRules, EmptySubFilesAtTheInsertionPoint)
{
    auto file = buildDocument({{"0 // a"}, {}, {"0 // c"}});
    TLDSubFile* a = file->subFiles[0];
    TLDSubFile* b = file->subFiles[1];
    TLDSubFile* c = file->subFiles[2];
    ASSERT_EQ(b->firstLine, 1);
    ASSERT_EQ(c->firstLine, 1);

    // Appending to A: the empty B behind it moves behind the new line.
    file->insertLine(makeLine(a, "0 // a2"), -1, false);
    EXPECT_EQ(b->firstLine, 2);
    EXPECT_EQ(c->firstLine, 2);
    // Inserting in front of C's first line: the empty B in front of C stays in front.
    file->insertLine(makeLine(c, "0 // c0"), 0, false);
    EXPECT_EQ(b->firstLine, 2);
    EXPECT_EQ(c->firstLine, 2);
    EXPECT_EQ(textsOf(c), (Lines{"0 // c0", "0 // c"}));
    // The empty sub-file's own first line.
    file->insertLine(makeLine(b, "0 // b"), 0, false);
    // The array is now a, a2, b, c0, c. B has grown at index 2 and C, which shared that start,
    // moves on to 3.
    EXPECT_EQ(b->firstLine, 2);
    EXPECT_EQ(c->firstLine, 3);
    EXPECT_EQ(sliceViolation(*file), "");

    // Deleting the only line leaves the count at 0 and the first line where it was.
    b->deleteLine(0, true);
    EXPECT_EQ(b->lineCount, 0);
    EXPECT_EQ(b->firstLine, 2);
    // C falls back to 2 and shares its start with the empty B again, as it did before B had a
    // line.
    EXPECT_EQ(c->firstLine, 2);
    EXPECT_EQ(sliceViolation(*file), "");
}

// The place is given by a neighbouring line. Without a neighbour, the two calls go to opposite
// ends: after appends unless the start is asked for, before goes to index 0.
TEST_F(EditingRules, AddBeforeAndAfter)
{
    struct Case {
        const char* name;
        bool after;
        int anchor;   // index of the line to insert at, -1 for none
        // Varied only where there is no anchor; the case with an anchor passes false.
        bool atStart;
        int expected;
    } cases[] = {
        {"after a line", true, 1, false, 2},
        {"after nothing appends", true, -1, false, 3},
        {"after nothing at the start", true, -1, true, 0},
        {"before a line", false, 1, false, 1},
        {"before nothing", false, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = buildDocument({{"0 // 0", "0 // 1", "0 // 2"}});
        TLDSubFile* main = file->subFiles[0];
        TLDLine* anchor = c.anchor >= 0 ? main->getLine(c.anchor) : nullptr;
        TLDLine* line = makeLine(main, "0 // new");
        if (c.after) {
            file->addLineAfter(line, anchor, false, c.atStart);
        } else {
            file->addLineBefore(line, anchor, false);
        }
        EXPECT_EQ(main->getLine(c.expected), line);
    }

    auto file = buildDocument({{"0 // 0"}});
    TLDLine* loose = makeLine(file->subFiles[0], "0 // loose");
    // With neither an anchor nor a sub-file of its own, nothing tells where the line belongs. Both
    // calls log an error and leave the document alone, so the line stays with the test, which
    // deletes it.
    loose->subFile = nullptr;
    file->addLineAfter(loose, nullptr, false, false);
    file->addLineBefore(loose, nullptr, false);
    EXPECT_EQ(file->lines.count, 1);
    EXPECT_EQ(errors(), (Lines{outOfSync("TLDFile::addLineAfter"), outOfSync("TLDFile::addLineBefore")}));
    delete loose;
}

TEST_F(EditingRules, AppendingByStep)
{
    // The STEP lines stand at 2 and 4. Step 1 goes in front of the first and step 2 in front of
    // the second. Step 3 has no STEP line that ends it, so it gets the end, index 6, as do 0 and
    // the missing step 9.
    struct Case {
        int step;
        int expected;
    } cases[] = {{0, 6}, {1, 2}, {2, 4}, {3, 6}, {9, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        auto file = buildDocument({{"0 // h", tri, "0 STEP", tri, "0 STEP", tri}});
        TLDSubFile* main = file->subFiles[0];
        TLDLine* line = makeLine(main, "0 // new");
        // Cleared first, so that a set flag below can come from addLine alone.
        main->pickCacheDirty = false;
        EXPECT_EQ(main->addLine(line, c.step, false), c.expected);
        EXPECT_EQ(main->getLine(c.expected), line);
        EXPECT_TRUE(main->pickCacheDirty);   // reported as a content change
    }

    // Appending never goes behind generated content.
    auto file = buildDocument({{"0 // h", tri, "0 STEP", "0 // generated", tri}});
    TLDSubFile* main = file->subFiles[0];
    main->contentHandler = std::make_unique<TContentHandler>(main);
    // Lines from index 3 on now count as generated, which makes this line the limit for appending.
    main->contentHandler->setGeneratedLine(main->getLine(3));
    EXPECT_EQ(main->addLine(makeLine(main, "0 // end"), 0, false), 3);
    // Step 2 has no STEP line behind it and would run to the end of the sub-file. The limit stops
    // it at the generated line, which the insertion before has moved from 3 to 4.
    EXPECT_EQ(main->addLine(makeLine(main, "0 // after step"), 2, false), 4);
    EXPECT_EQ(textsOf(main), (Lines{"0 // h", tri, "0 STEP", "0 // end", "0 // after step", "0 // generated", tri}));
}

// A run of lines that contains a STEP line, placed one by one: the lines behind that STEP have to
// land in the next step, not in the one the run began with.
TEST_F(EditingRules, PlacingThreeLinesWithAStepInAppendMode)
{
    auto file = buildDocument({{"0 // a", "0 STEP", "0 // b", "0 STEP", "0 // c", "0 STEP"}});
    TLDSubFile* main = file->subFiles[0];
    // In append mode this is a step number. The first remark and the STEP go into step 2, in front
    // of the line that ended it; the STEP then raises the number to 3, and the last remark goes in
    // front of the old STEP line, which now ends step 3.
    int position = 2;
    int counter = 0;
    TGrowArray<TLDLine*> output;
    bool colourKept = false;
    for (const char* text : {"0 // x", "0 STEP", "0 // y"}) {
        ASSERT_TRUE(main->placeLine(makeLine(main, text), nullptr, nullptr, position, true, counter, output, false,
                                    colourKept, false));
    }
    EXPECT_EQ(output.count, 3);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(textsOf(main), (Lines{"0 // a", "0 STEP", "0 // b", "0 // x", "0 STEP", "0 // y", "0 STEP", "0 // c",
                                    "0 STEP"}));
    // The step list has to know the new STEP line as well: the placed lines are now at 3, 4 and 5,
    // and the old third step, at index 7, has become the fourth.
    const TLDStepList& steps = main->headerInfo.getSteps();
    EXPECT_EQ(steps.getStepOfLine(output[0]->index), 2);
    EXPECT_EQ(steps.getStepOfLine(output[2]->index), 3);   // the third line alone forms step 3
    EXPECT_EQ(steps.getStepOfLine(7), 4);                 // the former step 3
}

TEST_F(EditingRules, InsertModeAdvancesThePosition)
{
    auto file = buildDocument({{"0 // 0", "0 // 1", "0 // 2", "0 // 3", "0 // 4", "0 STEP", "0 // 6"}});
    TLDSubFile* main = file->subFiles[0];
    // In insert mode the same variable is a line index, and each placed line moves it on by one so
    // that the next one follows behind.
    int position = 5;
    EXPECT_EQ(main->addOrInsLine(position, makeLine(main, "0 // x"), false, false), 5);
    EXPECT_EQ(position, 6);
    EXPECT_EQ(main->addOrInsLine(position, makeLine(main, "0 // y"), false, false), 6);
    EXPECT_EQ(position, 7);

    // The sub-file refers to itself here, which saves the test a second document.
    TLDLine* ref = main->addRef(main, nullptr, nullptr, position, false);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->index, 7);
    EXPECT_EQ(position, 7);   // not advanced by addRef
    EXPECT_EQ(ref->getRefSubFile(), main);
    EXPECT_EQ(ref->changeState, csChanged);

    // A STEP line placed in insert mode moves the step counter on.
    int counter = 0;
    TGrowArray<TLDLine*> output;
    bool colourKept = false;
    main->placeLine(makeLine(main, "0 STEP"), nullptr, nullptr, position, false, counter, output, false, colourKept,
                    false);
    // The new STEP line at index 7 is the first in the sub-file, so what follows it is step 2, the
    // value the counter ends with.
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(position, 8);
}

TEST_F(EditingRules, NewStepLines)
{
    // Three header lines, then STEP lines at 4 and 6, eight lines in all. Step n is opened by a
    // STEP line in front of STEP number n - 1: step 2 at index 4, step 3 at index 6.
    const Lines content = {"0 FILE m.ldr", "0 Model", "0 Name: m.ldr", tri, "0 STEP", tri, "0 STEP", tri};
    struct Case {
        const char* name;
        int position;
        // Says how position is read. The value 5 is a place in the sub-file when this is true and
        // a step number when it is false.
        bool isLineIndex;
        int expected;   // -1: no line
    } cases[] = {
        {"step 1 goes behind the header", 1, false, 3},
        {"step 0 closes the last step", 0, false, 8},
        {"step 2 in front of the first STEP line", 2, false, 4},
        {"step 3 in front of the second STEP line", 3, false, 6},
        {"a step beyond the last in front of the last STEP line", 9, false, 6},
        {"a line index", 5, true, 5},
        {"a negative line index", -1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = buildDocument({content, {"0 FILE other.ldr"}});
        TLDSubFile* main = file->subFiles[0];
        TLDLine* step = main->addStepCore(c.position, c.isLineIndex);
        if (c.expected < 0) {
            EXPECT_EQ(step, nullptr);
            continue;
        }
        ASSERT_NE(step, nullptr);
        EXPECT_TRUE(step->isStep());
        EXPECT_EQ(step->index, c.expected);
        EXPECT_EQ(main->getLine(c.expected), step);
        // The second sub-file began at 8. One new line moves it to 9 wherever in the first it was
        // put, even at its very end.
        EXPECT_EQ(file->subFiles[1]->firstLine, 9);
    }

    // Without a STEP line there is nothing to put step 2 in front of, so the call gives null and
    // logs nothing.
    auto file = buildDocument({{"0 // no steps", tri}});
    TLDSubFile* main = file->subFiles[0];
    EXPECT_EQ(main->addStepCore(2, false), nullptr);
    EXPECT_TRUE(errors().empty());   // no STEP line for the position is no error
    // Position 0 is accepted in the table above, so it is the render mode that makes this call
    // fail, and this time with an error in the log.
    main->renderMode = rmPartMesh;
    EXPECT_EQ(main->addStepCore(0, false), nullptr);
    EXPECT_EQ(errors(), Lines{outOfSync("TLDSubFile::addStepCore")});
}

TEST_F(EditingRules, SubFilesStillLoadingRefuseLines)
{
    auto file = buildDocument({{"0 // 0"}});
    TLDSubFile* main = file->subFiles[0];
    // Set by hand, as nothing is really being loaded. Each of the three calls must then refuse,
    // with -1 or null, log an error under its own name and leave the line count at 1.
    main->state = sfLoading;
    TLDLine* line = makeLine(main, "0 // new");
    int position = 0;
    EXPECT_EQ(main->addLine(line, 0, false), -1);
    EXPECT_EQ(main->insLine(0, line, false), -1);
    EXPECT_EQ(main->addRef(main, nullptr, nullptr, position, true), nullptr);
    EXPECT_EQ(main->lineCount, 1);
    EXPECT_EQ(errors(), (Lines{outOfSync("TLDSubFile::addLine"), outOfSync("TLDSubFile::insLine"),
                               outOfSync("TLDSubFile::addRef")}));
    delete line;   // still the caller's
}

// The marker splits the sub-file into its own lines in front and the shadow lines behind. A line
// may move within its half, but not across the marker.
TEST_F(EditingRules, MovesStayOnTheirSideOfTheShadowMarker)
{
    struct Case {
        const char* name;
        int from;   // -1: no line
        int to;
        bool moved;
    } cases[] = {
        {"within the own lines", 0, 1, true},
        {"within the shadow lines", 3, 4, true},
        {"into the shadow content", 0, 3, false},
        {"out of the shadow content", 4, 1, false},
        {"onto itself", 1, 1, false},
        {"past the end", 0, 5, false},
        {"no line", -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = buildDocument({{"0 // a", "0 // b", "0 // s1", "0 // s2"}});
        TLDSubFile* main = file->subFiles[0];
        auto* marker = new TLDShadowOffsetMetaLine(file.get(), TWideString(), main);
        file->insertLine(marker, 2, false);
        // Inserting the marker is not enough for the test; the file is also told which line it is.
        file->shadowMarker = marker;
        // Building the document may have set this, so it is cleared to show the effect of the move
        // alone.
        file->mainChanged = false;
        TLDLine* line = c.from >= 0 ? main->getLine(c.from) : nullptr;
        EXPECT_EQ(main->moveLineChecked(line, c.to), c.moved);
        if (!c.moved) continue;
        // The target counts the line itself, so a move down lands one lower: from 0 to 1 gives 0,
        // and from 3 to 4 gives 3.
        EXPECT_EQ(main->getLine(c.to > c.from ? c.to - 1 : c.to), line);
        // Only the half that holds the line is marked as changed, with the marker's index 2 as the
        // border.
        EXPECT_EQ(file->shadowChanged, c.from > 2);
        EXPECT_EQ(file->mainChanged, c.from < 2);
    }
}

TEST_F(EditingRules, PhysicalDeletion)
{
    // The empty line at index 1 has content behind it and has to stay; just the three at the end
    // go, which moves the next sub-file from 6 to 3.
    auto file = buildDocument({{"0 // a", "", "0 // b", "", "", ""}, {"0 // next"}});
    TLDSubFile* main = file->subFiles[0];
    main->deleteTrailingEmptyLines();
    EXPECT_EQ(textsOf(main), (Lines{"0 // a", "", "0 // b"}));
    EXPECT_EQ(file->subFiles[1]->firstLine, 3);

    TGrowArray<TLDLine*> listed;
    listed.add(main->getLine(0));
    listed.add(main->getLine(2));
    listed.add(file->subFiles[1]->getLine(0));   // not this sub-file's: stays
    main->deleteListedLines(listed, true);
    // The listed lines were at 0 and 2, so the empty line between them is all that is left.
    EXPECT_EQ(textsOf(main), (Lines{""}));
    EXPECT_EQ(textsOf(file->subFiles[1]), (Lines{"0 // next"}));

    // An index outside the sub-file only marks the file changed.
    file->mainChanged = false;
    // The single remaining line is at index 0, so 5 names nothing. The count stays at 1, yet the
    // file now needs saving.
    main->deleteLine(5, false);
    EXPECT_TRUE(file->mainChanged);
    EXPECT_TRUE(file->needsSave);
    EXPECT_EQ(main->lineCount, 1);
    EXPECT_EQ(sliceViolation(*file), "");
}

TEST_F(EditingRules, FileLines)
{
    // With no FILE line, the sub-file takes its name from the path.
    auto file = buildDocument({{"0 Model", tri}}, "/models/plain.ldr");
    TLDSubFile* main = file->subFiles[0];
    EXPECT_EQ(main->name.toUTF8(), "plain.ldr");
    file->makeMPD();
    EXPECT_TRUE(file->isMPD);
    // The FILE line goes in front of the title and renames the sub-file, and the full name becomes
    // the path, a question mark and the new name.
    EXPECT_EQ(textsOf(main), (Lines{"0 FILE main.ldr", "0 Model", tri}));
    EXPECT_EQ(main->fileLine, main->getLine(0));
    EXPECT_EQ(main->name.toUTF8(), "main.ldr");
    EXPECT_EQ(main->fullName.toUTF8(), "/models/plain.ldr?main.ldr");
    file->makeMPD();
    EXPECT_EQ(main->lineCount, 3);   // once per file

    auto second = buildDocument({{"0 Model"}}, "/models/other.ldr");
    TLDSubFile* sub = second->subFiles[0];
    // The result tells whether a line was added: true the first time, false once the FILE line is
    // there.
    EXPECT_TRUE(sub->ensureFileLine(true));
    EXPECT_EQ(textsOf(sub), (Lines{"0 FILE main.ldr", "0 Model"}));
    EXPECT_EQ(sub->name.toUTF8(), "main.ldr");
    EXPECT_FALSE(sub->ensureFileLine(true));
}

TEST_F(EditingRules, CopiesOfPlacedLines)
{
    auto source = buildDocument({{"1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", tri, "0 // note"}}, "/models/source.ldr");
    TLDSubFile* from = source->subFiles[0];
    auto target = buildDocument({{"0 // model"}}, "/models/target.ldr");
    TLDSubFile* to = target->subFiles[0];
    TPlacedLineList placed;
    TMatrix moved;
    // A move of 10 along x with no turn. The source reference stands at the origin, so the 10
    // found in the copy can have come only from this matrix.
    moved.set(10, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    for (int i = 0; i < 3; i++) placed.add(from->getLine(i), moved, nullptr);

    struct Case {
        const char* name;
        int mainIndex;           // the entry the main line pointer points to
        bool mainBecomesNull;
    } cases[] = {{"main line copied", 0, false}, {"main line refused", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int position = 0;
        int counter = 0;
        TGrowArray<TLDLine*> output;
        // The caller's pointer to the main line is passed by address, and the call redirects it:
        // to the copy when the entry was copied, to null when it was refused.
        TLDLine* mainLine = from->getLine(c.mainIndex);
        // Read anew for each case, as both cases add to the same target: it holds 1 line before
        // the first and 3 before the second.
        const int before = to->lineCount;
        // A triangle is only allowed in parts: refused in the model.
        EXPECT_EQ(to->insertCopies(placed, position, true, counter, output, &mainLine, true, false), 2);
        // Two copies were made, yet the list has three entries, so that entry i still answers to
        // placed line i.
        ASSERT_EQ(output.count, 3);
        EXPECT_EQ(output[1], nullptr);   // aligned with the refused entry
        EXPECT_EQ(to->lineCount, before + 2);
        // The copy belongs to the target sub-file, not to the one its original came from.
        EXPECT_EQ(output[0]->subFile, to);
        EXPECT_DOUBLE_EQ(output[0]->getPosOri()->m[12], 10);
        EXPECT_EQ(mainLine, c.mainBecomesNull ? nullptr : output[0]);
    }
    EXPECT_EQ(from->lineCount, 3);   // the originals stay where they were
}

}  // namespace
