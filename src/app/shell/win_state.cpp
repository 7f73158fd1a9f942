#include "app/shell/win_state.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include "base/event.h"
#include "base/event_hub.h"
#include "base/ini_key_list.h"
#include "base/wide_string.h"

namespace {

constexpr int dimCount = 4;
const char* const dimsKey = "dims";
const char* const isMaxKey = "isMax";
const char* const dimsSeparator = ", ";
// How much of its display's work area a maximised window may leave
// uncovered: the frame's edges that the toolkit does not count.
constexpr int maximisedSlack = 64;

// Whether the window covers the work area of the display it is on. Where
// no window manager took a request to maximise (or none runs), the toolkit
// still reports the window as maximised while it keeps the size it was
// given.
bool fillsItsDisplay(const wxTopLevelWindow& window, const TRect& at)
{
    const int index = wxDisplay::GetFromWindow(&window);
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetClientArea();
    return at.width + maximisedSlack >= area.width && at.height + maximisedSlack >= area.height;
}

TRect rectOf(const wxTopLevelWindow& window)
{
    const wxRect at = window.GetRect();
    return TRect(at.x, at.y, at.width, at.height);
}

}  // namespace

TWinState::TWinState(bool defMaximised, int defWidth, int defHeight)
    : defWidth(defWidth), defHeight(defHeight), defMaximised(defMaximised), maximised(defMaximised)
{
    hubSubscribe(this, hubChannelIdleTick);
}

void TWinState::onEvent(TEvent* event)
{
    if (event->channel == hubChannelIdleTick && window) update(false);
}

void TWinState::setWindow(wxTopLevelWindow* win)
{
    window = win;
    checkedRect.reset();
    if (win) hubSubscribe(this, hubChannelIdleTick);
}

void TWinState::update(bool doApply)
{
    if (doApply) {
        apply();
    } else {
        capture();
    }
}

void TWinState::fitToDisplays(const std::vector<TRect>& displays)
{
    for (const TRect& display : displays) {
        if (display.intersects(rect)) return;
    }
    rect = TRect(0, 0, defWidth, defHeight);
}

void TWinState::apply()
{
    fitToDisplays(listDisplays());
    applied = true;
    if (!window) return;
    if (!hasRect) {
        window->SetSize(defWidth, defHeight);
        window->Centre(wxBOTH);
        const wxPoint at = window->GetPosition();
        rect = TRect(at.x, at.y, defWidth, defHeight);
        hasRect = true;
    } else {
        window->SetSize(rect.width, rect.height);
        window->Move(rect.x, rect.y);
    }
    if (maximised) window->Maximize(true);
}

void TWinState::capture()
{
    if (!applied || !window) return;
    if (window->IsMaximized() && fillsDisplay()) {
        // The rectangle keeps the normal size for when the window is restored.
        maximised = true;
        return;
    }
    maximised = false;
    rect = rectOf(*window);
}

bool TWinState::fillsDisplay()
{
    const TRect now = rectOf(*window);
    if (checkedRect != now) {
        checkedRect = now;
        checkedFills = fillsItsDisplay(*window, now);
    }
    return checkedFills;
}

void TWinState::cfgIO(TIniKeyList& keys, const TWideString& key, bool load)
{
    TIniKeyList nested;
    int dims[dimCount] = {rect.x, rect.y, rect.width, rect.height};
    if (!load) {
        if (hasRect) {
            nested.intArrayIO(false, TWideString(dimsKey), dims, dimCount, nullptr, dimsSeparator);
            nested.boolIO(false, TWideString(isMaxKey), maximised, defMaximised);
        }
        TWideString text = nested.getText();
        keys.strIO(false, key, text, TWideString());
        return;
    }
    TWideString text;
    keys.strIO(true, key, text, TWideString());
    nested.setText(text);
    hasRect = nested.keys.indexOf(TWideString(dimsKey)) >= 0;
    if (hasRect) {
        // A number that is missing or does not parse keeps the current one.
        const int current[dimCount] = {rect.x, rect.y, rect.width, rect.height};
        nested.intArrayIO(true, TWideString(dimsKey), dims, dimCount, current, dimsSeparator);
        rect = TRect(dims[0], dims[1], dims[2], dims[3]);
    }
    nested.boolIO(true, TWideString(isMaxKey), maximised, defMaximised);
}

void TWinState::reset()
{
    hasRect = false;
    applied = false;
}

std::vector<TRect> listDisplays()
{
    std::vector<TRect> displays;
    const unsigned count = wxDisplay::GetCount();
    for (unsigned i = 0; i < count; i++) {
        const wxRect area = wxDisplay(i).GetGeometry();
        displays.emplace_back(area.x, area.y, area.width, area.height);
    }
    return displays;
}
