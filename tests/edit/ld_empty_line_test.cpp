// The empty line: any text it is given kept as written, and the shell's notice
// that it has no properties of its own.
#include <gtest/gtest.h>

#include "ldraw/lines/ld_empty_line.h"
#include "ldraw/lines/parse_log_capture.h"
#include "recording_env_manager.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// Feeds an empty line texts that resemble other line types, checks that they come back unchanged,
// then checks its fixed answers on kind, selection and header use and its refusal to open a
// property panel.
class CommentLineTest : public ParseTest {};

TEST_F(CommentLineTest, EmptyLineKeepsItsText)
{
    for (const char* source : {"", "   ", "7 foo", "-1", "x y z"}) {
        SCOPED_TRACE(source);
        TLDEmptyLine line(nullptr, TWideString(source), nullptr);
        // The rest handed to the parser is empty, so the text written back can only be the one
        // given to the constructor.
        TWideString rest;
        line.parseText(rest, false, &log);
        EXPECT_EQ(line.state, lsActive);
        EXPECT_EQ(written(line), source);
        EXPECT_EQ(line.lineType, ltEmpty);
    }
    TLDEmptyLine line(nullptr, TWideString(), nullptr);
    EXPECT_TRUE(line.isHeaderLine(0, 0, false));
    EXPECT_TRUE(line.isSelectable());
    EXPECT_EQ(line.getItemKind(), ikEmpty);
    std::unique_ptr<TLDLine> created(line.createNew(ikEmpty, nullptr, nullptr, -1));
    EXPECT_EQ(created->lineType, ltEmpty);
    TRecordingEnvManager dialogs;
    // The notice goes through envMan, so the recording manager must be in place before the panel
    // is asked for.
    vornik::test::TScopedGlobal useDialogs(envMan, &dialogs);
    EXPECT_FALSE(line.createPropertyPanel(nullptr));
    EXPECT_EQ(utf8(dialogs.lastText), "The selected line type has no additional properties.");
}

}  // namespace
