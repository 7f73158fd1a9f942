// Reference upkeep: references to redirections replaced by their targets,
// lines pointed at other sub-files or embedded textures (at once or as
// undoable records), references into files that close, and TEXMAP lines that
// follow a data sub-file to its new name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/matrix.h"
#include "base/wide_string_list.h"
#include "edit/mutation_list.h"
#include "edit/ref_file_name_mutation.h"
#include "edit/tex_map_file_name_mutation.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "library/ldraw_color.h"
#include "ldraw/documents/references_fixture.h"

namespace {

using vornik::test::refTo;
using Lines = std::vector<std::string>;

class RefUpkeepTest : public vornik::test::ReferencesFixture {
protected:
    // A file of the temporary folder, open under its name as a library file
    // is, so that references by that name find it.
    TLDFile* openPart(const std::string& name, const Lines& lines)
    {
        // Open a part before anything that refers to it: a reference to a part not yet open gets
        // no link, and the test has to set it by hand with setRefSubFile.
        TLDFile* file = openText(name, lines);
        file->libName = TWideString(name, true);
        return file;
    }
    // The name the line writes.
    static std::string nameOf(TLDLine* line)
    {
        // The name comes from the linked sub-file, not from the line's own text. An empty string
        // therefore means that no link is held, even though getRefName() may still return a name.
        TLDSubFile* used = line->getRefSubFile();
        return used ? used->name.toUTF8() : "";
    }
    // The cast is unchecked, so the line passed in must be a reference line, not a comment or a
    // triangle.
    static int colourOf(TLDLine* line) { return static_cast<TLDRefLine*>(line)->colourCode; }
    // A new line of the text for the sub-file, parsed, not yet inserted.
    static TLDLine* newLine(TLDSubFile* subFile, const std::string& text)
    {
        // createLineFromText picks the kind of line and leaves in rest the text that parseText
        // then reads, so both calls need the same string, in this order.
        TWideString rest;
        TLDLine* line = createLineFromText(subFile->file, subFile, TWideString(text, true), rest);
        line->parseText(rest, false, nullptr);
        return line;
    }
};

// ---- redirections ----

TEST_F(RefUpkeepTest, RedirectedReferencesByKind)
{
    openPart("new.dat", {"0 The new brick", "3 16 0 0 0 1 0 0 0 1 0"});
    openPart("old.dat", {"0 ~Moved to new.dat", refTo("new.dat")});
    openPart("alias.dat", {"0 =Alias of the new brick", refTo("new.dat")});
    // The first matrix number is -1, which mirrors in x. All rows below keep this reference,
    // including the one that replaces moved parts, although the title starts like that of old.dat.
    openPart("mirror.dat", {"0 ~Moved to new.dat, mirrored", "1 16 0 0 0 -1 0 0 0 1 0 0 0 1 new.dat"});
    struct Case {
        const char* name;
        bool movedTo;
        bool aliases;
        bool physicalColours;
        // The number of lines that replaceRedirects reports as changed. With aliases asked it is
        // 2, for old.dat and alias.dat; the last line names new.dat already and is not counted.
        int redirected;
        Lines uses;   // lines 0 to 3 of the model
    } cases[] = {
        {"moved parts", true, false, false, 1, {"new.dat", "alias.dat", "mirror.dat", "new.dat"}},
        {"aliases (moved parts are redirections too)", false, true, false, 2,
         {"new.dat", "new.dat", "mirror.dat", "new.dat"}},
        {"physical colours only", false, false, true, 0, {"old.dat", "alias.dat", "mirror.dat", "new.dat"}},
        {"nothing asked", false, false, false, 0, {"old.dat", "alias.dat", "mirror.dat", "new.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile* doc = openText("model.ldr", {"1 1 10 20 30 1 0 0 0 1 0 0 0 1 old.dat", refTo("alias.dat"),
                                              refTo("mirror.dat"), refTo("new.dat")});
        TLDSubFile* model = doc->subFiles[0];
        TLDSubFile* old = model->getLine(0)->getRefSubFile();
        ASSERT_TRUE(old->hasRedirectStatus && old->isMovedTo());
        // A copy, not the pointer: the replacement may write into the line's own matrix, and the
        // comparison would then be of the matrix with itself.
        const TMatrix before = *model->getLine(0)->getPosOri();
        // Cleared so that the flag read at the end of the row tells whether replaceRedirects
        // itself changed something.
        doc->needsSave = false;

        EXPECT_EQ(model->replaceRedirects(c.movedTo, c.aliases, c.physicalColours), c.redirected);
        Lines uses;
        for (int i = 0; i < 4; i++) uses.push_back(nameOf(model->getLine(i)));
        EXPECT_EQ(uses, c.uses);
        // An identity redirection leaves the placement and the own colour alone.
        EXPECT_TRUE(model->getLine(0)->getPosOri()->isNear(&before, true, true, 1e-12));
        EXPECT_EQ(colourOf(model->getLine(0)), 1);
        EXPECT_EQ(doc->needsSave, c.redirected > 0);
    }
}

TEST_F(RefUpkeepTest, RedirectionChainsCombineMatricesAndColours)
{
    // The outer redirection turns its target a quarter about Y, the inner one
    // a quarter about X.
    const std::string r1 = "1 2 3 0 0 1 0 1 0 -1 0 0";
    // Quarter turns about different axes do not commute, so a product taken in the wrong order
    // gives another matrix and fails the comparison.
    const std::string r2 = "0 4 0 1 0 0 0 0 -1 0 1 0";
    // The line itself has colour 1. The innermost redirection with a colour of its own wins: 4
    // outside and 2 inside give 2, while 4 outside and 16 inside give 4. Colours 16 and 24 pass on
    // what comes from outside, so 24 with 16 leaves the line's 1.
    struct Case {
        int outerColour;
        int innerColour;
        int expected;
    } cases[] = {{16, 16, 1}, {4, 16, 4}, {4, 2, 2}, {16, 2, 2}, {24, 16, 1}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outerColour) + "/" + std::to_string(c.innerColour));
        // The number in each name keeps the rows apart, so a reference by name finds the parts of
        // its own row.
        const std::string tag = std::to_string(n++);
        openPart("final" + tag + ".dat", {"0 Final", "3 16 0 0 0 1 0 0 0 1 0"});
        TLDFile* inner = openPart("inner" + tag + ".dat", {"0 ~Moved to final" + tag + ".dat",
                                  "1 " + std::to_string(c.innerColour) + " " + r2 + " final" + tag + ".dat"});
        TLDFile* outer = openPart("outer" + tag + ".dat", {"0 ~Moved to inner" + tag + ".dat",
                                  "1 " + std::to_string(c.outerColour) + " " + r1 + " inner" + tag + ".dat"});
        TLDFile* doc = openText("model" + tag + ".ldr", {"1 1 5 6 7 1 0 0 0 1 0 0 0 1 outer" + tag + ".dat"});
        TLDSubFile* model = doc->subFiles[0];
        TLDLine* line = model->getLine(0);

