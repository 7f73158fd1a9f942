// A new Author line takes the editor's default author.
#include <memory>

#include <gtest/gtest.h>

#include "edit/edit_manager.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/parse_log_capture.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// Creates an author line from a prototype while the global edit manager holds known defaults, then
// compares the written text with them.
class AuthorMetaTest : public ParseTest {};

TEST_F(AuthorMetaTest, NewLineTakesTheDefaults)
{
    TEditManager manager;
    manager.defAuthor = TWideString("Jane Doe");
    manager.defUser = TWideString("jdoe");
    manager.defUserIsLDraw = true;
    // createNew is handed no manager, so the defaults have to be reachable through editMan before
    // the line is created.
    vornik::test::TScopedGlobal useManager(editMan, &manager);
    TLDAuthorMetaLine prototype(nullptr, TWideString(), nullptr, false);
    std::unique_ptr<TLDLine> line(prototype.createNew(ikAuthor, nullptr, nullptr, -1));
    EXPECT_EQ(written(*line), "0 Author: Jane Doe [jdoe]");
    EXPECT_EQ(line->getItemKind(), ikAuthor);
}

}  // namespace
