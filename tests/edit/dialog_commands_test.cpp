// The commands that open the header, missing files, shadow header options and
// grid stepping dialogs: when each dialog is offered, what it shows, and that
// only OK hands its values back (a cancelled header dialog also stops a save).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "app/dialogs/library/header_dlg_record.h"
#include "app/dialogs/library/missing_files_dlg.h"
#include "app/shell/app_environment.h"
#include "app/shell/stepping_presets.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "edit/edit_ses_action.h"
#include "edit/edit_setting_event.h"
#include "edit/move_stepping_set.h"
#include "edit/rotate_stepping_set.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/missing_deps_list.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ops_fixture.h"

namespace {

using vornik::test::OpsFixture;
using vornik::test::TOpsEnv;
using vornik::test::crlfText;
using vornik::test::readBytes;
using vornik::test::writeBytes;
using Lines = std::vector<std::string>;

// What the user changes in a header dialog before "Accept".
using THeaderAnswer = std::function<void(TSubFileHeaderProps&, THeaderDlgRecord&)>;

// Records what each dialog showed and answers it from a queue; a dialog
// without an answer left is cancelled.
class TDialogEnv : public TOpsEnv {
public:
    bool runFileHeaderDlg(THeaderDlgRecord& record) override { return answerHeader("file header", record); }
    bool runDataHeaderDlg(THeaderDlgRecord& record) override { return answerHeader("data header", record); }
    bool runShadowHeaderCfgDlg(TShadowHeaderCfg& options, const TWideStringList& licenses) override
    {
        shown.push_back("shadow");
        offeredLicenses = licenses.count();
        return answerWith(shadowAnswers, options);
    }
    bool runGridCfgDlg(TSteppingPresets& presets) override
    {
        shown.push_back("grid");
        return answerWith(gridAnswers, presets);
    }
    bool runMissingFilesDlg(const TMissingDepsList& list, TMissingFileChoice& choice) override
    {
        shown.push_back("missing");
        missingNames.clear();
        for (int i = 0; i < list.count(); i++) {
            for (TLDSubFile* missing : list[i].missing) missingNames.push_back(missing->name.toUTF8());
        }
        choice = TMissingFileChoice();
        if (pickRow < 0 || list.count() == 0) return false;
        // As the dialog does: the entry's file's session, and the missing file
        // of a child entry (pickAll: the file's own entry).
        choice.session = list[0].user->session;
        choice.missing = pickAll ? nullptr : list[0].missing[pickRow];
        return choice.session != nullptr;
    }
    bool runFileSaveDlg(const TWideString&, const TWideString&, TWideString&, TSaveNameTest*) override
    {
        shown.push_back("save as");
        return false;
    }

    // As the header dialogs do: the header read from the record's sub-file,
    // edited by the next answer, applied through the record; false when the
    // apply refused it (the dialog would stay open) or no answer is left.
    bool answerHeader(const char* name, THeaderDlgRecord& record)
    {
        shown.push_back(name);
        lastHeader = std::make_unique<TSubFileHeaderProps>();
        lastHeader->readFrom(record.subFile, false);
        shownDefaultAuthor = record.defaults.author.toUTF8();
        if (headerAnswers.empty()) return false;
        const THeaderAnswer next = headerAnswers.front();
        headerAnswers.pop_front();
        TSubFileHeaderProps props;
        props.readFrom(record.subFile, false);
        next(props, record);
        return record.apply(props);
    }

    // The next answer works the record as the user works the dialog and
    // tells whether it was accepted; without one the dialog is cancelled.
    template <class TRecord>
    static bool answerWith(std::deque<std::function<bool(TRecord&)>>& answers, TRecord& record)
    {
        if (answers.empty()) return false;
        const std::function<bool(TRecord&)> next = answers.front();
        answers.pop_front();
        return next(record);
    }

