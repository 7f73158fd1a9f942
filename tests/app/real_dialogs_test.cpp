// The gateway's dialogs shown for real on the test display, driven by a timer
// that acts on the open modal dialog as a user would: the reload dialog's
// ticks and "Accept", the choice dialog's list and "Select", a notice's check
// box, and a progress dialog that comes and goes. With VORNIK_SCREENSHOT_DIR
// set, the choice, notice, text viewer, about and header dialogs leave
// pictures.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/dialog.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/kit/notice_dlg.h"
#include "app/dialogs/kit/progress_dlg.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/library/cleanup_templates_dlg.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "app/dialogs/library/missing_files_dlg.h"
#include "app/dialogs/library/omr_prefix_dlg.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "base/file_change_notice.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/documents/memory_document.h"
#include "ldraw/documents/missing_deps_list.h"
#include "ldraw/documents/shadow_cleanup_options.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "library/ld_search_path.h"
#include "library/ld_search_path_list.h"
#include "support/scoped_global.h"
#include "support/toolkit_environment.h"
#include "support/window_shot.h"

namespace {

using vornik::test::TScopedGlobal;
using vornik::test::saveWindowShot;

// Once a modal dialog is open, hands it to the action (on the GUI thread,
// inside the dialog's own event loop).
class TModalDriver : public wxTimer {
public:
    // Hands the action to the timer and starts polling at once, so the driver must be created
    // before the call that opens the dialog. The actions in these tests capture locals by
    // reference, which works because they run while that call is still blocked.
    explicit TModalDriver(std::function<void(wxDialog&)> action) : action(std::move(action))
    {
        Start(pollMs);
    }
    // Runs on each tick and does nothing until some top-level window is a modal dialog. Dialogs
    // shown without a modal loop are passed over, so a driver cannot act on a text viewer or a
    // result list by mistake.
    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            // Stopped before the action, so a tick that arrives while the action processes events
            // cannot run it a second time. One driver therefore serves one dialog, and a test that
            // opens several makes a new driver for each.
            Stop();
            action(*dialog);
            // The action may have closed the dialog, so the walk over the window list ends here
            // and does not go on over a list that may have changed.
            return;
        }
    }

private:
    static constexpr int pollMs = 20;
    std::function<void(wxDialog&)> action;
};

// Searches below the given dialog only, so equal names in other windows don't interfere. The
// result is null both when nothing has the name and when the window found is of another type,
// which lets tests check that a control is absent.
template <class T>
T* findNamed(wxDialog& dialog, const char* name)
{
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, &dialog));
}

// Sends the click straight to the button's handlers, without mouse or focus. ProcessEvent runs
// them before it returns, so whatever the button does has been started by the time press returns.
void press(wxButton* button)
{
    // A fatal assertion leaves this function only; the calling test goes on after it.
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    // An event built by hand has no source, so the button is set for handlers that ask the event
    // where it came from.
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// A change notice that carries nothing but a path: processing it has no effect and it refers to no
// file. What the reload test sees thus comes from the dialog's rows and the active flag alone.
class TShownChangeHandler : public TFileChangeHandler {
public:
    explicit TShownChangeHandler(const char* path) : TFileChangeHandler(1, TWideString(path, true)) {}
    void process() override {}
    bool refersToAny(const TGrowArray<TLDFile*>&) const override { return false; }
};

class RealDialogTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no test here opens
    // a dialog while scripted answers are active.
    void SetUp() override { ASSERT_EQ(activeScriptedAnswers(), nullptr) << "the answers variable is set"; }
    // Deleted here and not left to a destructor, because TearDown runs before the fixture's
    // members are destroyed: env and the global pointer to it are still there while the frame
    // goes.
    void TearDown() override { delete frame; }

    TEnvManager env;
    // The order of these three members matters. They are initialised from top to bottom, so env
    // exists before the global refers to it, and the global is set before the frame is built. They
    // are destroyed in the opposite order.
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TMainFrame* frame = new TMainFrame(nullptr);
};

