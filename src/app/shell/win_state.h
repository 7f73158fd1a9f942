#pragma once
// TWinState: where a top-level window was, its normal size and whether it was
// maximised; applied when the window is made, captured on every idle tick
// while the window is attached, and kept as one configuration key.
#include <optional>
#include <vector>

#include "base/event_listener.h"
#include "base/rect.h"

class TIniKeyList;
class TWideString;
class wxTopLevelWindow;

class TWinState : public TEventListener {
public:
    TWinState(bool defMaximised, int defWidth, int defHeight);
    TWinState(const TWinState&) = delete;
    TWinState& operator=(const TWinState&) = delete;

    // Captures the attached window on the idle tick.
    void onEvent(TEvent* event) override;
    // Attaches the window (null detaches it). Attaching also listens to the
    // idle tick: the record may be made before the hub exists.
    void setWindow(wxTopLevelWindow* win);
    // apply: fits the record to the displays and gives the window its size,
    // position and maximised state; otherwise captures the window's state,
    // once the record has been applied.
    void update(bool apply);
    // Keeps the rectangle when it overlaps a display, else puts it at (0, 0)
    // with the default size.
    void fitToDisplays(const std::vector<TRect>& displays);
    // The whole state as the value of one key: "[dims=x, y, w, h] [isMax=...]",
    // an empty value while no rectangle is known.
    void cfgIO(TIniKeyList& keys, const TWideString& key, bool load);
    // Forgets the rectangle and that it was applied (the defaults of a read).
    void reset();

    TRect rect;
    int defWidth;
    int defHeight;
    bool defMaximised;
    bool maximised;
    bool hasRect = false;
    bool applied = false;
    wxTopLevelWindow* window = nullptr;  // not owned

private:
    void apply();
    void capture();
    bool fillsDisplay();

    // Which display the window is on is asked of the X server, two round
    // trips that every idle tick made again: the answer is kept for the
    // window's rectangle it was found for.
    std::optional<TRect> checkedRect;
    bool checkedFills = false;
};

// The rectangles of the displays the platform reports, in its order.
std::vector<TRect> listDisplays();