    std::vector<std::string> shown;
    std::deque<THeaderAnswer> headerAnswers;
    std::unique_ptr<TSubFileHeaderProps> lastHeader;
    std::string shownDefaultAuthor;
    std::deque<std::function<bool(TShadowHeaderCfg&)>> shadowAnswers;
    std::deque<std::function<bool(TSteppingPresets&)>> gridAnswers;
    int offeredLicenses = -1;
    std::vector<std::string> missingNames;
    int pickRow = -1;   // the row of the first user's missing files to confirm; -1 closes
    bool pickAll = false;   // the first user's own entry instead of the row
};

class TSettingCodes : public TEventListener {
public:
    TSettingCodes() { hubSubscribe(this, hubChannelEditSetting); }
    void onEvent(TEvent* event) override { codes.push_back(static_cast<TEditSettingEvent*>(event)->settingCode); }
    std::vector<int> codes;
};

const Lines headerModel = {"0 Bricks", "0 Name: bricks.ldr", "0 Author: Tester",
                           "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 1 0 -24 40 1 0 0 0 1 0 0 0 1 3002.dat"};

const Lines missingModel = {"0 Gaps", "0 Name: gaps.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                            "1 2 0 -24 0 1 0 0 0 1 0 0 0 1 nothere.dat", "1 1 0 -48 0 1 0 0 0 1 0 0 0 1 3002.dat",
                            "1 2 0 -72 0 1 0 0 0 1 0 0 0 1 nothere.dat"};

class DialogCommandsTest : public OpsFixture {
protected:
    void TearDown() override
    {
        edits->curSession = nullptr;
        OpsFixture::TearDown();
    }
    TEditManagerSession* openCurrent(const Lines& lines)
    {
        TEditManagerSession* session = openModel("model.ldr", lines);
        if (session) edits->curSession = session;
        return session;
    }
    // As a menu or key runs it: only when enabled.
    static bool run(TAction* action) { return action && action->isEnabled() && action->execute(1); }
    bool runSession(int index) { return run(dialogs.findActionById(sesActionBase + index)); }
    bool runManager(const char* name) { return run(dialogs.findAction(TWideString(name))); }

    TDialogEnv dialogs;
    TScopedGlobal<TEnvManager> useDialogs{envMan, &dialogs};
};

TEST_F(DialogCommandsTest, TheHeaderDialogOffersItselfAsTheShowKindSays)
{
    struct TCase {
        int showKind;
        bool automatic;
        bool onSave;
        bool pending;
        bool shown;
    };
    const TCase cases[] = {
        {0, true, false, false, true},   // "new": always
        {1, true, false, true, false},   // "save": not before the save
        {1, true, true, false, false},   // "save": not once the header was given
        {1, true, true, true, true},
        {2, true, true, true, false},    // "none": never by itself
        {2, false, false, false, true},  // the command always shows it
    };
    TEditManagerSession* session = openCurrent(headerModel);
    ASSERT_NE(session, nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.showKind << " automatic " << c.automatic << " save "
                                          << c.onSave << " pending " << c.pending);
        edits->sfHeaderDlgShowKind = c.showKind;
        session->headerInfoPending = c.pending;
        dialogs.shown.clear();
        // Not shown counts as done; shown and cancelled as refused.
        EXPECT_EQ(session->editHeader(c.automatic, c.onSave), !c.shown);
        EXPECT_EQ(dialogs.shown, c.shown ? std::vector<std::string>{"file header"} : std::vector<std::string>{});
    }
}

TEST_F(DialogCommandsTest, AnAcceptedHeaderIsOneUndoStepAndACancelledOneChangesNothing)
{
    const Lines scripted = {"0 Bricks", "0 Name: bricks.ldr", "0 Author: Tester",
                            "0 !VORNIK SCRIPT [source=scripts/spin.lua]",
                            "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"};
    TEditManagerSession* session = openCurrent(scripted);
    ASSERT_NE(session, nullptr);
    edits->defAuthor = TWideString("Default Author");
    const Lines before = saved();

    ASSERT_FALSE(runSession(scHeaderDlg));
    EXPECT_EQ(saved(), before);
    // The dialog starts from the sub-file's header and the editing defaults.
    ASSERT_NE(dialogs.lastHeader, nullptr);
    EXPECT_EQ(dialogs.lastHeader->description.toUTF8(), "Bricks");
    EXPECT_EQ(dialogs.lastHeader->author.toUTF8(), "Tester");
    EXPECT_EQ(dialogs.shownDefaultAuthor, "Default Author");

    session->headerInfoPending = true;
    dialogs.headerAnswers.push_back([](TSubFileHeaderProps& props, THeaderDlgRecord& record) {
        props.description = TWideString("Castle wall");
        props.keywords.clear();
        props.keywords.add(TWideString("wall"));
        props.keywords.add(TWideString("brick"));
        props.bfcCertify = 2;
        props.history.add(std::make_unique<THistoryEntry>(TWideString("2026-12-20"), TWideString("bob"),
                                                          TWideString("Added a wall"), true));
        record.defaults.showKind = 2;
        record.storeDefaults();
    });
    ASSERT_TRUE(runSession(scHeaderDlg));
    const Lines after = saved();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0], "0 Castle wall");
    for (const char* line : {"0 !KEYWORDS wall, brick", "0 BFC CERTIFY CCW", "0 !HISTORY 2026-12-20 [bob] Added a wall",
                             "0 !VORNIK SCRIPT [source=scripts/spin.lua]"}) {
        EXPECT_NE(std::find(after.begin(), after.end(), line), after.end()) << line;
    }
    EXPECT_FALSE(session->headerInfoPending);
    // The show kind chosen in the dialog is the setting from now on.
    EXPECT_EQ(edits->sfHeaderDlgShowKind, 2);

    // One undo takes the whole header back, the script line included; redo
    // brings the edit again.
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
    ASSERT_TRUE(session->redoStep());
    EXPECT_EQ(saved(), after);

    // Accepted as it stands, the header adds no step: the next undo still
    // takes the edit back.
    dialogs.headerAnswers.push_back([](TSubFileHeaderProps&, THeaderDlgRecord&) {});
    ASSERT_TRUE(runSession(scHeaderDlg));
    EXPECT_EQ(saved(), after);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
}