        TLDSubFile* target = nullptr;
        TMatrix matrix;
        TLDrawColor* colour = nullptr;
        // With false as the last argument the walk takes a single step: the target is the inner
        // part, which is itself a redirection, and not the final one.
        ASSERT_TRUE(outer->subFiles[0]->resolveRedirect(target, matrix, colour, false));
        EXPECT_EQ(target, inner->subFiles[0]);

        // The result counts lines, not steps: one line passes through two redirections and gives
        // 1.
        EXPECT_EQ(model->replaceRedirects(true, false, false), 1);
        EXPECT_EQ(nameOf(line), "final" + tag + ".dat");
        TMatrix outerTurn;
        outerTurn.set(1, 2, 3, 0, 0, 1, 0, 1, 0, -1, 0, 0);
        TMatrix innerTurn;
        innerTurn.set(0, 4, 0, 1, 0, 0, 0, 0, -1, 0, 1, 0);
        TMatrix own;
        own.set(5, 6, 7, 1, 0, 0, 0, 1, 0, 0, 0, 1);
        TMatrix expected;
        // Traced for the origin of the final part: the inner step puts it at (0, 4, 0), the outer
        // one at (1, 6, 3), and the line's own offset at (6, 12, 10). With the two redirections
        // swapped it would be at (1, 1, 2) before the line's offset.
        expected.setMul(innerTurn, outerTurn);   // the inner turn first, then the outer
        expected.setMul(expected, own);          // then the line's own placement
        EXPECT_TRUE(line->getPosOri()->isNear(&expected, true, true, 1e-9));
        EXPECT_EQ(colourOf(line), c.expected);
    }
}

