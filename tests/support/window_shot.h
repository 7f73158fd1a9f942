#pragma once
// A picture of a dialog or window as it stands on the test display, saved
// as a PNG file in VORNIK_SCREENSHOT_DIR when that is set, so that a run can
// be looked at afterwards.
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace vornik::test {

inline void saveWindowShot(wxTopLevelWindow& window, const char* name)
{
    constexpr int paintRounds = 10;
    constexpr int paintPauseMs = 50;
    const char* folder = std::getenv("VORNIK_SCREENSHOT_DIR");
    if (!folder || !*folder) return;
    // Without a window manager the first paint may come late: the events
    // are worked off for a moment before the screen is read.
    window.Raise();
    window.Refresh();
    for (int i = 0; i < paintRounds; i++) {
        wxTheApp->Yield(true);
        window.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(paintPauseMs));
    }
    const wxSize size = window.GetClientSize();
    wxBitmap picture(size.x, size.y);
    wxMemoryDC target(picture);
    wxClientDC shown(&window);
    target.Blit(0, 0, size.x, size.y, &shown, 0, 0);
    target.SelectObject(wxNullBitmap);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    picture.ConvertToImage().SaveFile(wxString::FromUTF8((std::filesystem::path(folder) / name).string()),
                                      wxBITMAP_TYPE_PNG);
}

}  // namespace vornik::test
