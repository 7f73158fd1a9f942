#include "app/dialogs/kit/about_dlg.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/app_environment.h"
#include "base/program_version.h"

namespace {

constexpr int aboutBorder = 8;
constexpr int aboutWrapWidth = 600;
constexpr double versionScale = 3.0;
constexpr double makersScale = 1.5;

const char* const aboutMakers = "Made by the Vornik developers, 2025-2026";
const char* const aboutInfoLines[] = {
    "This application needs a LDraw parts library in order to be useful.",
    "",
    "This application uses the following third party Open Source projects:",
    "wxWidgets, LUA scripting engine, FreeType font renderer and the GLEW headers.",
    "",
    "This application has been made using the following Open Source tools:",
    "CMake, Ninja, the Clang compiler and GoogleTest.",
    "Thanks to all people involved with the above projects.",
};

wxStaticText* addAboutText(wxWindow* parent, wxSizer* column, const wxString& text, const wxFont& font,
                           bool wrapped)
{
    auto* label = new wxStaticText(parent, wxNewId(), text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    label->SetFont(font);
    if (wrapped) label->Wrap(aboutWrapWidth);
    column->Add(label, 0, wxALL | wxALIGN_CENTER, aboutBorder);
    return label;
}

wxFont scaledFont(const wxFont& base, double scale, wxFontStyle style, wxFontWeight weight)
{
    wxFont font = base;
    font.SetPointSize(static_cast<int>(base.GetPointSize() * scale));
    font.SetStyle(style);
    font.SetWeight(weight);
    return font;
}

}  // namespace

TWideString TAboutDlg::infoText()
{
    TWideStringList lines;
    for (const char* line : aboutInfoLines) lines.add(TWideString(line));
    TWideString text;
    lines.toText(text);
    return text;
}

TAboutDlg::TAboutDlg(wxWindow* parent, const TWideStringList& websites, const TWideStringList& disclaimers)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxRAISED_BORDER)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    const wxFont base = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    addAboutText(this, column, wxString::FromUTF8(vornik::programBuildTitle()),
                 scaledFont(base, versionScale, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD), false);
    addAboutText(this, column, wxGetTranslation(aboutMakers),
                 scaledFont(base, makersScale, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD), false);
    const wxFont light = scaledFont(base, 1.0, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_LIGHT);
    addAboutText(this, column, str2wx(infoText()), light, true);
    for (int k = 0; 2 * k + 1 < websites.count(); k++) {
        auto* link = new wxHyperlinkCtrl(this, wxNewId(), str2wx(websites[2 * k + 1]), str2wx(websites[2 * k]),
                                         wxDefaultPosition, wxDefaultSize,
                                         wxHL_CONTEXTMENU | wxNO_BORDER | wxHL_ALIGN_CENTRE);
        column->Add(link, 1, wxALL | wxALIGN_CENTER, aboutBorder);
    }
    for (int i = 0; i < disclaimers.count(); i++) addAboutText(this, column, str2wx(disclaimers[i]), light, true);
    auto* close = new wxButton(this, wxID_CANCEL, wxGetTranslation("Close"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "ID_BUTTON1");
    close->SetToolTip(wxGetTranslation("Close dialog"));
    close->SetDefault();
    close->SetFocus();
    column->Add(close, 0, wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, aboutBorder);
    // Closing the box is all it asks: "Close" and Escape answer OK.
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        closed = true;
        if (IsModal()) EndModal(wxID_OK);
    });
    setDialogSizer(this, column);
}

bool TAboutDlg::execute(wxWindow* parent)
{
    if (!toolkitCanShow("about")) return false;
    const TWideStringList none;
    TAboutDlg dialog(parent, appEnv ? appEnv->websites : none, appEnv ? appEnv->disclaimers : none);
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        TScriptedAnswer answer;
        const TWideString shown = TWideString(vornik::programBuildTitle(), true) + TWideString("\n") + infoText();
        if (!script->take("about", TWideString(), shown, answer) || answer.button != "close") return false;
        setScriptedControl(&dialog, "ID_BUTTON1", "press");
        return dialog.closed;
    }
    return dialog.ShowModal() == wxID_OK;
}
