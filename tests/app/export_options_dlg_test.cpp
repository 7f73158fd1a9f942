// The export settings dialogs as the user works them, through the dialog
// gateway's scripted answers, which set the real dialog's controls and press
// its buttons: what each opens with, that "Export" stores, checks and
// accepts, that "Close" stores without exporting and the window's close box
// stores nothing, "Defaults" at once, the "Def" buttons and the folder
// picker, the template and configuration folders offered, and the POV-Ray
// include list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dialogs/export/export_dlg_view.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "export/collada_export_options.h"
#include "export/gltf_export_options.h"
#include "export/opengl_export_options.h"
#include "export/povray_export_options.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/toolkit_app.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TempDir;
using vornik::test::TScopedGlobal;

// The view a POV-Ray export is for: its document is /home/u/cars/truck.mpd.
class TTestExportView : public TExportDlgView {
public:
    bool inAnimationMode() const override { return animation; }
    // Works on a copy, so the caller's text keeps its placeholders:
    // "%fileDir%/%fileBaseName%-povExport/" comes back as "/home/u/cars/truck-povExport/".
    TWideString expandExportPath(const TWideString& text) const override
    {
        TWideString expanded = text;
        expanded.replace(TWideString("%fileDir%"), TWideString("/home/u/cars"));
        expanded.replace(TWideString("%fileBaseName%"), TWideString("truck"));
        return expanded;
    }
    // Hands out a reference, so a folder written by the dialog can be read back from
    // lastIncludeDir, and a test can preset it the same way.
    TWideString& lastPovIncludeDir() override { return lastIncludeDir; }

    bool animation = false;
    TWideString lastIncludeDir;
};

TWideString slashedFolder(const fs::path& folder) { return TWideString((folder.string() + "/").c_str(), true); }

// Writes the list as one text of name@insert point, each entry followed by a space: an include
// a.inc at point 4 gives "a.inc@4 ", and an empty list gives an empty text. Order, names and
// insert points are thus compared at once.
std::string includeList(const TPovRayExportOptions& options)
{
    std::string list;
    for (int i = 0; i < options.inclFiles.count(); i++) {
        list += options.inclFiles[i].toUTF8() + "@" + std::to_string(options.insertPointOf(i)) + " ";
    }
    return list;
}

class ExportOptionsDialog : public ::testing::Test {
protected:
    // Runs before each test body. A failed assertion here keeps the body from running, so without
    // a display no dialog is opened. The folder names made here are the choices the template and
    // configuration tests rely on.
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        for (const char* name : {"studio", "default"}) fs::create_directories(glTfDir / name);
        for (const char* name : {"plain", "default"}) fs::create_directories(povDir / name);
        environment.userFolders[ufGlTF] = slashedFolder(glTfDir.path());
        environment.userFolders[ufPovray] = slashedFolder(povDir.path());
    }

    void answer(const char* lines) { ASSERT_TRUE(script.addText(lines)); }
    // Needs at least one dialog asked since the last clearAnswers, because back() on an empty list
    // is undefined.
    const TAskedDialog& lastAsked() const { return script.asked.back(); }
    // Every answer used, none refused, the modal lock given back.
    void expectAllAnswersUsed()
    {
        EXPECT_TRUE(script.queue.empty());
        EXPECT_EQ(script.failures, 0);
        EXPECT_EQ(env.modalCount, 0);
    }
    // Also restarts the numbering of asked, so the indices used after a call count from that
    // point. The modal count is left alone: it belongs to env and must have come back to zero by
    // itself.
    void clearAnswers()
    {
        script.queue.clear();
        script.asked.clear();
        script.failures = 0;
    }

    TempDir glTfDir;
    TempDir povDir;
    TScriptedAnswers script;
    TEnvManager env;
    TAppEnvironment environment{TWideString("/tmp/")};
    // The scoped globals come after the objects they refer to. Members are destroyed in reverse
    // order, so the bindings end while script, env and environment still exist; moving them up
    // would break that.
    TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScopedGlobal<TAppEnvironment> useAppEnv{appEnv, &environment};
    TTestExportView view;
};

