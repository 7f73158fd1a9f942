#pragma once
// TEditWin: an edit window, which shows the view of the current session. It is
// drawn only in a paint; a redraw request sets its redraw flag for the next one.
class TEditWin {
public:
    TEditWin() = default;
    TEditWin(const TEditWin&) = delete;
    TEditWin& operator=(const TEditWin&) = delete;
    virtual ~TEditWin() = default;

    void requestRedraw() { redraw = true; }

    bool redraw = false;
};
