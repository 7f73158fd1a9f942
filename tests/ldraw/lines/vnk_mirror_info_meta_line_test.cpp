// The MIRROR_INFO meta: its parameters as read and written and the record it
// holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"

using namespace vornik::test;

namespace {

// Reads a whole line through the factory, as a file load does.
std::unique_ptr<TLDLine> fromText(const char* text, TLogContext* log)
{
    // Receives what the factory leaves behind the keyword, for the parser to go on with. There is
    // no file or sub-file here, and log may be null.
    TWideString rest;
    std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, TWideString(text), rest));
    line->parseText(rest, false, log);
    return line;
}

// Supplies the log and onlyMessage() for the tests that read text. The tests further down that
// build their line by kind or by hand log nothing and do without it.
class MirrorInfoMetaTest : public ParseTest {};

TEST_F(MirrorInfoMetaTest, ReadsAndWritesTheRecord)
{
    struct Case {
        const char* text;
        // 0 is none, 2 is Y and 3 is Z; 1 is the default and is not written.
        int baseFlip;
        int counterPart;
        const char* name;
        const char* written;
        const char* warning;   // empty: none
    };
    // "self" is matched in any case, as "Self" shows, and a file name such as 3001.dat makes the
    // counterpart static. Defaults are left out when writing: baseFlip 1, mcpAuto, a zero posCor
    // and a false inheritable. The order written is fixed, so the case that reads inheritable
    // first and baseFlip last comes out the other way round, with posCor before oriCor in between.
    const Case cases[] = {
        {"0 !VORNIK MIRROR_INFO", 1, mcpAuto, "", "0 !VORNIK MIRROR_INFO ", ""},
        {"0 !VORNIK MIRROR_INFO [counterPart=3001.dat]", 1, mcpStatic, "3001.dat",
         "0 !VORNIK MIRROR_INFO [counterPart=3001.dat]", ""},
        {"0 !VORNIK MIRROR_INFO [counterPart=Self]", 1, mcpSelf, "", "0 !VORNIK MIRROR_INFO [counterPart=self]", ""},
        // A static counterpart needs a name.
        {"0 !VORNIK MIRROR_INFO [counterPart=static]", 1, mcpSelf, "",
         "0 !VORNIK MIRROR_INFO [counterPart=self]", ""},
        {"0 !VORNIK MIRROR_INFO [counterPart=auto]", 1, mcpAuto, "", "0 !VORNIK MIRROR_INFO ", ""},
        {"0 !VORNIK MIRROR_INFO [counterPart=foo]", 1, mcpSelf, "foo", "0 !VORNIK MIRROR_INFO [counterPart=foo]",
         "1:Unknown counterPart value \"foo\", ignoring property."},
        // Axis names are matched with their case.
        {"0 !VORNIK MIRROR_INFO [baseFlip=x]", 1, mcpAuto, "", "0 !VORNIK MIRROR_INFO ",
         "1:Unknown baseFlip value, ignoring property."},
        {"0 !VORNIK MIRROR_INFO [baseFlip=none] [counterPart=self]", 0, mcpSelf, "",
         "0 !VORNIK MIRROR_INFO [baseFlip=none] [counterPart=self]", ""},
        {"0 !vornik mirror_info [inheritable=true] [oriCor=0 0 1 0 1 0 -1 0 0] [posCor=0 4.5 0] [baseFlip=Z]", 3,
         mcpAuto, "", "0 !VORNIK MIRROR_INFO [baseFlip=Z] [posCor=0 4.5 0] [oriCor=0 0 1 0 1 0 -1 0 0] [inheritable=true]",
         ""},
        // Only "true" is true.
        {"0 !VORNIK MIRROR_INFO [inheritable=yes] [posCor=0 0 0]", 1, mcpAuto, "", "0 !VORNIK MIRROR_INFO ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this a warning from an earlier case would still be there when onlyMessage() is
        // compared.
        log.entries.clear();
        auto line = fromText(c.text, &log);
        // Has to stop the test on failure, because the static_cast below does not check the class.
        ASSERT_TRUE(line->isMirrorInfo());
        auto* meta = static_cast<TVNKMirrorInfoMetaLine*>(line.get());
        EXPECT_EQ(meta->state, lsActive);
        EXPECT_EQ(meta->info.baseFlip, c.baseFlip);
        EXPECT_EQ(meta->info.counterPart, c.counterPart);
        EXPECT_EQ(utf8(meta->info.counterPartName), c.name);
        // The line was read outside any document, so there is no sub-file to refer to.
        EXPECT_EQ(meta->info.subFile, nullptr);
        EXPECT_EQ(written(*meta), c.written);
        EXPECT_EQ(onlyMessage(), c.warning);
    }
}

TEST_F(MirrorInfoMetaTest, CorrectionsAreReadAsVectorAndRotation)
{
    auto line = fromText("0 !VORNIK MIRROR_INFO [posCor=1 -2 3.25] [oriCor=0 0 1 0 1 0 -1 0 0]", nullptr);
    // Refers into the line, which therefore has to stay alive to the end of the test.
    const TMirrorInfo& info = static_cast<TVNKMirrorInfoMetaLine*>(line.get())->info;
    // Three different numbers, one of them negative, show a swapped axis or a lost sign.
    EXPECT_TRUE(info.posCor.sameAs(TVec3d(1, -2, 3.25), 1e-12));
    TMatrix expected;
    expected.setOriABC(0, 0, 1, 0, 1, 0, -1, 0, 0);
    EXPECT_TRUE(info.oriCor.isNear(&expected, true, true, 1e-12));
    // A line that does not name the property is not inheritable.
    EXPECT_FALSE(info.inheritable);
}

TEST(MirrorInfoMeta, KindAndDefaults)
{
    TTestDocument doc;
    std::unique_ptr<TLDLine> line(createLineOfKind(ikMirrorInfo, doc.subFile));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getItemKind(), ikMirrorInfo);
    EXPECT_TRUE(line->isMirrorInfo());
    TWideString text;
    line->getDescription(text);
    EXPECT_EQ(utf8(text), "Vornik part mirror info meta.");
    auto* meta = static_cast<TVNKMirrorInfoMetaLine*>(line.get());
    // The same defaults as after reading the bare keyword, which is why the text below has no
    // parameters.
    EXPECT_EQ(meta->info.baseFlip, 1);
    EXPECT_EQ(meta->info.counterPart, mcpAuto);
    EXPECT_TRUE(meta->info.oriCor.isIdentity(false));
    EXPECT_EQ(written(*meta), "0 !VORNIK MIRROR_INFO ");
}

TEST(MirrorInfoMeta, SetInfoTellsTheSubFileOnlyWhenInheritanceChanges)
{
    TScopedLibrary library;
    TTestDocument doc;
    auto* meta = doc.add(new TVNKMirrorInfoMetaLine(&doc.file, TWideString(), doc.subFile));
    TMirrorInfo record(meta);
    record.baseFlip = 2;
    record.counterPartName = TWideString("3002.dat");
    // The name alone is not enough: the kind has to be static along with it for the record to
    // stand for a named file.
    record.counterPart = mcpStatic;
    const int changes = library.manager.changeCount;
    meta->setInfo(record);
    EXPECT_EQ(meta->changeState, csChanged);
    // The line is marked as changed, but the library's count stays, since inheritable is still
    // false as before.
    EXPECT_EQ(library.manager.changeCount, changes);
    EXPECT_EQ(written(*meta), "0 !VORNIK MIRROR_INFO [baseFlip=Y] [counterPart=3002.dat]");
    record.inheritable = true;
    // The record differs from the one just stored in inheritable only, so the higher count can
    // come from nothing else.
    meta->setInfo(record);
    EXPECT_GT(library.manager.changeCount, changes);
}

}  // namespace
