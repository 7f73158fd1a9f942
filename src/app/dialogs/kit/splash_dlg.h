#pragma once
// TSplashDlg: the borderless window that tells the user the program is
// starting; it is shown before the environment is read and closed once every
// manager exists. At most one exists, held by splashDlg.
#include <wx/dialog.h>

class TSplashDlg : public wxDialog {
public:
    TSplashDlg();

    // Returns once the toolkit has mapped and painted the window, or a fifth
    // of a second later at most: the start that follows runs no event loop
    // until the splash is closed, and without the wait the splash stayed
    // blank all that time.
    void waitForFirstPaint();

private:
    bool painted = false;
};

// The splash while it is shown; null otherwise.
extern TSplashDlg* splashDlg;

// Creates, shows and paints the splash at once; nothing when one is shown.
void showSplash();
// Deletes the splash when there is one.
void closeSplash();
