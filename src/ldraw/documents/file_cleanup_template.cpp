/*
 * Proposes, tests, clears and stores the options of one clean-up run. There are two starting
 * points: setDefaults fills in the proposals for a file, while reset gives the off-or-empty values
 * that settingsIO falls back on when loading. The file pointer must be set before setDefaults, or
 * no prefix is offered.
 */
#include "ldraw/documents/file_cleanup_template.h"

#include "base/ini_key_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/new_line_defaults.h"

void TFileCleanupTemplate::setDefaults()
{
    // Emptied first, because the prefix search leaves its output unchanged for a file that is not
    // loaded.
    prefixDel = TWideString();
    prefixAdd = TWideString();
    // A shared prefix is only offered when it looks like a set prefix ("Set -
    // Part"), and then in both fields, so that the names stay as they are until
    // the user edits one of the two.
    if (file && file->getCommonNamePrefix(prefixDel, 2, 5)) {
        // "1234 - " is kept and copied to the other field, while a shared "wheel" has no " - " and
        // is dropped.
        if (prefixDel.find(TWideString(" - "), 0) >= 0) {
            prefixAdd = prefixDel;
        } else {
            prefixDel = TWideString();
        }
    }
    embedUnOffParts = true;
    embedOffParts = false;
    subtMov = true;
    subtAlias = false;
    subtCol = false;
    sfDel = csdNone;
    forceLineOrder = true;
    syncName = true;
    syncDescr = true;
    const TNewLineDefaults* defaults = newLineDefaults();
    author = defaults ? defaults->author() : TWideString();
    user = defaults ? defaults->user() : TWideString();
    userIsLDraw = defaults && defaults->userIsLDraw();
    forceAuthor = false;
    license = TWideString("Licenced under CC BY 4.0 : see CAreadme.txt");
    froceLicense = false;
}

bool TFileCleanupTemplate::hasWork() const
{
    // Only the options are looked at, not the file, so a filled-in licence alone counts as work.
    // An sfDel outside 1 to 3 counts as no deletion.
    return !prefixDel.isEmpty() || !prefixAdd.isEmpty() || embedUnOffParts || embedOffParts || subtMov ||
           subtAlias || subtCol || (sfDel >= csdNonMainDep && sfDel <= csdEmbParts) || forceLineOrder ||
           syncName || syncDescr || !author.isEmpty() || !user.isEmpty() || !license.isEmpty();
}

void TFileCleanupTemplate::reset()
{
    // The assignment below overwrites every field, the file pointer included.
    TLDFile* const keptFile = file;
    *this = TFileCleanupTemplate();
    file = keptFile;
}

void TFileCleanupTemplate::settingsIO(TIniKeyList& keys, bool load)
{
    if (load) reset();
    const TWideString none;
    // The fallbacks here match reset, not setDefaults: a template without "subtMov" loads it as
    // off, although setDefaults turns it on.
    keys.strIO(load, TWideString("prefixDel"), prefixDel, none);
    keys.strIO(load, TWideString("prefixAdd"), prefixAdd, none);
    keys.boolIO(load, TWideString("embedUnOffParts"), embedUnOffParts, false);
    keys.boolIO(load, TWideString("embedOffParts"), embedOffParts, false);
    keys.boolIO(load, TWideString("subtMov"), subtMov, false);
    keys.boolIO(load, TWideString("subtAlias"), subtAlias, false);
    keys.boolIO(load, TWideString("subtCol"), subtCol, false);
    keys.enumIO(load, TWideString("sfDel"), sfDel, cleanupSubFileDelNames, 4, csdNone);
    keys.boolIO(load, TWideString("forceLineOrder"), forceLineOrder, false);
    keys.boolIO(load, TWideString("syncName"), syncName, false);
    keys.boolIO(load, TWideString("syncDescr"), syncDescr, false);
    keys.strIO(load, TWideString("author"), author, none);
    keys.strIO(load, TWideString("user"), user, none);
    keys.boolIO(load, TWideString("userIsLDraw"), userIsLDraw, false);
    keys.boolIO(load, TWideString("forceAuthor"), forceAuthor, false);
    keys.strIO(load, TWideString("license"), license, none);
    keys.boolIO(load, TWideString("froceLicense"), froceLicense, false);
}