TEST_F(RealDialogTest, ReloadDialogStoresTheTicksOnAccept)
{
    TShownChangeHandler car("/m/car.ldr");
    TShownChangeHandler wheel("/m/wheel.dat");
    std::string shownRow;
    TModalDriver driver([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "File reload");
        auto* rows = findNamed<wxCheckListBox>(dialog, "listBox");
        ASSERT_NE(rows, nullptr);
        // Row 1 is the second handler in the list passed below. The text is copied out because the
        // dialog is closed by the time it is compared.
        shownRow = rows->GetString(1).utf8_string();
        EXPECT_TRUE(rows->IsChecked(0));
        // Check sends no event in wxWidgets, so the dialog has to read the ticks from the list
        // when the button is pressed.
        rows->Check(0, false);
        press(findNamed<wxButton>(dialog, "button"));
    });
    // Answers true although one row was unticked: the result tells that the dialog was accepted,
    // and each handler's active flag tells which rows kept their tick.
    EXPECT_TRUE(env.runFileReloadDlg({&car, &wheel}));
    // The row shows the file name first and its folder after it: "/m/wheel.dat" becomes
    // "wheel.dat" in "/m/", with the closing slash kept.
    EXPECT_EQ(shownRow, "\"wheel.dat\" in \"/m/\"");
    EXPECT_FALSE(car.active);
    EXPECT_TRUE(wheel.active);
    // The count of open modal dialogs must be back at zero once the call has returned.
    EXPECT_EQ(env.modalCount, 0);
}

TEST_F(RealDialogTest, ChoiceDialogAnswersTheChosenOption)
{
    TWideStringList options;
    options.add(TWideString("first"));
    options.add(TWideString("second"));
    TModalDriver driver([](wxDialog& dialog) {
        auto* first = findNamed<wxRadioButton>(dialog, "ID_RADIOBUTTON1");
        auto* second = findNamed<wxRadioButton>(dialog, "ID_RADIOBUTTON2");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(first->GetValue());   // the preset
        saveWindowShot(dialog, "choice.png");
        // Choosing one radio button of a group clears the others, so the first need not be cleared
        // by hand.
        second->SetValue(true);
        press(findNamed<wxButton>(dialog, "ID_BUTTON1"));
    });
    // The answer is the option's index counted from zero: the preset 0 marks "first", the driver
    // moves to "second", and the call gives 1.
    EXPECT_EQ(env.runChoice(TWideString(), TWideString("Which one?"), options, nullptr, 0), 1);
}

TEST_F(RealDialogTest, ChoiceDialogStartsOnTheFirstOptionWhenThePresetNamesNone)
{
    TWideStringList options;
    options.add(TWideString("keep"));
    options.add(TWideString("replace"));
    // Shorter than the list of options on purpose: the second option has no hint, and its tooltip
    // must come out empty.
    TWideStringList hints;
    hints.add(TWideString("Keep the file"));
    // With two options the valid presets are 0 and 1. The values tried are one below the range,
    // the first one past it (equal to the count) and one well beyond.
    for (const int preset : {-1, 2, 7}) {
        SCOPED_TRACE(preset);
        std::string firstTip;
        // Starts as a text that no hint has, so the empty tooltip expected below must have been
        // read from the button.
        std::string secondTip = "none";
        // Made anew in each round, since a driver stops after its first dialog.
        TModalDriver driver([&](wxDialog& dialog) {
            auto* first = findNamed<wxRadioButton>(dialog, "ID_RADIOBUTTON1");
            auto* second = findNamed<wxRadioButton>(dialog, "ID_RADIOBUTTON2");
            ASSERT_TRUE(first && second);
            EXPECT_TRUE(first->GetValue());
            EXPECT_FALSE(second->GetValue());
            firstTip = first->GetToolTipText().utf8_string();
            secondTip = second->GetToolTipText().utf8_string();
            EXPECT_GE(dialog.GetSize().GetWidth(), 500);
            // Enter presses the default button, "Select".
            press(dynamic_cast<wxButton*>(dialog.GetDefaultItem()));
        });
        // An unusable preset falls back to the first option, so pressing "Select" without touching
        // anything answers 0.
        EXPECT_EQ(env.runChoice(TWideString("Save"), TWideString(), options, &hints, preset), 0);
        EXPECT_EQ(firstTip, "Keep the file");
        EXPECT_EQ(secondTip, "");
    }
    // Nothing to choose: "Select" answers none.
    const TWideStringList none;
    TModalDriver driver([](wxDialog& dialog) {
        EXPECT_EQ(findNamed<wxRadioButton>(dialog, "ID_RADIOBUTTON1"), nullptr);
        EXPECT_EQ(findNamed<wxStaticText>(dialog, "ID_STATICTEXT1"), nullptr);
        press(findNamed<wxButton>(dialog, "ID_BUTTON1"));
    });
    // With no options even the preset 0 names nothing. The answer is -1, which a caller can tell
    // apart from index 0.
    EXPECT_EQ(env.runChoice(TWideString(), TWideString("Nothing here"), none, nullptr, 0), -1);
}