TEST_F(ExportOptionsDialog, OpenGLExportStoresTheControlsAndChecksThem)
{
    TOpenGLExportOptions options(false);
    // Covers several conversions in one pass: 10 is below the smallest size and "abc" is no
    // number, and both end as minSize. The choices are given by their text and stored as numbers,
    // "None" as 0 and "Edges only" as 2.
    answer("dialog accept width=10 height=abc renEdges=None aaKind=\"Edges only\" transparent=1 "
           "dstDir=\" C:\\out\\pictures \" baseName=shot\n");
    EXPECT_TRUE(options.execDialog(nullptr));
    EXPECT_EQ(lastAsked().title, "OpenGL export options");
    // Opened with the record's destination.
    EXPECT_EQ(lastAsked().value, "%fileDir%/ %fileBaseName%");
    EXPECT_EQ(options.width, TOpenGLExportOptions::minSize);
    EXPECT_EQ(options.height, TOpenGLExportOptions::minSize);
    EXPECT_EQ(options.renEdges, 0);
    EXPECT_EQ(options.aaKind, 2);
    EXPECT_TRUE(options.transparent);
    // The blanks around the typed folder are dropped, the backslashes become slashes, and a
    // closing slash is added.
    EXPECT_EQ(options.dstDir.toUTF8(), "C:/out/pictures/");
    EXPECT_EQ(options.baseName.toUTF8(), "shot");
    expectAllAnswersUsed();

    // The colour text: hexadecimal only after its prefix.
    const struct {
        // "FF0000" has no prefix and no leading decimal digits, so it gives 0, while "255" is read
        // as decimal. "#", "0x" and a bare "x" all introduce hexadecimal. "#1FF0000" needs more
        // than 24 bits, and what lies above them is dropped, leaving 0xFF0000.
        const char* typed;
        unsigned stored;
    } colours[] = {{"FF0000", 0}, {"#FF0000", 0xFF0000}, {"255", 255}, {"0x00ff00", 0x00FF00}, {"x0000FF", 0xFF},
                   {"#1FF0000", 0xFF0000}};
    for (const auto& c : colours) {
        SCOPED_TRACE(c.typed);
        clearAnswers();
        answer((std::string("dialog accept bgColor=") + c.typed + "\n").c_str());
        EXPECT_TRUE(options.execDialog(nullptr));
        EXPECT_EQ(options.bgColor, c.stored);
        expectAllAnswersUsed();
    }
}

TEST_F(ExportOptionsDialog, TransparencyWithBlendedEdgesAsksBeforeExporting)
{
    // A fresh record draws edges with anti-aliasing on them, so transparent=1 alone is enough to
    // bring up the question. The second "dialog accept" changes nothing: the controls still hold
    // the first try's values, so the question comes again and is answered with yes.
    TOpenGLExportOptions options(false);
    // Declined, the dialog stays open for the next try.
    answer("dialog accept transparent=1\nconfirm no\ndialog accept\nconfirm yes\n");
    EXPECT_TRUE(options.execDialog(nullptr));
    EXPECT_EQ(lastAsked().kind, "confirm");
    EXPECT_EQ(lastAsked().text, "A transparent background combined with AA on edges might look ugly, use it anyway?");
    expectAllAnswersUsed();
    // Without edge lines, or without anti-aliasing, nothing is asked.
    for (const char* words : {"renEdges=None", "renEdges=\"Nearby only\" aaKind=None"}) {
        clearAnswers();
        answer((std::string("dialog accept ") + words + "\n").c_str());
        EXPECT_TRUE(options.execDialog(nullptr));
        expectAllAnswersUsed();
        // Undoes the first round's renEdges=None, which would otherwise silence the question in
        // the second round as well and hide the effect of aaKind=None. Transparency is then set
        // again, since the question depends on it.
        options.setDefaults();
        options.transparent = true;
    }
}

