// The dialog gateway answered from scripted answers: the standard dialogs with
// their default titles and conversions, the save dialog's name test, notices
// and what "Don't ask again" keeps, the progress dialog, the list and file
// reload dialogs, and the modal lock around all of them. The answers work the
// real dialogs, so an answer the dialog would not take is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/kit/progress_dlg.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/library/file_reload_dlg.h"
#include "app/dialogs/library/missing_files_dlg.h"
#include "app/gl/gl_dock_win.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "app/shell/notices.h"
#include "app/shell/save_name_test.h"
#include "base/event_hub.h"
#include "base/file_change_notice.h"
#include "edit/edit_manager_session.h"
#include "edit/stepping_preset_copies.h"
#include "export/opengl_export_options.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/missing_deps_list.h"
#include "ldraw/documents/shadow_header_cfg.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/toolkit_environment.h"

namespace {

using vornik::test::TScopedGlobal;

// Counts the redraws that the end of the outermost dialog asks for.
class TCountingEnvManager : public TEnvManager {
public:
    // The count goes up before the call is passed on, so the base class still does its own refresh
    // and the tests see the normal behaviour.
    void refresh(int layer) override
    {
        refreshes++;
        TEnvManager::refresh(layer);
    }
    // A fixture test starts from 0 because googletest builds a new fixture for each test. Tests
    // that run several dialogs compare the value before and after instead.
    int refreshes = 0;
};

// A pending change that only remembers whether it was processed.
class TTestChangeHandler : public TFileChangeHandler {
public:
    // The flag "active" is both input and output for the reload dialog: it sets the row's first
    // tick, and after the dialog it holds the user's decision.
    TTestChangeHandler(const char* path, bool wanted) : TFileChangeHandler(1, TWideString(path, true))
    {
        active = wanted;
    }
    // Nothing is reloaded here, because the tests read only "active" after the dialog has closed.
    void process() override {}
    bool refersToAny(const TGrowArray<TLDFile*>&) const override { return false; }
};

// A floating panel that draws nothing.
class TFloatingPanel : public TGLDockWin {
public:
    TFloatingPanel() : TGLDockWin(false) {}
    void render() override {}
};

// Members are built in the order they are declared and destroyed in reverse. The three guards must
// therefore stay below the objects they point to: they go first, while script, env and environment
// still exist.
class DialogGatewayTest : public ::testing::Test {
protected:
    // The answers of one dialog after another, as the answers file holds them.
    void answer(const char* lines) { ASSERT_TRUE(script.addText(lines)); }
    // Needs at least one recorded dialog, since back() on an empty container is undefined. It
    // shows only the latest one, so check it before the next dialog runs.
    const TAskedDialog& lastAsked() const { return script.asked.back(); }
    // An empty queue shows that no expected dialog was left out, zero failures that each dialog
    // found a fitting answer, and a zero modalCount that the locks were all given back. Loops call
    // it per case, so a leftover answer is reported where it arose and not in the next case.
    void expectAllAnswersUsed()
    {
        EXPECT_TRUE(script.queue.empty());
        EXPECT_EQ(script.failures, 0);
        EXPECT_EQ(env.modalCount, 0);
    }

