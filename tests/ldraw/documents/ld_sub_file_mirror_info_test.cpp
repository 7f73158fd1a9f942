// The MIRROR_INFO that governs a sub-file: its own, one inherited through a
// chain of single references (moved parts, rotated and mirrored copies), or
// an inheritable one found below (also a hundred thousand levels down); and
// the record a referring sub-file gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/mirror_info.h"
#include "document_fixture.h"
#include "sample_lines.h"

namespace {

using vornik::test::tri;

using Lines = std::vector<std::string>;

std::string refTo(const std::string& matrix, const std::string& name)
{
    return "1 16 0 0 0 " + matrix + " " + name;
}
const std::string identity = "1 0 0 0 1 0 0 0 1";
const std::string rotated = "0 0 1 0 1 0 -1 0 0";
const std::string mirrored = "-1 0 0 0 1 0 0 0 1";
const std::string scaled = "2 0 0 0 1 0 0 0 1";

class MirrorInfoTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        file = loadText("mirror.mpd", {
            "0 FILE model.ldr", "0 !LDRAW_ORG Model", refTo(identity, "mirrored.dat"),
            "0 FILE base.dat", "0 Base", "0 !LDRAW_ORG Part",
            "0 !VORNIK MIRROR_INFO [baseFlip=Z] [counterPart=other.dat]", tri,
            "0 FILE moved.dat", "0 ~Moved to base", "0 !LDRAW_ORG Part", refTo(identity, "base.dat"),
            "0 FILE moved2.dat", "0 ~Moved to moved", "0 !LDRAW_ORG Part", refTo(identity, "moved.dat"),
            "0 FILE rotated.dat", "0 Rotated", "0 !LDRAW_ORG Part", refTo(rotated, "base.dat"),
            "0 FILE mirrored.dat", "0 Mirrored", "0 !LDRAW_ORG Part", refTo(mirrored, "base.dat"),
            "0 FILE scaled.dat", "0 Scaled", "0 !LDRAW_ORG Part", refTo(scaled, "inherit.dat"),
            "0 FILE chain.dat", "0 Chain", "0 !LDRAW_ORG Part", refTo(identity, "rotated.dat"),
            "0 FILE inherit.dat", "0 Inherit", "0 !LDRAW_ORG Part",
            "0 !VORNIK MIRROR_INFO [baseFlip=Y] [inheritable=true]", tri,
            "0 FILE assembly.dat", "0 Assembly", "0 !LDRAW_ORG Part", refTo(identity, "base.dat"),
            refTo(rotated, "inherit.dat"),
            "0 FILE below.dat", "0 Below", "0 !LDRAW_ORG Part", tri, refTo(identity, "assembly.dat"),
            "0 FILE loop1.dat", "0 Loop", "0 !LDRAW_ORG Part", refTo(rotated, "loop2.dat"),
            "0 FILE loop2.dat", "0 Loop", "0 !LDRAW_ORG Part", refTo(rotated, "loop1.dat"),
        });
    }

    TLDSubFile* named(const char* name)
    {
        TWideString text(name);
        return file->findSubFile(text);
    }

    // The sub-file whose MIRROR_INFO line governs, by name ("" for none).
    static std::string ownerOf(const TLDLine* line) { return line ? line->subFile->name.toUTF8() : ""; }
    static std::string nameOf(const TLDSubFile* subFile) { return subFile ? subFile->name.toUTF8() : ""; }

    TLDFile* file = nullptr;
};

