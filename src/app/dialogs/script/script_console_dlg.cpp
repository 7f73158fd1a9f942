/*
 * Shows script output and run times in one modeless window and lets the user switch the execution
 * time limit on or off. The window is created on demand by show and published in scriptConsole;
 * closing clears that pointer at once and leaves the deletion to the toolkit. Text comes in
 * through addOutput, which also logs it, while finished runs arrive as hub events and replace the
 * status text. The limit lives in TShellScripting: the box reads it once, when the window is
 * built, and writes the switch back on each click.
 */
#include "app/dialogs/script/script_console_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_scripting.h"
#include "base/event_hub.h"
#include "base/logger.h"
#include "base/script_event.h"
#include "base/text_helpers.h"

// Set by show once the constructor has returned; cleared by onClose or, when no close event came
// first, by the destructor.
TScriptConsoleDlg* scriptConsole = nullptr;

namespace {

const wxWindowID idOutput = wxNewId();
const wxWindowID idClearButton = wxNewId();
const wxWindowID idStatusText = wxNewId();
const wxWindowID idEnforceBox = wxNewId();

constexpr int controlBorder = 5;
const wxSize outputMinSize(300, 100);
const wxColour outputText(255, 255, 128);

wxString toToolkit(const TWideString& text)
{
    return wxString::FromUTF8(text.toUTF8().c_str());
}

// Falls back to the normal GUI font when the platform offers no usable fixed-width one.
wxFont outputFont()
{
    const wxFont fixed = wxSystemSettings::GetFont(wxSYS_ANSI_FIXED_FONT);
    return fixed.IsOk() ? fixed : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

}  // namespace

TScriptConsoleDlg::TScriptConsoleDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Scripting console", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER, "id")
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    output = new wxTextCtrl(this, idOutput, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL | wxVSCROLL, wxDefaultValidator,
                            "ID_TEXTCTRL1");
    output->SetMinSize(outputMinSize);
    output->SetForegroundColour(outputText);
    output->SetBackgroundColour(*wxBLACK);
    output->SetFont(outputFont());
    column->Add(output, 1, wxALL | wxEXPAND, controlBorder);

