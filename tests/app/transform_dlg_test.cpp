// The transform dialogs of the selection as the user works them: the fields
// they open with, the conversions when a mode or space is switched, what
// "Accept" is allowed to take and what the input holds afterwards. Each dialog
// is worked from the event loop while it runs.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choicebk.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/items/manual_move_input.h"
#include "app/dialogs/items/manual_rotation_input.h"
#include "app/dialogs/items/pos_ori_menu.h"
#include "app/dialogs/items/pos_ori_menu_request.h"
#include "app/dialogs/items/sel_centre_input.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "support/control_events.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"
#include "text_clipboard_env.h"

namespace {

using vornik::test::choose;
using vornik::test::click;

// Works the movement, rotation and selection centre dialogs through their own controls while they
// run modally. A test loads an input and hands work two functions: one runs the dialog, the other
// holds the steps. The steps are queued first and carried out by the dialog's event loop; they
// note texts and states in local variables, which are checked once the run has returned and the
// input holds the result. The dialog is found by its window name and modal state, its controls by
// label or by their place in the window tree, so a changed label or field order reaches these
// tests.
wxDialog* runningTransformDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal() && dialog->GetName() == "id") return dialog;
    }
    return nullptr;
}

// Walks the tree depth first, each window before its children, and appends to out without clearing
// it. The root itself is left out. The field numbers used by the tests rest on this order.
void collect(wxWindow* root, std::vector<wxWindow*>& out)
{
    for (wxWindow* child : root->GetChildren()) {
        out.push_back(child);
        collect(child, out);
    }
}

// Returns the first control that has both the type and exactly this label. A miss is recorded as a
// failure and gives null, but does not stop the test by itself.
template <class T>
T* findLabelled(wxWindow* root, const char* label)
{
    std::vector<wxWindow*> all;
    collect(root, all);
    for (wxWindow* window : all) {
        auto* found = dynamic_cast<T*>(window);
        if (found && found->GetLabel() == label) return found;
    }
    ADD_FAILURE() << "no control \"" << label << "\"";
    return nullptr;
}

// Picks by type alone, so disabled fields and those on pages not selected are in the list too.
// That is why one list serves all pages of the rotation dialog.
std::vector<wxTextCtrl*> fieldsOf(wxWindow* root)
{
    std::vector<wxWindow*> all;
    collect(root, all);
    std::vector<wxTextCtrl*> fields;
    for (wxWindow* window : all) {
        if (auto* field = dynamic_cast<wxTextCtrl*>(window)) fields.push_back(field);
    }
    return fields;
}

// Joins the field texts with single spaces, as in "10 8 20.13", and stops early when the list ends
// before count.
std::string texts(const std::vector<wxTextCtrl*>& fields, size_t first, size_t count)
{
    std::string out;
    for (size_t i = first; i < first + count && i < fields.size(); i++) {
        out += (i > first ? " " : "") + fields[i]->GetValue().utf8_string();
    }
    return out;
}

// ChangeValue sends no text event, unlike typing by hand. Fields past the given values keep their
// text: {"9"} changes one coordinate only. The caller must see that first plus the number of
// values stays within the list.
void type(const std::vector<wxTextCtrl*>& fields, size_t first, const std::vector<const char*>& values)
{
    for (size_t i = 0; i < values.size(); i++) fields[first + i]->ChangeValue(values[i]);
}

