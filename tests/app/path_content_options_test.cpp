// The "Path" page of the header dialog of a path part, on scripted answers
// that work its controls and press "Accept": what it opens with, the length
// constraint items added, edited and deleted in the working copy, the main
// options as typed, and "Discard", which hands nothing to the path.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/flex/path_content_options_page.h"
#include "app/dialogs/flex/path_content_options_panel.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/library/file_header_dlg.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

// A header whose CONTENT line gives the type path, with no points, constraints or options of its
// own. What the page shows comes from the record passed to offer(), so a test sets its starting
// values there and not in these lines.
const std::vector<std::string> hoseModel = {"0 Hose", "0 Name: hose.dat", "0 Author: Tester",
                                            "0 !VORNIK CONTENT [type=path]"};

// Searches root and the windows below it. The result is null both when no window has the name and
// when the one found is not a T, so a wrong control type looks like a missing control.
template <class T>
T* named(wxWindow* root, const char* name)
{
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, root));
}

// Dereferences the lookup unchecked: the name has to be that of an existing text control, or the
// test crashes instead of failing.
std::string fieldText(wxWindow* root, const char* name) { return named<wxTextCtrl>(root, name)->GetValue().utf8_string(); }

TPathLengthItem item(TLength target, TLength margin, const char* name, const char* descr)
{
    TPathLengthItem made;
    made.lenTarget = target;
    made.lenMargin = margin;
    made.partName = TWideString(name, true);
    made.partDescr = TWideString(descr, true);
    return made;
}

// Two ways to work the page: loaded() gives a dialog that is not run, to look at its controls, and
// run() plays a script through env to the closing button. Both need offer() first, which puts the
// page into the record that they share.
class PathContentOptions : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // A fatal failure leaves SetUp here and skips the test body, but TearDown still runs;
        // frame is null then, and deleting null does nothing.
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
        TLDFile* file = loadText("hose.dat", hoseModel);
        record.subFile = file->subFiles[0];
        record.defaults.showKind = hdsNone;
        // With an author of its own the accepted header asks nothing.
        record.defaults.author = TWideString("Tester");
        // The header's own properties do go to the loaded sub-file. Only the page's options are
        // caught, by the apply that offer() sets.
        record.apply = [this](const TSubFileHeaderProps& props) {
            return record.subFile->applyHeaderProps(&props, false);
        };
        record.storeDefaults = [] {};
    }
    void TearDown() override
    {
        // The frame is deleted before the base class tears down, the reverse of the order in
        // SetUp.
        delete frame;
        DocumentFixture::TearDown();
    }

    // The page on the options; apply keeps what it was given.
    void offer(TPathContentOptionsRecord options)
    {
        // Replaces an apply the caller may have set. Returning true reports the options as taken;
        // the copy in applied is what the tests compare.
        options.apply = [this](const TPathContentOptionsRecord& stored) {
            applied.push_back(stored);
            return true;
        };
        record.contentPage = std::make_unique<TPathContentOptionsPage>(std::move(options));
    }

    // A dialog built and loaded as the command builds it, not run.
    TFileHeaderDlg* loaded()
    {
        // The dialog is never shown modally, so nothing closes it: the caller ends its use with
        // Destroy().
        auto* dialog = new TFileHeaderDlg(frame, record);
        dialog->loadHeader();
        return dialog;
    }

    // Answers are queued before the dialog starts, since the run reads them while it is open. The
    // result is true for "accept" and false for "discard".
    bool run(const std::string& answers)
    {
        script.addText(answers);
        return env.runFileHeaderDlg(record);
    }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    // Takes the address of env, so env has to be declared above it. Members are destroyed in
    // reverse order, so this guard goes while env still exists; script and useScript below follow
    // the same rule.
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    THeaderDlgRecord record;
    // One entry for each call of the page's apply, so its size also tells whether the options were
    // handed over at all, and how often.
    std::vector<TPathContentOptionsRecord> applied;
};

