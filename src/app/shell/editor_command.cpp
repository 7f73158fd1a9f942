/*
 * Builds the editor's argument list by splitting the command first and inserting the path
 * afterwards, so spaces or quotes in the path are never parsed.
 */
#include "app/shell/editor_command.h"

#include <wx/cmdline.h>

namespace {

constexpr char inputRedirection[] = "<";
constexpr char fileUrlPrefix[] = "file://";

}  // namespace

std::vector<std::string> editorCommandArgs(const std::string& command, const std::string& path)
{
    std::vector<std::string> args;
    const std::string placeholder(editorFilePlaceholder);
    const std::string placeholderUrl = fileUrlPrefix + placeholder;
    bool placed = false;
    // Unix splitting honours quotes and backslashes, so a quoted script arrives as one part and
    // the embedded placeholder test below can catch it.
    const wxArrayString parts =
        wxCmdLineParser::ConvertStringToArgs(wxString::FromUTF8(command), wxCMD_LINE_SPLIT_UNIX);
    for (const wxString& part : parts) {
        const std::string arg = part.utf8_string();
        if (arg == inputRedirection) continue;
        if (arg == placeholder || arg == placeholderUrl) {
            // A path such as "/tmp/a b.txt" stays one argument, with or without the URL prefix.
            args.push_back(arg == placeholder ? path : fileUrlPrefix + path);
            placed = true;
        } else if (arg.find(placeholder) != std::string::npos) {
            // The name inside a longer argument ("sh -c '... %s'") could be
            // read as a command: such an editor is not used.
            return {};
        } else {
            args.push_back(arg);
        }
    }
    // An empty list stays empty; otherwise the path itself would become the program to run.
    if (!args.empty() && !placed) args.push_back(path);
    return args;
}
