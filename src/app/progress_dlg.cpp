/*
 * Clamps each new position to the range 0 to maximum and reports isCancelled to the caller on
 * every move. step runs through setPos, so a derived dialog that overrides setPos sees the steps
 * too.
 */
#include "app/progress_dlg.h"

#include <algorithm>

void TProgressDlg::start(const TWideString& newTitle, const TWideString& newMessage, int newMaximum)
{
    title = newTitle;
    message = newMessage;
    // A negative maximum becomes 0, because std::clamp needs an upper bound not below 0.
    maximum = std::max(newMaximum, 0);
    position = 0;
}

void TProgressDlg::setPos(int newPosition, bool& cancelled, const TWideString& newMessage)
{
    const int clamped = std::clamp(newPosition, 0, maximum);
    if (clamped != position) message = newMessage;
    position = clamped;
    cancelled = isCancelled();
}

void TProgressDlg::setPosOnly(int newPosition, bool& cancelled)
{
    position = std::clamp(newPosition, 0, maximum);
    cancelled = isCancelled();
}

void TProgressDlg::step(bool& cancelled, const TWideString& newMessage, int n)
{
    setPos(position + std::max(n, 1), cancelled, newMessage);
}

void TProgressDlg::finish() { position = maximum; }

bool TProgressDlg::isCancelled() { return false; }