TEST_F(PathContentOptions, ThePageOpensWithTheOptionsAndTheFirstItemCurrent)
{
    TPathContentOptionsRecord options;
    options.looped = true;
    options.curveStep = 0.12345;
    options.displayKind = 2;
    options.displayLenCor = -4;
    options.addFallBack = 3;
    options.quality = 1;
    options.lengths = {item(TLength(TLength::mm, 120.5), TLength(TLength::percent, 2), "hose120.dat", "Hose 120"),
                       item(TLength(TLength::ldu, 80), TLength(TLength::ldu, 0), "", "Only described")};
    offer(options);
    TFileHeaderDlg* dialog = loaded();
    auto* rows = named<wxListCtrl>(dialog, "lengths");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->GetItemCount(), 2);
    // The cell joins target and margin with " ~ ". A length in mm or percent carries its unit,
    // while one in ldu is the bare number, as in the "80" of the second row.
    EXPECT_EQ(rows->GetItemText(0, 0), "120.5mm ~ 2%");
    EXPECT_EQ(rows->GetItemText(0, 1), "hose120.dat / Hose 120");
    // No margin, no name: the target and the description alone.
    EXPECT_EQ(rows->GetItemText(1, 0), "80");
    EXPECT_EQ(rows->GetItemText(1, 1), "Only described");
    EXPECT_EQ(fieldText(dialog, "lenTarget"), "120.5mm");
    EXPECT_EQ(fieldText(dialog, "lenMargin"), "2%");
    EXPECT_EQ(fieldText(dialog, "partName"), "hose120.dat");
    EXPECT_TRUE(named<wxButton>(dialog, "deleteLength")->IsEnabled());
    EXPECT_TRUE(named<wxCheckBox>(dialog, "looped")->GetValue());
    // Shown with three decimals: 0.12345 becomes "0.123".
    EXPECT_EQ(fieldText(dialog, "curveStep"), "0.123");
    EXPECT_EQ(fieldText(dialog, "displayLenCor"), "-4");
    // The choices stand for stored numbers: display kind 2 is "Links", fall-back 3 is "remove" and
    // quality 1 is "LQ".
    EXPECT_EQ(named<wxChoice>(dialog, "displayKind")->GetStringSelection(), "Links");
    EXPECT_EQ(named<wxChoice>(dialog, "addFallBack")->GetStringSelection(), "remove");
    EXPECT_EQ(named<wxChoice>(dialog, "quality")->GetStringSelection(), "LQ");
    dialog->Destroy();
}

TEST_F(PathContentOptions, AcceptingHandsTheEditedItemsAndOptionsToThePath)
{
    TPathContentOptionsRecord options;
    options.lengths = {item(TLength(TLength::mm, 100), TLength(), "a.dat", ""),
                       item(TLength(TLength::mm, 200), TLength(), "b.dat", "")};
    offer(options);
    // Answers are worked from left to right, and the item fields act on the item current at that
    // moment. lengths=1 moves to b.dat, which is renamed; newLength appends a third item and makes
    // it current, so 40mm and 0.5 go there; lengths=0 returns to the first item for the 150.
    ASSERT_TRUE(run("dialog accept lengths=1 partName=c.dat partDescr=Cable newLength=1 lenTarget=40mm "
                    "lenMargin=0.5 lengths=0 lenTarget=150 looped=1 curveStep=abc displayLenCor=-3 displayKind=LDraw "
                    "addFallBack=always quality=HQ\n"));
    ASSERT_EQ(applied.size(), 1u);
    const TPathContentOptionsRecord& got = applied[0];
    ASSERT_EQ(got.lengths.size(), 3u);
    EXPECT_EQ(got.lengths[0].lenTarget, TLength(TLength::ldu, 150));
    EXPECT_EQ(got.lengths[1].partName.toUTF8(), "c.dat");
    EXPECT_EQ(got.lengths[1].partDescr.toUTF8(), "Cable");
    // The renamed item keeps its 200mm: the targets typed afterwards went to the other two items.
    EXPECT_EQ(got.lengths[1].lenTarget, TLength(TLength::mm, 200));
    EXPECT_EQ(got.lengths[2].lenTarget, TLength(TLength::mm, 40));
    EXPECT_EQ(got.lengths[2].lenMargin, TLength(TLength::ldu, 0.5));
    // The new item starts with an empty name and does not take over the "c.dat" typed just before
    // it was added.
    EXPECT_TRUE(got.lengths[2].partName.isEmpty());
    EXPECT_TRUE(got.looped);
    // "abc" is no number and is read as 0; the accept still goes through.
    EXPECT_EQ(got.curveStep, 0.0);
    EXPECT_EQ(got.displayLenCor, -3);
    EXPECT_EQ(got.displayKind, 3);
    EXPECT_EQ(got.addFallBack, 2);
    EXPECT_EQ(got.quality, 2);
    EXPECT_EQ(script.failures, 0);
}

