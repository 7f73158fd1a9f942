/*
 * Adds the path's own settings to the common CONTENT keys. The base class has to read first,
 * because the line's state afterwards decides whether the path keys are handled at all.
 */
#include "flex/vnk_path_content_meta_line.h"

#include <algorithm>

#include "base/ini_key_list.h"
#include "flex/path_vocabulary.h"

namespace {

// The step keeps every digit a user may type.
constexpr int stepDecimals = 15;

}  // namespace

int TVNKPathContentMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    const int result = TVNKContentMetaLine::ioParams(list, load, log, forFile);
    if (state != lsActive) return result;
    list.boolIO(load, TWideString("looped"), looped, looped);
    // Kept so that an unreadable name leaves the former display kind in place.
    const int kind = displayKind;
    if (!list.enumIO(load, TWideString("displayKind"), displayKind, pathDisplayKindNames.codeNames,
                     pathDisplayKindNames.count, kind)) {
        displayKind = kind;
    }
    list.doubleIO(load, TWideString("curveStep"), curveStep, curveStep, stepDecimals, true, true);
    list.intIO(load, TWideString("displayLenCor"), displayLenCor, displayLenCor);
    if (load && curveStep < 0) curveStep = 0;
    return result;
}

// A stored 0 is sampled at 0.5 and a stored 2 at 2; the field itself is not changed.
double TVNKPathContentMetaLine::getUsedCurveStep() const { return std::max(curveStep, minCurveStep); }