TEST_F(DialogCommandsTest, UndoGivesTheHeaderBackLineForLineAlsoAfterTheOfficialOrder)
{
    // Out of the official order, with a blank line too many and a theme
    // that the edit takes out.
    const Lines unordered = {"0 Bricks", "0 !KEYWORDS red", "0 Author: Tester", "", "", "0 !THEME Castle",
                             "0 Name: bricks.ldr", "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"};
    TEditManagerSession* session = openCurrent(unordered);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    struct TCase {
        const char* what;
        bool official;
    };
    for (const TCase& c : {TCase{"as the lines stand", false}, TCase{"in the official order", true}}) {
        SCOPED_TRACE(c.what);
        const bool official = c.official;
        dialogs.headerAnswers.push_back([official](TSubFileHeaderProps& props, THeaderDlgRecord&) {
            props.theme = TWideString();
            props.cmdLine = TWideString("-l3");
            props.keywords.add(TWideString("wall"));
            props.forceLineOrder = official;
        });
        ASSERT_TRUE(runSession(scHeaderDlg));
        const Lines after = saved();
        EXPECT_NE(after, before);
        EXPECT_EQ(std::count(after.begin(), after.end(), "0 !THEME Castle"), 0);
        // Twice, so that redo leaves a step that undoes as well as the first time.
        for (int round = 0; round < 2; round++) {
            ASSERT_TRUE(session->undoStep());
            EXPECT_EQ(saved(), before);
            ASSERT_TRUE(session->redoStep());
            EXPECT_EQ(saved(), after);
        }
        ASSERT_TRUE(session->undoStep());
        EXPECT_EQ(saved(), before);
    }
}

TEST_F(DialogCommandsTest, AHeaderLineDeletedByAnotherEditAfterwardsIsPassedOverByTheUndo)
{
    const Lines commented = {"0 Bricks", "0 // a note", "0 Author: Tester", "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"};
    TEditManagerSession* session = openCurrent(commented);
    ASSERT_NE(session, nullptr);
    dialogs.headerAnswers.push_back([](TSubFileHeaderProps& props, THeaderDlgRecord&) {
        props.description = TWideString("Walls");
    });
    ASSERT_TRUE(runSession(scHeaderDlg));
    // Deleted outright, as some edits delete meta lines of the header.
    main->deleteLineObject(main->getLine(1), false);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), (Lines{"0 Bricks", "0 Author: Tester", "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
}

TEST_F(DialogCommandsTest, AHeaderRenameOverAnotherSubFileIsRefused)
{
    const Lines mpd = {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 wheel.ldr",
                       "0 FILE wheel.ldr", "0 Wheel", "0 Name: wheel.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"};
    TEditManagerSession* session = openCurrent(mpd);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    struct TCase {
        const char* name;
        bool applied;
    };
    for (const TCase& c : {TCase{"WHEEL.ldr", false}, TCase{"wheel.ldr", false}, TCase{"body.ldr", true}}) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        dialogs.headerAnswers.push_back([name](TSubFileHeaderProps& props, THeaderDlgRecord&) {
            props.fileName = TWideString(name, true);
        });
        EXPECT_EQ(runSession(scHeaderDlg), c.applied);
        if (c.applied) break;
        EXPECT_EQ(saved(), before);
    }
    EXPECT_EQ(saved()[0], "0 FILE body.ldr");
    // Only the accepted rename is a step.
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
    EXPECT_FALSE(session->undoStep());
}