// "Close" stores without the check, "Export" with it, and the window's close
// box (a discarded answer) stores nothing but keeps what "Defaults" did.
TEST_F(ExportOptionsDialog, EachWayOutOfTheDialogKeepsItsShareOfTheEdits)
{
    // A seam size of -1 shows the difference: "close=" stores it as typed, "Export" raises it to
    // 0, and the window's close box leaves the 0.7 from before. Text that is no number is stored
    // as 0. "defaults=" writes to the record at once, so its 0.3 survives a discard, while the 2
    // typed before it is lost.
    const struct {
        const char* answers;
        bool exported;
        double seamSize;
        bool doSeams;
        const char* dstDir;
    } cases[] = {
        {"dialog discard seamSize=-1 close=\n", false, -1.0, false, "/kept/"},
        {"dialog accept seamSize=-1\n", true, 0.0, false, "/kept/"},
        {"dialog discard seamSize=-1 doSeams=1\n", false, 0.7, false, "/kept/"},
        {"dialog discard seamSize=letters close=\n", false, 0.0, false, "/kept/"},
        {"dialog discard seamSize=2 defaults=\n", false, 0.3, true, "%fileDir%/%fileBaseName%-colladaExport/"},
        {"dialog discard defaults= seamSize=0.125 close=\n", false, 0.125, true,
         "%fileDir%/%fileBaseName%-colladaExport/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        clearAnswers();
        TColladaExportOptions options;
        // These three values differ from the defaults (0.3, true and the placeholder folder), so
        // the result tells whether the old value, the default or the typed one was kept.
        options.seamSize = 0.7;
        options.doSeams = false;
        options.dstDir = TWideString("/kept/");
        // Each opening first says that the export is incomplete.
        answer("message ok\n");
        // Must be queued after the message's answer, because answers are used in the order in
        // which the questions come up.
        answer(c.answers);
        EXPECT_EQ(options.execDialog(nullptr), c.exported);
        EXPECT_EQ(script.asked.front().text,
                  "The collada export is incomplete, it might be removed in a future version.");
        EXPECT_DOUBLE_EQ(options.seamSize, c.seamSize);
        EXPECT_EQ(options.doSeams, c.doSeams);
        EXPECT_EQ(options.dstDir.toUTF8(), c.dstDir);
        expectAllAnswersUsed();
    }
}

TEST_F(ExportOptionsDialog, ExportRefusesAMissingDestinationAndStaysOpen)
{
    TGlTfExportOptions options(false);
    // Three tries in one opening. Blanks alone count as no folder, and an empty base name is
    // refused next. The third try types no folder, because "/out" is still in its control. A base
    // name of one space passes, as it is not trimmed, unlike the folder.
    answer("dialog accept dstDir=\"   \"\nmessage ok\n"
           "dialog accept dstDir=/out baseName=\nmessage ok\n"
           "dialog accept baseName=\" \"\n");
    EXPECT_TRUE(options.execDialog(nullptr));
    // The questions alternate: dialog, message, dialog, message, dialog. The messages are
    // therefore at 1 and 3, and this guards those indices.
    ASSERT_GE(script.asked.size(), 4u);
    EXPECT_EQ(script.asked[1].text, "A destination folder must be given.");
    EXPECT_EQ(script.asked[3].text, "Base name is mandatory.");
    EXPECT_EQ(options.dstDir.toUTF8(), "/out/");
    EXPECT_EQ(options.baseName.toUTF8(), " ");
    expectAllAnswersUsed();

    // Refused and then closed through the window frame: the blanks stored at
    // "Export" stay; the check left an empty folder.
    clearAnswers();
    // "Export" stores the controls before it checks them, so the later discard cannot bring back
    // "/out/".
    answer("dialog accept dstDir=\"  \"\nmessage ok\ndialog discard\n");
    EXPECT_FALSE(options.execDialog(nullptr));
    EXPECT_TRUE(options.dstDir.isEmpty());
    expectAllAnswersUsed();
}

TEST_F(ExportOptionsDialog, OnlyAnAnimationsRecordHasAFrameRate)
{
    TOpenGLExportOptions viewRecord(false);
    viewRecord.fps = 7;
    // A view's dialog offers no frame rate to set, so the word is refused. That counts as one
    // failure and ends the dialog like its close box, hence the false result.
    answer("dialog accept fps=5\n");
    EXPECT_FALSE(viewRecord.execDialog(nullptr));
    EXPECT_EQ(script.failures, 1);
    // Opening the view's dialog is enough to drop the rate.
    EXPECT_EQ(viewRecord.fps, 0);

    TGlTfExportOptions animationRecord(true);
    clearAnswers();
    // One answer for each of the two openings below. The second types no rate and still stores its
    // controls, so 12 must have been loaded into the dialog from the record.
    answer("dialog accept fps=12\ndialog discard close=\n");
    EXPECT_TRUE(animationRecord.execDialog(nullptr));
    EXPECT_EQ(animationRecord.fps, 12);
    EXPECT_FALSE(animationRecord.execDialog(nullptr));
    EXPECT_EQ(animationRecord.fps, 12);
    expectAllAnswersUsed();
}

TEST_F(ExportOptionsDialog, DefButtonsAndThePickerFillTheDestination)
{
    // The default folder depends on the kind of record: a view exports beside its document, an
    // animation into a folder of its own. The default base name is the same for both.
    const struct {
        bool animation;
        const char* defDir;
    } cases[] = {{false, "%fileDir%/"}, {true, "%fileDir%/%fileBaseName%-glExport/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defDir);
        clearAnswers();
        TOpenGLExportOptions options(c.animation);
        // Typed values that differ from both defaults, so an unpressed or dead button would leave
        // them visible in the record.
        options.dstDir = TWideString("/typed/");
        options.baseName = TWideString("typed");
        answer("dialog accept defDstDir= defBaseName=\n");
        EXPECT_TRUE(options.execDialog(nullptr));
        EXPECT_EQ(options.dstDir.toUTF8(), c.defDir);
        EXPECT_EQ(options.baseName.toUTF8(), "%fileBaseName%");
        expectAllAnswersUsed();
    }
    // The picker starts at the text as typed, placeholders and all; a
    // cancelled pick leaves the text.
    clearAnswers();
    TOpenGLExportOptions options(false);
    // The picker opens while the dialog is still being worked, yet its answer stands on the next
    // line: the queue follows the order of asking. For the same reason the dialog is asked[0] and
    // the picker asked[1].
    answer("dialog accept browseDstDir=\nfolder ok /picked/\n");
    EXPECT_TRUE(options.execDialog(nullptr));
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].title, "Select export folder");
    EXPECT_EQ(script.asked[1].value, "%fileDir%/");
    EXPECT_EQ(options.dstDir.toUTF8(), "/picked/");
    clearAnswers();
    // The same record is used again, so the text now starts as "/picked/" and has to stay that
    // way.
    answer("dialog accept browseDstDir=\nfolder cancel\n");
    EXPECT_TRUE(options.execDialog(nullptr));
    EXPECT_EQ(options.dstDir.toUTF8(), "/picked/");
    expectAllAnswersUsed();
}

