// The editor's command tables, their keys in the hot key file, enabling
// without a session, the preference commands, and the editing settings of
// main.cfg.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/action_list.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/ini_file.h"
#include "edit/edit_action_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_mode_action.h"
#include "edit/edit_ses_action.h"
#include "edit/edit_setting_event.h"
#include "edit/edit_step_action.h"
#include "edit/part_bin_locator.h"
#include "edit/session_event.h"
#include "ldraw/documents/document_fixture.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

using vornik::test::TScopedGlobal;

// The settings codes of channel 65 and the options of channel 83, in order.
class TSettingRecorder : public TEventListener {
public:
    // Setting events are told by their type and session options by their channel, so one handler
    // serves both subscriptions; an event that is neither leaves both records as they were.
    void onEvent(TEvent* event) override
    {
        if (auto* setting = dynamic_cast<TEditSettingEvent*>(event)) codes.push_back(setting->settingCode);
        if (event->channel == hubChannelSessionOption) options++;
    }
    // Kept in order of arrival, so a comparison with a whole vector checks which settings were
    // announced, how often and in what order.
    std::vector<int> codes;
    // A running total that nothing here resets: a test notes it before the step it measures and
    // compares afterwards.
    int options = 0;
};

// The member order matters. The edit manager is built after envMan has been pointed at env, so the
// commands it creates can be looked up there. Members go in reverse order, so the manager is gone
// before env is.
class EditCommandsTest : public vornik::test::DocumentFixture {
protected:
    // The members already exist when this runs, so whatever the managers posted while they were
    // constructed is not in the recorder.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        hub.subscribe(&recorder, hubChannelEditSetting);
        hub.subscribe(&recorder, hubChannelSessionOption);
    }
    // Asks the environment and not the edit manager's own lists, so each command a test gets this
    // way also shows that its table was registered. The name must be exact, as the callers use the
    // result unchecked.
    TAction* action(const char* name) { return env.findAction(TWideString(name)); }

    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TEditManager edit;
    TScopedGlobal<TEditManager> useEdit{editMan, &edit};
    TSettingRecorder recorder;
};

TEST_F(EditCommandsTest, AFreshHotKeyFileHoldsTheEditorsGroupsAndDefaultKeys)
{
    // The totals are fixed on purpose: adding or removing a command means changing them here.
    EXPECT_EQ(edit.actions->count(), 34);
    // Three blocks make the sum: 139 session commands, 4 modes and 18 grid steps, nine for moving
    // and nine for rotating. The ids at the end of this test fit it: 61138 is the 139th when
    // counted from 61000.
    EXPECT_EQ(edit.sesActions->count(), 139 + 4 + 18);
    const std::filesystem::path path = dir / "main.hkc";
    env.loadHotKeys();
    // With false the call writes the file, which is read back as plain text below.
    ASSERT_TRUE(env.hotKeyFileIO(TWideString(path.string(), true), false));
    const std::string text = vornik::test::readBytes(path);
    const size_t global = text.find("[globalHotKeys]");
    const size_t session = text.find("[editSesHotKeys]");
    ASSERT_NE(global, std::string::npos);
    ASSERT_NE(session, std::string::npos);
    // The group is the offset of the group's header in the text, not its name. Each line ends with
    // its newline, so the whole value has to match: a key that merely begins with "CTRL+N" would
    // not be taken for CTRL+N.
    struct TKeyCase {
        const char* line;
        size_t group;
    };
    // One key may serve several commands: N stands twice within the session group, once for
    // setting the nesting destination and once for the mode.
    const TKeyCase cases[] = {
        {"file_newModel=CTRL+N\n", global},        {"file_saveAll=CTRL+SHIFT+S\n", global},
        {"file_reload=F05\n", global},             {"render_flipSnapInfo=F11\n", global},
        {"editSes_editUndo=CTRL+Z\n", session},    {"editSes_editRedo=CTRL+SHIFT+Z\n", session},
        {"editSes_selDel=DEL\n", session},         {"editSes_setNestInsDst=N\n", session},
        {"editSes_modeSetNest=N\n", session},      {"editSes_modeEndAni=SHIFT+A\n", session},
        {"editSes_gridMoveStep1=1\n", session},    {"editSes_gridRotStep9=CTRL+9\n", session},
        {"editSes_reGenConRec=CTRL+SHIFT+F05\n", session},
    };
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.line);
        const size_t at = text.find(c.line);
        ASSERT_NE(at, std::string::npos);
        // Each key stands in its own group.
        const size_t nextGroup = text.find("\n[", c.group + 1);
        EXPECT_GT(at, c.group);
        // The last group in the file has no header after it; then any place behind its own header
        // lies inside it.
        EXPECT_TRUE(nextGroup == std::string::npos || at < nextGroup);
    }
    // Ids follow the blocks of the tables.
    EXPECT_EQ(action("file_new")->getId(), 60000);
    EXPECT_EQ(action("editSes_sesSelRef")->getId(), 61138);
    EXPECT_EQ(action("editSes_modeSetAni")->getId(), 62503);
    // Moving and rotating steps have separate runs of ids, with the number in the name counted
    // from 1: step 3 is 62009 + 3 = 62012 for moving and 61999 + 3 = 62002 for rotating.
    EXPECT_EQ(action("editSes_gridMoveStep3")->getId(), 62012);
    EXPECT_EQ(action("editSes_gridRotStep3")->getId(), 62002);
}

