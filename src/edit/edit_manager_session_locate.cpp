// The session's locate command: the part of the main selected line in the
// part bin.
#include <string>

#include "app/shell/env_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/part_bin_locator.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

TPartBinLocator partBinLocator = nullptr;

namespace {

// The message with the name in ASCII, "_" for every other character.
TWideString notInBinMessage(const TWideString& name)
{
    std::string text = partNotInBinText;
    text.replace(text.find("%s"), 2, name.toASCII('_'));
    return TWideString(text, true);
}

}  // namespace

bool TEditManagerSession::locateMainPartInBin()
{
    const TLDLine* line = getMainItemLine();
    TLDSubFile* part = line ? line->getRefSubFile() : nullptr;
    if (!part) return true;
    if (partBinLocator && partBinLocator(part)) return true;
    if (envMan) envMan->runMessage(notInBinMessage(line->getRefName()));
    return false;
}