TEST_F(ExportOptionsDialog, GlTfOffersTheTemplateFoldersAndKeepsTheViewportForTheRun)
{
    // Names are matched with their case, so "Studio" does not find the folder "studio" and falls
    // back to "default". The choice shown is what "close=" stores, so opening and closing is
    // enough to replace a stale name.
    const struct {
        const char* stored;
        const char* closedWith;
    } cases[] = {{"studio", "studio"}, {"Studio", "default"}, {"gone", "default"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        clearAnswers();
        TGlTfExportOptions options(false);
        options.templateName = TWideString(c.stored);
        answer("dialog discard close=\n");
        EXPECT_FALSE(options.execDialog(nullptr));
        EXPECT_EQ(options.templateName.toUTF8(), c.closedWith);
        expectAllAnswersUsed();
    }

    TGlTfExportOptions options(false);
    // Set to false beforehand so that the true expected at the end can come only from "Defaults".
    options.inclLights = false;
    // The first line serves the first execDialog and the second line the next one. The viewport
    // typed in the first has to outlast the "Defaults" of the second, whereas template and cameras
    // go back to their defaults.
    answer("dialog accept templateName=studio viewportWidth=800 viewportHeight=600 inclCams=0\n"
           "dialog discard defaults= defaults=\n");
    EXPECT_TRUE(options.execDialog(nullptr));
    EXPECT_EQ(options.templateName.toUTF8(), "studio");
    EXPECT_EQ(options.viewportWidth, 800);
    EXPECT_EQ(options.viewportHeight, 600);
    EXPECT_FALSE(options.inclCams);
    EXPECT_FALSE(options.includesCameras());
    // "Defaults" twice: each folder listed once; the viewport as it was.
    EXPECT_FALSE(options.execDialog(nullptr));
    EXPECT_EQ(options.templateName.toUTF8(), "default");
    EXPECT_TRUE(options.inclCams);
    EXPECT_TRUE(options.inclLights);
    EXPECT_EQ(options.viewportWidth, 800);
    expectAllAnswersUsed();
    clearAnswers();
    // The two folders take the positions 0 and 1 and neither is named "2", so the word is refused.
    answer("dialog discard templateName=2\n");
    EXPECT_FALSE(options.execDialog(nullptr));
    EXPECT_EQ(script.failures, 1);

    // Without a "default" folder, a missing name closes with the first one listed.
    fs::remove(glTfDir / "default");
    clearAnswers();
    options.templateName = TWideString("gone");
    answer("dialog discard close=\n");
    EXPECT_FALSE(options.execDialog(nullptr));
    EXPECT_EQ(options.templateName.toUTF8(), "studio");
    expectAllAnswersUsed();
}

TEST_F(ExportOptionsDialog, PovRayIncludeListIsEditedInTheDialogAndStoredOnClose)
{
    TPovRayExportOptions options(false);
    options.addInclude(TWideString("first.inc"), 0);
    // The list goes through these states: first; first, light; after "incUp=" light, first; then
    // last is appended, light is selected by incList=0, and "incDown=" gives first, light, last.
    // The insert point 11 of "After floor" moves along with light.inc, and a new entry starts at
    // 0.
    answer("dialog discard pages=\"POV Include files\" incNew= incFileName=light.inc incLocation=\"After floor\" "
           "incUp= incNew= incFileName=last.inc incList=0 incDown= close=\n");
    EXPECT_FALSE(options.execDialog(&view));
    EXPECT_EQ(lastAsked().title, "POV-Ray export");
    EXPECT_EQ(includeList(options), "first.inc@0 light.inc@11 last.inc@0 ");
    expectAllAnswersUsed();

    // What the list's state lets the user press, and what it does not.
    const struct {
        // The rows start from first@0, light@11, last@0. In the third, deleting position 2 moves
        // the selection to light, so first remains and is renamed, keeping its point 0. In the
        // fourth, deleting at position 0 selects the entry that moves up, so last remains. The
        // fifth presses delete once more than there are entries. The sixth leaves no entry whose
        // name could be typed.
        const char* words;
        const char* list;
        int refused;
    } cases[] = {
        {"incList=0 incUp=", "", 1},
        {"incList=2 incDown=", "", 1},
        {"incList=2 incDelete= incDelete= incList=0 incFileName=only.inc", "only.inc@0 ", 0},
        {"incList=1 incLocation=Bottom incList=0 incDelete= incDelete=", "last.inc@0 ", 0},
        {"incList=0 incDelete= incDelete= incDelete= incDelete=", "", 1},
        {"incClear= incFileName=x.inc", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        clearAnswers();
        // Every round edits a fresh copy, so options keeps the starting list for the next round
        // and for comparing the refused rows.
        TPovRayExportOptions edited(false);
        for (int i = 0; i < options.inclFiles.count(); i++) {
            edited.addInclude(options.inclFiles[i], options.insertPointOf(i));
        }
        // Rows that expect a refusal get no "close=", as the answer ends at the refused word.
        answer((std::string("dialog discard ") + c.words + (c.refused ? "" : " close=") + "\n").c_str());
        EXPECT_FALSE(edited.execDialog(&view));
        EXPECT_EQ(script.failures, c.refused);
        // A refused word ends the answer as the window's close box: the
        // record keeps its list.
        EXPECT_EQ(includeList(edited), c.refused ? includeList(options) : c.list);
    }
}

TEST_F(ExportOptionsDialog, PovRayExportChecksWithoutAskingAndFollowsTheView)
{
    TPovRayExportOptions options(false);
    // A view record has no use for a frame rate, so the 9 has to be gone after the dialog.
    options.fps = 9;
    // The empty folder brings a message and keeps the dialog open for the second line. That line
    // holds a gamma that is no number, which is stored as 0 without a question.
    answer("dialog accept dstDir= \nmessage ok\n"
           "dialog accept dstDir=/out assumedGamma=abc cfgSubName=plain doSky=1 doIni=1 imgWidth=800 aa=0.1\n");
    EXPECT_TRUE(options.execDialog(&view));
    ASSERT_GE(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].text, "A destination folder must be given.");
    EXPECT_EQ(options.dstDir.toUTF8(), "/out/");
    EXPECT_DOUBLE_EQ(options.assumedGamma, 0.0);
    EXPECT_EQ(options.cfgSubName.toUTF8(), "plain");
    EXPECT_TRUE(options.doSky);
    EXPECT_TRUE(options.doIni);
    EXPECT_EQ(options.imgWidth, 800);
    EXPECT_DOUBLE_EQ(options.aa, 0.1);
    EXPECT_EQ(options.fps, 0);
    expectAllAnswersUsed();

    // The picker starts at the destination expanded for the view's document.
    clearAnswers();
    // The default folder is made of placeholders, which the view fills in for the picker. The
    // OpenGL dialog, by contrast, passes its text to the picker unexpanded.
    options.dstDir = options.getDefDstDir();
    answer("dialog discard browseDstDir= close=\nfolder cancel\n");
    EXPECT_FALSE(options.execDialog(&view));
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].title, "Select the export destination folder");
    EXPECT_EQ(script.asked[1].value, "/home/u/cars/truck-povExport/");

    // "Defaults" for an animation: no radiosity, an .ini file, the frame rate kept.
    TPovRayExportOptions animation(true);
    // Gives "Defaults" an include to remove; the list is expected to be empty afterwards.
    animation.addInclude(TWideString("a.inc"), 4);
    view.animation = true;
    clearAnswers();
    // Words take effect from left to right, so "defaults=" undoes the radiosity switched on just
    // before it.
    answer("dialog accept fps=15 doRadiosity=1 defaults= fps=15\n");
    EXPECT_TRUE(animation.execDialog(&view));
    EXPECT_EQ(animation.fps, 15);
    EXPECT_FALSE(animation.doRadiosity);
    EXPECT_TRUE(animation.doIni);
    EXPECT_TRUE(animation.inclFiles.isEmpty());
    EXPECT_EQ(animation.cfgSubName.toUTF8(), "default");
    expectAllAnswersUsed();
}

