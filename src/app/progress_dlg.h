#pragma once
// TProgressDlg: the progress of a long run with a position out of a maximum,
// a message and the user's cancel. This class keeps the state and shows
// nothing; the GUI shell derives the dialog that shows it. Made through
// TEnvManager::createProgressDlg.
#include "base/wide_string.h"

class TProgressDlg {
public:
    TProgressDlg() = default;
    TProgressDlg(const TProgressDlg&) = delete;
    TProgressDlg& operator=(const TProgressDlg&) = delete;
    // Closes the dialog.
    virtual ~TProgressDlg() = default;

    // Opens the dialog at position 0.
    virtual void start(const TWideString& title, const TWideString& message, int maximum);
    // The position (clamped to 0..maximum) and, when the position changed,
    // the message; cancelled tells whether the user asked to stop.
    virtual void setPos(int position, bool& cancelled, const TWideString& message);
    // setPos keeping the message.
    virtual void setPosOnly(int position, bool& cancelled);
    // Advances by n (at least 1) with the message.
    virtual void step(bool& cancelled, const TWideString& message, int n);
    // The position becomes the maximum.
    virtual void finish();

    TWideString title;
    TWideString message;
    int position = 0;
    int maximum = 0;

protected:
    // Whether the user asked to stop; the base never is.
    virtual bool isCancelled();
};