    buttonRow = new wxBoxSizer(wxHORIZONTAL);
    clearButton = new wxButton(this, idClearButton, "Clear", wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "ID_BUTTON1");
    clearButton->SetToolTip("Clear console output");
    buttonRow->Add(clearButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, controlBorder);
    closeButton = new wxButton(this, wxID_CANCEL, "Close", wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "wxID_CANCEL");
    closeButton->SetToolTip("Close the console");
    buttonRow->Add(closeButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, controlBorder);
    statusText = new wxStaticText(this, idStatusText, "??", wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT1");
    buttonRow->Add(statusText, 0, wxALL | wxALIGN_CENTER_VERTICAL, controlBorder);
    enforceBox = new wxCheckBox(this, idEnforceBox, "Enforce max", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_CHECKBOX1");
    enforceBox->SetToolTip("Uncheck to ignore the maximum script execution time.");
    buttonRow->Add(enforceBox, 0, wxALL | wxALIGN_CENTER_VERTICAL, controlBorder);
    column->Add(buttonRow, 0, wxEXPAND, controlBorder);
    SetSizer(column);
    column->Fit(this);
    column->SetSizeHints(this);

    clearButton->Bind(wxEVT_BUTTON, &TScriptConsoleDlg::onClear, this);
    closeButton->Bind(wxEVT_BUTTON, &TScriptConsoleDlg::onCloseButton, this);
    enforceBox->Bind(wxEVT_CHECKBOX, &TScriptConsoleDlg::onEnforceMax, this);
    Bind(wxEVT_CLOSE_WINDOW, &TScriptConsoleDlg::onClose, this);
    Bind(wxEVT_SHOW, &TScriptConsoleDlg::onShow, this);

    setStatusText(TWideString("No active scripts."));
    // The status is longer than the placeholder the window was fitted to.
    column->SetSizeHints(this);
    if (envMan) {
        envMan->consoleWinState.setWindow(this);
        envMan->consoleWinState.update(true);
    }
    // Without a maximum there is nothing to enforce.
    const TShellScripting* scripting = TShellScripting::current();
    if (scripting && scripting->maxExecTime() != 0) {
        enforceBox->SetValue(scripting->enforcesMaxExecTime());
    } else {
        enforceBox->Disable();
    }
    // Subscribed last, when the controls that onEvent writes to exist.
    hubSubscribe(this, hubChannelScriptRunGlobal);
    hubSubscribe(this, hubChannelScriptRunLocal);
}

TScriptConsoleDlg* TScriptConsoleDlg::show()
{
    if (!scriptConsole) scriptConsole = new TScriptConsoleDlg(mainFrame);
    scriptConsole->Show();
    return scriptConsole;
}

void TScriptConsoleDlg::addOutput(const TWideString& text)
{
    // The log keeps what scripts told the user, for a look after the console closed.
    if (logAdmits(logLevelInfo)) logMsg(nullptr, logLevelInfo, "Scripting console: %s", text.toUTF8().c_str());
    // Freeze and Thaw must stay paired: in between the control does not repaint, so the text, its
    // line end and the scrolling appear in one step.
    output->Freeze();
    output->AppendText(toToolkit(text));
    output->AppendText(wxGetTranslation("\n"));
    output->ShowPosition(output->GetLastPosition());
    output->Thaw();
}

void TScriptConsoleDlg::clearOutput()
{
    output->Clear();
}

void TScriptConsoleDlg::setStatusText(const TWideString& text)
{
    statusText->SetLabel(toToolkit(text));
    // A label of another length moves the box beside it, so the row is laid out again.
    buttonRow->Layout();
}

void TScriptConsoleDlg::onEvent(TEvent* event)
{
    if (event->channel != hubChannelScriptRunGlobal && event->channel != hubChannelScriptRunLocal) return;
    // The cast below is unchecked, so this test has to come before it: env may be read only from a
    // script event.
    if (event->getGroup() != hubGroupScript) return;
    const TScriptEnv* env = static_cast<TScriptEvent*>(event)->env;
    if (!env) return;
    const TShellScripting* scripting = TShellScripting::current();
    if (!scripting) return;
    const double runTime = scripting->lastRunTime(*env);
    // A run time of 12.5 with an enforced maximum of 500 gives "Last runtime 12.50ms (max 500ms)";
    // with the switch off or a maximum of 0 the part in brackets is left out.
    if (scripting->maxExecTime() > 0 && scripting->enforcesMaxExecTime()) {
        setStatusText(TWideString(strFormat("Last runtime %.2fms (max %ims)", runTime, scripting->maxExecTime()),
                                  true));
    } else {
        setStatusText(TWideString(strFormat("Last runtime %.2fms", runTime), true));
    }
}

void TScriptConsoleDlg::onClear(wxCommandEvent&)
{
    clearOutput();
}

void TScriptConsoleDlg::onCloseButton(wxCommandEvent&)
{
    // Sends the close event that ends in onClose. The button event is not skipped, so wxDialog's
    // own handling of wxID_CANCEL, which would only hide a modeless dialog, does not run.
    Close(false);
}

void TScriptConsoleDlg::onEnforceMax(wxCommandEvent& event)
{
    if (TShellScripting* scripting = TShellScripting::current()) scripting->setEnforceMaxExecTime(event.IsChecked());
}

TScriptConsoleDlg::~TScriptConsoleDlg()
{
    // Deletion comes some time after onClose, so scriptConsole and consoleWinState may belong to a
    // newer console by now; both tests keep this destructor from clearing what is not its own.
    // When the parent deletes the window without a close event, the pointer is cleared here.
    if (scriptConsole == this) scriptConsole = nullptr;
    if (envMan && envMan->consoleWinState.window == this) {
        envMan->consoleWinState.update(false);
        envMan->consoleWinState.setWindow(nullptr);
    }
}

// The dialog's own close handling is not run: it would only hide the window.
void TScriptConsoleDlg::onClose(wxCloseEvent&)
{
    // Cleared before Destroy, which puts the deletion off: a show in the meantime then builds a
    // new console instead of returning the one about to go.
    if (scriptConsole == this) scriptConsole = nullptr;
    Destroy();
}

void TScriptConsoleDlg::onShow(wxShowEvent& event)
{
    GetSizer()->Layout();
    // Skipped so that other handlers of the show event still run.
    event.Skip();
}

bool scriptConsoleExists()
{
    return scriptConsole != nullptr;
}

void closeScriptConsole()
{
    // onClose runs inside this call, so scriptConsoleExists already answers false afterwards.
    if (scriptConsole) scriptConsole->Close(false);
}