// Goes through the whole session table by index, so a command added later is covered without a
// change here.
TEST_F(EditCommandsTest, WithoutASessionEverySessionCommandIsDisabledAndStatesReadNone)
{
    for (int i = 0; i < edit.sesActions->count(); i++) {
        TAction* command = (*edit.sesActions)[i];
        TWideString name;
        command->getName(name);
        SCOPED_TRACE(name.toUTF8());
        EXPECT_FALSE(command->isEnabled());
        // Executed although it is disabled: a command has to refuse by itself, because a caller
        // may not have asked isEnabled first, and there is no session here for it to work on.
        EXPECT_FALSE(command->execute(1));
        // The text "none" is expected just of commands that have a state; the rest are done at
        // this point.
        if (!command->hasState()) continue;
        TWideString state;
        command->getStateText(state);
        EXPECT_EQ(state.toUTF8(), "none");
    }
    // The manager's commands that need a session are off too; the others stay on.
    EXPECT_FALSE(action("file_save")->isEnabled());
    EXPECT_FALSE(action("file_close")->isEnabled());
    EXPECT_FALSE(action("file_saveAll")->isEnabled());
    EXPECT_TRUE(action("file_newModel")->isEnabled());
    EXPECT_TRUE(action("edit_flipInverseMouse")->isEnabled());
}

TEST_F(EditCommandsTest, SessionTogglesChangeTheCurrentSessionAndShowTheirState)
{
    TLDFile* file = loadText("toggles.ldr", {"0 Toggles", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TEditManagerSession* session = edit.newSession(file->subFiles[0], false);
    // The waiting state is ended before any command is asked whether it is enabled.
    session->setWaiting(false, false);
    TAction* docInfo = action("editSes_flipDocInfoVis");
    TAction* snapMode = action("editSes_toggleGridSnapMode");
    TAction* copy = action("editSes_editCopy");
    ASSERT_TRUE(docInfo->isEnabled());
    EXPECT_TRUE(copy->isEnabled());

    // Read after the session was made and set up, so options announced during that do not enter
    // the count at the end.
    const int start = recorder.options;
    TWideString state;
    docInfo->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "Yes");
    EXPECT_TRUE(docInfo->execute(1));
    docInfo->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "No");

    // The snap mode cycles by the step: relative, back to disabled, on to absolute.
    ASSERT_TRUE(snapMode->isEnabled());
    snapMode->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "Relative");
    // The three values run Disabled, Relative, Absolute. From Relative a step of -1 gives
    // Disabled, and the next -1 wraps round to the last value, Absolute.
    EXPECT_TRUE(snapMode->execute(-1));
    snapMode->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "Disabled");
    EXPECT_TRUE(snapMode->execute(-1));
    snapMode->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "Absolute");
    // A full cycle comes back to the same value and announces nothing.
    const int before = recorder.options;
    // Three steps over three values end on Absolute again. The command still reports true, since
    // it ran, even though the value did not change.
    EXPECT_TRUE(snapMode->execute(3));
    EXPECT_EQ(recorder.options, before);
    // One announcement from the document info toggle and two from the single snap mode steps; the
    // full cycle adds none.
    EXPECT_EQ(recorder.options - start, 3);
}