TEST_F(RefUpkeepTest, RedirectionsLeadingBackToEachOtherEndTheWalk)
{
    TLDFile* one = openPart("one.dat", {"0 ~Moved to two.dat", refTo("two.dat")});
    TLDFile* two = openPart("two.dat", {"0 ~Moved to one.dat", refTo("one.dat")});
    // Each needs the other open first: the links are made once both are.
    one->subFiles[0]->getLine(1)->setRefSubFile(two->subFiles[0]);
    // This closes the ring: one.dat leads to two.dat and back again.
    two->subFiles[0]->getLine(1)->setRefSubFile(one->subFiles[0]);
    TLDFile* doc = openText("model.ldr", {refTo("one.dat")});
    TLDSubFile* target = nullptr;
    TMatrix matrix;
    TLDrawColor* colour = nullptr;
    // With true the walk follows the whole chain, so it needs an end of its own in a ring. It
    // still reports success; which of the two parts it stops at is left open.
    EXPECT_TRUE(one->subFiles[0]->resolveRedirect(target, matrix, colour, true));
    EXPECT_TRUE(target == one->subFiles[0] || target == two->subFiles[0]);
    // A line that leads into the ring still counts as replaced.
    EXPECT_EQ(doc->subFiles[0]->replaceRedirects(true, false, false), 1);
}

TEST_F(RefUpkeepTest, NthReference)
{
    TLDFile* doc = open({{"0 FILE m.ldr", refTo("a.dat"), "0 comment", refTo("b.dat"), refTo("c.dat")}});
    TLDSubFile* m = doc->subFiles[0];
    m->getLine(3)->setRemoved(true, false, false);
    EXPECT_EQ(m->getNthRef(0), m->getLine(1));
    EXPECT_EQ(m->getNthRef(1), m->getLine(4));
    EXPECT_EQ(m->getNthRef(2), nullptr);
}

// ---- pointing lines elsewhere ----

TEST_F(RefUpkeepTest, RemappingReferencesAndTextures)
{
    // A file of this name exists but holds plain text, no image; the TEXMAP line is expected to
    // report its texture as missing all the same.
    vornik::test::writeBytes(dir / "tex.png", "not really an image");
    for (bool undoable : {false, true}) {
        SCOPED_TRACE(undoable ? "as undoable records" : "at once");
        TLDFile* doc = openText("remap.mpd", {"0 FILE main.ldr", refTo("a.ldr"), refTo("b.ldr"), refTo("a.ldr"),
                                              "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 0 1 tex.png",
                                              "3 16 0 0 0 1 0 0 0 1 0", "0 !TEXMAP END", "0 FILE a.ldr",
                                              "0 FILE b.ldr", "0 FILE c.ldr", "0 !DATA embedded.png",
                                              "0 !: iVBORw0KGgo="});
        TLDSubFile* main = doc->subFiles[0];
        TLDSubFile* a = doc->subFiles[1];
        TLDSubFile* c = doc->subFiles[3];
        TLDSubFile* data = doc->subFiles[4];
        auto* texMap = static_cast<TLDTexMapMetaLine*>(main->getLine(4));
        TWideString missing;
        ASSERT_TRUE(texMap->getMissingTexture(missing));

        // The lists work in pairs: entry i of the old targets goes to entry i of the new ones, and
        // likewise texture names to texture targets. b.ldr is in no list and has to stay.
        TGrowArray<TLDSubFile*> oldTargets, newTargets, textureTargets;
        oldTargets.add(a);
        newTargets.add(c);
        TWideStringList textureNames;
        textureNames.add(missing);
        textureTargets.add(data);
        TMutationList step(nullptr, 0);
        EXPECT_EQ(doc->remapRefs(oldTargets, newTargets, textureNames, textureTargets, undoable ? &step : nullptr),
                  3);
        if (undoable) {
            // Recorded only: nothing changed yet.
            EXPECT_EQ(nameOf(main->getLine(1)), "a.ldr");
            // The records follow the order of the lines, so the two references come first and the
            // texture is at index 2.
            ASSERT_EQ(step.mutations.count, 3);
            auto* record = dynamic_cast<TRefFileNameMutation*>(step.mutations[0]);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->oldName.toUTF8(), "a.ldr");
            EXPECT_EQ(record->newName.toUTF8(), "c.ldr");
            auto* texRecord = dynamic_cast<TTexMapFileNameMutation*>(step.mutations[2]);
            ASSERT_NE(texRecord, nullptr);
            EXPECT_EQ(texRecord->oldName.toUTF8(), "tex.png");
            EXPECT_EQ(texRecord->newName.toUTF8(), "embedded.png");
            for (TMutation* mutation : step.mutations) mutation->apply();
        }
        EXPECT_EQ(nameOf(main->getLine(1)), "c.ldr");
        EXPECT_EQ(nameOf(main->getLine(2)), "b.ldr");
        EXPECT_EQ(nameOf(main->getLine(3)), "c.ldr");
        EXPECT_EQ(texMap->getRefSubFile(), data);
        EXPECT_EQ(texMap->props.textureName.toUTF8(), "embedded.png");
        if (undoable) {
            // Undone from last to first, the reverse of how they were applied.
            for (int i = step.mutations.count - 1; i >= 0; i--) EXPECT_TRUE(step.mutations[i]->undo());
            EXPECT_EQ(nameOf(main->getLine(1)), "a.ldr");
            EXPECT_EQ(nameOf(main->getLine(3)), "a.ldr");
            EXPECT_EQ(texMap->props.textureName.toUTF8(), "tex.png");
            // Undo has to take back the link as well as the name, since the texture had no
            // sub-file before the step.
            EXPECT_EQ(texMap->getRefSubFile(), nullptr);
        }
    }
}

