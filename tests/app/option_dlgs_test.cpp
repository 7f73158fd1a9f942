// The option dialogs of the editing commands shown for real on the test
// display: what they open with, what the user's clicks leave in the caller's
// values on "Accept", that "Discard" leaves them alone, and that a scripted
// answer works the same controls and presses the same button. Each dialog's
// picture is saved when VORNIK_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/copy_paste_cfg_dlg.h"
#include "app/env_manager.h"
#include "app/main_frame.h"
#include "app/scripted_answers.h"
#include "ldraw/lines/ld_mirror_request.h"
#include "library/copy_paste_options.h"
#include "library/ld_environment.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/toolkit_app.h"

namespace optiondlgs {

void collect(wxWindow* root, std::vector<wxWindow*>& out)
{
    for (wxWindow* child : root->GetChildren()) {
        out.push_back(child);
        collect(child, out);
    }
}

template <class T>
std::vector<T*> allOf(wxWindow* root)
{
    std::vector<wxWindow*> all;
    collect(root, all);
    std::vector<T*> found;
    for (wxWindow* window : all) {
        if (auto* one = dynamic_cast<T*>(window)) found.push_back(one);
    }
    return found;
}

template <class T>
T* findLabelled(wxWindow* root, const char* label)
{
    for (T* one : allOf<T>(root)) {
        if (one->GetLabel() == label) return one;
    }
    ADD_FAILURE() << "no control \"" << label << "\"";
    return nullptr;
}

void click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void tick(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue() ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// The check box of the grid row whose label is the caption (the boxes carry
// no label of their own).
wxCheckBox* boxOfRow(wxDialog& dialog, const char* caption)
{
    wxStaticText* label = findLabelled<wxStaticText>(&dialog, caption);
    if (!label) return nullptr;
    const std::vector<wxCheckBox*> boxes = allOf<wxCheckBox>(&dialog);
    // The box sits right of its label.
    for (wxCheckBox* box : boxes) {
        if (std::abs(box->GetPosition().y - label->GetPosition().y) < label->GetSize().y) return box;
    }
    ADD_FAILURE() << "no box in row \"" << caption << "\"";
    return nullptr;
}

constexpr int shotPaintRounds = 10;
constexpr int shotPaintPauseMs = 50;

// Saves the picture of the dialog's window.
void saveShot(wxDialog& dialog, const char* name)
{
    const char* folder = std::getenv("VORNIK_SCREENSHOT_DIR");
    if (!folder || !*folder) return;
    // Without a window manager the first paint may come late: the events
    // are worked off for a moment before the screen is read.
    dialog.Raise();
    dialog.Refresh();
    for (int i = 0; i < shotPaintRounds; i++) {
        wxTheApp->Yield(true);
        dialog.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(shotPaintPauseMs));
    }
    const wxSize size = dialog.GetClientSize();
    wxBitmap picture(size.x, size.y);
    wxMemoryDC target(picture);
    wxClientDC shown(&dialog);
    target.Blit(0, 0, size.x, size.y, &shown, 0, 0);
    target.SelectObject(wxNullBitmap);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    picture.ConvertToImage().SaveFile(wxString::FromUTF8((std::filesystem::path(folder) / name).string()),
                                      wxBITMAP_TYPE_PNG);
}

// Acts on the modal dialog once it has been on screen for a moment.
class TModalDriver : public wxTimer {
public:
    TModalDriver(std::function<void(wxDialog&)> action) : action(std::move(action)) { Start(settleMs); }
    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            Stop();
            found = true;
            action(*dialog);
            if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
            return;
        }
    }
    bool found = false;

private:
    static constexpr int settleMs = 300;
    std::function<void(wxDialog&)> action;
};

class OptionDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
        mainFrame = frame;
    }
    void TearDown() override
    {
        mainFrame = nullptr;
        delete frame;
    }

    // Runs the dialog while the steps work it; fails when none came.
    bool work(const std::function<bool()>& run, const std::function<void(wxDialog&)>& steps)
    {
        TModalDriver driver([&](wxDialog& dialog) {
            title = dialog.GetTitle().utf8_string();
            steps(dialog);
        });
        const bool result = run();
        EXPECT_TRUE(driver.found) << "no dialog ran";
        return result;
    }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    std::string title;
};

