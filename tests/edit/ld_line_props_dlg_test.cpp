// The shell's notice for a line without properties of its own.
#include <gtest/gtest.h>

#include "ldraw/lines/line_test_doubles.h"
#include "recording_env_manager.h"
#include "support/scoped_global.h"

using namespace vornik::test;

namespace {

TEST(LDLine, PropertyPanelOfLineWithoutProperties)
{
    TRecordingEnvManager recorder;
    TTestMetaLine line(nullptr, TWideString("0 x"), nullptr);
    {
        vornik::test::TScopedGlobal useRecorder(envMan, &recorder);
        EXPECT_FALSE(line.createPropertyPanel(nullptr));
    }
    EXPECT_EQ(recorder.messages, 1);
    EXPECT_EQ(recorder.lastText, TWideString("The selected line type has no additional properties."));
    EXPECT_TRUE(recorder.lastTitle.isEmpty());
    EXPECT_FALSE(line.createPropertyPanel(nullptr));   // no dialog runner: nothing shown
}

}  // namespace
