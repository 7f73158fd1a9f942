#include "app/dialogs/kit/splash_dlg.h"

#include <chrono>
#include <memory>
#include <thread>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "base/program_version.h"

TSplashDlg* splashDlg = nullptr;

namespace {

const wxWindowID idTitleText = wxNewId();
const wxWindowID idLine = wxNewId();
const wxWindowID idOwnerText = wxNewId();
const wxWindowID idWhereText = wxNewId();
const wxWindowID idVersionText = wxNewId();

constexpr int rowBorder = 5;
constexpr int lineMargin = 30;
constexpr int sideMargin = 16;
// The longest the start waits for the splash's first paint, and the pause
// between two looks while the display has not answered yet: a window
// manager that holds the window back must not hold the start up.
constexpr std::chrono::milliseconds firstPaintLimit{200};
constexpr std::chrono::milliseconds paintPoll{1};

struct TSplashRow {
    wxWindowID id;
    const char* name;
    const char* text;   // null: the version line
    double fontScale;
    wxFontStyle style;
    wxFontWeight weight;
    int align;
};

const TSplashRow textRows[] = {
    {idTitleText, "ID_STATICTEXT1", "Starting Vornik please wait...", 3.0, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD,
     wxALIGN_CENTER_HORIZONTAL},
    {idOwnerText, "ID_STATICTEXT2", "Vornik is free software made by its contributors.", 1.5, wxFONTSTYLE_ITALIC,
     wxFONTWEIGHT_BOLD, wxALIGN_CENTER_HORIZONTAL},
    {idWhereText, "ID_STATICTEXT3", "Newer versions are published with the project's sources.", 1.5,
     wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, wxALIGN_CENTER_HORIZONTAL},
    {idVersionText, "ID_STATICTEXT4", nullptr, 1.25, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD,
     wxALIGN_RIGHT},
};

wxStaticText* rowText(wxWindow* parent, const TSplashRow& row)
{
    const long style = row.align == wxALIGN_RIGHT ? 0 : wxALIGN_CENTRE_HORIZONTAL;
    const wxString label =
        row.text ? wxString(row.text) : wxString("version ") + wxString::FromUTF8(vornik::programBuildVersion());
    auto* text = new wxStaticText(parent, row.id, label, wxDefaultPosition, wxDefaultSize, style, row.name);
    const wxFont base = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    wxFont font(wxFontInfo(base.GetFractionalPointSize() * row.fontScale).Style(row.style).Weight(row.weight));
    text->SetFont(font);
    return text;
}

}  // namespace

TSplashDlg::TSplashDlg()
    : wxDialog(nullptr, wxID_ANY, wxString::FromUTF8(vornik::programTitle()), wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER, "id")
{
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    auto* grid = new wxFlexGridSizer(5, 1, 0, 0);
    grid->Add(rowText(this, textRows[0]), 0, textRows[0].align | wxALL, rowBorder);
    grid->Add(new wxStaticLine(this, idLine, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "ID_STATICLINE2"), 0,
              wxEXPAND | wxLEFT | wxRIGHT, lineMargin);
    for (const TSplashRow& row : {textRows[1], textRows[2], textRows[3]}) {
        grid->Add(rowText(this, row), 0, row.align | wxALL, rowBorder);
    }
    grid->AddGrowableCol(0);
    outer->Add(grid, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, sideMargin);
    SetSizer(outer);
    outer->Fit(this);
    outer->SetSizeHints(this);
    Centre(wxBOTH);
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    });
}

void TSplashDlg::waitForFirstPaint()
{
    // The splash comes before the toolkit's main loop runs: a loop of its
    // own lets the toolkit dispatch meanwhile.
    std::unique_ptr<wxEventLoopBase> ownLoop;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop && wxTheApp && wxTheApp->GetTraits()) {
        ownLoop.reset(wxTheApp->GetTraits()->CreateEventLoop());
        loop = ownLoop.get();
    }
    if (!loop) return;
    const auto until = std::chrono::steady_clock::now() + firstPaintLimit;
    while (!painted && std::chrono::steady_clock::now() < until) {
        // Only the windows' own events: no timer or idle work of the program
        // runs before its managers exist.
        loop->YieldFor(wxEVT_CATEGORY_UI);
        if (!painted) std::this_thread::sleep_for(paintPoll);
    }
}

void showSplash()
{
    if (splashDlg) return;
    splashDlg = new TSplashDlg();
    splashDlg->Show();
    splashDlg->waitForFirstPaint();
    // What was painted reaches the display before the start goes on.
    splashDlg->Update();
}

void closeSplash()
{
    if (!splashDlg) return;
    delete splashDlg;
    splashDlg = nullptr;
}