TEST_F(RefUpkeepTest, TexMapsFollowADataSubFileToItsNewName)
{
    TLDFile* doc = openText("data.mpd", {"0 FILE main.ldr", "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 0 1 tex.png",
                                         "3 16 0 0 0 1 0 0 0 1 0", "0 !TEXMAP END", "0 FILE other.ldr",
                                         "3 16 0 0 0 1 0 0 0 1 0", "0 !DATA tex.png", "0 !: iVBORw0KGgo="});
    TLDSubFile* main = doc->subFiles[0];
    TLDSubFile* other = doc->subFiles[1];
    TLDSubFile* data = doc->subFiles[2];
    ASSERT_EQ(main->getLine(1)->getRefSubFile(), data);
    // Both sub-files are made to look prepared, with a mesh of 3 vertices. Only main uses the
    // texture; other shows that sub-files without it are left alone.
    for (TLDSubFile* subFile : {main, other}) {
        subFile->renderData = std::make_unique<TRenderData>(subFile, 0);
        subFile->renderData->vertexCount = 3;
        subFile->state = sfReady;
    }
    doc->dropRenderDataOfUsers(data, TWideString("tex_moved.png"));
    auto* texMap = static_cast<TLDTexMapMetaLine*>(main->getLine(1));
    EXPECT_EQ(texMap->props.textureName.toUTF8(), "tex_moved.png");
    EXPECT_EQ(texMap->changeState, csChanged);   // the next save writes the new name
    EXPECT_EQ(main->state, sfLoaded);
    // The render data object stays and is emptied, so its pointer can still be read here.
    EXPECT_EQ(main->renderData->vertexCount, 0);
    EXPECT_EQ(other->state, sfReady);
    EXPECT_EQ(other->renderData->vertexCount, 3);
}

// ---- references into files that close ----

