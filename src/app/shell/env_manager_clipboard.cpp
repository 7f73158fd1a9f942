// TEnvManager: the only code that touches the system clipboard and starts
// the desktop's applications.
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

#include "app/shell/editor_command.h"
#include "app/shell/env_manager.h"
#include "base/file_utils.h"
#include "base/log_main_context.h"
#include "base/logger.h"

namespace {

const char* const plainTextMimeType = "text/plain";

// Opens the clipboard for the scope; closed again when the scope ends.
class TClipboardScope {
public:
    TClipboardScope() : open(wxTheApp && wxTheClipboard->Open()) {}
    ~TClipboardScope()
    {
        if (open) wxTheClipboard->Close();
    }
    TClipboardScope(const TClipboardScope&) = delete;
    TClipboardScope& operator=(const TClipboardScope&) = delete;

    const bool open;
};

// The command line of the desktop's plain text application with the
// placeholder for the file; empty when there is none.
std::string textEditorCommand()
{
    std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromMimeType(plainTextMimeType));
    if (!type) return std::string();
    wxString command;
    const wxFileType::MessageParameters params(editorFilePlaceholder, plainTextMimeType);
    if (!type->GetOpenCommand(&command, params)) return std::string();
    return command.utf8_string();
}

}  // namespace

bool TEnvManager::getClipboardText(TWideString& out)
{
    out = TWideString();
    TClipboardScope clipboard;
    if (!clipboard.open || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return false;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return false;
    out.decodeUTF8(data.GetText().utf8_string());
    return !out.isEmpty();
}

void TEnvManager::setClipboardText(const TWideString& text)
{
    TClipboardScope clipboard;
    if (!clipboard.open) return;
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text.toUTF8())));
}

bool TEnvManager::clipboardHasText()
{
    TClipboardScope clipboard;
    return clipboard.open && wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
}

bool TEnvManager::openWithDefaultApp(const TWideString& path)
{
    return fileExists(path.toUTF8()) && openInDefaultApp(path);
}

bool TEnvManager::openInDefaultApp(const TWideString& path)
{
    return wxLaunchDefaultApplication(wxString::FromUTF8(path.toUTF8()));
}

bool TEnvManager::openInTextEditor(const TWideString& path)
{
    const std::string pathText = path.toUTF8();
    if (!fileExists(pathText) || dirExists(pathText)) return false;
    wxFileName name(wxString::FromUTF8(path.toUTF8()));
    name.MakeAbsolute();
    const std::vector<std::string> args = editorCommandArgs(textEditorCommand(), name.GetFullPath().utf8_string());
    if (args.empty()) {
        logMsg(logMainContext, logLevelError, "No text editor found to open \"%s\".", path.toUTF8().c_str());
        return false;
    }
    std::vector<wxString> wideArgs;
    for (const std::string& arg : args) wideArgs.push_back(wxString::FromUTF8(arg));
    std::vector<const wchar_t*> argv;
    for (const wxString& arg : wideArgs) argv.push_back(arg.wc_str());
    argv.push_back(nullptr);
    // The argument list form starts the editor directly: no shell reads the name.
    return wxExecute(argv.data(), wxEXEC_ASYNC) != 0;
}

void TEnvManager::flushAtShutdown()
{
    if (!wxTheApp || !wxTheClipboard->Flush()) {
        if (logMainContext) {
            logText(logMainContext, logLevelWarning,
                    "Could not flush the clipboard, paste of copied content might not work after program close.");
        }
    }
    const TWideString path = hotKeyFilePath();
    if (!path.isEmpty() && mayWriteHotKeyFile() && !fileExists(path.toUTF8())) hotKeyFileIO(path, false);
}