// Runs the notice once per case, ticks its box, and closes it by the second button or the close
// box. The tick must reach dontAsk in every case although the answer is negative each time.
TEST_F(RealDialogTest, ANoticeReportsItsBoxHoweverItWasClosed)
{
    const struct {
        int kind;
        bool closeBox;      // closed by the window's close box, else the second button
        const char* buttons;
        bool answer;
    } cases[] = {
        {nmkQuestion, false, "Yes / Proceed|Cancel", false},
        {nmkRememberedQuestion, true, "Yes / Proceed|No", false},
        // A note has no negative button; its close box still answers no.
        {nmkNote, true, "Ok", false},
        {7, false, "Yes / Proceed|Cancel", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string buttons;
        TModalDriver driver([&](wxDialog& dialog) {
            // Joins the labels of the buttons that exist with a bar. A question gives "Yes /
            // Proceed|Cancel"; a note has no second button, so its label stands alone as "Ok".
            for (const char* name : {"ID_BUTTON1", "ID_BUTTON2"}) {
                if (auto* button = findNamed<wxButton>(dialog, name)) {
                    buttons += (buttons.empty() ? "" : "|") + button->GetLabel().utf8_string();
                }
            }
            if (c.kind == nmkQuestion) saveWindowShot(dialog, "notice.png");
            // Ticked before either way of closing, because the box can only be read while the
            // dialog still exists.
            findNamed<wxCheckBox>(dialog, "ID_CHECKBOX1")->SetValue(true);
            if (c.closeBox) {
                dialog.Close();
            } else {
                press(findNamed<wxButton>(dialog, "ID_BUTTON2"));
            }
        });
        // Starts false, so the true expected afterwards must have been written by the dialog.
        bool dontAsk = false;
        EXPECT_EQ(TNoticeDlg::execute(frame, TWideString("Really?"), TWideString(), TWideString("Notice"), c.kind,
                                      dontAsk),
                  c.answer);
        EXPECT_TRUE(dontAsk);
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST_F(RealDialogTest, TextViewerStaysOpenBesideTheMainWindowUntilClosed)
{
    TWideStringList lines;
    lines.add(TWideString("Help for 3001.dat"));
    lines.add(TWideString());
    lines.add(TWideString("  indented"));
    // No driver is needed: the call shows the window and returns while it is still open, so the
    // test can look at it directly.
    env.runTextViewDlg(lines, TWideString("Brick 2 x 4"));
    EXPECT_EQ(env.modalCount, 0);
    wxDialog* shown = nullptr;
    // The call hands back no window, so the viewer is looked up by its title, which GetLabel
    // returns for a top-level window.
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->GetLabel() == "Brick 2 x 4") shown = dynamic_cast<wxDialog*>(window);
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsShown());
    EXPECT_FALSE(shown->IsModal());
    auto* text = findNamed<wxTextCtrl>(*shown, "ID_TEXTCTRL1");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->IsEditable());
    // Lines are joined by a single line break with none at the end. The empty second line leaves
    // two breaks in a row, and the leading blanks of the third are kept.
    EXPECT_EQ(text->GetValue().utf8_string(), "Help for 3001.dat\n\n  indented");
    saveWindowShot(*shown, "text-viewer.png");
    // "Close" closes it, and it is gone by the next idle time.
    press(findNamed<wxButton>(*shown, "ID_BUTTON1"));
    // wxWidgets puts off deleting a destroyed top-level window until idle time. Running the idle
    // step by hand lets the test see the deletion without an event loop.
    wxTheApp->ProcessIdle();
    // The pointer may be dangling by now, so it is only compared with the windows left and not
    // followed.
    for (wxWindow* window : wxTopLevelWindows) EXPECT_NE(window, shown);
}

