// Which TEXMAP lines open the shell's property dialog.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/parse_log_capture.h"
#include "recording_env_manager.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// A line as the loader makes it: factory, then the class's parser.
std::unique_ptr<TLDLine> read(const std::string& text, TLogContext* log)
{
    TWideString rest;
    std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, TWideString(text, true), rest));
    line->parseText(rest, false, log);
    return line;
}

class TexMapMetaTest : public ParseTest {};

TEST_F(TexMapMetaTest, PropertyPanelOnlyForStartAndNext)
{
    TRecordingEnvManager env;
    vornik::test::TScopedGlobal useEnv(envMan, &env);
    auto end = read("0 !TEXMAP END", nullptr);
    EXPECT_FALSE(end->createPropertyPanel(nullptr));
    EXPECT_EQ(env.messages, 1);
    EXPECT_EQ(utf8(env.lastText), "The selected line type has no additional properties.");
    auto start = read("0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 a.png", nullptr);
    EXPECT_FALSE(start->createPropertyPanel(nullptr));   // the dialog was not accepted
    EXPECT_EQ(env.messages, 1);
}

}  // namespace
