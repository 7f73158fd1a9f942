/*
 * Checks which property dialog a line opens, by parsing lines from text and letting them run
 * against an environment manager that notes the request instead of showing a window. A line's
 * createPropertyPanel goes through a table of runners keyed by the line's kind, and the runner
 * calls the manager in the global envMan. The tests therefore swap envMan for the time of the test
 * and read back the dialog name and the line it was opened for. The last test covers registration
 * itself, which must refuse unusable kinds and runners without disturbing the entries already
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/env_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/line_test_doubles.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TTestDocument;

// Names the dialog each runner was asked for and accepts it.
class TDialogNameEnvManager : public TEnvManager {
public:
    // The title is part of the recorded name because several kinds of line share this one dialog
    // and differ only in the title they pass.
    bool runMetaPropsDlg(TLDLine* line, TEditManagerSession*, const TWideString& title) override
    {
        return shown(line, "meta: " + title.toUTF8());
    }
    bool runThemePropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "theme"); }
    bool runCategoryPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "category"); }
    bool runAuthorPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "author"); }
    bool runLicensePropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "license"); }
    bool runHistoryPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "history"); }
    bool runPreviewPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "preview"); }
    bool runKeywordsPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "keywords"); }
    bool runStepPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "step"); }
    bool runCommentPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "comment"); }
    bool runBufExchgPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "bufexchg"); }
    bool runColourPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "colour"); }
    bool runAvatarPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "avatar"); }
    bool runGeometryLinePropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "geo"); }
    bool runRefPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "ref"); }
    bool runTexMapPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "texmap"); }
    bool runMirrorInfoPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "mirror"); }
    bool runHintsPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "hints"); }
    bool runMarkerPropsDlg(TLDLine* line, TEditManagerSession*) override { return shown(line, "marker"); }
    // Returns true like an accepted dialog, so a test can tell that createPropertyPanel reports
    // false because the line has no properties and not because the box was dismissed. It leaves
    // the line field alone, as a message belongs to no line.
    bool runMessage(const TWideString& text, const TWideString&, bool) override
    {
        dialog = "message: " + text.toUTF8();
        return true;
    }

    std::string dialog;
    TLDLine* line = nullptr;

private:
    // The common end of the dialog overrides: it stores the name and the line, then answers as if
    // the user had pressed OK.
    bool shown(TLDLine* shownLine, const std::string& name)
    {
        dialog = name;
        line = shownLine;
        return true;
    }
};

// One pointer shared by the table and the check, so that rows expecting this message can be
// recognised by comparing pointers instead of text.
constexpr const char* noProperties = "message: The selected line type has no additional properties.";

// Every line class reaches its own dialog through the registered runners,
// whichever of its kinds the line has.
TEST(PropsDlgRegistry, EveryLineKindOpensItsDialog)
{
    struct Case {
        const char* text;
        const char* dialog;
    };
    // Rows that look alike cover lines of one class with different kinds, such as STEP and ROTSTEP
    // or the two buffer exchange commands; they must reach the same dialog. TEXMAP START has a
    // dialog while TEXMAP END has none, so the answer can also depend on what was parsed and not
    // just on the class.
    const Case cases[] = {
        {"0 !THEME Town", "theme"},
        {"0 !CATEGORY Brick", "category"},
        {"0 Author: Someone", "author"},
        {"0 !LICENSE text", "license"},
        {"0 !HISTORY 2002-08-31 [PTadmin] Official Update 2002-04", "history"},
        {"0 !PREVIEW 4 0 -24 10.5 0 0 -1 0 1 0 1 0 0", "preview"},
        {"0 !KEYWORDS Bricklink 3001, Set 6080", "keywords"},
        {"0 STEP", "step"},
        {"0 ROTSTEP", "step"},
        {"0 // a remark", "comment"},
        {"0 BUFEXCHG A STORE", "bufexchg"},
        {"0 BUFEXCHG A RETRIEVE", "bufexchg"},
        {"0 !COLOUR Black CODE 0 VALUE #1B2A34 EDGE #808080", "colour"},
        {"0 !AVATAR CATEGORY \"Minifig\" DESCRIPTION \"Torso\" PART 1 0 0 0 1 0 0 0 1 \"973.dat\"", "avatar"},
        {"2 24 0 0 0 1 1 1", "geo"},
        {"3 16 0 0 0 1 0 0 0 1 0", "geo"},
        {"4 16 0 0 0 1 0 0 1 1 0 0 1 0", "geo"},
        {"5 24 0 0 0 1 1 1 0 1 0 1 0 0", "geo"},
        {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "ref"},
        {"0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 a.png", "texmap"},
        {"0 !TEXMAP END", noProperties},
        {"0 !VORNIK MIRROR_INFO", "mirror"},
        {"0 !VORNIK HINTS", "hints"},
        {"0 !VORNIK MARKER", "marker"},
        {"0 !HELP text", "meta: Help line properties"},
        {"0 LPUB PLI BEGIN IGN", "meta: LPub meta properties"},
        {"0 MLCAD SKIP_BEGIN", "meta: MLCad meta properties"},
        {"0 SYNTH BEGIN RIBBED_TUBE 71", "meta: LSynth meta properties"},
        {"0 PRINT Hello", "meta: Meta properties"},
        {"0 !MADEUPMETA value", "meta: Meta properties"},
        {"0 NAME a.ldr", noProperties},
    };
    TTestDocument doc;
    TEditManagerSession session(doc.subFile);
    TDialogNameEnvManager dialogs;
    vornik::test::TScopedGlobal useDialogs(envMan, &dialogs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TWideString rest;
        // Two stages as in loading a file: the factory picks the class from the start of the text
        // and leaves the remainder in rest, then parseText reads that remainder. The panel is
        // asked for after the parse, because the dialog can depend on the parsed content.
        std::unique_ptr<TLDLine> line(createLineFromText(&doc.file, doc.subFile, TWideString(c.text), rest));
        line->parseText(rest, false, nullptr);
        // Both fields are reset for each line, so that a line opening nothing cannot pass on what
        // the previous one recorded.
        dialogs.dialog.clear();
        dialogs.line = nullptr;
        const bool accepted = line->createPropertyPanel(&session);
        EXPECT_EQ(dialogs.dialog, c.dialog);
        // Compares addresses, not characters. This works because the rows without a dialog use the
        // noProperties pointer itself.
        EXPECT_EQ(accepted, c.dialog != noProperties);
        if (accepted) {
            EXPECT_EQ(dialogs.line, line.get());
        }
    }
}

TEST(PropsDlgRegistry, WithoutEnvironmentNothingOpens)
{
    // With no environment manager there is nobody to show a dialog or even the message box. Lines
    // with a dialog of their own, with the shared meta dialog and with none must all return false
    // instead of reaching through the null pointer.
    vornik::test::TScopedGlobal<TEnvManager> noDialogs(envMan, nullptr);
    TTestDocument doc;
    TEditManagerSession session(doc.subFile);
    for (const char* text : {"0 !THEME Town", "0 !HELP text", "0 NAME a.ldr"}) {
        TWideString rest;
        std::unique_ptr<TLDLine> line(createLineFromText(&doc.file, doc.subFile, TWideString(text), rest));
        line->parseText(rest, false, nullptr);
        EXPECT_FALSE(line->createPropertyPanel(&session)) << text;
    }
}

// ikNone is shared by several classes, so it keys no dialog; nor do kinds out
// of range or a missing runner. A refused registration leaves the table as it was.
class PropsDlgRegistryLog : public vornik::test::ParseTest {};

TEST_F(PropsDlgRegistryLog, RefusesKindsThatKeyNoDialog)
{
    const TPropsDlgRunner accept = [](TLDLine*, TEditManagerSession*) { return true; };
    // The kinds are bounded on both sides: -1 is just below the valid range and itemKindCount just
    // past it. The last row has a valid kind but an empty runner, so it tests the other argument.
    const struct {
        int kind;
        TPropsDlgRunner runner;
    } refused[] = {{ikNone, accept}, {-1, accept}, {itemKindCount, accept}, {ikTheme, nullptr}};
    for (const auto& c : refused) {
        rootLog->entries.clear();
        EXPECT_FALSE(registerPropsDlg(c.kind, c.runner)) << c.kind;
        ASSERT_EQ(rootLog->entries.size(), 1u) << c.kind;
        EXPECT_EQ(rootLog->entries[0].level, logLevelError);
        // Skipped for the row with the empty runner: its kind is a valid one whose regular runner
        // stays registered, so running it is no proof of a refusal. That runner is checked at the
        // end of the test instead.
        if (c.runner) {
            EXPECT_FALSE(runPropsDlg(c.kind, nullptr, nullptr)) << c.kind;
        }
    }
    TDialogNameEnvManager dialogs;
    vornik::test::TScopedGlobal useDialogs(envMan, &dialogs);
    // The refused attempt to register an empty runner for this kind must not have replaced the
    // working one.
    EXPECT_TRUE(runPropsDlg(ikTheme, nullptr, nullptr));
    EXPECT_EQ(dialogs.dialog, "theme");
}

}  // namespace