TEST_F(RealDialogTest, AboutBoxShowsOneLinkPerCompletePairAndAnswersOnceClosed)
{
    TAppEnvironment environment(TWideString("/tmp/"));
    // Both lists are emptied first, so what the box shows depends only on the entries added here.
    environment.websites.clear();
    environment.websites.add(TWideString("https://www.ldraw.org"));
    environment.websites.add(TWideString("The LDraw library"));
    // The list is read in pairs, an address and then its caption. Three entries make one full
    // pair, and this last address has no caption, so it gets no link.
    environment.websites.add(TWideString("https://example.org/no-caption"));
    environment.disclaimers.clear();
    environment.disclaimers.add(TWideString("No warranty."));
    // Declared after the environment it refers to, so it is gone before that object is destroyed.
    TScopedGlobal<TAppEnvironment> useAppEnv(appEnv, &environment);
    std::vector<std::string> links;
    bool disclaimerShown = false;
    TModalDriver driver([&](wxDialog& dialog) {
        // Looks at the dialog's direct children, so the links and the disclaimer are expected
        // right under the dialog and not inside a panel.
        for (wxWindow* child : dialog.GetChildren()) {
            if (auto* link = dynamic_cast<wxHyperlinkCtrl*>(child)) {
                links.push_back(link->GetLabel().utf8_string() + " " + link->GetURL().utf8_string());
            }
            if (child->GetLabel() == "No warranty.") disclaimerShown = true;
        }
        EXPECT_TRUE(dialog.GetTitle().empty());
        saveWindowShot(dialog, "about.png");
        // Escape acts as "Close".
        press(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)));
    });
    EXPECT_TRUE(env.runAboutDlg());
    EXPECT_EQ(links, std::vector<std::string>{"The LDraw library https://www.ldraw.org"});
    EXPECT_TRUE(disclaimerShown);
    EXPECT_EQ(env.modalCount, 0);
}

TEST_F(RealDialogTest, NoticeSwitchedOffWithCancelStaysCancelled)
{
    TAppEnvironment environment(TWideString("/tmp/"));
    TScopedGlobal<TAppEnvironment> useAppEnv(appEnv, &environment);
    TModalDriver driver([](wxDialog& dialog) {
        auto* box = findNamed<wxCheckBox>(dialog, "ID_CHECKBOX1");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetLabel(), "Don't ask again");
        box->SetValue(true);
        press(findNamed<wxButton>(dialog, "ID_BUTTON2"));
    });
    EXPECT_FALSE(env.runNagMsg(1));
    // The tick is kept in the environment under the message's own number, here 1. That cleared
    // entry is what the second call goes by.
    EXPECT_FALSE(environment.nagShow[1]);
    // Asked again: no dialog opens (the driver has stopped), still cancelled.
    EXPECT_FALSE(env.runNagMsg(1));
}

TEST_F(RealDialogTest, ListWithCallbackStaysOpenAndPicksTheDoubleClickedRow)
{
    // Only the addresses of these two matter: they stand for the objects attached to the rows, and
    // the callback's argument is compared with them.
    int first = 1;
    int second = 2;
    TWideStringList items;
    items.add(TWideString("first"), 0, &first);
    items.add(TWideString("second"), 0, &second);
    void* picked = nullptr;
    // With a callback the call returns while the list is still open. The captured variable must
    // therefore live until the dialog is closed, as it does here to the end of the test.
    EXPECT_TRUE(env.runListDlg(items, TWideString("Results"), false, [&picked](void* object) { picked = object; }));
    EXPECT_EQ(env.modalCount, 0);
    wxDialog* shown = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->GetLabel() == "Results") shown = dynamic_cast<wxDialog*>(window);
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsShown());
    EXPECT_TRUE(shown->HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(findNamed<wxButton>(*shown, "wxID_CANCEL"), nullptr);
    auto* list = findNamed<wxListBox>(*shown, "listBox");
    ASSERT_NE(list, nullptr);
    // The event made below carries no row number, so the dialog has to take the row from the
    // list's selection, which must be set first.
    list->SetSelection(1);
    wxCommandEvent doubleClick(wxEVT_LISTBOX_DCLICK, list->GetId());
    doubleClick.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(doubleClick);
    EXPECT_EQ(picked, &second);
    // Closed, the dialog destroys itself.
    shown->Close();
    wxTheApp->ProcessIdle();
    for (wxWindow* window : wxTopLevelWindows) EXPECT_NE(window, shown);
}