TEST_F(DialogCommandsTest, ADataSubFileGetsTheShortHeaderDialogThatRenamesIt)
{
    const Lines mpd = {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                       "0 !DATA pic.png", "0 !: iVBORw0KGgo="};
    ASSERT_NE(openModel("main.mpd", mpd), nullptr);
    ASSERT_GE(file->subFiles.count, 2);
    TLDSubFile* data = file->subFiles[1];
    ASSERT_TRUE(data->isData);
    TEditManagerSession* session = openSession(data);
    edits->curSession = session;

    dialogs.headerAnswers.push_back([](TSubFileHeaderProps& props, THeaderDlgRecord&) {
        props.fileName = TWideString("photo.png");
    });
    ASSERT_TRUE(runSession(scHeaderDlg));
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"data header"});
    EXPECT_EQ(dialogs.lastHeader->fileName.toUTF8(), "pic.png");
    const Lines after = saved();
    EXPECT_NE(std::find(after.begin(), after.end(), "0 !DATA photo.png"), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "0 Main"), after.end());
    ASSERT_TRUE(session->undoStep());
    const Lines undone = saved();
    EXPECT_NE(std::find(undone.begin(), undone.end(), "0 !DATA pic.png"), undone.end());
}

TEST_F(DialogCommandsTest, ACancelledHeaderDialogStopsTheSaveWhenTheSettingAsksAtSaveTime)
{
    // Saving asks the edit manager's own sessions.
    writeBytes(dir / "model.ldr", crlfText(headerModel));
    TEditManagerSession* session = edits->openFile(TWideString((dir / "model.ldr").string(), true), skModel, nullptr);
    ASSERT_NE(session, nullptr);
    manager.threadManager->waitForFileLoads();
    manager.processJobResults();
    main = session->subFile;
    file = main->file;
    const std::string onDisk = readBytes(dir / "model.ldr");
    select(session, {refs(main)[0]});
    ASSERT_TRUE(session->deleteSel());
    edits->sfHeaderDlgShowKind = 1;
    session->headerInfoPending = true;

    edits->saveSessionFile(session, false, nullptr);
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"file header"});
    EXPECT_EQ(readBytes(dir / "model.ldr"), onDisk);
    EXPECT_TRUE(session->headerInfoPending);

    // Accepted, the save goes on and writes the header with the change.
    dialogs.shown.clear();
    dialogs.headerAnswers.push_back([](TSubFileHeaderProps& props, THeaderDlgRecord&) {
        props.description = TWideString("Saved bricks");
    });
    ASSERT_TRUE(edits->saveSessionFile(session, false, nullptr));
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"file header"});
    const std::string written = readBytes(dir / "model.ldr");
    EXPECT_EQ(written.rfind("0 Saved bricks", 0), 0u) << written;
    EXPECT_EQ(refs(main).size(), 1u);

    // Given once, the header is not asked for again at the next save.
    select(session, {refs(main)[0]});
    ASSERT_TRUE(session->deleteSel());
    dialogs.shown.clear();
    ASSERT_TRUE(edits->saveSessionFile(session, false, nullptr));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(DialogCommandsTest, ConfirmingAMissingFileSelectsItsReferencesOnceTheDialogHasGone)
{
    TEditManagerSession* session = openCurrent(missingModel);
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> parts = refs(main);
    ASSERT_EQ(parts.size(), 4u);
    dialogs.pickRow = 0;

    ASSERT_TRUE(runSession(scMissingFilesDlg));
    EXPECT_EQ(dialogs.missingNames, std::vector<std::string>{"nothere.dat"});
    // The request waits for the idle tick.
    EXPECT_FALSE(session->selection.holdsLine(parts[1]));
    eventHub->processQueue();
    EXPECT_FALSE(session->selection.holdsLine(parts[0]));
    EXPECT_TRUE(session->selection.holdsLine(parts[1]));
    EXPECT_FALSE(session->selection.holdsLine(parts[2]));
    EXPECT_TRUE(session->selection.holdsLine(parts[3]));

    // Closed without a choice, nothing is asked of the selection.
    session->selection.clearSel(scrCleared);
    dialogs.pickRow = -1;
    ASSERT_TRUE(runSession(scMissingFilesDlg));
    eventHub->processQueue();
    EXPECT_EQ(session->selection.itemCount(), 0);
}