TEST_F(MirrorInfoTest, ResolvedThroughSingleReferences)
{
    struct Case {
        const char* subFile;
        const char* mirrorFrom;    // the sub-file of the governing line
        const char* target;        // the last single reference followed
        const char* redirection;
        bool mirrored;
    } cases[] = {
        {"base.dat", "base.dat", "base.dat", "", false},
        {"moved.dat", "base.dat", "base.dat", "base.dat", false},
        {"moved2.dat", "base.dat", "base.dat", "base.dat", false},
        {"rotated.dat", "base.dat", "", "", false},
        {"chain.dat", "base.dat", "", "", false},
        {"mirrored.dat", "base.dat", "base.dat", "", true},
        // Scaling ends the chain; only an inheritable line placed without
        // mirroring or scaling counts, and the scaled one is not.
        {"scaled.dat", "", "inherit.dat", "", false},
        // More than one reference: the inheritable line below, found depth first.
        {"assembly.dat", "inherit.dat", "", "", false},
        {"below.dat", "inherit.dat", "", "", false},
        // A model that consists of one placed mirrored copy inherits its information.
        {"model.ldr", "base.dat", "base.dat", "", true},
        {"loop1.dat", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subFile);
        TLDSubFile* subFile = named(c.subFile);
        ASSERT_NE(subFile, nullptr);
        subFile->resolveMirrorInfo();
        const TLDMirrorInfoCache& cache = *subFile->mirrorInfoCache;
        EXPECT_EQ(ownerOf(cache.mirrorLine), c.mirrorFrom);
        EXPECT_EQ(nameOf(cache.target), c.target);
        EXPECT_EQ(nameOf(cache.redirection), c.redirection);
        EXPECT_EQ(cache.mirrored, c.mirrored);
    }
}

// The search below keeps a stack of its own: an inheritable MIRROR_INFO a
// hundred thousand levels down is found without exhausting the thread's stack.
TEST_F(MirrorInfoTest, AnInheritableOneAHundredThousandLevelsDownIsFound)
{
    constexpr int depth = 100000;
    Lines lines;
    for (int i = 0; i < depth; i++) {
        lines.insert(lines.end(), {"0 FILE level" + std::to_string(i) + ".dat", "0 Level", "0 !LDRAW_ORG Part",
                                   refTo(identity, "level" + std::to_string(i + 1) + ".dat")});
    }
    lines.insert(lines.end(), {"0 FILE level" + std::to_string(depth) + ".dat", "0 Deepest", "0 !LDRAW_ORG Part",
                               tri, refTo(identity, "deepest.dat")});
    lines.insert(lines.end(), {"0 FILE deepest.dat", "0 Inherit", "0 !LDRAW_ORG Part",
                               "0 !VORNIK MIRROR_INFO [baseFlip=Y] [inheritable=true]", tri});
    TLDFile* chain = loadText("deep.mpd", lines);
    EXPECT_EQ(ownerOf(chain->subFiles[0]->findMirrorInfoDeep()), "deepest.dat");
}

TEST_F(MirrorInfoTest, TheRecordAReferringSubFileGets)
{
    TLDSubFile* model = named("model.ldr");
    TLDSubFile* base = named("base.dat");

    // A moved part mirrors as its target does, and the record is the target's.
    const TMirrorInfo moved = named("moved.dat")->getMirrorInfo(model);
    EXPECT_EQ(moved.subFile, base);
    EXPECT_EQ(moved.baseFlip, 3);
    EXPECT_EQ(moved.counterPartName, TWideString("other.dat"));

    // A mirrored copy's fixed counterpart is the part it copies, by the name
    // the referring sub-file uses.
    TLDSubFile* copy = named("mirrored.dat");
    const TMirrorInfo mirror = copy->getMirrorInfo(model);
    EXPECT_EQ(mirror.subFile, copy);
    EXPECT_EQ(mirror.counterPart, mcpStatic);
    EXPECT_EQ(mirror.counterPartName, getRefNameOf(base, model));
    EXPECT_EQ(mirror.counterPartName, TWideString("base.dat"));

    // Nothing found: the defaults of the sub-file itself.
    const TMirrorInfo none = named("loop1.dat")->getMirrorInfo(model);
    EXPECT_EQ(none.subFile, named("loop1.dat"));
    EXPECT_EQ(none.counterPart, mcpAuto);
    EXPECT_TRUE(none.counterPartName.isEmpty());
}

TEST_F(MirrorInfoTest, AChangedLineDropsTheCache)
{
    TLDSubFile* moved = named("moved.dat");
    moved->getMirrorInfo(nullptr);
    ASSERT_NE(moved->mirrorInfoCache, nullptr);
    moved->getLine(1)->markChanged();
    EXPECT_EQ(moved->mirrorInfoCache, nullptr);
}

}  // namespace