TEST_F(OptionDialogs, MirrorOptionsOpenWithTheRecordAndStoreTheClicksOnlyOnAccept)
{
    TMirrorRequest options{3, true, true, true, false};
    std::string opened;
    std::vector<std::string> axes;
    EXPECT_TRUE(work([&] { return env.runMirrorOptionsDlg(options); }, [&](wxDialog& dialog) {
        saveShot(dialog, "mirror-options.png");
        wxChoice* direction = allOf<wxChoice>(&dialog).at(0);
        opened = direction->GetStringSelection().utf8_string();
        for (unsigned i = 0; i < direction->GetCount(); i++) axes.push_back(direction->GetString(i).utf8_string());
        direction->SetSelection(1);
        tick(boxOfRow(dialog, "Position"));
        tick(boxOfRow(dialog, "Incl models"));
        click(findLabelled<wxButton>(&dialog, "Accept"));
    }));
    EXPECT_EQ(title, "Mirror options");
    EXPECT_EQ(opened, "Z axis");
    EXPECT_EQ(axes, (std::vector<std::string>{"X axis", "Y axis", "Z axis"})) << "never \"none\"";
    EXPECT_EQ(options.axis, 2);
    EXPECT_TRUE(options.mirrorOri);
    EXPECT_FALSE(options.mirrorPos);
    EXPECT_TRUE(options.swapPart);
    EXPECT_TRUE(options.allowNonParts);

    const TMirrorRequest before = options;
    EXPECT_FALSE(work([&] { return env.runMirrorOptionsDlg(options); }, [&](wxDialog& dialog) {
        tick(boxOfRow(dialog, "Rotate"));
        click(findLabelled<wxButton>(&dialog, "Discard"));
    }));
    EXPECT_EQ(options.axis, before.axis);
    EXPECT_EQ(options.mirrorOri, before.mirrorOri);
    EXPECT_EQ(options.allowNonParts, before.allowNonParts);
}

TEST_F(OptionDialogs, MoveToNewSubModelOpensWithTheAnswersAndStoresTheChoices)
{
    bool doMPD = true;
    int placement = 0;
    bool mpdShown = false;
    bool relPosShown = false;
    EXPECT_TRUE(work([&] { return env.runMoveSel2NewSfOptionsDlg(doMPD, placement); }, [&](wxDialog& dialog) {
        saveShot(dialog, "move-to-new-submodel.png");
        mpdShown = findLabelled<wxRadioButton>(&dialog, "New MPD submodel")->GetValue();
        relPosShown = findLabelled<wxRadioButton>(&dialog, "Relative pos only")->GetValue();
        findLabelled<wxRadioButton>(&dialog, "New file")->SetValue(true);
        findLabelled<wxRadioButton>(&dialog, "Absolute")->SetValue(true);
        click(findLabelled<wxButton>(&dialog, "Accept"));
    }));
    EXPECT_EQ(title, "Move selection to new submodel");
    EXPECT_TRUE(mpdShown);
    EXPECT_TRUE(relPosShown);
    EXPECT_FALSE(doMPD);
    EXPECT_EQ(placement, 2);

    EXPECT_FALSE(work([&] { return env.runMoveSel2NewSfOptionsDlg(doMPD, placement); }, [&](wxDialog& dialog) {
        findLabelled<wxRadioButton>(&dialog, "Relative")->SetValue(true);
    }));
    EXPECT_EQ(placement, 2);
}

TEST_F(OptionDialogs, DetachOptionsForceRemovalWithoutAPrefix)
{
    vornik::test::TempDir dir;
    TWideString folder(" " + dir.path().string() + " ", true);
    TWideString prefix;
    bool remove = false;
    struct TSeen {
        bool checked;
        bool enabled;
    };
    std::vector<TSeen> seen;
    EXPECT_TRUE(work([&] { return env.runSubfileDetachDlg(folder, prefix, remove); }, [&](wxDialog& dialog) {
        wxCheckBox* box = allOf<wxCheckBox>(&dialog).at(0);
        wxTextCtrl* prefixField = allOf<wxTextCtrl>(&dialog).at(1);
        seen.push_back({box->GetValue(), box->IsEnabled()});
        prefixField->SetValue("p-");
        seen.push_back({box->GetValue(), box->IsEnabled()});
        tick(box);
        prefixField->SetValue("  ");
        seen.push_back({box->GetValue(), box->IsEnabled()});
        prefixField->SetValue("new-");
        tick(box);
        saveShot(dialog, "subfiles-detachment.png");
        click(findLabelled<wxButton>(&dialog, "Accept"));
    }));
    EXPECT_EQ(title, "Subfiles detachment options");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].checked && !seen[0].enabled) << "opened with an empty prefix";
    EXPECT_TRUE(seen[1].checked && seen[1].enabled) << "a prefix typed";
    EXPECT_TRUE(seen[2].checked && !seen[2].enabled) << "only blanks again";
    EXPECT_EQ(folder.toUTF8(), dir.path().string()) << "handed back trimmed";
    EXPECT_EQ(prefix.toUTF8(), "new-");
    EXPECT_FALSE(remove);
}

