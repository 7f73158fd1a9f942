// TEnvManager: telling the user of the damaged files that were set aside.
#include <vector>

#include "app/shell/env_manager.h"
#include "base/path_utils.h"
#include "base/set_aside_files.h"

namespace {

const char* const setAsideTitle = "Damaged files set aside";
const char* const setAsideIntro =
    "These files of the program's own could not be read. None was used, none will be written over, and the "
    "program goes on with a fresh copy or the defaults in their place:";

// The copy lies beside the file: its name tells where.
TWideString describeSetAside(const TSetAsideFile& file)
{
    TWideString text = file.path + TWideString(": " + file.reason + "; ", true);
    if (file.copy.isEmpty()) return text + TWideString("it stays where it is.");
    return text + TWideString("kept beside it as ") + extractFileName(file.copy) + TWideString(".");
}

}  // namespace

void TEnvManager::tellSetAsideFiles()
{
    // Start-up is complete once the hot key file was read: the files set
    // aside until then are told together.
    if (modalCount > 0 || startPhase < 2) return;
    const std::vector<TSetAsideFile> files = takeSetAsideFiles();
    if (files.empty()) return;
    TWideString text(setAsideIntro);
    for (const TSetAsideFile& file : files) text += TWideString("\n\n") + describeSetAside(file);
    runMessage(text, TWideString(setAsideTitle));
}
