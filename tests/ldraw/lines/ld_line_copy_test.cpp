// Copies of lines: by text, with placement and colour, and by a new item kind.
#include <gtest/gtest.h>

#include <memory>

#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_triangle_line.h"
#include "ldraw/lines/ld_unknown_meta_line.h"
#include "line_test_doubles.h"

using namespace vornik::test;

namespace {

// Builds a line in the steps of reading a file: the factory picks the class and leaves the
// remaining text in rest, which parseText() then takes. The line goes into the document and is not
// deleted by the tests, while copies that are not appended have to be.
TLDLine* loadLine(TTestDocument& doc, const char* text)
{
    TWideString rest;
    TLDLine* line = createLineFromText(&doc.file, doc.subFile, TWideString(text), rest);
    line->parseText(rest, false, nullptr);
    doc.file.appendLine(line);
    return line;
}

TEST(LDLineCopy, CloneByTextGivesAnActiveChangedLine)
{
    TTestDocument doc;
    TLDLine* comment = loadLine(doc, "0 // hello");
    TLDLine* copy = comment->cloneByText(&doc.file, doc.subFile);
    EXPECT_NE(dynamic_cast<TLDCommentLine*>(copy), nullptr);
    EXPECT_EQ(copy->state, lsActive);
    EXPECT_EQ(copy->changeState, csChanged);
    // The copy keeps no raw text, so what getLineText() returns below is built from its fields.
    EXPECT_TRUE(copy->text.isEmpty());
    TWideString out;
    copy->getLineText(out, true, false);
    EXPECT_EQ(out, TWideString("0 // hello"));
    delete copy;
}

TEST(LDLineCopy, CloneByTextOfASplitQuadKeepsBothTriangles)
{
    TTestDocument doc;
    // The first three corners lie in the plane z = 0 and the fourth, 0 1 1, does not. The quad is
    // therefore split on reading and marked csCorrected, which makes getLineText() write from the
    // fields: two rows with a line break between them.
    TLDLine* quad = loadLine(doc, "0 !: 4 16 0 0 0 1 0 0 1 1 0 0 1 1");  // non-flat
    ASSERT_EQ(quad->changeState, csCorrected);
    TWideString original;
    quad->getLineText(original, true, false);
    ASSERT_GE(original.find(TWideString("\r\n")), 0);
    std::unique_ptr<TLDLine> copy(quad->cloneByText(&doc.file, doc.subFile));
    TWideString out;
    copy->getLineText(out, true, false);
    EXPECT_EQ(out, original);
}

TEST(LDLineCopy, CloneOfMalformedLineCopiesItsText)
{
    TTestDocument doc;
    TLDLine* malformed = doc.addMeta("0 STEP");
    // Such a line is written from its raw text in spite of csChanged, so the copy has to be made
    // from that text. Read anew, "0 STEP" gives a proper step line, and the malformed state is not
    // carried over.
    malformed->state = lsMalformed;
    malformed->changeState = csChanged;   // still written as read
    TLDLine* copy = malformed->cloneByText(&doc.file, doc.subFile);
    EXPECT_NE(dynamic_cast<TLDStepMetaLine*>(copy), nullptr);
    EXPECT_EQ(copy->state, lsActive);
    EXPECT_EQ(copy->changeState, csChanged);
    delete copy;

    TLDLine* unknown = loadLine(doc, "0 !VORNIK FOO [gender=M]");
    TLDLine* unknownCopy = unknown->cloneByText(&doc.file, doc.subFile);
    TWideString out;
    unknownCopy->getLineText(out, true, false);
    EXPECT_EQ(out, TWideString("0 !VORNIK FOO [gender=M]"));
    delete unknownCopy;
}

TEST(LDLineCopy, TexMapGeometryKeepsItsPrefix)
{
    TTestDocument doc;
    TLDLine* tri = loadLine(doc, "0 !: 3 16 0 0 0 1 0 0 0 1 0");
    ASSERT_NE(dynamic_cast<TLDTriangleLine*>(tri), nullptr);
    TWideString raw;
    tri->getLineText(raw, true, false);
    EXPECT_EQ(raw, TWideString("0 !: 3 16 0 0 0 1 0 0 0 1 0"));   // clean: as read

    // Kind 0 asks for the same kind of line. The copy is written from its fields, so the prefix
    // comes back only if texMapGeo was copied. Just the start is compared, which leaves the format
    // of the coordinates open.
    TLDLine* copy = tri->cloneInto(nullptr, nullptr, nullptr, 0, -1);
    EXPECT_EQ(copy->texMapGeo, 1);
    TWideString written;
    copy->getLineText(written, true, false);
    EXPECT_TRUE(written.startsWith("0 !: 3 16 ")) << written.toUTF8();
    delete copy;

    // Asking a triangle for a quad takes the way by kind, which must pass the texture flag on as
    // well.
    TLDLine* byKind = tri->cloneInto(nullptr, nullptr, nullptr, ikQuad, -1);
    EXPECT_EQ(byKind->texMapGeo, 1);
    delete byKind;
}

TEST(LDLineCopy, CloneIntoByKindFallsBackToText)
{
    TTestDocument doc;
    TLDLine* unknown = loadLine(doc, "0 !FOO bar");
    TLDSubFile* other = doc.file.addSubFile(TWideString("other.ldr"));
    TLDLine* copy = unknown->cloneInto(nullptr, other, nullptr, ikStep, 3);
    // the unknown meta makes nothing by kind: copied by text
    EXPECT_NE(dynamic_cast<TLDUnknownMetaLine*>(copy), nullptr);
    EXPECT_EQ(copy->subFile, other);
    delete copy;

    TLDLine* step = loadLine(doc, "0 STEP");
    // A step line can make a line of another kind, so no copy by text is needed and the result
    // answers with the kind asked for.
    TLDLine* rot = step->cloneInto(nullptr, nullptr, nullptr, ikRotStep, -1);
    ASSERT_NE(dynamic_cast<TLDStepMetaLine*>(rot), nullptr);
    EXPECT_EQ(rot->getItemKind(), ikRotStep);
    // With no target subfile given, the copy takes that of its source; above, a given one was used
    // instead.
    EXPECT_EQ(rot->subFile, step->subFile);
    delete rot;
}

}  // namespace