// The tree lists each using file with its missing files under it, all
// expanded; selecting is refused, and a double click on a missing file's
// entry chooses it with its user's session.
TEST_F(RealDialogTest, MissingFilesDialogListsTheMissingFilesUnderTheirUserAndChoosesTheActivatedOne)
{
    TLDSubFile user(nullptr, false, sfLoaded, 0, 0, nullptr);
    user.name = TWideString("car.ldr");
    TEditManagerSession session(&user);
    // Links the file back to its session. The choice is expected to hand out this session, and the
    // test passes it nowhere but through the using file.
    user.session = &session;
    TLDSubFile wheel(nullptr, false, sfMissing, 0, 0, nullptr);
    wheel.name = TWideString("wheel.dat");
    TLDSubFile axle(nullptr, false, sfMissing, 0, 0, nullptr);
    axle.name = TWideString("axle.dat");
    TMissingDepsList list;
    // Both missing files are entered under the same user, so the tree must show one parent with
    // two children in the order they were added.
    list.add(&user, &wheel);
    list.add(&user, &axle);
    TModalDriver driver([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Missing LDraw file dependencies for the current model");
        auto* tree = findNamed<wxTreeCtrl>(dialog, "tree");
        ASSERT_NE(tree, nullptr);
        wxTreeItemIdValue cookie;
        const wxTreeItemId car = tree->GetFirstChild(tree->GetRootItem(), cookie);
        ASSERT_TRUE(car.IsOk());
        EXPECT_EQ(tree->GetItemText(car).utf8_string(), "car.ldr");
        EXPECT_TRUE(tree->IsExpanded(car));
        // The second argument limits the count to direct children.
        ASSERT_EQ(tree->GetChildrenCount(car, false), 2u);
        wxTreeItemIdValue inner;
        const wxTreeItemId first = tree->GetFirstChild(car, inner);
        // Goes on from the cookie that GetFirstChild filled, so both calls must share the same
        // variable.
        const wxTreeItemId second = tree->GetNextChild(car, inner);
        EXPECT_TRUE(first.IsOk());
        EXPECT_EQ(tree->GetItemParent(first), car);
        EXPECT_EQ(tree->GetItemText(first).utf8_string(), "wheel.dat");
        EXPECT_EQ(tree->GetItemText(second).utf8_string(), "axle.dat");
        // The dialog refuses the selection, so the activated event below has to carry the item
        // itself.
        tree->SelectItem(second);
        EXPECT_FALSE(tree->IsSelected(second));
        saveWindowShot(dialog, "missing-files.png");
        wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, tree, second);
        tree->GetEventHandler()->ProcessEvent(activated);
    });
    TMissingFileChoice choice;
    EXPECT_TRUE(env.runMissingFilesDlg(list, choice));
    EXPECT_EQ(choice.session, &session);
    EXPECT_EQ(choice.missing, &axle);
    // The session is declared after the file and is therefore destroyed first. Clearing the link
    // keeps the file from pointing at a destroyed session during its own destruction.
    user.session = nullptr;
}

// A model that misses nothing shows the one entry "none", which does nothing.
TEST_F(RealDialogTest, MissingFilesDialogOfACompleteModelShowsNone)
{
    TMissingDepsList list;
    TModalDriver driver([](wxDialog& dialog) {
        auto* tree = findNamed<wxTreeCtrl>(dialog, "tree");
        ASSERT_NE(tree, nullptr);
        wxTreeItemIdValue cookie;
        const wxTreeItemId none = tree->GetFirstChild(tree->GetRootItem(), cookie);
        ASSERT_TRUE(none.IsOk());
        EXPECT_EQ(tree->GetItemText(none).utf8_string(), "none");
        wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, tree, none);
        tree->GetEventHandler()->ProcessEvent(activated);
        // Activating "none" must not end the dialog: it is still modal, and it takes the "close"
        // button to leave it.
        EXPECT_TRUE(dialog.IsModal());
        press(findNamed<wxButton>(dialog, "close"));
    });
    TMissingFileChoice choice;
    EXPECT_FALSE(env.runMissingFilesDlg(list, choice));
    // The choice stays as it was constructed when the dialog is left without picking a file.
    EXPECT_EQ(choice.session, nullptr);
}

