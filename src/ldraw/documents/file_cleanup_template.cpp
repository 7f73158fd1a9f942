#include "ldraw/documents/file_cleanup_template.h"

#include "edit/edit_manager.h"
#include "ldraw/documents/ld_file.h"

void TFileCleanupTemplate::setDefaults()
{
    prefixDel = TWideString();
    prefixAdd = TWideString();
    // A shared prefix is only offered when it looks like a set prefix ("Set -
    // Part"), and then in both fields, so that the names stay as they are until
    // the user edits one of the two.
    if (file && file->getCommonNamePrefix(prefixDel, 2, 5)) {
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
    author = editMan ? editMan->defAuthor : TWideString();
    user = editMan ? editMan->defUser : TWideString();
    userIsLDraw = editMan && editMan->defUserIsLDraw;
    forceAuthor = false;
    license = TWideString("Licenced under CC BY 4.0 : see CAreadme.txt");
    froceLicense = false;
}

bool TFileCleanupTemplate::hasWork() const
{
    return !prefixDel.isEmpty() || !prefixAdd.isEmpty() || embedUnOffParts || embedOffParts || subtMov ||
           subtAlias || subtCol || (sfDel >= csdNonMainDep && sfDel <= csdEmbParts) || forceLineOrder ||
           syncName || syncDescr || !author.isEmpty() || !user.isEmpty() || !license.isEmpty();
}
