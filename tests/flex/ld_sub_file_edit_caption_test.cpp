// The edit caption of a sub-file: by its kind (model, part, path or spring
// part of the content handlers) and in templates.
#include <gtest/gtest.h>

#include <string>

#include "ldraw/documents/header_answers_fixture.h"
#include "ldraw/documents/sample_lines.h"

namespace {

using vornik::test::HeaderAnswersTest;
using vornik::test::ref;
using vornik::test::subFileOf;
using vornik::test::tri;

// ---- Edit caption ----

TEST_F(HeaderAnswersTest, EditCaption)
{
    // One document holds a sub-file for each case below: a model, a part by its !LDRAW_ORG line, a
    // path and a spring by their CONTENT lines, one to be set missing, and an embedded picture.
    TLDFile* doc = loadText("captions.mpd",
                            {"0 FILE model.ldr", "0 Model", ref("brick.dat"), "0 FILE brick.dat", "0 Brick",
                             "0 !LDRAW_ORG Part", tri, "0 FILE hose.ldr", "0 Hose", "0 !VORNIK CONTENT [type=path]",
                             "0 !VORNIK GENERATED [generator=Vornik 1.7 Beta 2b]", tri, "0 FILE coil.ldr", "0 Coil",
                             "0 !VORNIK CONTENT [type=spring]", "0 !VORNIK GENERATED [generator=Vornik 1.7 Beta 2b]", tri, "0 FILE gone.ldr",
                             "0 Gone", ref("brick.dat"), "0 !DATA tex.png", "0 !: iVBORw0KGgo="});
    // The sub-file was loaded with real lines and is set to missing by hand, so its empty caption
    // has to come from the state.
    subFileOf(doc, "gone.ldr")->state = sfMissing;
    struct Case {
        const char* subFile;
        const char* caption;
        const char* inTemplate;
    } cases[] = {
        {"model.ldr", "Edit this model", "Edit this template"},
        {"brick.dat", "Edit this part", "Edit this template"},
        {"hose.ldr", "Edit this path part", "Edit this template"},
        {"coil.ldr", "Edit this spring part", "Edit this template"},
        {"gone.ldr", "", "Edit this template"},
        {"tex.png", "", "Edit this template"},
    };
    // The location kind belongs to the document and is changed between rounds without loading
    // again. In both template kinds it outweighs the sub-file's own kind, even for the missing one
    // and the picture.
    for (int kind : {lkNormal, lkDefTemplate, lkUsrTemplate}) {
        doc->locationKind = kind;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.subFile) + " in location kind " + std::to_string(kind));
            TLDSubFile* subFile = subFileOf(doc, c.subFile);
            ASSERT_NE(subFile, nullptr);
            // Filled beforehand so that an empty answer proves something: getEditCaption must
            // clear the string where no caption applies, not just leave it untouched.
            TWideString caption("stale");
            subFile->getEditCaption(caption);
            EXPECT_EQ(caption.toUTF8(), kind == lkNormal ? c.caption : c.inTemplate);
        }
    }
}

}  // namespace