// The search paths dialog shown on a list of an official archive and a
// user folder opens on the last row: a user row has no shadow, name or
// archive to browse, and only "Move up" of the moves; "Discard" closes it.
TEST_F(RealDialogTest, SearchPathsDialogOpensOnTheLastRowWithItsControls)
{
    TLDSearchPathList list;
    // The official entry is the one with a shadow path, which shows up in column 2 of its row.
    list.add(std::make_unique<TLDSearchPath>(spkOff, TWideString("/lib/complete.zip"), TWideString("/lib/shadow.csl")));
    list.add(std::make_unique<TLDSearchPath>(spkUser, TWideString("/home/models/")));
    TModalDriver driver([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "LDraw search paths");
        auto* rows = findNamed<wxListCtrl>(dialog, "list");
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->GetItemCount(), 2);
        EXPECT_EQ(rows->GetItemText(0, 2).utf8_string(), "/lib/shadow.csl");
        // Two rows make index 1 the last, and the fields checked below show that row's data.
        EXPECT_EQ(rows->GetItemState(1, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
        EXPECT_EQ(findNamed<wxTextCtrl>(dialog, "location")->GetValue().utf8_string(), "/home/models/");
        EXPECT_TRUE(findNamed<wxRadioButton>(dialog, "user")->GetValue());
        for (const char* name : {"shadow", "name", "browseArchive", "shadowNone", "down"}) {
            EXPECT_FALSE(findNamed<wxWindow>(dialog, name)->IsEnabled()) << name;
        }
        for (const char* name : {"location", "browseFolder", "up", "new", "delete"}) {
            EXPECT_TRUE(findNamed<wxWindow>(dialog, name)->IsEnabled()) << name;
        }
        saveWindowShot(dialog, "search-paths.png");
        press(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)));
    });
    EXPECT_FALSE(env.runSearchPathsDlg(list));
}

// The clean-up dialogs shown as the user sees them: the file clean-up with
// the OMR preset's options, the prefix and templates dialogs it opens, and
// the shadow library clean-up with its defaults; each closes with its
// cancel button and changes nothing.
TEST_F(RealDialogTest, CleanupDialogsShowTheirOptions)
{
    TWideStringList licenses;
    licenses.add(TWideString("Licenced under CC BY 4.0 : see CAreadme.txt"));
    // The two sub-file names share the start "889-1 - Radar Truck - " and differ after it. That
    // shared start is the prefix the first dialog is expected to offer.
    auto file = vornik::test::buildDocument({{"0 FILE 889-1 - Radar Truck - Truck.ldr", "0 Truck"},
                                             {"0 FILE 889-1 - Radar Truck - Minifig.ldr", "0 Minifig"}});
    TFileCleanupTemplate options;
    // Set before the defaults are applied, so they can draw on the file's contents.
    options.file = file.get();
    options.setDefaults();
    // Pictures the open dialog, checks it as given and closes it unaccepted.
    auto closing = [](const char* title, const char* picture, std::function<void(wxDialog&)> check) {
        // Captures by value, because the returned action outlives this call: the driver runs it
        // later, when the titles, picture name and check must still be there.
        return [=](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle().utf8_string(), title);
            check(dialog);
            saveWindowShot(dialog, picture);
            press(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)));
        };
    };
    {
        TModalDriver driver(closing("File cleanup", "file-cleanup.png", [](wxDialog& dialog) {
            EXPECT_EQ(findNamed<wxTextCtrl>(dialog, "addPrefix")->GetValue().utf8_string(), "889-1 - Radar Truck - ");
            EXPECT_TRUE(findNamed<wxCheckBox>(dialog, "embedUnOffParts")->GetValue());
        }));
        EXPECT_FALSE(env.runFileCleanupDlg(options, licenses));
    }
    {
        // A copy is passed on, so the prefix dialog works on this local and not on the options
        // that the templates dialog gets next. "Radar Truck" is the middle part of "889-1 - Radar
        // Truck - ".
        TWideString prefix = options.prefixAdd;
        TModalDriver driver(closing("OMR File prefix", "omr-prefix.png", [](wxDialog& dialog) {
            EXPECT_EQ(findNamed<wxTextCtrl>(dialog, "setName")->GetValue().utf8_string(), "Radar Truck");
        }));
        EXPECT_FALSE(TOmrPrefixDlg::execute(frame, prefix));
    }
    {
        TModalDriver driver(closing("File cleanup option templates", "cleanup-templates.png", [](wxDialog& dialog) {
            EXPECT_FALSE(findNamed<wxButton>(dialog, "rename")->IsEnabled());
        }));
        EXPECT_FALSE(TCleanupTemplatesDlg::execute(frame, options));
    }
    TShadowCleanupOptions shadow;
    TModalDriver driver(closing("Shadow Library Cleanup", "shadow-cleanup.png", [](wxDialog& dialog) {
        EXPECT_TRUE(findNamed<wxRadioButton>(dialog, "allFiles")->GetValue());
        EXPECT_FALSE(findNamed<wxCheckBox>(dialog, "saveChanged")->GetValue());
    }));
    EXPECT_FALSE(env.runShadowCleanupDlg(shadow, false));
}