// Scripted answers act on the real dialogs: a refused "Accept" tells why,
// keeps the dialog open and the next answer works it on.
TEST_F(OptionDialogs, ScriptedAnswersWorkTheControlsAndPressTheButtons)
{
    vornik::test::TempDir dir;
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    ASSERT_TRUE(script.addText("dialog accept y rotate\n"
                               "dialog accept file abs\n"
                               "dialog accept folder=/no/such/folder\nmessage ok\n"
                               "dialog accept folder=" + dir.path().string() + " prefix=a:b\nmessage ok\n"
                               "dialog accept prefix=p- remove\n"
                               "dialog discard\n"));
    TMirrorRequest mirror{1, true, true, true, false};
    EXPECT_TRUE(env.runMirrorOptionsDlg(mirror));
    EXPECT_EQ(mirror.axis, 2);
    EXPECT_FALSE(mirror.mirrorOri);
    EXPECT_TRUE(mirror.mirrorPos);

    bool doMPD = true;
    int placement = 0;
    EXPECT_TRUE(env.runMoveSel2NewSfOptionsDlg(doMPD, placement));
    EXPECT_FALSE(doMPD);
    EXPECT_EQ(placement, 2);

    TWideString folder("/first/");
    TWideString prefix;
    bool remove = true;
    EXPECT_TRUE(env.runSubfileDetachDlg(folder, prefix, remove));
    EXPECT_EQ(folder.toUTF8(), dir.path().string());
    EXPECT_EQ(prefix.toUTF8(), "p-");
    EXPECT_FALSE(remove);

    ASSERT_GE(script.asked.size(), 6u);
    EXPECT_EQ(script.asked[0].value, "X axis rotate=1 position=1 substitute=1 models=0");
    EXPECT_EQ(script.asked[1].value, "mpd relpos");
    EXPECT_EQ(script.asked[2].value, "folder=/first/ prefix= remove=1");
    EXPECT_EQ(script.asked[3].text, "A valid destination folder must be selected in order to continue.");
    EXPECT_EQ(script.asked[5].text, "The prefix must be a filename safe string, \":?*\" are invalid characters.");

    TMirrorRequest kept{3, false, false, false, false};
    EXPECT_FALSE(env.runMirrorOptionsDlg(kept));
    EXPECT_EQ(kept.axis, 3);
    EXPECT_EQ(script.failures, 0);
}

TEST_F(OptionDialogs, CopyPasteOptionsShowTheQuestionsThatApplyAndStoreTheirAnswers)
{
    TCopyPasteOptions options;
    options.setCopyEnabled(false);
    options.setPasteEnabled(false);
    options.pasteStripSteps.enabled = true;
    options.pasteStripNonVis.enabled = true;
    options.pasteCorPos.mode = TCopyPasteOptions::always;
    std::vector<std::string> shown;
    std::string action;
    EXPECT_TRUE(work([&] { return env.runCopyPasteCfgDlg(options, TLDEnvironment::copyPasteModePaste); }, [&](wxDialog& dialog) {
        saveShot(dialog, "copy-paste-options-paste.png");
        for (wxStaticText* text : allOf<wxStaticText>(&dialog)) {
            if (text->IsShown()) shown.push_back(text->GetLabel().utf8_string());
        }
        std::vector<wxRadioButton*> answers;
        for (wxRadioButton* radio : allOf<wxRadioButton>(&dialog)) {
            if (radio->IsShownOnScreen()) answers.push_back(radio);
        }
        ASSERT_EQ(answers.size(), 8u);
        EXPECT_TRUE(answers[1]->GetValue()) << "No preselected";
        answers[6]->SetValue(true);   // row 10: Always
        for (wxButton* button : allOf<wxButton>(&dialog)) {
            if (button->GetId() != wxID_CANCEL) action = button->GetLabel().utf8_string();
        }
        click(findLabelled<wxButton>(&dialog, "Paste"));
    }));
    EXPECT_EQ(title, "Paste from clipboard");
    EXPECT_EQ(action, "Paste");
    EXPECT_EQ(shown, (std::vector<std::string>{"There are step instructions on the clipboard, remove these?",
                                               "There are invisible (non step) items on the clipboard, remove "
                                               "these?"}));
    EXPECT_EQ(options.pasteStripSteps.mode, TCopyPasteOptions::no);
    EXPECT_EQ(options.pasteStripNonVis.mode, TCopyPasteOptions::always);
    EXPECT_EQ(options.pasteCorPos.mode, TCopyPasteOptions::always) << "a hidden row comes back unchanged";

    // The settings mode shows all ten; "Discard" keeps every answer.
    options.setCopyEnabled(true);
    options.setPasteEnabled(true);
    int rows = 0;
    EXPECT_FALSE(work([&] { return env.runCopyPasteCfgDlg(options, TLDEnvironment::copyPasteModeSettings); }, [&](wxDialog& dialog) {
        saveShot(dialog, "copy-paste-options-settings.png");
        for (wxStaticText* text : allOf<wxStaticText>(&dialog)) rows += text->IsShown() ? 1 : 0;
        for (wxRadioButton* radio : allOf<wxRadioButton>(&dialog)) {
            if (radio->GetLabel() == "Yes") radio->SetValue(true);
        }
        click(findLabelled<wxButton>(&dialog, "Discard"));
    }));
    EXPECT_EQ(title, "Copy paste options");
    EXPECT_EQ(rows, TCopyPasteCfgDlg::rowCount);
    EXPECT_EQ(options.pasteStripNonVis.mode, TCopyPasteOptions::always);
    EXPECT_EQ(options.copyMoveMainLine.mode, TCopyPasteOptions::no);
}

}  // namespace optiondlgs
