// The STEP line opens the shell's step dialog.
#include <gtest/gtest.h>

#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/step_meta_fixture.h"
#include "recording_env_manager.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// Calls createPropertyPanel before and after a shell is installed in envMan, so the order of the
// two calls matters. The first must return false; the second must pass this very line to the step
// dialog and hand back its result.
TEST_F(StepMetaTest, PropertyPanelRunsTheStepDialog)
{
    struct Dialogs : TRecordingEnvManager {
        bool runStepPropsDlg(TLDLine* line, TEditManagerSession*) override
        {
            shown = line;
            return true;
        }
        TLDLine* shown = nullptr;
    } dialogs;
    TLDStepMetaLine line(nullptr, TWideString(), nullptr);
    EXPECT_FALSE(line.createPropertyPanel(nullptr));   // no shell: nothing shown
    // Declared after dialogs, so it is destroyed first and envMan never outlasts the object it
    // points to.
    vornik::test::TScopedGlobal useDialogs(envMan, &dialogs);
    EXPECT_TRUE(line.createPropertyPanel(nullptr));
    EXPECT_EQ(dialogs.shown, &line);
}

}  // namespace
