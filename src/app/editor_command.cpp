/*
 * Splits an editor command into arguments and puts the file path in.
 */
#include "app/editor_command.h"

#include <wx/cmdline.h>

namespace {

constexpr char inputRedirection[] = "<";

}  // namespace

std::vector<std::string> editorCommandArgs(const std::string& command, const std::string& path)
{
    std::vector<std::string> args;
    const std::string placeholder(editorFilePlaceholder);
    bool placed = false;
    // Split before the path goes in, so a path with blanks stays one argument.
    for (const wxString& part : wxCmdLineParser::ConvertStringToArgs(wxString::FromUTF8(command), wxCMD_LINE_SPLIT_UNIX)) {
        std::string arg = part.utf8_string();
        if (arg == inputRedirection) continue;
        // Continues behind the inserted path, which may itself contain the placeholder.
        for (size_t at = arg.find(placeholder); at != std::string::npos; at = arg.find(placeholder, at + path.size())) {
            arg.replace(at, placeholder.size(), path);
            placed = true;
        }
        args.push_back(arg);
    }
    if (!args.empty() && !placed) args.push_back(path);
    return args;
}