TEST_F(ExportOptionsDialog, PovRayIncludePickerStartsBesideTheFileOrWhereItLastPicked)
{
    TPovRayExportOptions options(false);
    view.lastIncludeDir = TWideString("/incs/");
    // Holds the answers for both openings below. In the first, the new include has no name yet, so
    // the picker starts at the view's last folder. In the second, the entry has a path and its own
    // folder wins over the remembered "/picked/".
    answer("dialog discard pages=\"POV Include files\" incNew= incBrowse=\nopen ok /picked/sky.inc\n"
           "dialog discard incFileName=/x/y/z.inc incBrowse= close=\nopen cancel\n");
    EXPECT_FALSE(options.execDialog(&view));
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].value, "/incs/");
    EXPECT_EQ(view.lastIncludeDir.toUTF8(), "/picked/");
    // The first opening was discarded without "close=", so the record still has no include; this
    // one gives incFileName in the second opening an entry to work on.
    options.addInclude(TWideString("/x/y/z.inc"), 0);
    EXPECT_FALSE(options.execDialog(&view));
    // The answers were not cleared in between, so asked keeps growing: 0 and 1 belong to the first
    // opening, 2 and 3 to the second.
    ASSERT_EQ(script.asked.size(), 4u);
    EXPECT_EQ(script.asked[3].value, "/x/y/");
    expectAllAnswersUsed();
}

}  // namespace
