#pragma once
// Acts on the modal dialog once it has been on screen for a moment, then
// closes it unaccepted when the action left it open.
#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>
#include <utility>

namespace vornik::test {

class TModalDriver : public wxTimer {
public:
    explicit TModalDriver(std::function<void(wxDialog&)> action) : action(std::move(action)) { Start(settleMs); }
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

}  // namespace vornik::test
