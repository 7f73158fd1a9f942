// New simple text lines, the license line with the editor's default license.
#include <memory>

#include <gtest/gtest.h>

#include "edit/edit_manager.h"
#include "ldraw/lines/ld_help_meta_line.h"
#include "ldraw/lines/ld_license_meta_line.h"
#include "ldraw/lines/ld_name_meta_line.h"
#include "ldraw/lines/ld_part_category_meta_line.h"
#include "ldraw/lines/ld_theme_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/simple_text_meta_fixture.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// Checks what createNew gives for five kinds of text line, with one table row per prototype. Each
// prototype makes a fresh line of its kind, which is then compared by text, line type, kind and
// description. The license row depends on the editor manager installed in editMan, so that has to
// be in place before the loop runs.
TEST_F(SimpleTextMetaTest, NewLinesAndDescriptions)
{
    TEditManager manager;
    manager.defLicense = TWideString("Licensed under CC BY 4.0 : see CAreadme.txt");
    // The expected license text repeats defLicense word for word; it reaches the new line through
    // editMan, not through the prototype, which was built with an empty string.
    vornik::test::TScopedGlobal useManager(editMan, &manager);
    struct Case {
        TLDSimpleTextMetaLine* prototype;
        const char* newText;
        int kind;
        const char* description;
    };
    TLDHelpMetaLine help(nullptr, TWideString(), nullptr);
    TLDThemeMetaLine theme(nullptr, TWideString(), nullptr);
    TLDPartCategoryMetaLine category(nullptr, TWideString(), nullptr);
    TLDNameMetaLine name(nullptr, TWideString(), nullptr, false);
    TLDLicenseMetaLine license(nullptr, TWideString(), nullptr);
    const Case cases[] = {
        {&help, "New help text.", ikHelp, "Help comment meta."},
        {&theme, "", ikTheme, "Theme meta."},
        {&category, "", ikCategory, "Category meta."},
        {&name, "", ikName, "(sub)file name meta."},
        {&license, "Licensed under CC BY 4.0 : see CAreadme.txt", ikLicense, "License meta."},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TLDLine> line(c.prototype->createNew(c.kind, nullptr, nullptr, -1));
        auto* created = dynamic_cast<TLDSimpleTextMetaLine*>(line.get());
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(utf8(created->metaText), c.newText);
        EXPECT_EQ(created->lineType, ltMeta);
        // The source text stays empty even where metaText is filled, as in the help and license
        // rows.
        EXPECT_TRUE(created->text.isEmpty());
        EXPECT_EQ(created->getItemKind(), c.kind);
        TWideString description;
        created->getDescription(description);
        EXPECT_EQ(utf8(description), c.description);
    }
    // The prototype was built with false as its last argument, yet the line made from it has
    // colonForm set, so the flag is not copied.
    std::unique_ptr<TLDLine> newName(name.createNew(ikName, nullptr, nullptr, -1));
    EXPECT_TRUE(static_cast<TLDNameMetaLine*>(newName.get())->colonForm);
}

}  // namespace