    TScriptedAnswers script;
    TCountingEnvManager env;
    // Holds the nagShow flags that the notice test reads and that "dontask" answers change.
    TAppEnvironment environment{TWideString("/tmp/")};
    TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScopedGlobal<TAppEnvironment> useAppEnv{appEnv, &environment};
};

TEST_F(DialogGatewayTest, MessageAndConfirmAnswerTheButtonAndFillInTheDefaultTitle)
{
    // Answers are used up strictly in order, one per dialog, so these five lines must match the
    // five calls below in kind and sequence.
    answer("message ok\nmessage cancel\nconfirm yes\nconfirm cancel\nconfirm no\n");
    EXPECT_TRUE(env.runMessage(TWideString("Saved."), TWideString()));
    EXPECT_EQ(lastAsked().title, "Message");
    EXPECT_EQ(lastAsked().text, "Saved.");
    EXPECT_FALSE(env.runMessage(TWideString("Go on?"), TWideString("Export"), true));
    EXPECT_EQ(lastAsked().title, "Export");
    EXPECT_EQ(env.runConfirm(TWideString(), TWideString("Overwrite?")), TEnvManager::answerYes);
    EXPECT_EQ(lastAsked().title, "Confirm");
    // Starts as true so that the false expected below proves that runConfirm writes the flag even
    // when the answer is cancel.
    bool shift = true;
    EXPECT_EQ(env.runConfirm(TWideString("Q"), TWideString("Close?"), 1, &shift), TEnvManager::answerCancel);
    EXPECT_FALSE(shift);
    EXPECT_EQ(env.runConfirm(TWideString("Q"), TWideString("Close?")), TEnvManager::answerNo);
    // Every dialog took the lock and gave it back, each redrawing once.
    EXPECT_EQ(env.refreshes, 5);
    expectAllAnswersUsed();
}

TEST_F(DialogGatewayTest, StartupMessageTakesNoLock)
{
    answer("startup ok");
    TEnvManager::showStartupMessage(TWideString("Fatal error: could not ensure minimal environment."));
    EXPECT_EQ(lastAsked().kind, "startup");
    EXPECT_EQ(lastAsked().title, "Message");
    // The end of an outermost locked dialog asks for one redraw, so a count of 0 shows that no
    // lock was taken.
    EXPECT_EQ(env.refreshes, 0);
    expectAllAnswersUsed();
}

TEST_F(DialogGatewayTest, ADialogEndsAPanelDrag)
{
    TFloatingPanel panel;
    // The drag has to start for real; otherwise the refused dragPanelTo at the end would prove
    // nothing.
    ASSERT_TRUE(env.startPanelDrag(&panel, 3, 4));
    answer("message ok");
    env.runMessage(TWideString("Stop."));
    // The button release went to the dialog: the panel must not follow the pointer.
    EXPECT_FALSE(env.dragPanelTo(50, 50));
    expectAllAnswersUsed();
}

TEST_F(DialogGatewayTest, FileErrorsNameThePath)
{
    answer("message ok\nmessage ok\n");
    env.showFileReadError(TWideString("/tmp/a b.ldr"));
    EXPECT_EQ(lastAsked().text, "Could not open or read from file \"/tmp/a b.ldr\".");
    env.showFileWriteError(TWideString("/tmp/c.ldr"));
    EXPECT_EQ(lastAsked().text, "Could not open or write to file \"/tmp/c.ldr\".");
    EXPECT_EQ(lastAsked().title, "Message");
    expectAllAnswersUsed();
}

TEST_F(DialogGatewayTest, InputPresetsTheValueAndReadsTheEntryBack)
{
    // The frame is not handed to runInput; that it exists is enough for the dialog to be shown. It
    // is deleted by hand further down so that the last part can run without one.
    TMainFrame* frame = new TMainFrame(nullptr);
    struct Case {
        const char* name;
        const char* answer;
        double preset;
        // The text the entry field starts with, which is the preset after rounding and not the
        // preset itself.
        const char* shownPreset;
        bool accepted;
        double result;
    };
    // In the first row 2.123456 is offered as "2.123" and the typed 1.5 comes back. An entry that
    // is no number still counts as accepted and yields 0, while cancel leaves the caller's value
    // alone.
    const Case doubles[] = {
        {"rounded to 3 decimals", "input ok 1.5", 2.123456, "2.123", true, 1.5},
        {"trailing zeros dropped", "input ok -4", 2.5, "2.5", true, -4},
        {"not a number gives 0", "input ok abc", 7, "7", true, 0},
        {"cancel keeps the value", "input cancel", 3.25, "3.25", false, 3.25},
    };
    for (const Case& c : doubles) {
        SCOPED_TRACE(c.name);
        answer(c.answer);
        double value = c.preset;
        EXPECT_EQ(env.runInput(value, TWideString("Scale"), TWideString()), c.accepted);
        EXPECT_EQ(lastAsked().value, c.shownPreset);
        EXPECT_EQ(lastAsked().title, "Input");
        EXPECT_DOUBLE_EQ(value, c.result);
    }
    // The last answer has an extra blank in front and one at the end. Without quotes they are
    // dropped, so the name read back is "text with blanks".
    answer("input ok 12\ninput ok x\ninput ok  text with blanks \n");
    int count = -3;
    EXPECT_TRUE(env.runInput(count, TWideString("Count"), TWideString("Steps")));
    EXPECT_EQ(lastAsked().value, "-3");
    EXPECT_EQ(lastAsked().title, "Steps");
    EXPECT_EQ(count, 12);
    EXPECT_TRUE(env.runInput(count, TWideString("Count"), TWideString()));
    // The 12 from the previous dialog is overwritten by 0: the entry "x" was accepted, though it
    // is no number.
    EXPECT_EQ(count, 0);
    TWideString text("old");
    EXPECT_TRUE(env.runInput(text, TWideString("Name"), TWideString()));
    EXPECT_EQ(text.toUTF8(), "text with blanks");
    expectAllAnswersUsed();
    delete frame;

    // Without a main frame nothing is asked and the value stays.
    int untouched = 5;
    EXPECT_FALSE(env.runInput(untouched, TWideString("Count"), TWideString()));
    EXPECT_EQ(untouched, 5);
    // Four decimal inputs, two integer inputs and one text input make 7. The call without a frame
    // adds no entry.
    EXPECT_EQ(script.asked.size(), 7U);
}

TEST_F(DialogGatewayTest, ChoiceAnswersTheIndexOrMinusOne)
{
    TWideStringList options;
    options.add(TWideString("Open the file(s)"));
    options.add(TWideString("Use file(s) by reference (like a sub model)"));
    answer("choice select 1\nchoice cancel\nchoice select 2\n");
    // Indexes count from 0, so "select 1" is the second option.
    EXPECT_EQ(env.runChoice(TWideString(), TWideString("What now?"), options), 1);
    EXPECT_EQ(lastAsked().title, "Choice");
    // The recorded text is the question, a colon and the options joined by " | ", which lets one
    // comparison check the wording and the order.
    EXPECT_EQ(lastAsked().text, "What now?: Open the file(s) | Use file(s) by reference (like a sub model)");
    EXPECT_EQ(env.runChoice(TWideString("File drop"), TWideString("What now?"), options), -1);
    // An index beyond the options is no choice.
    EXPECT_EQ(env.runChoice(TWideString("File drop"), TWideString("What now?"), options), -1);
    expectAllAnswersUsed();
}

TEST_F(DialogGatewayTest, FileAndFolderDialogsReturnThePath)
{
    answer("open ok /models/car.ldr\nopen cancel\nfolder ok /lib/ldraw\nfolder cancel\n");
    TWideString path("/start/old.ldr");
    EXPECT_TRUE(env.runFileOpenDlg(TWideString("Open"), TWideString("/start/"), TWideString("*.ldr"), path));
    EXPECT_EQ(path.toUTF8(), "/models/car.ldr");
    // The cancelled dialog starts from the path the first one returned and must leave it as it is.
    EXPECT_FALSE(env.runFileOpenDlg(TWideString("Open"), TWideString("/start/"), TWideString("*.ldr"), path));
    EXPECT_EQ(path.toUTF8(), "/models/car.ldr");
    TWideString folder("unchanged");
    EXPECT_TRUE(env.runFolderDlg(TWideString("Library"), TWideString("/home/"), folder));
    // The answer has no slash at the end, but the returned folder does, so callers can append a
    // file name directly.
    EXPECT_EQ(folder.toUTF8(), "/lib/ldraw/");
    EXPECT_EQ(lastAsked().value, "/home/");
    EXPECT_FALSE(env.runFolderDlg(TWideString("Library"), TWideString("/home/"), folder));
    EXPECT_EQ(folder.toUTF8(), "/lib/ldraw/");
    expectAllAnswersUsed();
}

TEST_F(DialogGatewayTest, SaveDialogAddsTheExtensionAndAsksAgainWhileTheNameIsRefused)
{
    vornik::test::TempDir dir;
    // The slash is added here because the cases below build their paths by plain joining.
    const std::string folder = dir.path().string() + "/";
    // The stream is a temporary and closes at the end of this statement, so the file is on disk
    // before a dialog looks for it.
    std::ofstream(folder + "taken.ldr") << "0 taken\n";
    const std::string controlRefusal = "File names must not contain control characters.";
    struct Case {
        const char* name;
        std::string answers;
        bool accepted;
        // The path variable after the call. It is checked for cancelled dialogs too, where it
        // holds the last refused name and not the starting one.
        std::string path;
        std::vector<std::string> asked;   // kinds in order
        std::string message = {};         // what a refusal said, when checked
    };
    // The extension is added before the name is tested: the answer "taken" becomes "taken.ldr",
    // which exists, and so the overwrite question follows. A name that already has an extension,
    // such as "car.txt", gets no second one. After a refusal the next "save" answer is used, so
    // each such case lists the whole exchange.
    const Case cases[] = {
        {"extension added", "save ok " + folder + "car", true, folder + "car.ldr", {"save"}},
        {"any extension kept", "save ok " + folder + "car.txt", true, folder + "car.txt", {"save"}},
        {"leading blank refused, then a good name",
         "save ok " + folder + " car.ldr\nmessage ok\nsave ok " + folder + "car.ldr", true, folder + "car.ldr",
         {"save", "message", "save"}},
        {"trailing blank refused, then cancelled", "save ok \"" + folder + "car.ldr \"\nmessage ok\nsave cancel", false,
         folder + "car.ldr ", {"save", "message", "save"}},
        {"existing file: no asks again", "save ok " + folder + "taken\nconfirm no\nsave ok " + folder + "new", true,
         folder + "new.ldr", {"save", "confirm", "save"}},
        {"existing file: yes overwrites", "save ok " + folder + "taken.ldr\nconfirm yes", true,
         folder + "taken.ldr", {"save", "confirm"}, "File exists, overwrite?"},
        // Names the command line would refuse to open again.
        {"control character refused, then a good name",
         "save ok " + folder + "car\x01.ldr\nmessage ok\nsave ok " + folder + "car.ldr", true, folder + "car.ldr",
         {"save", "message", "save"}, controlRefusal},
        {"escape sequence refused, then cancelled", "save ok " + folder + "\x1b[2Jcar.ldr\nmessage ok\nsave cancel",
         false, folder + "\x1b[2Jcar.ldr", {"save", "message", "save"}, controlRefusal},
        {"C1 control refused, then cancelled", "save ok " + folder + "car\xc2\x9b.ldr\nmessage ok\nsave cancel",
         false, folder + "car\xc2\x9b.ldr", {"save", "message", "save"}, controlRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the record afresh, so that the list of kinds and the index 1 used below refer to
        // this case alone.
        script.asked.clear();
        answer(c.answers.c_str());
        TWideString path(folder + "start.ldr", true);
        EXPECT_EQ(env.runFileSaveDlg(TWideString("Save as"), TWideString("ldr"), path), c.accepted);
        EXPECT_EQ(path.toUTF8(), c.path);
        std::vector<std::string> kinds;
        for (const TAskedDialog& asked : script.asked) kinds.push_back(asked.kind);
        EXPECT_EQ(kinds, c.asked);
        // The second entry is the first reaction to the typed name. The size test keeps a case
        // that went wrong from reading past the end.
        if (!c.message.empty() && script.asked.size() > 1) {
            EXPECT_EQ(script.asked[1].text, c.message);
        }
        expectAllAnswersUsed();
    }
}

// Refuses the first name it is asked about, accepts any later one.
class TRefuseOnce : public TSaveNameTest {
public:
    bool accept(const TWideString& path) override
    {
        // The path is stored before the decision, so the size is 1 at the first call, which
        // refuses, and at least 2 at later calls, which accept.
        seen.push_back(path.toUTF8());
        return seen.size() > 1;
    }
    std::vector<std::string> seen;
};

TEST_F(DialogGatewayTest, SaveDialogAsksTheCallersTestInsteadOfTheDefault)
{
    TRefuseOnce test;
    // The quotes keep the leading blank in the name. No "message" answer is supplied, so a refusal
    // message from the default test would find no fitting answer and count as a failure.
    answer("save ok \" /a/b.ldr\"\nsave ok /a/c.ldr\n");
    TWideString path("/a/start.ldr");
    EXPECT_TRUE(env.runFileSaveDlg(TWideString("Save as"), TWideString(), path, &test));
    // No white-space message: the caller's test decides alone.
    EXPECT_EQ(test.seen, (std::vector<std::string>{" /a/b.ldr", "/a/c.ldr"}));
    EXPECT_EQ(path.toUTF8(), "/a/c.ldr");
    expectAllAnswersUsed();
}

TEST_F(DialogGatewayTest, MissingOrMismatchedAnswersCancelLoudly)
{
    // The queue is still empty here. The dialog then answers as if cancelled and adds one failure,
    // and the confirm below does the same.
    EXPECT_FALSE(env.runMessage(TWideString("Anyone?")));
    EXPECT_EQ(env.runConfirm(TWideString(), TWideString("Anyone?"), 1), TEnvManager::answerCancel);
    // A "confirm" answer meets a folder dialog. It is taken from the queue all the same and adds
    // the third failure, so one wrong line is not left to block later dialogs.
    answer("confirm yes\n");
    TWideString folder;
    EXPECT_FALSE(env.runFolderDlg(TWideString("Library"), TWideString("/"), folder));
    EXPECT_EQ(script.failures, 3);
    EXPECT_TRUE(script.queue.empty());
    // The lock has to be released on the failing paths as well.
    EXPECT_EQ(env.modalCount, 0);
    // A malformed answers line is refused.
    EXPECT_FALSE(script.addText("message\n"));
}

TEST_F(DialogGatewayTest, NoticesKeepTheAnswerGivenWhenSwitchedOff)
{
    struct Case {
        const char* name;
        // Index into both nagMsgTexts and the nagShow flags.
        int id;
        const char* firstAnswer;
        bool firstResult;
        bool laterResult;   // asked again without a dialog
    };
    // In each row the later result equals the first one: what the user chose along with the ticked
    // box is what callers get from then on, be it yes or no.
    const Case cases[] = {
        {"question switched off with cancel stays cancelled", 0, "notice cancel dontask", false, false},
        {"question switched off with yes proceeds", 3, "notice yes dontask", true, true},
        {"remembered question keeps its yes", 6, "notice yes dontask", true, true},
        {"remembered question keeps its no", 7, "notice no dontask", false, false},
        {"note switched off answers yes", 12, "notice ok dontask", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.firstAnswer);
        EXPECT_EQ(env.runNagMsg(c.id), c.firstResult);
        EXPECT_EQ(lastAsked().title, "Notice");
        EXPECT_EQ(lastAsked().text, nagMsgTexts[c.id]);
        EXPECT_FALSE(environment.nagShow[c.id]);
        // The dialog count is taken between the two calls. If it does not change, the second
        // result came from the stored state and not from another dialog.
        const size_t asked = script.asked.size();
        EXPECT_EQ(env.runNagMsg(c.id), c.laterResult);
        EXPECT_EQ(script.asked.size(), asked);
    }
    // Without the box ticked the notice is asked every time.
    answer("notice cancel\nnotice yes\n");
    // The two answers differ, so a false followed by a true can only come from two separate
    // dialogs.
    EXPECT_FALSE(env.runNagMsg(4));
    EXPECT_TRUE(env.runNagMsg(4));
    EXPECT_TRUE(environment.nagShow[4]);
    expectAllAnswersUsed();

    // No notice: yes at once, no lock, no redraw.
    const int refreshes = env.refreshes;
    EXPECT_TRUE(env.runNagMsg(nagMsgNone));
    EXPECT_EQ(env.refreshes, refreshes);
    // Only nagMsgNone itself means "nothing to ask, go on". The next id is out of range and
    // answers false.
    EXPECT_FALSE(env.runNagMsg(nagMsgNone + 1));
}

TEST_F(DialogGatewayTest, ProgressStaysWithinItsRangeAndReportsTheAbort)
{
    // The 3 counts updates that reach the dialog, not calls. The step to 1 is the first, the
    // repeated position 1 is skipped, the jump to 4 is the second and the move back to 0 is the
    // third, which reports the abort.
    answer("progress cancel 3\n");
    TProgressDlg progress;
    progress.start(TWideString("Export"), TWideString("Writing"), 4);
    EXPECT_EQ(lastAsked().title, "Export");
    bool cancelled = true;
    progress.step(cancelled, TWideString("one"), 0);
    EXPECT_EQ(progress.position, 1);
    EXPECT_FALSE(cancelled);
    // An unchanged position does not touch the dialog.
    EXPECT_TRUE(progress.setPos(1, cancelled, TWideString("same")));
    // The skipped call does not change the message either, so "same" is never shown.
    EXPECT_EQ(progress.updates, 1);
    EXPECT_EQ(progress.message.toUTF8(), "one");
    // Ten steps on from 1 would be 11, and the position stops at the maximum of 4 given to start.
    progress.step(cancelled, 10);
    EXPECT_EQ(progress.position, 4);
    EXPECT_FALSE(cancelled);
    // The value -2 is raised to 0. The call returns true even though this update reports the
    // abort, so callers have to look at the flag and not at the result.
    EXPECT_TRUE(progress.setPos(-2, cancelled, TWideString("back")));
    EXPECT_EQ(progress.position, 0);
    EXPECT_TRUE(cancelled);
    // The abort stays visible to a caller that only polls.
    bool polled = false;
    // The position is 0 already, so the dialog is not updated, yet the flag is still set.
    progress.setPos(0, polled);
    EXPECT_TRUE(polled);
    // Finishing moves the position to the maximum even after an abort.
    progress.finish();
    EXPECT_EQ(progress.position, 4);
    expectAllAnswersUsed();
}

TEST_F(DialogGatewayTest, ListDialogHandsThePickedRowsObject)
{
    // The two numbers serve only as distinct addresses to recognise the picked row by; their
    // values are not read.
    int first = 1;
    int second = 2;
    TWideStringList withObjects;
    withObjects.add(TWideString("first"), 0, &first);
    withObjects.add(TWideString("second"), 0, &second);
    TWideStringList plain;
    plain.add(TWideString("only text"));
    std::vector<void*> picked;
    const auto pick = [&picked](void* object) { picked.push_back(object); };
    answer("list pick 1\nlist pick 0\nlist accept\nlist discard\n");
    EXPECT_TRUE(env.runListDlg(withObjects, TWideString("Results"), false, pick));
    // This row was added without an object, so the callback still runs but receives null.
    EXPECT_TRUE(env.runListDlg(plain, TWideString("Results"), false, pick));
    EXPECT_EQ(picked, (std::vector<void*>{&second, nullptr}));
    EXPECT_TRUE(env.runListDlg(plain, TWideString("Results"), true, nullptr));
    EXPECT_FALSE(env.runListDlg(plain, TWideString("Results"), true, nullptr));
    expectAllAnswersUsed();
}

TEST_F(DialogGatewayTest, GridSteppingShadowHeaderAndMissingFilesDialogsTakeTheirAnswers)
{
    TMoveSteppingList move;
    move.loadDefaults();
    TRotateSteppingList rotate;
    rotate.loadDefaults();
    // The dialog edits these copies, and the check after it reads the copies, not the two lists
    // they were made from.
    TSteppingPresetCopies presets(move, rotate);
    TShadowHeaderCfg options;
    options.setDefaults();
    TWideStringList licenses;
    licenses.add(TWideString("CC0"));
    TLDSubFile user(nullptr, false, sfLoaded, 0, 0, nullptr);
    user.name = TWideString("car.ldr");
    TLDSubFile wheel(nullptr, false, sfMissing, 0, 0, nullptr);
    wheel.name = TWideString("wheel.dat");
    TLDSubFile axle(nullptr, false, sfMissing, 0, 0, nullptr);
    axle.name = TWideString("axle.dat");
    // The car has a session of its own, the wheel's part has none.
    TEditManagerSession carSession(&user);
    // Only an entry whose user has a session can be chosen, which is why the car gets one and the
    // hub does not.
    user.session = &carSession;
    TLDSubFile part(nullptr, false, sfLoaded, 0, 0, nullptr);
    part.name = TWideString("hub.dat");
    TLDSubFile stud(nullptr, false, sfMissing, 0, 0, nullptr);
    stud.name = TWideString("stud.dat");
    TMissingDepsList list;
    list.add(&user, &wheel);
    list.add(&user, &axle);
    list.add(&part, &stud);
    // Presets count from 1 in the answers, so "move.1.xstep=4" changes presets.move[0]. The picks
    // "2" and "0" serve one dialog each; "3", "4" and "9" all go to the third, because rows 3 and
    // 4 leave it open. The final "discard" closes the fourth.
    answer("dialog accept move.1.xstep=4\ndialog discard\nlist pick 2\nlist pick 0\nlist pick 3\nlist pick 4\n"
           "list pick 9\nlist discard\n");

    EXPECT_TRUE(env.runGridCfgDlg(presets));
    EXPECT_EQ(lastAsked().title, "Grid stepping");
    EXPECT_DOUBLE_EQ(presets.move[0]->xStep, 4.0);
    EXPECT_FALSE(env.runShadowHeaderCfgDlg(options, licenses));
    EXPECT_EQ(lastAsked().title, "Shadow header generation options");
    EXPECT_EQ(options.format, shfOfficial);

    struct TCase {
        bool result;
        TEditManagerSession* session;
        TLDSubFile* missing;
    };
    // Rows top to bottom: the car, its wheel and axle, the hub, its stud. The
    // car's own entry stands for all its missing files; the hub's entries do
    // nothing, the dialog stays open for the next answer, and a row beyond
    // the tree closes it.
    const TCase cases[] = {{true, &carSession, &axle}, {true, &carSession, nullptr}, {false, nullptr, nullptr},
                           {false, nullptr, nullptr}};
    for (const TCase& c : cases) {
        // The choice is filled in beforehand so that the null values expected in the table prove
        // that the dialog clears both fields. For the car's own row it has to clear "missing"
        // alone.
        TMissingFileChoice choice{&carSession, &user};
        EXPECT_EQ(env.runMissingFilesDlg(list, choice), c.result);
        EXPECT_EQ(choice.session, c.session);
        EXPECT_EQ(choice.missing, c.missing);
    }
    EXPECT_EQ(lastAsked().title, "Missing LDraw file dependencies for the current model");
    EXPECT_EQ(lastAsked().text, "car.ldr |   wheel.dat |   axle.dat | hub.dat |   stud.dat");
    // The one failure is "list pick 9", a row that is not in the tree. It is set back to 0 because
    // the closing check accepts no failures.
    EXPECT_EQ(script.failures, 1);
    script.failures = 0;
    // carSession is declared after user and is therefore destroyed first. Without this line user
    // would still point to it at that moment.
    user.session = nullptr;
    expectAllAnswersUsed();
}

// Each answer asks of the real dialog what it does not let the user do: a
// value its OK refuses (the dialog stays open for the next answer), a
// control or an option it does not have, a button it keeps disabled. The
// dialog answers as the user closing it then would.
TEST_F(DialogGatewayTest, AnAnswerTheRealDialogRefusesIsRefused)
{
    TOpenGLExportOptions image(false);
    image.dstDir = TWideString("/tmp/kept/");
    TWideStringList options;
    options.add(TWideString("Open"));
    options.add(TWideString("Reference"));
    TLDSubFile user(nullptr, false, sfLoaded, 0, 0, nullptr);
    user.name = TWideString("car.ldr");
    TLDSubFile wheel(nullptr, false, sfMissing, 0, 0, nullptr);
    wheel.name = TWideString("wheel.dat");
    TMissingDepsList missing;
    missing.add(&user, &wheel);
    auto exportDialog = [&] { return env.runOpenGLExportDlg(image); };
    auto choice = [&] { return env.runChoice(TWideString(), TWideString("What now?"), options) >= 0; };
    auto list = [&] { return env.runListDlg(options, TWideString("Results"), true, nullptr); };
    // Counts as accepted also when the dialog returns false but has set a session, so a half-made
    // choice does not go unnoticed.
    auto missingFiles = [&] {
        TMissingFileChoice choice;
        return env.runMissingFilesDlg(missing, choice) || choice.session;
    };
    // Each case expects a run that is not accepted; only the failure count differs. An answer the
    // dialog handles as a user action, such as an empty name or a disabled button, counts 0. A
    // control that is not there counts 1, as "fps" does for these options. Row 2 is past the end
    // of both two-row lists, but only the missing files dialog counts that as a failure.
    const struct {
        const char* answers;
        std::function<bool()> run;
        int failures;   // answers that found no control to work
    } cases[] = {
        {"dialog accept baseName=\nmessage ok\ndialog discard\n", exportDialog, 0},
        {"dialog accept transparent=1\nconfirm no\ndialog discard\n", exportDialog, 0},
        {"dialog accept fps=25\n", exportDialog, 1},
        {"dialog accept scale=2\n", exportDialog, 1},
        {"choice select 2\n", choice, 0},
        {"list pick 2\n", list, 0},
        {"list accept\n", missingFiles, 0},
        // The wheel's user has no session: the dialog stays open, and no answer is left.
        {"list pick 1\n", missingFiles, 1},
        {"list pick 2\n", missingFiles, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        // Some cases fail on purpose, so the count has to start from 0 each time.
        script.failures = 0;
        // "Export" stores what was typed before it refuses it.
        image.baseName = TWideString("kept");
        answer(c.answers);
        EXPECT_FALSE(c.run());
        EXPECT_TRUE(script.queue.empty());
        EXPECT_EQ(script.failures, c.failures);
        EXPECT_EQ(env.modalCount, 0);
    }
    // All export cases share one options object. These values show that neither the refused
    // "fps=25" nor "scale=2" got into it.
    EXPECT_EQ(image.dstDir.toUTF8(), "/tmp/kept/");
    EXPECT_EQ(image.fps, 0);
    EXPECT_EQ(image.width, TOpenGLExportOptions::defaultWidth);
}

TEST_F(DialogGatewayTest, TextViewTakesItsAnswer)
{
    answer("text close\n");
    TWideStringList lines;
    lines.add(TWideString("0 FILE a.ldr"));
    lines.add(TWideString("0 Name: a.ldr"));
    env.runTextViewDlg(lines, TWideString("Header"));
    EXPECT_EQ(lastAsked().title, "Header");
    // No line feed after the last line.
    EXPECT_EQ(lastAsked().text, "0 FILE a.ldr\n0 Name: a.ldr");
    expectAllAnswersUsed();
}

TEST(ScriptedAnswersFile, TheEnvironmentVariableNamesTheFile)
{
    vornik::test::TempDir dir;
    const std::string file = (dir / "answers.txt").string();
    // The comment and the empty line give no answers, so two remain. "confirm yes" has an empty
    // value, and the quotes keep the blank at the end of the path.
    std::ofstream(file) << "# one answer per line\n\nconfirm yes\nsave ok \"/tmp/a b \"\n";
    struct Case {
        const char* name;
        // A plain pointer, because "unset" and "set but empty" are separate cases. The pointers
        // refer to the strings "file" and "missing", which must outlive the table.
        const char* value;   // null: unset
        bool made;
        std::vector<std::string> values;
    };
    const std::string missing = (dir / "missing.txt").string();
    const Case cases[] = {
        {"unset", nullptr, false, {}},
        {"empty", "", false, {}},
        {"a file", file.c_str(), true, {"", "/tmp/a b "}},
        // Nothing to answer with: every dialog will fail loudly, none is shown.
        {"a missing file", missing.c_str(), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.value) {
            setenv("VORNIK_DIALOG_ANSWERS", c.value, 1);
        } else {
            unsetenv("VORNIK_DIALOG_ANSWERS");
        }
        const std::unique_ptr<TScriptedAnswers> answers = scriptedAnswersFromEnvironment();
        ASSERT_EQ(answers != nullptr, c.made);
        // For an unset or empty variable there is no object, hence no queue to compare.
        if (!answers) continue;
        std::vector<std::string> values;
        for (const TScriptedAnswer& a : answers->queue) values.push_back(a.value);
        EXPECT_EQ(values, c.values);
    }
    // The variable belongs to the whole process, so it is removed before other tests run.
    unsetenv("VORNIK_DIALOG_ANSWERS");
}

TEST(FileReloadRowText, QuotesTheNameAndTheFolder)
{
    // The path is split at the last slash and the slash stays with the folder. A bare name still
    // gets a folder part, shown as an empty pair of quotes.
    EXPECT_EQ(fileReloadRowText(TWideString("/home/u/models/car.ldr")).toUTF8(),
              "\"car.ldr\" in \"/home/u/models/\"");
    EXPECT_EQ(fileReloadRowText(TWideString("car.ldr")).toUTF8(), "\"car.ldr\" in \"\"");
}

TEST_F(DialogGatewayTest, FileReloadLeavesTheDecisionInTheHandlers)
{
    struct Case {
        const char* name;
        const char* answers;
        // The expected "active" flags in row order: car, wheel, texture.
        std::vector<bool> wanted;
        std::vector<std::string> asked;
    };
    // The rows start as ticked, ticked, unticked. "reload accept 0" therefore changes the car only
    // and gives false, true, false. An accept with no tick left asks for confirmation just as a
    // discard does, and a "no" there returns to the same dialog, which uses the next "reload"
    // answer.
    const Case cases[] = {
        {"accept keeps the ticks", "reload accept 1 0 1", {true, false, true}, {"reload"}},
        {"missing ticks stay", "reload accept 0", {false, true, false}, {"reload"}},
        {"nothing ticked, no: the dialog stays", "reload accept 0 0 0\nconfirm no\nreload accept 1 1 0",
         {true, true, false}, {"reload", "confirm", "reload"}},
        {"nothing ticked, yes: nothing is reloaded", "reload accept 0 0 0\nconfirm yes", {false, false, false},
         {"reload", "confirm"}},
        {"discard with yes clears ticked rows too", "reload discard\nconfirm yes", {false, false, false},
         {"reload", "confirm"}},
        {"discard with no: the dialog stays", "reload discard\nconfirm no\nreload accept", {true, true, false},
         {"reload", "confirm", "reload"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.asked.clear();
        TTestChangeHandler car("/m/car.ldr", true);
        TTestChangeHandler wheel("/m/parts/wheel.dat", true);
        TTestChangeHandler tex("/m/tex.png", false);
        answer(c.answers);
        // The environment is shared by all cases, so only the difference to this value counts.
        const int refreshes = env.refreshes;
        // True means that the dialog was run, not that something will be reloaded; it is returned
        // even when all flags end up false.
        EXPECT_TRUE(env.runFileReloadDlg({&car, &wheel, &tex}));
        EXPECT_EQ((std::vector<bool>{car.active, wheel.active, tex.active}), c.wanted);
        std::vector<std::string> kinds;
        for (const TAskedDialog& asked : script.asked) kinds.push_back(asked.kind);
        EXPECT_EQ(kinds, c.asked);
        EXPECT_EQ(script.asked[0].text,
                  "\"car.ldr\" in \"/m/\"; \"wheel.dat\" in \"/m/parts/\"; \"tex.png\" in \"/m/\"");
        // The question inside the dialog does not end the outer lock: one redraw.
        EXPECT_EQ(env.refreshes, refreshes + 1);
        expectAllAnswersUsed();
    }
    // The pointer to the open dialog has to be cleared on closing.
    EXPECT_EQ(openFileReloadDlg, nullptr);
}

// Asks for a second reload dialog and schedules a further change while the
// first one waits for the user's confirmation.
class TReloadWhileOpenEnvManager : public TCountingEnvManager {
public:
    // The first dialog calls this while it is still open, after its "discard" answer. The second
    // dialog has to be refused without using an answer, because the next one in the queue is the
    // "confirm no" meant for the call at the end.
    int runConfirm(const TWideString& title, const TWideString& text, int withCancel, bool* shiftHeld) override
    {
        secondOpened = runFileReloadDlg({&late});
        // The notice is a local object that ends with this function. The handler it names is a
        // member and lives on, as the new row still needs it.
        TFileChangeNotice scheduled(&late);
        eventHub->post(&scheduled);
        return TCountingEnvManager::runConfirm(title, text, withCancel, shiftHeld);
    }
    TTestChangeHandler late{"/m/late.ldr", true};
    // Starts as true, so the false checked in the test must come from the refused call.
    bool secondOpened = true;
};

// Uses no fixture, since it needs a different environment manager and an event hub that carries
// the posted change to the open dialog.
TEST(FileReloadWhileOpen, ASecondDialogIsRefusedAndNewChangesBecomeRows)
{
    TScriptedAnswers script;
    TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub(eventHub, &hub);
    TReloadWhileOpenEnvManager env;
    TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    TTestChangeHandler car("/m/car.ldr", true);
    // "discard" leads to the question, during which the late change arrives. "no" returns to the
    // dialog, now with two rows, and "0 1" unticks the car and ticks the new one.
    ASSERT_TRUE(script.addText("reload discard\nconfirm no\nreload accept 0 1\n"));
    EXPECT_TRUE(env.runFileReloadDlg({&car}));
    EXPECT_FALSE(env.secondOpened);
    // Reload, confirm and reload again make 3; the refused dialog leaves no record. This check
    // ends the test on a mismatch, because the next line reads the third entry.
    ASSERT_EQ(script.asked.size(), 3U);
    EXPECT_EQ(script.asked[2].text, "\"car.ldr\" in \"/m/\"; \"late.ldr\" in \"/m/\"");
    EXPECT_FALSE(car.active);
    EXPECT_TRUE(env.late.active);
    EXPECT_EQ(env.modalCount, 0);
}

}  // namespace