// A missing part used inside a sub-model is listed under the sub-model;
// choosing it there switches to the sub-model's own session and selects the
// references in it, not in the session the dialog was opened from.
TEST_F(DialogCommandsTest, ChoosingAMissingFileOfASubModelSelectsInTheSubModelsSession)
{
    const Lines mpd = {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                       "0 FILE sub.ldr", "0 Sub", "0 Name: sub.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                       "1 2 0 -24 0 1 0 0 0 1 0 0 0 1 nothere.dat", "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 gone.dat"};
    struct TCase {
        bool pickAll;
        std::vector<bool> selected;   // the sub-model's three references
    } cases[] = {{false, {false, true, false}}, {true, {false, true, true}}};
    TEditManagerSession* current = openCurrent(mpd);
    ASSERT_NE(current, nullptr);
    TWideString subName("sub.ldr");
    TLDSubFile* sub = file->findSubFile(subName);
    ASSERT_NE(sub, nullptr);
    TEditManagerSession* own = openSession(sub);
    const std::vector<TLDLine*> parts = refs(sub);
    ASSERT_EQ(parts.size(), 3u);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.pickAll ? "the sub-model's entry" : "a missing file's entry");
        own->selection.clearSel(scrCleared);
        edits->curSession = current;
        dialogs.pickRow = 0;
        dialogs.pickAll = c.pickAll;

        ASSERT_TRUE(runSession(scMissingFilesDlg));
        EXPECT_EQ(dialogs.missingNames, (std::vector<std::string>{"nothere.dat", "gone.dat"}));
        eventHub->processQueue();
        EXPECT_EQ(edits->curSession, own);
        for (size_t i = 0; i < parts.size(); i++) EXPECT_EQ(own->selection.holdsLine(parts[i]), c.selected[i]) << i;
        EXPECT_EQ(current->selection.itemCount(), 0);
    }
}

TEST_F(DialogCommandsTest, TheAutomaticMissingFilesCheckRunsOnceAndOnlyWhenSomethingIsMissing)
{
    struct TCase {
        const Lines* model;
        bool forced;
        std::vector<std::string> shown;
    };
    const TCase cases[] = {
        {&headerModel, true, {"missing"}},   // the command shows it also when nothing is missing
        {&headerModel, false, {}},
        {&missingModel, false, {"missing"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.model == &headerModel ? "complete" : "missing") << " forced "
                                          << c.forced);
        // A file of its own each time: an open file would be found again.
        TEditManagerSession* session = openModel("model" + std::to_string(&c - cases) + ".ldr", *c.model);
        ASSERT_NE(session, nullptr);
        dialogs.shown.clear();
        if (c.forced) {
            session->checkMissingFiles(true);
        } else {
            // The idle tick runs a pending check once the session is ready.
            session->missingCheckPending = true;
            session->idleProcess();
            EXPECT_FALSE(session->missingCheckPending);
            session->missingCheckPending = true;
            session->idleProcess();
        }
        EXPECT_EQ(dialogs.shown, c.shown);
        edits->curSession = nullptr;
        sessions.clear();
    }
}

TEST_F(DialogCommandsTest, ShadowHeaderOptionsChangeOnlyOnOkAndKeepWhatTheirFormatFixes)
{
    edits->shadowHeaderCfg.setDefaults();
    edits->shadowHeaderCfg.format = shfFree;
    edits->shadowHeaderCfg.license = TWideString("Own licence");
    struct TCase {
        const char* name;
        std::function<bool(TShadowHeaderCfg&)> answer;
        bool result;
        int format;
        std::string author;
        std::string license;
        int coolDown;
    };
    const auto typed = [](const char* author, int coolDown, const char* license, int format, bool ok) {
        return [=](TShadowHeaderCfg& options) {
            if (author) options.author = TWideString(author);
            if (license) options.license = TWideString(license);
            if (coolDown) options.hisCoolDown = coolDown;
            options.format = format;
            return ok;
        };
    };
    const TCase cases[] = {
        {"cancelled", typed("Nobody", 3, nullptr, shfOfficial, false), false, shfFree, "", "Own licence", 1},
        {"cool-down beyond a week", typed("A. Builder", 30, nullptr, shfFree, true), true, shfFree, "A. Builder",
         "Own licence", 7},
        {"a licence of one's own", typed(nullptr, 0, "Mine", shfFree, true), true, shfFree, "A. Builder", "Mine", 7},
        // The official format writes its own licence whatever was typed.
        {"official", typed(nullptr, 0, "Mine", shfOfficial, true), true, shfOfficial, "A. Builder",
         officialShadowLicense, 7},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.shadowAnswers.push_back(c.answer);
        EXPECT_EQ(runManager("edit_autoShadowHeaderGenCfg"), c.result);
        const TShadowHeaderCfg& now = edits->shadowHeaderCfg;
        EXPECT_EQ(now.format, c.format);
        EXPECT_EQ(now.author.toUTF8(), c.author);
        EXPECT_EQ(now.license.toUTF8(), c.license);
        EXPECT_EQ(now.hisCoolDown, c.coolDown);
    }
    EXPECT_EQ(dialogs.shown.size(), std::size(cases));
    EXPECT_EQ(dialogs.offeredLicenses, edits->licenses.count());
}

