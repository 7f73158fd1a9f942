/*
 * Carries a part's hints between a HINTS meta's key list and memory, starting from the defaults
 * when there is no meta.
 */
#include "ldraw/lines/hints_info.h"

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_hints_meta_line.h"

THintsInfo::THintsInfo(const TVNKHintsMetaLine* meta)
{
    if (meta) *this = meta->info;
}

int THintsInfo::ioParams(TIniKeyList& list, bool load, int decimals)
{
    list.enumIO(load, TWideString("fakeSeam"), fakeSeam, hintTriStateNames, 3, htsDefault);
    list.oriIO(load, TWideString("binOri"), binOri, nullptr, decimals, true, true);
    return 1;
}

bool THintsInfo::getFakeSeam(bool& out) const
{
    // Leaves out untouched, so callers must test the result before using it.
    if (fakeSeam == htsDefault) return false;
    out = fakeSeam == htsYes;
    return true;
}
