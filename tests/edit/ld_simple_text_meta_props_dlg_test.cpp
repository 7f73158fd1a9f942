// The shell's property dialogs that the simple text lines open.
#include <gtest/gtest.h>

#include "ldraw/lines/ld_help_meta_line.h"
#include "ldraw/lines/ld_name_meta_line.h"
#include "ldraw/lines/ld_theme_meta_line.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/simple_text_meta_fixture.h"
#include "recording_env_manager.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

TEST_F(SimpleTextMetaTest, PropertyDialogs)
{
    struct TRecordingDialogs : TRecordingEnvManager {
        bool runMetaPropsDlg(TLDLine*, TEditManagerSession*, const TWideString& title) override
        {
            lastTitle = title;
            return true;
        }
        // Counts the call and reports success in one expression: the first call raises themes from
        // 0 to 1, which is above 0.
        bool runThemePropsDlg(TLDLine*, TEditManagerSession*) override { return ++themes > 0; }
        int themes = 0;
    } dialogs;
    vornik::test::TScopedGlobal useDialogs(envMan, &dialogs);
    TLDHelpMetaLine help(nullptr, TWideString(), nullptr);
    TLDThemeMetaLine theme(nullptr, TWideString(), nullptr);
    TLDNameMetaLine name(nullptr, TWideString(), nullptr);
    EXPECT_TRUE(help.createPropertyPanel(nullptr));
    EXPECT_EQ(utf8(dialogs.lastTitle), "Help line properties");
    EXPECT_TRUE(theme.createPropertyPanel(nullptr));
    EXPECT_EQ(dialogs.themes, 1);
    EXPECT_FALSE(name.createPropertyPanel(nullptr));
    EXPECT_EQ(utf8(dialogs.lastText), "The selected line type has no additional properties.");
}

}  // namespace
