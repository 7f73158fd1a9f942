#pragma once
// The program's icon in the title bar of its dialogs and of the main frame:
// read from the image file of the environment (altIconName in the resources
// folder, else "Vornik.ico"). A missing or unreadable file leaves the window
// without the icon; the window opens as usual.
#include "base/wide_string.h"

class wxDialog;
class wxFrame;
class wxIcon;

// An empty name means the program's own icon, any other a full path.
void loadWindowIcon(wxIcon& out, const TWideString& iconFileName);
void setWindowIcon(wxDialog* dialog, const TWideString& iconFileName = TWideString());
void setFrameIcon(wxFrame* frame, const TWideString& iconFileName = TWideString());