TEST_F(PathContentOptions, APathWithoutItemsOffersOnlyNew)
{
    offer(TPathContentOptionsRecord());
    TFileHeaderDlg* dialog = loaded();
    EXPECT_EQ(named<wxListCtrl>(dialog, "lengths")->GetItemCount(), 0);
    for (const char* name : {"lenTarget", "lenMargin", "partName", "partDescr"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(named<wxTextCtrl>(dialog, name)->IsEnabled());
        EXPECT_EQ(fieldText(dialog, name), "");
    }
    EXPECT_FALSE(named<wxButton>(dialog, "deleteLength")->IsEnabled());
    // Works the button directly, the way a script answer would, so the controls can be checked
    // before and after within one open dialog.
    ASSERT_TRUE(setScriptedControl(dialog, "newLength", "1"));
    auto* rows = named<wxListCtrl>(dialog, "lengths");
    ASSERT_EQ(rows->GetItemCount(), 1);
    EXPECT_EQ(rows->GetItemText(0, 0), "0");
    EXPECT_EQ(rows->GetItemText(0, 1), "");
    EXPECT_EQ(fieldText(dialog, "lenTarget"), "0");
    EXPECT_TRUE(named<wxTextCtrl>(dialog, "partName")->IsEnabled());
    EXPECT_TRUE(named<wxButton>(dialog, "deleteLength")->IsEnabled());
    dialog->Destroy();

    // Accepted at its defaults, the new item is a constraint of length 0.
    ASSERT_TRUE(run("dialog accept newLength=1\n"));
    // One item, not two: the one added in the first dialog was never accepted, so the second
    // dialog started again from the page's empty list.
    ASSERT_EQ(applied.size(), 1u);
    ASSERT_EQ(applied[0].lengths.size(), 1u);
    EXPECT_EQ(applied[0].lengths[0].lenTarget, TLength(TLength::ldu, 0));
    EXPECT_TRUE(applied[0].lengths[0].partDescr.isEmpty());
}

TEST_F(PathContentOptions, DeletingKeepsTheItemAtTheCurrentPlaceOrTheLastOne)
{
    TPathContentOptionsRecord options;
    options.lengths = {item(TLength(TLength::mm, 1), TLength(), "a.dat", ""),
                       item(TLength(TLength::mm, 2), TLength(), "b.dat", ""),
                       item(TLength(TLength::mm, 3), TLength(), "c.dat", "")};
    offer(options);
    TFileHeaderDlg* dialog = loaded();
    auto* panel = named<TPathPropsPanel>(dialog, "pathOptions");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(setScriptedControl(dialog, "lengths", "2"));
    ASSERT_TRUE(setScriptedControl(dialog, "deleteLength", "1"));
    // The last of three items was deleted, so index 2 no longer exists and the current place falls
    // back to 1, b.dat.
    EXPECT_EQ(panel->currentIndex(), 1);
    EXPECT_EQ(fieldText(dialog, "partName"), "b.dat");
    ASSERT_TRUE(setScriptedControl(dialog, "lengths", "0"));
    ASSERT_TRUE(setScriptedControl(dialog, "deleteLength", "1"));
    // With a.dat and b.dat left, deleting index 0 moves b.dat up into the same place, so the index
    // stays 0 while the fields change.
    EXPECT_EQ(panel->currentIndex(), 0);
    EXPECT_EQ(fieldText(dialog, "partName"), "b.dat");
    ASSERT_TRUE(setScriptedControl(dialog, "deleteLength", "1"));
    // An empty list has no current item: the index is -1, and the item fields and the delete
    // button are disabled again.
    EXPECT_EQ(panel->currentIndex(), -1);
    EXPECT_EQ(named<wxListCtrl>(dialog, "lengths")->GetItemCount(), 0);
    EXPECT_FALSE(named<wxTextCtrl>(dialog, "partName")->IsEnabled());
    EXPECT_FALSE(named<wxButton>(dialog, "deleteLength")->IsEnabled());
    dialog->Destroy();

    // Every item deleted: the path keeps no constraint.
    ASSERT_TRUE(run("dialog accept deleteLength=1 deleteLength=1 deleteLength=1\n"));
    // The run began with three items although the first dialog had deleted them all, as that
    // dialog was not accepted. It takes three deletions to empty the list again.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_TRUE(applied[0].lengths.empty());
}

TEST_F(PathContentOptions, DiscardHandsNothingToThePath)
{
    TPathContentOptionsRecord options;
    options.lengths = {item(TLength(TLength::mm, 1), TLength(), "a.dat", "")};
    offer(options);
    ASSERT_FALSE(run("dialog discard partName=b.dat looped=1\n"));
    EXPECT_TRUE(applied.empty());
}

}  // namespace