TEST_F(RealDialogTest, ProgressDialogShowsAndHidesAtTheMaximum)
{
    // Needs no driver, since start returns and the test itself moves the progress on, as a
    // long-running job would.
    TProgressDlg progress;
    progress.start(TWideString("Export"), TWideString("Writing"), 3);
    // Starts true, so the false expected after the step shows that the dialog wrote the value.
    bool cancelled = true;
    progress.step(cancelled, TWideString("one"), 1);
    EXPECT_FALSE(cancelled);
    progress.setPos(2, cancelled);
    EXPECT_FALSE(cancelled);
    // Finishing takes the position from 2 to the maximum of 3. With the step and setPos this is
    // the third call after start, and updates stands at 3.
    progress.finish();
    EXPECT_EQ(progress.position, 3);
    EXPECT_EQ(progress.updates, 3);
}

TEST_F(RealDialogTest, HeaderDialogAppliesOnlyThroughAcceptAndDiscardLeavesTheHeader)
{
    auto file = vornik::test::buildDocument({{"0 FILE main.ldr", "0 Main"}, {"0 FILE wheel.ldr", "0 Wheel"}});
    THeaderDlgRecord record;
    record.subFile = file->subFiles[0];
    int applied = 0;
    // The dialog changes the header only through this function, which counts its calls and passes
    // the result of the change back. It refers to record and applied, so both must outlive the
    // dialogs.
    record.apply = [&](const TSubFileHeaderProps& props) {
        applied++;
        return record.subFile->applyHeaderProps(&props, false);
    };
    {
        TModalDriver driver([](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Edit header");
            auto* description = findNamed<wxTextCtrl>(dialog, "description");
            ASSERT_NE(description, nullptr);
            EXPECT_EQ(description->GetValue(), "Main");
            description->SetValue("Main model");
            saveWindowShot(dialog, "edit-header-main.png");
            auto* pages = findNamed<wxNotebook>(dialog, "pages");
            ASSERT_NE(pages, nullptr);
            // "accept" is pressed while the fourth page is showing, and the description entered
            // before must be applied all the same.
            pages->SetSelection(3);   // History
            saveWindowShot(dialog, "edit-header-history.png");
            press(findNamed<wxButton>(dialog, "accept"));
        });
        EXPECT_TRUE(env.runFileHeaderDlg(record));
    }
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(record.subFile->getDescription().toUTF8(), "Main model");
    {
        TModalDriver driver([](wxDialog& dialog) {
            findNamed<wxTextCtrl>(dialog, "description")->SetValue("Lost");
            press(findNamed<wxButton>(dialog, "discard"));
        });
        // Opened on the same record after the first change. Discarding must not call apply, so the
        // count stays at 1 and "Lost" never reaches the sub-file.
        EXPECT_FALSE(env.runFileHeaderDlg(record));
    }
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(record.subFile->getDescription().toUTF8(), "Main model");
    EXPECT_EQ(env.modalCount, 0);
}

}  // namespace
