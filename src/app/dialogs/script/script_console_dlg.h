#pragma once
// TScriptConsoleDlg: the modeless "Scripting console" window with what Lua
// scripts print, the script manager's messages and, after each script run,
// the run time of that run. It also carries the switch that lets the user
// ignore the script manager's maximum execution time. At most one console
// exists, held by scriptConsole; it is created on first use with the main
// frame as parent and destroyed when the user closes it.
#include <wx/dialog.h>

#include "base/event_listener.h"
#include "base/wide_string.h"

class wxButton;
class wxCheckBox;
class wxCloseEvent;
class wxCommandEvent;
class wxShowEvent;
class wxStaticText;
class wxTextCtrl;

class TScriptConsoleDlg : public wxDialog, public TEventListener {
public:
    // The console, created when there is none, shown and answered.
    static TScriptConsoleDlg* show();
    // Also when the main frame takes it down: the pointer never dangles.
    ~TScriptConsoleDlg() override;

    // Appends the text as one line and scrolls it into view.
    void addOutput(const TWideString& text);
    void clearOutput();
    void setStatusText(const TWideString& text);
    // A script run finished (channels 121 and 122): its run time becomes
    // the status text.
    void onEvent(TEvent* event) override;

    wxTextCtrl* output = nullptr;
    wxButton* clearButton = nullptr;
    wxButton* closeButton = nullptr;
    wxStaticText* statusText = nullptr;
    wxCheckBox* enforceBox = nullptr;

private:
    explicit TScriptConsoleDlg(wxWindow* parent);

    void onClear(wxCommandEvent& event);
    void onCloseButton(wxCommandEvent& event);
    void onEnforceMax(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    void onShow(wxShowEvent& event);

    wxBoxSizer* buttonRow = nullptr;
};

// The console while it exists; null otherwise.
extern TScriptConsoleDlg* scriptConsole;

bool scriptConsoleExists();
// Asks an existing console to close (the console never vetoes).
void closeScriptConsole();