TEST_F(DialogCommandsTest, GridSteppingReplacesTheListsOnOkAndSessionsKeepValidIndices)
{
    TEditManagerSession* session = openCurrent(headerModel);
    ASSERT_NE(session, nullptr);
    edits->moveSteppingSets.clear();
    edits->rotateSteppingSets.clear();
    for (const char* text : {"Fine->1,1,1,5,5,5,1", "Brick->20,8,20,5,5,5,10", "Plate->20,24,20,5,5,5,10"}) {
        auto set = std::make_unique<TMoveSteppingSet>();
        set->fromText(TWideString(text));
        edits->moveSteppingSets.add(std::move(set));
    }
    auto rotation = std::make_unique<TRotateSteppingSet>();
    rotation->fromText(TWideString("Right->90,5"));
    edits->rotateSteppingSets.add(std::move(rotation));
    session->selectMoveStepping(2);
    TSettingCodes settings;
    TAppEnvironment environment{TWideString("/inst/")};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};

    // Discarded after the defaults were restored: the lists stay, nothing
    // is announced. The dialog was shown the presets as rows of cells.
    std::vector<std::string> brick;
    int defaults = 0;
    dialogs.gridAnswers.push_back([&](TSteppingPresets& presets) {
        for (const TWideString& cell : presets.presetCells(splMove, 1)) brick.push_back(cell.toUTF8());
        presets.loadDefaults(splMove);
        defaults = presets.presetCount(splMove);
        return false;
    });
    ASSERT_FALSE(runManager("edit_gridCfgDlg"));
    EXPECT_EQ(brick, (std::vector<std::string>{"Brick", "20", "8", "20", "5", "5", "5", "10"}));
    EXPECT_EQ(defaults, environment.defEditMoveStepping.count());
    EXPECT_EQ(edits->moveSteppingSets.count, 3);
    EXPECT_EQ(edits->moveSteppingSets[1]->caption.toUTF8(), "Brick");
    EXPECT_TRUE(settings.codes.empty());

    // Accepted: bad values take their minimum rules, and the session's
    // index is clamped to the shorter list.
    dialogs.gridAnswers.push_back([](TSteppingPresets& presets) {
        presets.setPresets(splMove, {{TWideString("Coarse"), TWideString("40"), TWideString("0"), TWideString("-3"),
                                      TWideString("0"), TWideString("5"), TWideString("5"), TWideString("80")}});
        presets.setPresets(splRotate, {{TWideString("Half"), TWideString("45"), TWideString("4")},
                                       {TWideString("Odd"), TWideString("what"), TWideString("5")}});
        return true;
    });
    ASSERT_TRUE(runManager("edit_gridCfgDlg"));
    EXPECT_EQ(settings.codes, std::vector<int>{escSteppingSets});
    ASSERT_EQ(edits->moveSteppingSets.count, 1);
    const TMoveSteppingSet* coarse = edits->moveSteppingSets[0];
    EXPECT_EQ(coarse->caption.toUTF8(), "Coarse");
    EXPECT_DOUBLE_EQ(coarse->xStep, 40.0);
    EXPECT_DOUBLE_EQ(coarse->yStep, 1.0);
    EXPECT_DOUBLE_EQ(coarse->zStep, 1.0);
    EXPECT_EQ(coarse->xFreq, TMoveSteppingSet::defFreq);
    EXPECT_DOUBLE_EQ(coarse->slide, 80.0);
    ASSERT_EQ(edits->rotateSteppingSets.count, 2);
    EXPECT_EQ(edits->rotateSteppingSets[0]->freq, 4);
    EXPECT_EQ(edits->rotateSteppingSets[1]->stepText.toUTF8(), "15");
    EXPECT_EQ(session->stepMoveIndex, 0);
}

}  // namespace
