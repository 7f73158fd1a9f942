// The export settings dialog as the user works it: what it opens with, that
// OK hands the record the values and Cancel leaves it, which values OK
// refuses, and the "Browse..." button's save dialog. Each dialog is worked
// from the event loop while it runs.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "export/image_export_options.h"
#include "export/scene_export_options.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

// The save dialog answers with a set name and records what it was asked.
class TBrowsingEnv : public TEnvManager {
public:
    bool runFileSaveDlg(const TWideString& message, const TWideString& defExt, TWideString& path,
                        TSaveNameTest*) override
    {
        askedMessage = message.toUTF8();
        askedExtension = defExt.toUTF8();
        askedStart = path.toUTF8();
        askedModalCount = modalCount;
        if (chosen.empty()) return false;
        path = TWideString(chosen.c_str());
        return true;
    }
    std::string chosen;
    std::string askedMessage;
    std::string askedExtension;
    std::string askedStart;
    int askedModalCount = -1;
};

wxDialog* runningExportDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal() && dialog->GetName() == "exportOptions") return dialog;
    }
    return nullptr;
}

template <class T>
T* named(wxWindow& dialog, const char* name)
{
    auto* found = dynamic_cast<T*>(wxWindow::FindWindowByName(name, &dialog));
    if (!found) ADD_FAILURE() << "no control \"" << name << "\"";
    return found;
}

std::string text(wxWindow& dialog, const char* name)
{
    wxTextCtrl* field = named<wxTextCtrl>(dialog, name);
    return field ? field->GetValue().utf8_string() : std::string();
}

void type(wxWindow& dialog, const char* name, const char* value)
{
    if (wxTextCtrl* field = named<wxTextCtrl>(dialog, name)) field->ChangeValue(wxString::FromUTF8(value));
}

void click(wxWindow* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

std::string problemShown(wxWindow& dialog)
{
    wxStaticText* label = named<wxStaticText>(dialog, "problem");
    return label ? label->GetLabel().utf8_string() : std::string();
}

class ExportOptionsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
    }
    void TearDown() override { delete frame; }

    // Runs the dialog for the record while the steps work it; a step that
    // finds no dialog fails the test.
    bool work(TExportOptions& options, const std::function<void(wxDialog&)>& steps)
    {
        wxTheApp->CallAfter([this, steps] {
            wxDialog* dialog = runningExportDialog();
            if (!dialog) {
                ADD_FAILURE() << "no export dialog is running";
                return;
            }
            title = dialog->GetTitle().utf8_string();
            modalCount = env.modalCount;
            steps(*dialog);
            if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
        });
        return env.runExportOptionsDlg(options);
    }

    TMainFrame* frame = nullptr;
    TBrowsingEnv env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    std::string title;
    int modalCount = -1;
};

