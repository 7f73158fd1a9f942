/*
 * Sets, loads and saves the options for shadow file headers. Loading and saving share one pass
 * over the same keys; a load then reapplies the fixed values of the official format and limits the
 * cool-down.
 */
#include "ldraw/documents/shadow_header_cfg.h"

#include <algorithm>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/new_line_defaults.h"

namespace {

constexpr int minCoolDown = 1;
constexpr int maxCoolDown = 7;

// The default author of new lines (the editor's); empty without an editor.
TWideString defaultAuthor()
{
    const TNewLineDefaults* defaults = newLineDefaults();
    return defaults ? defaults->author() : TWideString();
}

}  // namespace

void TShadowHeaderCfg::setDefaults()
{
    setOfficialDefaults();
    author = defaultAuthor();
    delEmptyFile = true;
    hisCoolDown = minCoolDown;
}

// Leaves author, delEmptyFile and hisCoolDown untouched, so these three stay adjustable under the
// official format; setDefaults has to fill them itself.
void TShadowHeaderCfg::setOfficialDefaults()
{
    format = shfOfficial;
    license = TWideString(officialShadowLicense);
    user = TWideString();
    userIsLDraw = false;
    forceDescr = true;
    forceAuthor = true;
    forceLic = true;
}

void TShadowHeaderCfg::clampCoolDown() { hisCoolDown = std::clamp(hisCoolDown, minCoolDown, maxCoolDown); }

void TShadowHeaderCfg::settingsIO(TIniFile& file, bool load)
{
    TIniKeyList& keys = file.getKeyGroup(TWideString("autoShadowHeader"))->keys;
    const TWideString defAuthor = defaultAuthor();
    keys.enumIO(load, TWideString("format"), format, shadowHeaderFormatNames, 2, shfOfficial);
    keys.strIO(load, TWideString("author"), author, defAuthor);
    keys.strIO(load, TWideString("user"), user, TWideString());
    keys.boolIO(load, TWideString("userIsLDraw"), userIsLDraw, false);
    keys.strIO(load, TWideString("license"), license, TWideString(officialShadowLicense));
    keys.boolIO(load, TWideString("forceDescr"), forceDescr, true);
    keys.boolIO(load, TWideString("forceAuthor"), forceAuthor, true);
    keys.boolIO(load, TWideString("forceLic"), forceLic, true);
    keys.boolIO(load, TWideString("delEmptyFile"), delEmptyFile, true);
    keys.intIO(load, TWideString("hisCoolDown"), hisCoolDown, minCoolDown);
    // Runs after all keys are read, because it depends on the loaded format and cool-down. Saving
    // writes the fields as they stand.
    if (load) refreshDerived();
}

void TShadowHeaderCfg::refreshDerived()
{
    // Under the official format, a license, user or force flag just read from the file is
    // overwritten; another format keeps it. In both cases a cool-down of 0 becomes 1 and one of 9
    // becomes 7.
    if (format == shfOfficial) setOfficialDefaults();
    clampCoolDown();
}
