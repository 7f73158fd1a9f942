// The XOR grid lines command works only under a pure black view background:
// under any other it is greyed (its hint says why) and the option stays off.
#include <gtest/gtest.h>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/theme/gui_theme.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/document_fixture.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TScopedGlobal;

class XorGridCommandTest : public vornik::test::DocumentFixture {
protected:
    TAction* command() { return env.findAction(TWideString("edit_flipXORGridLine")); }

    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TEditManager edit;
    TScopedGlobal<TEditManager> useEdit{editMan, &edit};
    TGuiTheme theme;
    TScopedGlobal<TGuiTheme> useTheme{guiTheme, &theme};
};

TEST_F(XorGridCommandTest, IsGreyedUnlessTheBackgroundIsBlack)
{
    struct Case {
        TVec4f background;
        bool available;
    };
    for (const Case& c : {Case{TVec4f(0.45f, 0.55f, 0.75f, 1.0f), false}, Case{TVec4f(0.0f, 0.0f, 0.01f, 1.0f), false},
                          Case{TVec4f(0.0f, 0.0f, 0.0f, 1.0f), true}}) {
        theme.colors.editor_BG = c.background;
        edit.checkXorGridLines();
        TAction* flip = command();
        ASSERT_NE(flip, nullptr);
        EXPECT_EQ(flip->isEnabled(), c.available) << c.background.z;
        edit.setXorGridLines(true);
        EXPECT_EQ(edit.useXorGridLines, c.available) << c.background.z;
        edit.setXorGridLines(false);
    }
}

}  // namespace