// SetValue changes the box without telling anyone, so the event of a real click is built and sent
// by hand. It is processed before tick returns, so its effects can be read on the next line.
void tick(wxCheckBox* box, bool on)
{
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(on ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

wxChoicebook* choicebookOf(wxDialog& dialog)
{
    std::vector<wxWindow*> all;
    collect(&dialog, all);
    for (wxWindow* window : all) {
        if (auto* found = dynamic_cast<wxChoicebook*>(window)) return found;
    }
    return nullptr;
}

// A command of the clipboard menu that a right click on the window opens.
void dialogMenuCommand(wxWindow* window, int kind)
{
    // No menu pops up: the command goes straight to the window's handler and is done when this
    // returns. The window passed decides whose menu is meant, the dialog's or that of one page.
    wxCommandEvent event(wxEVT_MENU, TPosOriMenu::commandId(kind));
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Sends the loss of focus by hand, since ChangeValue does not move the focus. Focus events do not
// travel up to parent windows, so it has to go to the field itself.
void leave(wxTextCtrl* field)
{
    wxFocusEvent event(wxEVT_KILL_FOCUS, field->GetId());
    event.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(event);
}

class TransformDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
    }
    void TearDown() override { delete frame; }

    // Runs the dialog while the steps work it from the event loop; a step
    // that finds no dialog fails the test.
    bool work(const std::function<bool()>& run, const std::function<void(wxDialog&)>& steps)
    {
        // Queued before run, because run does not return until the dialog closes; the dialog's own
        // event loop then picks the steps up.
        wxTheApp->CallAfter([this, steps] {
            wxDialog* dialog = runningTransformDialog();
            if (!dialog) {
                ADD_FAILURE() << "no transform dialog is running";
                return;
            }
            title = dialog->GetTitle().utf8_string();
            // Taken while the dialog is up: the movement test expects 1 here and 0 again after the
            // run.
            modalCount = env.modalCount;
            steps(*dialog);
            // Steps that leave the dialog open end as a cancel, so the run cannot wait forever. An
            // ASSERT inside the steps leaves only the steps and also comes through here.
            if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
        });
        return run();
    }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    std::string title;
    // No real count, so a run whose steps never started can be told apart.
    int modalCount = -1;
};

TEST_F(TransformDialogs, TheMovementFieldsKeepTheirTargetWhenTheModeChanges)
{
    TManualMoveInput input;
    // With two decimals 20.126 opens as 20.13.
    input.load(TVec3d(10, 0, 20.126), 2);
    std::string opened;
    std::string asVector;
    std::string backAsPosition;
    const bool accepted = work([&] { return env.runManualMoveDlg(input); }, [&](wxDialog& dialog) {
        const std::vector<wxTextCtrl*> fields = fieldsOf(&dialog);
        opened = texts(fields, 0, 3);
        choose(findLabelled<wxRadioButton>(&dialog, "Movement vector"));
        asVector = texts(fields, 0, 3);
        // A vector typed on top of the start: y becomes 0 + 8 when the mode goes back to a
        // position.
        type(fields, 0, {"0", "8", "0"});
        choose(findLabelled<wxRadioButton>(&dialog, "New position"));
        backAsPosition = texts(fields, 0, 3);
        click(findLabelled<wxButton>(&dialog, "Accept"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(title, "Manual movement");
    EXPECT_EQ(modalCount, 1);
    EXPECT_EQ(env.modalCount, 0);
    // Shown with the file's decimals, so accepting at once moves by the rounding.
    EXPECT_EQ(opened, "10 0 20.13");
    EXPECT_EQ(asVector, "0 0 0");
    EXPECT_EQ(backAsPosition, "10 8 20.13");
    EXPECT_TRUE(input.newPosition);
    // The accepted position less the loaded one: 8 - 0 in y and 20.13 - 20.126 = 0.004 in z.
    EXPECT_TRUE(input.movement().sameAs(TVec3d(0, 8, 0.004), 1e-9));

    TManualMoveInput discarded;
    discarded.load(TVec3d(1, 2, 3), 0);
    // The steps never press a button; the cancel at the end of work discards the typed 9.
    EXPECT_FALSE(work([&] { return env.runManualMoveDlg(discarded); }, [&](wxDialog& dialog) {
        type(fieldsOf(&dialog), 0, {"9"});
    }));
}

TEST_F(TransformDialogs, TheRotationMatrixIsCheckedAndOnlyARotationPageAccepts)
{
    TManualRotationInput input;
    input.load(TVec3d(1, 2, 3), 0, false);
    // Hands points back unchanged, so switching the space cannot alter the numbers.
    input.convertMainItemPoint = [](const TVec3d& p, bool, bool) { return p; };
    // The defaults are the opposite of what the opened dialog should show, so a state that was
    // never read cannot pass.
    struct TSeenState {
        bool acceptOn = false;
        bool absoluteOn = true;
        bool centreOn = true;
        std::string hint;
    };
    std::vector<TSeenState> seen;
    // Adds one snapshot per call; the checks below rely on the order opened, stretched, restored,
    // options page.
    auto look = [&](wxDialog& dialog) {
        TSeenState state;
        state.acceptOn = findLabelled<wxButton>(&dialog, "Accept")->IsEnabled();
        state.absoluteOn = findLabelled<wxCheckBox>(&dialog, "Absolute rotation")->IsEnabled();
        state.centreOn = findLabelled<wxRadioButton>(&dialog, "Mainpart space")->IsEnabled();
        // The hint line is the only label placed on the dialog itself.
        for (wxWindow* child : dialog.GetChildren()) {
            if (auto* label = dynamic_cast<wxStaticText*>(child)) state.hint = label->GetLabel().utf8_string();
        }
        seen.push_back(state);
    };
    std::string centreFields;
    const bool accepted = work([&] { return env.runManualRotationDlg(input); }, [&](wxDialog& dialog) {
        wxChoicebook* book = choicebookOf(dialog);
        ASSERT_NE(book, nullptr);
        look(dialog);
        // The matrix page: a stretched axis is refused and said so.
        book->SetSelection(TManualRotationInput::rpMatrix);
        std::vector<wxTextCtrl*> fields = fieldsOf(&dialog);
        // Fields in page order: angle, roll pitch yaw, vector and its angle, matrix, centre.
        const size_t matrixFirst = 1 + 3 + 4;
        // A 2 in place of the first 1 doubles the length of one axis. The change itself is silent;
        // the check comes with leaving the field.
        fields[matrixFirst]->ChangeValue("2");
        leave(fields[matrixFirst]);
        look(dialog);
        fields[matrixFirst]->ChangeValue("1");
        leave(fields[matrixFirst]);
        look(dialog);
        book->SetSelection(TManualRotationInput::rpAdvanced);
        tick(findLabelled<wxCheckBox>(&dialog, "Override rotation center"), true);
        look(dialog);
        // The nine matrix fields start at 8, so the centre is at 17 to 19.
        centreFields = texts(fields, matrixFirst + 9, 3);
        // Back to a page that holds a rotation, since Accept is off on the options page.
        book->SetSelection(TManualRotationInput::rpRollPitchYaw);
        fields[1]->ChangeValue("90");
        click(findLabelled<wxButton>(&dialog, "Accept"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(title, "Manual rotation ");
    // Stops before the indexing below if the steps ended early.
    ASSERT_EQ(seen.size(), 4U);
    const std::string gridHint = "All coordinates are relative to the current grid, unless otherwise indicated.";
    // Opened: accept on, absolute off (a custom centre), centre controls off.
    EXPECT_TRUE(seen[0].acceptOn);
    EXPECT_FALSE(seen[0].absoluteOn);
    EXPECT_FALSE(seen[0].centreOn);
    EXPECT_FALSE(seen[1].acceptOn);
    EXPECT_EQ(seen[1].hint, "Matrix is non orthogonal");
    EXPECT_TRUE(seen[2].acceptOn);
    EXPECT_EQ(seen[2].hint, gridHint);
    // The options page holds no rotation; its centre controls follow the tick.
    EXPECT_FALSE(seen[3].acceptOn);
    EXPECT_TRUE(seen[3].centreOn);
    EXPECT_EQ(centreFields, "1 2 3");
    EXPECT_EQ(input.page, TManualRotationInput::rpRollPitchYaw);
    EXPECT_TRUE(input.overrideCentre);
    EXPECT_FALSE(input.absolute);
    EXPECT_EQ(input.rollPitchYaw[0].toUTF8(), "90");
}

TEST_F(TransformDialogs, TheCentreFieldsFollowTheCustomFlagAndTheSpace)
{
    TSelCentreInput input;
    // A main item moved by (100, 0, 0) without turning.
    input.convertMainItemPoint = [](const TVec3d& p, bool fromMain, bool) {
        // Main space to world adds the origin, world to main space takes it off: the centre (100,
        // 0, 0) becomes "0 0 0" in main part space.
        return fromMain ? p + TVec3d(100, 0, 0) : p - TVec3d(100, 0, 0);
    };
    input.worldToGrid = [](const TVec3d& p) { return p; };
    input.hasMain = true;
    input.mainOrigin = TVec3d(100, 0, 0);
    input.mainCentre = TVec3d(100, -12, 0);
    input.load(TVec3d(100, 0, 0), 0);
    // Both flags start as the opposite of the expected value, so steps that never ran fail the
    // checks.
    bool fieldsOnAtStart = true;
    bool fieldsOnWhenTicked = false;
    std::string inMainSpace;
    std::string fromCentreOffer;
    const bool accepted = work([&] { return env.runSelCenterDlg(input); }, [&](wxDialog& dialog) {
        const std::vector<wxTextCtrl*> fields = fieldsOf(&dialog);
        fieldsOnAtStart = fields[0]->IsEnabled();
        tick(findLabelled<wxCheckBox>(&dialog, "Use custom selection center"), true);
        fieldsOnWhenTicked = fields[0]->IsEnabled();
        choose(findLabelled<wxRadioButton>(&dialog, "Pos in mainpart space"));
        inMainSpace = texts(fields, 0, 3);
        type(fields, 0, {"0", "-24", "0"});
        tick(findLabelled<wxCheckBox>(&dialog, "Custom selection center iis static"), true);
        click(findLabelled<wxButton>(&dialog, "Accept"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(title, "Selection center");
    EXPECT_FALSE(fieldsOnAtStart);
    EXPECT_TRUE(fieldsOnWhenTicked);
    EXPECT_EQ(inMainSpace, "0 0 0");
    EXPECT_TRUE(input.useCustom);
    EXPECT_TRUE(input.isStatic);
    EXPECT_TRUE(input.mainPartSpace);
    // The fields stay in the space chosen: (0, -24, 0) comes back as typed, not as the world point
    // (100, -24, 0).
    EXPECT_TRUE(readVectorFields(input.fields).sameAs(TVec3d(0, -24, 0), 1e-9));
}

// The clipboard menus of the three dialogs, on a clipboard of the test's own.
class TransformClipboardMenus : public TransformDialogs {
protected:
    // The dialogs are still run through env, but envMan points here, so copied and pasted text
    // goes through clip. Declared after the base's own scoped global, this one is undone first.
    TTextClipboardEnv clipboard;
    vornik::test::TScopedGlobal<TEnvManager> useClipboard{envMan, &clipboard};
};

TEST_F(TransformClipboardMenus, TheMovementCoordinatesAreCopiedPastedAndReset)
{
    TManualMoveInput input;
    input.load(TVec3d(10, -8.25, 0), 3);
    std::string afterPaste;
    std::string afterEmptyPaste;
    std::string afterReset;
    const bool accepted = work([&] { return env.runManualMoveDlg(input); }, [&](wxDialog& dialog) {
        const std::vector<wxTextCtrl*> fields = fieldsOf(&dialog);
        dialogMenuCommand(&dialog, pmkCopyItem);
        // One number, one text that is none, and no third value: the last two coordinates read as
        // 0.
        clipboard.clip = TWideString("1.5 abc");
        dialogMenuCommand(&dialog, pmkPasteItem);
        afterPaste = texts(fields, 0, 3);
        // An empty clip makes getClipboardText return false.
        clipboard.clip = TWideString();
        dialogMenuCommand(&dialog, pmkPasteItem);
        afterEmptyPaste = texts(fields, 0, 3);
        dialogMenuCommand(&dialog, pmkResetItem);
        afterReset = texts(fields, 0, 3);
        // Pasting nothing after the reset must leave the zeros, or the movement checked at the end
        // would differ.
        dialogMenuCommand(&dialog, pmkPasteItem);
        type(fields, 0, {"4"});
        click(findLabelled<wxButton>(&dialog, "Accept"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(afterPaste, "1.5 0 0");
    // A clipboard without text changes nothing.
    EXPECT_EQ(afterEmptyPaste, "1.5 0 0");
    EXPECT_EQ(afterReset, "0 0 0");
    // Accepted at (4, 0, 0) from a start at (10, -8.25, 0): 4 - 10 = -6 and 0 + 8.25 = 8.25.
    EXPECT_TRUE(input.movement().sameAs(TVec3d(-6, 8.25, 0), 1e-9));
}

TEST_F(TransformClipboardMenus, APastedSelectionCentreIsACustomOne)
{
    TSelCentreInput input;
    input.convertMainItemPoint = [](const TVec3d& p, bool, bool) { return p; };
    input.worldToGrid = [](const TVec3d& p) { return p; };
    input.load(TVec3d(100, 0, 0), 0);
    bool enabledAfterPaste = false;
    const bool accepted = work([&] { return env.runSelCenterDlg(input); }, [&](wxDialog& dialog) {
        dialogMenuCommand(&dialog, pmkCopyItem);
        clipboard.clip = TWideString("5 6 7");
        dialogMenuCommand(&dialog, pmkPasteItem);
        // The custom box was never ticked here; the paste alone has to switch the fields on.
        enabledAfterPaste = fieldsOf(&dialog)[0]->IsEnabled();
        click(findLabelled<wxButton>(&dialog, "Accept"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(enabledAfterPaste);
    EXPECT_TRUE(input.useCustom);
    EXPECT_TRUE(readVectorFields(input.fields).sameAs(TVec3d(5, 6, 7), 1e-9));
}

TEST_F(TransformClipboardMenus, EachRotationPageHasItsOwnMenu)
{
    TManualRotationInput input;
    input.load(TVec3d(1, 2, 3), 2, true);
    input.convertMainItemPoint = [](const TVec3d& p, bool, bool) { return p; };
    std::string copiedMatrix;
    std::string hintAfterMirror;
    bool acceptAfterMirror = true;
    bool overrideAfterVectorReset = false;
    std::string vectorAfterPaste;
    const bool accepted = work([&] { return env.runManualRotationDlg(input); }, [&](wxDialog& dialog) {
        wxChoicebook* book = choicebookOf(dialog);
        ASSERT_NE(book, nullptr);
        const std::vector<wxTextCtrl*> fields = fieldsOf(&dialog);
        // The vector follows the single angle and the three roll, pitch and yaw fields, so it
        // starts at 4.
        const size_t vectorFirst = 1 + 3;
        book->SetSelection(TManualRotationInput::rpMatrix);
        wxWindow* matrixPage = book->GetPage(TManualRotationInput::rpMatrix);
        dialogMenuCommand(matrixPage, pmkCopyOri);
        copiedMatrix = clipboard.clip.toUTF8();
        // A mirroring matrix is pasted, checked and refused.
        clipboard.clip = TWideString("1 0 0 0 -1 0 0 0 1");
        // The axes keep their length and stay at right angles, so only the determinant, 1 * -1 * 1
        // = -1, gives the mirroring away.
        dialogMenuCommand(matrixPage, pmkPasteOri);
        acceptAfterMirror = findLabelled<wxButton>(&dialog, "Accept")->IsEnabled();
        for (wxWindow* child : dialog.GetChildren()) {
            if (auto* label = dynamic_cast<wxStaticText*>(child)) hintAfterMirror = label->GetLabel().utf8_string();
        }
        // Needed before accepting: the refused matrix has switched Accept off. It also brings the
        // middle element back from -1 to 1.
        dialogMenuCommand(matrixPage, pmkResetOri);
        wxWindow* vectorPage = book->GetPage(TManualRotationInput::rpVector);
        clipboard.clip = TWideString("0 0 2");
        // Sent to the vector page while the matrix page stays selected, so the accepted page is
        // still the matrix.
        dialogMenuCommand(vectorPage, pmkPasteItem);
        vectorAfterPaste = texts(fields, vectorFirst, 3);
        dialogMenuCommand(vectorPage, pmkResetItem);
        overrideAfterVectorReset = findLabelled<wxCheckBox>(&dialog, "Override rotation center")->GetValue();
        // The centre of the options page takes its own paste.
        clipboard.clip = TWideString("7 8 9");
        dialogMenuCommand(book->GetPage(TManualRotationInput::rpAdvanced), pmkPasteItem);
        click(findLabelled<wxButton>(&dialog, "Accept"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(copiedMatrix, "1 0 0 0 1 0 0 0 1");
    EXPECT_FALSE(acceptAfterMirror);
    EXPECT_EQ(hintAfterMirror, "Determinant is negative");
    EXPECT_EQ(vectorAfterPaste, "0 0 2");
    EXPECT_TRUE(overrideAfterVectorReset);
    EXPECT_EQ(input.page, TManualRotationInput::rpMatrix);
    EXPECT_EQ(input.matrix[0].toUTF8(), "1");
    EXPECT_EQ(input.matrix[4].toUTF8(), "1");
    EXPECT_TRUE(input.overrideCentre);
    // The pasted centre replaces the loaded (1, 2, 3), while the matrix keeps the values of its
    // own reset.
    EXPECT_TRUE(readVectorFields(input.centre).sameAs(TVec3d(7, 8, 9), 1e-9));
}

}  // namespace
