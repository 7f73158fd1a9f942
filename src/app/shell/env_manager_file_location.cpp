// Opening a file's folder in the desktop's file manager. The folder name
// comes from a document and may hold anything: it is checked to be a folder
// and handed over as one argument, never through a shell.
#include <unistd.h>
#include <wx/utils.h>

#include <cstdlib>
#include <string_view>

#include "app/shell/env_manager.h"
#include "base/file_utils.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/text_helpers.h"

namespace {

// The desktop's handler that opens a folder in its file manager.
const char* const folderHandler = "xdg-open";

// Where a program of that name would be run from: the name itself when it
// holds a folder, else the first folder of the search path that has it as
// an executable file; empty when there is none. A launch that finds no
// program fails in the child it forked, out of the user's sight, so the
// program is looked for before.
std::string findProgram(const std::string& name)
{
    const auto runnable = [](const std::string& path) {
        return isRegularFile(TWideString(path, true)) && access(path.c_str(), X_OK) == 0;
    };
    if (name.find('/') != std::string::npos) return runnable(name) ? name : std::string();
    const char* searchPath = std::getenv("PATH");
    std::string_view rest = searchPath ? searchPath : "";
    while (!rest.empty()) {
        const size_t end = rest.find(':');
        const std::string_view folder = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // An empty entry stands for the current folder.
        const std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + name;
        if (runnable(candidate)) return candidate;
    }
    return std::string();
}

}  // namespace

bool TEnvManager::openFileLocation(const TWideString& folder)
{
    const std::string path = folder.toUTF8();
    std::string failure;
    if (path.empty()) {
        failure = "Could not open the file location, the file has not been saved yet.";
    } else if (!dirExists(path)) {
        failure = strFormat("Could not open \"%s\", it is no folder.", path.c_str());
    } else if (std::string why; !launchProgram({folderHandler, path}, why)) {
        failure = strFormat("Could not open the folder \"%s\": %s.", path.c_str(), why.c_str());
    } else {
        return true;
    }
    logMsg(logMainContext, logLevelWarning, "%s", failure.c_str());
    runMessage(TWideString(failure, true));
    return false;
}

bool TEnvManager::launchProgram(const std::vector<std::string>& args, std::string& failure)
{
    if (args.empty()) return false;
    const std::string program = findProgram(args[0]);
    if (program.empty()) {
        failure = "\"" + args[0] + "\" was not found on the search path (PATH)";
        return false;
    }
    std::vector<wxString> wideArgs{wxString::FromUTF8(program)};
    for (size_t i = 1; i < args.size(); i++) wideArgs.push_back(wxString::FromUTF8(args[i]));
    std::vector<const wchar_t*> argv;
    for (const wxString& arg : wideArgs) argv.push_back(arg.wc_str());
    argv.push_back(nullptr);
    if (wxExecute(argv.data(), wxEXEC_ASYNC) != 0) return true;
    failure = "\"" + program + "\" could not be started";
    return false;
}
