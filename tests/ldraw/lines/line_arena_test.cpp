// Lines made in bulk: a line keeps its storage as long as it lives, whoever
// deletes it and whenever, also after the arena that made it and the owner of
// its page pool are gone, and the last line of a page gives the page back; a
// line too large for a block is made on its own. Runs under the address sanitizer in the test build,
// which reports storage freed too early or never.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/wide_string_list.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/line_arena.h"
#include "ldraw/lines/line_page_pool.h"

namespace {

TLDLine* parsedIn(TLineArena& arena, const TWideString& text)
{
    TWideString rest;
    TLDLine* line = createLineFromText(nullptr, nullptr, text, rest, &arena);
    line->parseText(rest, false, nullptr);
    return line;
}

// Enough lines of each kind to fill several blocks.
void fillSampleTexts(TWideStringList& texts)
{
    const char* kinds[] = {"0 Name: 3001.dat", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 stud.dat", "2 24 0 0 0 1 1 1",
                           "3 16 0 0 0 1 0 0 0 1 0", "4 16 0 0 0 1 0 0 1 1 0 0 1 0",
                           "5 24 0 0 0 1 0 0 0 1 0 1 1 0", "", "0 // comment \xc3\xa9"};
    for (int i = 0; i < 2000; i++) texts.add(TWideString(kinds[i % 8], true));
}

// Where the whole pages of an arena come from: a pool its owner keeps, a pool
// its owner lets go of while lines still sit in it (it must stay until the
// last of them is gone, and go then: the sanitizer reports either fault), or
// the heap when the arena has no pool.
enum class TPageSource { keptPool, retiredPool, heap };

TEST(LineArena, LinesOutliveTheArenaAndTheirPoolsOwnerAndGoInAnyOrder)
{
    TWideStringList texts;
    fillSampleTexts(texts);
    for (const TPageSource source : {TPageSource::keptPool, TPageSource::retiredPool, TPageSource::heap}) {
        SCOPED_TRACE(static_cast<int>(source));
        TLinePagePool::TOwner owner = TLinePagePool::create();
        TLinePagePool* const pool = source == TPageSource::heap ? nullptr : owner.get();
        std::vector<TLDLine*> lines;
        {
            TLineArena arena(arenaBytesFor(texts) / 4, pool);   // too small: more blocks follow
            for (int i = 0; i < texts.count(); i++) lines.push_back(parsedIn(arena, texts[i]));
        }
        // Whole pages come from the pool; the heap's blocks leave it alone.
        EXPECT_EQ(owner->pagesInUse() > 0, pool != nullptr);
        if (source == TPageSource::retiredPool) owner.reset();
        for (size_t i = 0; i < lines.size(); i++) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(lines[i]->text.equals(texts[static_cast<int>(i)]));
        }
        std::shuffle(lines.begin(), lines.end(), std::mt19937(7));
        for (TLDLine* line : lines) delete line;
        if (owner) { EXPECT_EQ(owner->pagesInUse(), 0u); }
    }
}

// However far the loader's estimate is off, the lines fill whole blocks: an
// estimate used up early must not leave a block (a page of memory) for each
// line that follows.
TEST(LineArena, LinesFillWholeBlocksWhateverTheEstimate)
{
    TWideStringList texts;
    fillSampleTexts(texts);
    const size_t estimate = arenaBytesFor(texts);
    const size_t fewestBlocks = estimate / TLinePagePool::pageBytes + 1;
    for (const size_t expected : {size_t(0), estimate / 4, estimate}) {
        SCOPED_TRACE(expected);
        const TLinePagePool::TOwner pool = TLinePagePool::create();
        std::vector<std::unique_ptr<TLDLine>> lines;
        std::set<uintptr_t> blocks;
        TLineArena arena(expected, pool.get());
        for (int i = 0; i < texts.count(); i++) {
            lines.emplace_back(parsedIn(arena, texts[i]));
            blocks.insert(reinterpret_cast<uintptr_t>(lines.back().get()) & ~(TLinePagePool::pageBytes - 1));
        }
        EXPECT_LE(blocks.size(), fewestBlocks + 1);
    }
}

TEST(LineArena, ParsedLinesMatchLinesMadeOnTheirOwn)
{
    TWideStringList texts;
    fillSampleTexts(texts);
    const TLinePagePool::TOwner pool = TLinePagePool::create();
    TLineArena arena(arenaBytesFor(texts), pool.get());
    for (int i = 0; i < 8; i++) {
        SCOPED_TRACE(texts[i].toUTF8());
        std::unique_ptr<TLDLine> placed(parsedIn(arena, texts[i]));
        TWideString rest;
        std::unique_ptr<TLDLine> single(createLineFromText(nullptr, nullptr, texts[i], rest));
        single->parseText(rest, false, nullptr);
        EXPECT_EQ(placed->getItemKind(), single->getItemKind());
        EXPECT_EQ(placed->state, single->state);
        TWideString placedOut;
        TWideString singleOut;
        placed->getLineText(placedOut, true, true);
        single->getLineText(singleOut, true, true);
        EXPECT_EQ(placedOut.toUTF8(), singleOut.toUTF8());
    }
}

TEST(LineArena, HugeLineIsMadeOnItsOwn)
{
    const TWideString huge(std::string("0 ") + std::string(200000, 'x'), false);
    TLineArena arena(0, nullptr);
    std::unique_ptr<TLDLine> line(parsedIn(arena, huge));
    EXPECT_TRUE(line->text.equals(huge));
    // A small line behind it still goes to the arena's block.
    std::unique_ptr<TLDLine> small(parsedIn(arena, TWideString("2 24 0 0 0 1 1 1")));
    EXPECT_TRUE(small->text.equals(TWideString("2 24 0 0 0 1 1 1")));
}

TEST(LineArena, EditedTextMovesToStorageOfItsOwn)
{
    TLineArena arena(0, nullptr);
    std::unique_ptr<TLDLine> line(parsedIn(arena, TWideString("2 24 0 0 0 1 1 1")));
    line->clearText();   // written from its fields from now on
    EXPECT_TRUE(line->text.isEmpty());
    TWideString written;
    line->getLineText(written, true, false);
    line->commitSavedText();
    EXPECT_TRUE(line->text.equals(written));
    EXPECT_EQ(line->changeState, csClean);
    line->text.assign(TWideString("0 // replaced"));
    EXPECT_EQ(line->text.wide().toUTF8(), "0 // replaced");
}

TEST(LineArena, EstimateCoversTheLinesOfTheText)
{
    TWideStringList texts;
    fillSampleTexts(texts);
    EXPECT_GT(arenaBytesFor(texts), static_cast<size_t>(texts.count()) * sizeof(TLDLine));
    EXPECT_EQ(arenaBytesFor(TWideStringList()), 0u);
}

}  // namespace