TEST_F(ExportOptionsDialog, OkGivesTheImageRecordTheValuesAndCancelLeavesIt)
{
    TImageExportOptions options(ekOpenGLImage);
    options.fileName = TWideString("/tmp/old.png");
    std::string opened;
    const bool accepted = work(options, [&](wxDialog& dialog) {
        opened = text(dialog, "fileName") + " " + text(dialog, "width") + " " + text(dialog, "height");
        EXPECT_EQ(wxWindow::FindWindowByName("scale", &dialog), nullptr);
        type(dialog, "fileName", "/tmp/new picture.png");
        type(dialog, "width", " 800 ");
        type(dialog, "height", "600");
        click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(title, "OpenGL image export");
    EXPECT_EQ(modalCount, 1);
    EXPECT_EQ(env.modalCount, 0);
    EXPECT_EQ(opened, "/tmp/old.png 1920 1080");
    EXPECT_EQ(options.fileName.toUTF8(), "/tmp/new picture.png");
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);

    EXPECT_FALSE(work(options, [&](wxDialog& dialog) {
        type(dialog, "fileName", "/tmp/other.png");
        type(dialog, "width", "10");
        click(dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(options.fileName.toUTF8(), "/tmp/new picture.png");
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(env.modalCount, 0);
}

TEST_F(ExportOptionsDialog, OkGivesTheSceneRecordItsScale)
{
    const struct {
        TExportKind kind;
        const char* title;
        const char* typed;
        double scale;
    } cases[] = {
        {ekCollada, "Collada export", "0.001", 0.001},
        {ekGlTf, "glTF export", "0,25", 0.25},   // typed with a decimal comma
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TSceneExportOptions options(c.kind);
        std::string opened;
        EXPECT_TRUE(work(options, [&](wxDialog& dialog) {
            opened = text(dialog, "scale");
            EXPECT_EQ(wxWindow::FindWindowByName("width", &dialog), nullptr);
            type(dialog, "fileName", "/tmp/scene");
            type(dialog, "scale", c.typed);
            click(dialog.FindWindow(wxID_OK));
        }));
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(opened, "0.0004");
        EXPECT_DOUBLE_EQ(options.scale, c.scale);
        EXPECT_EQ(options.fileName.toUTF8(), "/tmp/scene");
    }
}

// Each refused OK keeps the dialog open and says why; the record keeps what
// it had even when some of the values shown were fine.
TEST_F(ExportOptionsDialog, OkRefusesValuesTheRecordWouldNotKeep)
{
    struct TRefused {
        const char* field;
        const char* typed;
    };
    const std::vector<TRefused> imageCases = {
        {"width", "0"},     {"width", "16385"}, {"height", "-5"},         {"height", "12px"},
        {"width", ""},      {"height", "1e3"},  {"width", "99999999999"}, {"fileName", ""},
        {"fileName", " a.png"}, {"fileName", "a.png "},
    };
    const std::vector<TRefused> sceneCases = {
        {"scale", "0"}, {"scale", "-0.5"}, {"scale", "nan"}, {"scale", "inf"}, {"scale", "big"}, {"scale", ""},
    };
    auto refuse = [&](TExportOptions& options, const std::vector<TRefused>& cases, const char* fine[][2]) {
        return work(options, [&](wxDialog& dialog) {
            for (const TRefused& c : cases) {
                SCOPED_TRACE(std::string(c.field) + "=\"" + c.typed + "\"");
                for (int i = 0; fine[i][0]; i++) type(dialog, fine[i][0], fine[i][1]);
                type(dialog, c.field, c.typed);
                click(dialog.FindWindow(wxID_OK));
                EXPECT_TRUE(dialog.IsModal());
                EXPECT_FALSE(problemShown(dialog).empty());
            }
        });
    };

    TImageExportOptions image(ekOpenGLImage);
    image.fileName = TWideString("/tmp/kept.png");
    const char* fineImage[][2] = {{"fileName", "/tmp/typed.png"}, {"width", "640"}, {"height", "480"}, {}};
    EXPECT_FALSE(refuse(image, imageCases, fineImage));
    EXPECT_EQ(image.fileName.toUTF8(), "/tmp/kept.png");
    EXPECT_EQ(image.width, TImageExportOptions::defaultWidth);
    EXPECT_EQ(image.height, TImageExportOptions::defaultHeight);

    TSceneExportOptions scene(ekCollada);
    scene.fileName = TWideString("/tmp/kept.dae");
    const char* fineScene[][2] = {{"fileName", "/tmp/typed.dae"}, {"scale", "2"}, {}};
    EXPECT_FALSE(refuse(scene, sceneCases, fineScene));
    EXPECT_EQ(scene.fileName.toUTF8(), "/tmp/kept.dae");
    EXPECT_DOUBLE_EQ(scene.scale, TSceneExportOptions::defaultScale);

    // Mended values are taken after a refusal.
    EXPECT_TRUE(work(image, [&](wxDialog& dialog) {
        type(dialog, "width", "0");
        click(dialog.FindWindow(wxID_OK));
        type(dialog, "width", "16384");
        click(dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(image.width, TImageExportOptions::maxSize);
}

TEST_F(ExportOptionsDialog, BrowseFillsTheNameFromTheSaveDialog)
{
    TSceneExportOptions options(ekCollada);
    env.chosen = "/tmp/chosen/model.dae";
    std::string afterBrowse;
    std::string afterCancelledBrowse;
    EXPECT_TRUE(work(options, [&](wxDialog& dialog) {
        type(dialog, "fileName", "/tmp/typed");
        click(named<wxButton>(dialog, "browse"));
        afterBrowse = text(dialog, "fileName");
        // A cancelled save dialog leaves the name as it was.
        env.chosen.clear();
        type(dialog, "fileName", "/tmp/second");
        click(named<wxButton>(dialog, "browse"));
        afterCancelledBrowse = text(dialog, "fileName");
        type(dialog, "fileName", "/tmp/chosen/model.dae");
        click(dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(afterBrowse, "/tmp/chosen/model.dae");
    EXPECT_EQ(afterCancelledBrowse, "/tmp/second");
    EXPECT_EQ(env.askedStart, "/tmp/second");
    EXPECT_EQ(env.askedExtension, ".dae");
    EXPECT_FALSE(env.askedMessage.empty());
    EXPECT_EQ(env.askedModalCount, 1);
    EXPECT_EQ(options.fileName.toUTF8(), "/tmp/chosen/model.dae");
}

}  // namespace
