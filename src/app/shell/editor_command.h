#pragma once
// The command that opens a file in the desktop's text editor, made into an
// argument list so that the file's name is always one argument of its own:
// no shell ever sees it.
#include <string>
#include <vector>

// The placeholder that stands for the file when the desktop is asked for the
// editor's command line.
inline constexpr char editorFilePlaceholder[] = "VORNIK_EDITOR_FILE_PLACEHOLDER";

// Splits the command line (as the desktop gives it, with the placeholder for
// the file) into arguments and puts the path where the placeholder stood as
// a whole argument (or a "file://" one); a command without the placeholder
// gets the path as its last argument. A redirection of the file to the input
// ("<") is dropped. Empty for an empty command and for one that would embed
// the name in a longer argument, such as a shell's script text.
std::vector<std::string> editorCommandArgs(const std::string& command, const std::string& path);