TEST_F(RefUpkeepTest, ReleasingReferencesToClosingFiles)
{
    // By file, the links into the closing file are cleared. By sub-file, the links stay and the
    // users are just collected. In both modes main loses its mesh and the document needs saving.
    struct Case {
        const char* name;
        bool byFile;
        bool closeP;   // p.dat's file (by file) or sub-file (else) is in the list, else q.dat's
        Lines uses;    // main lines 1 to 3, then s line 1 ("" once forgotten)
        int users;     // main, then s
    } cases[] = {
        {"by file", true, true, {"", "q.dat", "", "q.dat"}, 1},
        {"by file, used by both", true, false, {"p.dat", "", "p.dat", ""}, 2},
        {"by sub-file", false, false, {"p.dat", "q.dat", "p.dat", "q.dat"}, 2},
        {"by sub-file, removed lines count", false, true, {"p.dat", "q.dat", "p.dat", "q.dat"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile* doc = open({{"0 FILE main.ldr", refTo("p.dat"), refTo("q.dat"), refTo("p.dat")},
                             {"0 FILE s.ldr", refTo("q.dat")}});
        TLDSubFile* main = doc->subFiles[0];
        TLDSubFile* s = doc->subFiles[1];
        // Both references to p.dat are marked removed, so the rows that close p.dat show that
        // removed lines lose their links and make their sub-file a user too.
        main->getLine(3)->setRemoved(true, false, false);
        main->getLine(1)->setRemoved(true, false, false);
        // Taken before the call, which may clear the very link it is read from.
        TLDSubFile* closing = main->getLine(c.closeP ? 1 : 2)->getRefSubFile();
        main->contentHandler = std::make_unique<TContentHandler>(main);
        main->renderData = std::make_unique<TRenderData>(main, 0);
        main->renderData->vertexCount = 3;
        doc->needsSave = false;

        TGrowArray<TLDFile*> files;
        TGrowArray<TLDSubFile*> subFiles;
        // Both lists name the closing target in each row, so the difference between the modes
        // comes from the last argument alone.
        files.add(closing->file);
        subFiles.add(closing);
        TGrowArray<TLDSubFile*> users;
        doc->releaseRefsTo(files, subFiles, users, c.byFile);

        Lines uses;
        for (int i = 1; i <= 3; i++) uses.push_back(nameOf(main->getLine(i)));
        uses.push_back(nameOf(s->getLine(1)));
        EXPECT_EQ(uses, c.uses);
        // A forgotten reference keeps the name it writes.
        for (int i = 1; i <= 3; i++) EXPECT_FALSE(main->getLine(i)->getRefName().isEmpty());
        // Stops the row if the count is wrong, because the next check reads the first entry. Users
        // come in the order of the document, main before s.
        ASSERT_EQ(users.count, c.users);
        EXPECT_EQ(users[0], main);
        // The generated part rewrites its block and was prepared: its mesh goes.
        EXPECT_TRUE(main->contentHandler->fallBackDirty);
        EXPECT_TRUE(doc->needsSave);
        EXPECT_EQ(main->renderData->vertexCount, 0);
        EXPECT_EQ(main->state, sfLoaded);
    }
}

// A deleted sub-file is kept for undo with its lines in the document; the
// edits made after the deletion move its lines, and closing a file it used
// must still find its own lines, not those that took their old place.
TEST_F(RefUpkeepTest, DeletedSubFilesForgetReferencesToClosingFiles)
{
    struct Case {
        const char* name;
        int added;     // lines added to main, in front of the deleted one
        int removed;   // lines of main removed, in front of it
        int behind;    // lines added to the last sub-file, behind it
    } cases[] = {
        {"as deleted", 0, 0, 0},
        {"after lines were added in front", 2, 0, 0},
        {"after lines were removed in front", 0, 1, 0},
        {"after lines were added behind", 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile* doc = open({{"0 FILE main.ldr", "3 16 0 0 0 1 0 0 0 1 0", "0 // kept"},
                             {"0 FILE s.ldr", refTo("q.dat")},
                             {"0 FILE t.ldr", "0 // t"}});
        TLDSubFile* main = doc->subFiles[0];
        TLDSubFile* s = doc->subFiles[1];
        TLDSubFile* t = doc->subFiles[2];
        // Kept from before the deletion, to tell later that s still finds this very line and not
        // another one.
        TLDLine* reference = s->getLine(1);
        TLDSubFile* q = reference->getRefSubFile();
        ASSERT_NE(q, nullptr);
        ASSERT_TRUE(doc->deleteSubFile(s));
        // Index 1 is just behind the FILE line. The new lines refer to q.dat as well, so the call
        // also meets live references to the closing file.
        for (int i = 0; i < c.added; i++) main->insLine(1, newLine(main, refTo("q.dat")), true);
        for (int i = 0; i < c.removed; i++) main->deleteLine(1, false);
        for (int i = 0; i < c.behind; i++) t->insLine(1, newLine(t, refTo("q.dat")), true);
        ASSERT_EQ(s->getLine(1), reference);

        TGrowArray<TLDFile*> files;
        files.add(q->file);
        TGrowArray<TLDSubFile*> users;
        // The list of sub-files may be empty here, as releasing by file goes by the files.
        doc->releaseRefsTo(files, TGrowArray<TLDSubFile*>(), users, true);
        EXPECT_EQ(reference->getRefSubFile(), nullptr);
    }
}

}  // namespace
