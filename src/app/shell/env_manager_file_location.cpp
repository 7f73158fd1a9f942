// Opening a file's folder in the desktop's file manager. The folder name
// comes from a document and may hold anything: it is checked to be a folder
// and handed over as one argument, never through a shell.
#include <wx/utils.h>

#include "app/shell/env_manager.h"
#include "base/file_utils.h"
#include "base/log_main_context.h"
#include "base/logger.h"

namespace {

// The desktop's handler that opens a folder in its file manager.
const char* const folderHandler = "xdg-open";

}  // namespace

bool TEnvManager::openFileLocation(const TWideString& folder)
{
    const std::string path = folder.toUTF8();
    if (path.empty() || !dirExists(path)) {
        logMsg(logMainContext, logLevelWarning, "Can not open \"%s\", it is no folder.", path.c_str());
        return false;
    }
    return launchProgram({folderHandler, path});
}

bool TEnvManager::launchProgram(const std::vector<std::string>& args)
{
    if (args.empty()) return false;
    std::vector<wxString> wideArgs;
    for (const std::string& arg : args) wideArgs.push_back(wxString::FromUTF8(arg));
    std::vector<const wchar_t*> argv;
    for (const wxString& arg : wideArgs) argv.push_back(arg.wc_str());
    argv.push_back(nullptr);
    const bool started = wxExecute(argv.data(), wxEXEC_ASYNC) != 0;
    if (!started) logMsg(logMainContext, logLevelError, "Could not start \"%s\".", args[0].c_str());
    return started;
}