// Before "Set as default state" there is nothing to load: the load command
// is off and says why; once a state is set, loading it brings back what the
// session showed then.
TEST_F(EditCommandsTest, LoadDefaultStateIsOffUntilAStateIsSetAndThenBringsItBack)
{
    TLDFile* file = loadText("states.ldr", {"0 States", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TEditManagerSession* session = edit.newSession(file->subFiles[0], false);
    session->setWaiting(false, false);
    TAction* load = action("editSes_defStateLoad");
    TAction* store = action("editSes_defStateSave");
    TAction* docInfo = action("editSes_flipDocInfoVis");
    // Returns the hint or the state text of a command, so that each check below fits on one line.
    const auto texts = [](const TAction* command, bool hint) {
        TWideString text;
        if (hint) {
            command->getHint(text);
        } else {
            command->getStateText(text);
        }
        return text.toUTF8();
    };
    EXPECT_FALSE(load->isEnabled());
    // The reason is appended to the usual hint, and disappears from it once a state has been
    // stored.
    EXPECT_EQ(texts(load, true), "Restore the default session/view state. No default state has been set yet.");

    ASSERT_TRUE(store->isEnabled());
    // Stored while the document info is shown; the toggle below then moves the session away from
    // that state, so the load has something to bring back.
    EXPECT_TRUE(store->execute(1));
    EXPECT_TRUE(load->isEnabled());
    EXPECT_EQ(texts(load, true), "Restore the default session/view state.");
    EXPECT_EQ(texts(docInfo, false), "Yes");
    EXPECT_TRUE(docInfo->execute(1));
    EXPECT_EQ(texts(docInfo, false), "No");
    EXPECT_TRUE(load->execute(1));
    EXPECT_EQ(texts(docInfo, false), "Yes");
}

// Each command is run with a different step, and the codes gathered over all three are compared
// once at the end.
TEST_F(EditCommandsTest, PreferenceCyclesWrapAndAnUnchangedValueIsNotAnnounced)
{
    TAction* zoom = action("edit_toggleZoomMode");
    TAction* panning = action("edit_togglePanningMode");
    TAction* inverse = action("edit_flipInverseMouse");
    edit.zoomMode = 0;
    // One step back from 0 wraps to the highest mode, 3, instead of going negative.
    EXPECT_TRUE(zoom->execute(-1));
    EXPECT_EQ(edit.zoomMode, 3);
    TWideString state;
    zoom->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "selection or center");
    EXPECT_TRUE(panning->execute(2));
    EXPECT_EQ(edit.panningMode, 0);
    EXPECT_TRUE(inverse->execute(1));
    EXPECT_TRUE(edit.inverseMouseWheel);
    // Two codes for three commands: stepping the panning mode by 2 is a whole turn that leaves its
    // value as it was, so nothing is announced for it.
    EXPECT_EQ(recorder.codes, (std::vector<int>{3, 0}));
}

TEST_F(EditCommandsTest, TheStepActionsFollowTheSteppingSets)
{
    TLDFile* file = loadText("steps.ldr", {"0 Steps"});
    TEditManagerSession* session = edit.newSession(file->subFiles[0], false);
    // The sets the manager starts with are removed, so the highest valid index is known to be 2.
    edit.moveSteppingSets.clear();
    // A set is written as its caption, an arrow, the steps in x, y and z, their three frequencies
    // and the slide. Blanks separate the numbers here, while the dialog tests use commas.
    for (const char* line : {"fine->1 1 1 1 1 1 1", "normal->10 8 10 5 5 5 1", "coarse->20 24 20 5 5 5 1"}) {
        auto set = std::make_unique<TMoveSteppingSet>();
        set->fromText(TWideString(line));
        edit.moveSteppingSets.add(std::move(set));
    }
    // The index counts from 0, so 4 is the fifth action; true asks for the moving steps.
    TEditStepAction* fifth = edit.sesActions->getStepAction(4, true);
    ASSERT_TRUE(fifth->isEnabled());
    EXPECT_TRUE(fifth->execute(1));
    // The fifth action has no set of its own among three, so its index 4 is limited to the last
    // one, 2, instead of being refused.
    EXPECT_EQ(session->stepMoveIndex, 2);
    TWideString caption;
    fifth->getCaption(caption);
    // The caption does not follow that limit: with no fifth set to name, it stays a question mark.
    EXPECT_EQ(caption.toUTF8(), "?");

    // Numbers beyond nine live in an extra list, made once, without name or key.
    TEditStepAction* twelfth = edit.sesActions->getStepAction(12, true);
    ASSERT_NE(twelfth, nullptr);
    // Asking twice has to give the same object, so a caller may keep the pointer. Number 10 is
    // asked for after 12, which shows that a smaller number is still served once a larger one was
    // made.
    EXPECT_EQ(edit.sesActions->getStepAction(10, true), edit.sesActions->getStepAction(10, true));
    EXPECT_EQ(twelfth->getId(), 0);
    EXPECT_EQ(twelfth->getDefHotKey(), noHotKey);
    // A negative number has no action at all, not even an extra one, so callers must expect null.
    EXPECT_EQ(edit.sesActions->getStepAction(-1, true), nullptr);
    EXPECT_EQ(edit.sesActions->getModeAction(2)->getId(), 62502);
}

TEST_F(EditCommandsTest, EditingSettingsAreWrittenInTheirOrderAndReadWithinTheirLimits)
{
    TIniFile out;
    // The second argument gives the direction: false writes the settings into the ini object, true
    // reads them from it.
    edit.settingsIO(out, false, false);
    const std::filesystem::path path = dir / "main.cfg";
    ASSERT_TRUE(out.saveToFile(TWideString(path.string(), true)));
    const std::string text = vornik::test::readBytes(path);
    // Entries with a value, such as rotationMode=LMB_RMB, also fix the default and the word it is
    // stored as; entries ending in "=" fix just the place of the key.
    const char* const order[] = {
        "[editing]", "horFOV=", "lastFileOpenDir=", "lastUsedPovInclDir=", "defAuthor=", "defUser=",
        "defUserIsLDraw=", "defAddNameTag=", "defLicense=", "sfHeaderDlgShowKind=new", "lastUsedColor=",
        "inverseMouseWheel=", "rotationMode=LMB_RMB", "panningMode=shift", "useHotTracking=", "useXorGridLines=",
        "mapKeyMove2Screen=", "mapKeyRotate2Screen=", "zoomMode=cursor", "3DEditPinVisMode=auto",
        "partInfoPanelFontSize=normal", "compassShowAbs=", "newSesOptionsInitKind=last", "leftViewAngleIsDef=",
        "allowPartEdit=", "autoShadowHeaderGen=", "showSnapInfo=", "defStepRotOri=", "defSteppingVersion=",
        "[autoShadowHeader]", "<Licenses>", "<moveStepping>", "<rotateStepping>",
        "<editingSessionDefState>", "<editingSessionLastState>", "[viewOpenGLExport]", "width=1920",
        "height=1080", "[viewPovExport]", "[viewColladaExport]", "scale=", "[viewGlTfExportOptions]", "scale=",
        "[moveSel2NewSfOptionsDlg]", "doMPD=",
        "placement=relPos",
    };
    size_t last = 0;
    for (const char* item : order) {
        SCOPED_TRACE(item);
        // The search starts at the previous hit, so an item is found only if it comes after the
        // one before it. Other text may stand in between.
        const size_t at = text.find(item, last);
        ASSERT_NE(at, std::string::npos);
        // This stays at the start of the hit, not behind it, so equal items need a different one
        // between them. The two "scale=" entries have a section header there, which makes the
        // second match belong to its own section.
        last = at;
    }

    struct TFovCase {
        const char* value;
        double read;
    };
    // The field of view is held between 1 and 120: 0.5 is raised to 1, 200 is lowered to 120, and
    // 60 passes unchanged.
    for (const TFovCase& c : {TFovCase{"0.5", 1.0}, TFovCase{"200", 120.0}, TFovCase{"60", 60.0}}) {
        SCOPED_TRACE(c.value);
        vornik::test::writeBytes(path, std::string("[editing]\nhorFOV=") + c.value + "\n");
        TIniFile in;
        ASSERT_TRUE(in.loadFromFile(TWideString(path.string(), true)));
        edit.settingsIO(in, true, false);
        EXPECT_EQ(edit.horFOV, c.read);
        // A licence list that reads empty gets the five standard texts.
        EXPECT_EQ(edit.licenses.count(), 5);
    }
}

// The stored options are the ones the move-to-new-sub-file command asks with:
// what it last used is written, and what is read reaches it.
TEST_F(EditCommandsTest, MoveToNewSubfileOptionsAreTheStoredOnes)
{
    edit.moveSel2NewSfOptions = {false, mspAbsolute};
    TIniFile file;
    edit.settingsIO(file, false, false);
    // Reset between writing and reading, so mspAbsolute can come back only from the ini object;
    // the value written by default is relPos, as the settings test shows.
    edit.moveSel2NewSfOptions = {};
    edit.settingsIO(file, true, false);
    EXPECT_FALSE(edit.moveSel2NewSfOptions.doMPD);
    EXPECT_EQ(edit.moveSel2NewSfOptions.placement, mspAbsolute);
}

// The export records the view commands run with are the stored ones.
TEST_F(EditCommandsTest, ExportOptionsAreTheStoredOnes)
{
    // Each record gets a value that is overwritten after the write. Without that, the checks would
    // pass on what was still in memory even if nothing had been stored.
    edit.openGLExportOptions.width = 800;
    edit.glTfExportOptions.dstDir = TWideString("/tmp/views/");
    edit.povExportOptions.addInclude(TWideString("sky.inc"), 12);
    edit.aniGlTfExportOptions.fps = 12;
    edit.aniPovExportOptions.doSky = true;
    TIniFile file;
    edit.settingsIO(file, false, false);
    edit.openGLExportOptions.width = 100;
    edit.glTfExportOptions.dstDir = TWideString();
    edit.povExportOptions.setDefaults();
    edit.aniGlTfExportOptions.fps = 0;
    edit.aniPovExportOptions.doSky = false;
    edit.settingsIO(file, true, false);
    EXPECT_EQ(edit.openGLExportOptions.width, 800);
    EXPECT_EQ(edit.glTfExportOptions.dstDir.toUTF8(), "/tmp/views/");
    // Asserted first because the next line reads entry 0, which must exist.
    ASSERT_EQ(edit.povExportOptions.inclFiles.count(), 1);
    EXPECT_EQ(edit.povExportOptions.insertPointOf(0), 12);
    // The animation exports keep their own records.
    EXPECT_EQ(edit.aniGlTfExportOptions.fps, 12);
    // This frame rate is not set anywhere in the test. If both records shared one section of the
    // file, the 12 of the animation export would turn up here.
    EXPECT_EQ(edit.glTfExportOptions.fps, 0);
    EXPECT_TRUE(edit.aniPovExportOptions.doSky);
    EXPECT_FALSE(edit.povExportOptions.doSky);
}

// Answers questions with a fixed answer and records messages.
class TAnsweringEnv : public TEnvManager {
public:
    // Title, buttons and the flag pointer are ignored; the flag is left unwritten. The question is
    // noted before the answer is given, so a refused operation can still be checked for having
    // asked.
    int runConfirm(const TWideString&, const TWideString& question, int, bool*) override
    {
        questions.push_back(question.toUTF8());
        return answer;
    }
    bool runMessage(const TWideString& text, const TWideString&, bool) override
    {
        messages.push_back(text.toUTF8());
        return true;
    }
    // No is the default, so a test has to choose Yes before anything that needs consent goes
    // ahead.
    int answer = answerNo;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
};

class SessionCommandsTest : public vornik::test::DocumentFixture {
protected:
    // Makes a session that no longer waits, which the commands below can be called on directly.
    TEditManagerSession* sessionOn(TLDSubFile* subFile)
    {
        TEditManagerSession* session = edit.newSession(subFile, false);
        session->setWaiting(false, false);
        return session;
    }
    TAnsweringEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TEditManager edit;
    TScopedGlobal<TEditManager> useEdit{editMan, &edit};
};

TEST_F(SessionCommandsTest, MPDStructureCommandsAreRefusedWithTheirMessages)
{
    TLDFile* single = loadText("single.ldr", {"0 Single", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TEditManagerSession* alone = sessionOn(single->subFiles[0]);
    EXPECT_FALSE(alone->makeMainSubfile());
    EXPECT_FALSE(alone->confirmMPDOperation(TWideString("Remove?")));
    EXPECT_FALSE(edit.removeSubfile(alone));
    // The only step has no STEP line to edit.
    EXPECT_FALSE(alone->editCurStep());
    // One message for each of the four calls above, in their order. The second and third are the
    // same text because removing a sub-file and confirming an operation make the same demand.
    EXPECT_EQ(env.messages, (std::vector<std::string>{"This subfile is not part of a MPD.",
                                                      "This operation is only available in a MPD file.",
                                                      "This operation is only available in a MPD file.",
                                                      "You can not edit the last (or only) step."}));
    // The refusal comes before the question: the user is not asked to confirm something that could
    // not be done anyway.
    EXPECT_TRUE(env.questions.empty());

    TLDFile* mpd = loadText("two.mpd", {"0 FILE a.ldr", "0 A", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 b.ldr", "0 FILE b.ldr",
                                        "0 B"});
    TEditManagerSession* first = sessionOn(mpd->subFiles[0]);
    TEditManagerSession* second = sessionOn(mpd->subFiles[1]);
    env.messages.clear();
    EXPECT_FALSE(first->makeMainSubfile());
    EXPECT_EQ(env.messages, (std::vector<std::string>{"This subfile is already the main subfile."}));
    // No: nothing changes.
    EXPECT_FALSE(second->makeMainSubfile());
    EXPECT_FALSE(edit.removeSubfile(second));
    EXPECT_EQ(env.questions,
              (std::vector<std::string>{
                  "Make this subfile the file's main subfile? NOTE: There is no 'undo' for this action.",
                  "Remove this subfile from the file? NOTE: There is no 'undo' for this action."}));
    // After No both the order and the number of sub-files have to be as loaded, since neither
    // operation can be undone.
    EXPECT_EQ(mpd->subFiles[0], first->subFile);
    EXPECT_EQ(mpd->subFiles.count, 2);
    // Yes: the second sub-file leads the file.
    env.answer = TEnvManager::answerYes;
    EXPECT_TRUE(second->makeMainSubfile());
    // The session keeps its sub-file while that moves to the front, so the comparison goes through
    // the session and not through an old index.
    EXPECT_EQ(mpd->subFiles[0], second->subFile);
}

TEST_F(SessionCommandsTest, NestingExclusionsTakeTheReferenceAboveTheSelectedLine)
{
    TLDFile* mpd = loadText("nest.mpd", {"0 FILE top.ldr", "0 Top", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 inner.ldr",
                                         "0 FILE inner.ldr", "0 Inner", "1 1 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TEditManagerSession* session = sessionOn(mpd->subFiles[0]);
    TLDLine* reference = mpd->subFiles[0]->getLine(1);
    TLDLine* brick = mpd->subFiles[1]->getLine(1);
    int posted = 0;
    // Counts announcements into the test's own variable, which must outlive the listener; it is
    // declared before it for that reason.
    struct TCount : TEventListener {
        int* count;
        explicit TCount(int* c) : count(c) {}
        void onEvent(TEvent*) override { (*count)++; }
    } counter(&posted);
    hub.subscribe(&counter, hubChannelNestingExclusions);

    // Nothing to show again: false and nothing announced.
    EXPECT_FALSE(session->showAllLines());
    EXPECT_EQ(posted, 0);
    // A path leads from a line of the session's own sub-file down to the selected line, so the
    // outer line is added first.
    TLinePath nested;
    nested.add(reference);
    nested.add(brick);
    ASSERT_TRUE(session->selection.selectItem(nested, nullptr, false, 2, true));
    EXPECT_TRUE(session->hideSelLines(false));
    // The line hidden is the first of the path, not the selected one at its end: what is excluded
    // is the whole nested content below it.
    EXPECT_EQ(session->hiddenLines, std::vector<TLDLine*>({reference}));
    EXPECT_FALSE(session->hasSelection());
    EXPECT_EQ(posted, 1);
    // A line right in the session's sub-file has no reference above it.
    TLinePath top;
    top.add(reference);
    ASSERT_TRUE(session->selection.selectItem(top, nullptr, false, 2, true));
    // With true the call takes the line out of the hidden list again, here with that line itself
    // selected. This is the second change of the list and so the second announcement.
    EXPECT_TRUE(session->hideSelLines(true));
    EXPECT_TRUE(session->hiddenLines.empty());
    // Selected anew, so that the refusal on the next line cannot come from an empty selection.
    EXPECT_TRUE(session->selection.selectItem(top, nullptr, false, 2, true));
    EXPECT_FALSE(session->hideSelLines(false));
    EXPECT_FALSE(session->showAllLines());
    // Still 2: the refused hide and the call that found nothing to show changed no list and posted
    // nothing.
    EXPECT_EQ(posted, 2);
}

// The part bin window answers through the locator; without one, or when it
// does not hold the part, the user is told by the part's name.
TEST_F(SessionCommandsTest, LocatingTheSelectedPartAsksThePartBinAndTellsWhenItIsMissing)
{
    TLDFile* mpd = loadText("locate.mpd", {"0 FILE top.ldr", "0 Top", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 br\u00fcck.ldr",
                                           "0 FILE br\u00fcck.ldr", "0 Inner"});
    TEditManagerSession* session = sessionOn(mpd->subFiles[0]);
    // Nothing selected: nothing to look for.
    EXPECT_TRUE(session->locateMainPartInBin());
    TLinePath path;
    path.add(mpd->subFiles[0]->getLine(2));   // behind the FILE line and the title
    ASSERT_TRUE(session->selection.selectItem(path, nullptr, false, 2, true));
    // Static because the lambda given to the locator captures nothing and could not reach local
    // variables otherwise.
    static TLDSubFile* asked = nullptr;
    static bool holds = false;
    // Puts the global locator back to null when the test is left, also through a failed ASSERT, so
    // that later tests do not call into this one.
    struct TUseLocator {
        TUseLocator(TPartBinLocator locator) { partBinLocator = locator; }
        ~TUseLocator() { partBinLocator = nullptr; }
    } useLocator([](TLDSubFile* part) {
        asked = part;
        return holds;
    });
    EXPECT_FALSE(session->locateMainPartInBin());
    // The locator is handed the sub-file that the selected line refers to, not the line or the
    // sub-file holding it.
    EXPECT_EQ(asked, mpd->subFiles[1]);
    holds = true;
    EXPECT_TRUE(session->locateMainPartInBin());
    // One message for three calls: neither the empty selection nor the part that was found says
    // anything. In the message the ü of the name appears as an underscore.
    EXPECT_EQ(env.messages, (std::vector<std::string>{"Part \"br_ck.ldr\" is not present in the partBin"}));
}

// The environment supplies version 3 and one set of each kind. Its move set is called "normal" and
// the user's "mine", so a caption tells which side a set came from.
class SteppingVersionTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        environment.defEditSteppingVersion = 3;
        environment.defEditMoveStepping.clear();
        environment.defEditRotateStepping.clear();
        environment.defEditMoveStepping.add(TWideString("normal->10 8 10 5 5 5 1"));
        environment.defEditRotateStepping.add(TWideString("15 deg->15 5"));
    }
    // Reads the text as main.cfg; fresh: the file did not exist.
    void readSettings(const std::string& text, bool fresh)
    {
        const std::filesystem::path path = dir / "main.cfg";
        vornik::test::writeBytes(path, text);
        TIniFile in;
        ASSERT_TRUE(in.loadFromFile(TWideString(path.string(), true)));
        edit.settingsIO(in, true, fresh);
    }
    TAppEnvironment environment{TWideString("/inst/")};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TAnsweringEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TEditManager edit;
};

TEST_F(SteppingVersionTest, NewDefaultSteppingIsOfferedOnceToAnExistingConfiguration)
{
    const std::string question = "A new default for grid stepping is available, would you like to use it?";
    const std::string userSets = "[editing]\nhorFOV=45\n<moveStepping>\nmine->2 2 2 1 1 1 1\n";
    // A fresh configuration starts with the current sets and asks nothing.
    readSettings("", true);
    EXPECT_TRUE(env.questions.empty());
    // The version is taken from the environment, as the empty text names none.
    EXPECT_EQ(edit.defSteppingVersion, 3);
    EXPECT_EQ(edit.moveSteppingSets.count, 1);

    // An existing one without the version is asked; No keeps the user's sets.
    env.answer = TEnvManager::answerNo;
    readSettings(userSets, false);
    EXPECT_EQ(env.questions, std::vector<std::string>{question});
    // One set, not two: the sets from the file replace those of the read before instead of being
    // added to them.
    ASSERT_EQ(edit.moveSteppingSets.count, 1);
    EXPECT_TRUE(edit.moveSteppingSets[0]->getCaption().startsWith("mine"));
    // The next write records the version, so the question does not come again.
    TIniFile out;
    edit.settingsIO(out, false, false);
    EXPECT_EQ(edit.defSteppingVersion, 3);

    // Yes takes the environment's sets.
    env.questions.clear();
    env.answer = TEnvManager::answerYes;
    // The question comes again although the manager already holds version 3 from before: what
    // counts is that the text being read names no version.
    readSettings(userSets, false);
    EXPECT_EQ(env.questions.size(), 1U);
    // The user's set is replaced, not joined by the new one, so the count stays at 1.
    ASSERT_EQ(edit.moveSteppingSets.count, 1);
    EXPECT_TRUE(edit.moveSteppingSets[0]->getCaption().startsWith("normal"));

    // One without presets of the user's own (only the library path, as a
    // copied setup writes it) has nothing to keep: the new sets come unasked
    // and stay.
    for (const char* setup : {"<LDrawPaths>\noff->/lib/complete.zip\n", "[editing]\nhorFOV=45\n<moveStepping>\n"}) {
        SCOPED_TRACE(setup);
        env.questions.clear();
        // Set to No so that a question asked by mistake could not bring the new sets in through
        // its answer.
        env.answer = TEnvManager::answerNo;
        readSettings(setup, false);
        EXPECT_TRUE(env.questions.empty());
        // Recorded without a question too, so the sets taken over count as up to date from here
        // on.
        EXPECT_EQ(edit.defSteppingVersion, 3);
        ASSERT_EQ(edit.moveSteppingSets.count, 1);
        EXPECT_TRUE(edit.moveSteppingSets[0]->getCaption().startsWith("normal"));
    }
}

}  // namespace
