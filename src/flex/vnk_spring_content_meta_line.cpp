/*
 * Extends the reading and writing of a CONTENT line with a spring's coil and wire values, once the
 * base class has handled its own keys.
 */
#include "flex/vnk_spring_content_meta_line.h"

#include "base/ini_key_list.h"
#include "library/color_ref_settings.h"

namespace {

// Doubles and lengths keep every digit a user may type.
constexpr int springValueDecimals = 15;

}  // namespace

int TVNKSpringContentMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    const int result = TVNKContentMetaLine::ioParams(list, load, log, forFile);
    // The base call above may change the state, so this test must follow it; an inactive line
    // leaves props untouched.
    if (state != lsActive) return result;
    list.intIO(load, TWideString("cRes"), props.cRes, props.cRes);
    list.intIO(load, TWideString("cResLD"), props.cResLD, props.cResLD);
    list.lengthIO(load, TWideString("cDia"), props.cDia, props.cDia, springValueDecimals, true, true);
    list.doubleIO(load, TWideString("cRoll"), props.cRoll, props.cRoll, springValueDecimals, true, true);
    list.intIO(load, TWideString("wRes"), props.wRes, props.wRes);
    list.intIO(load, TWideString("wResLD"), props.wResLD, props.wResLD);
    list.lengthIO(load, TWideString("wDia"), props.wDia, props.wDia, springValueDecimals, true, true);
    colorIO(list, load, TWideString("wCol"), props.wCol, props.wCol);
    list.boolIO(load, TWideString("sepMesh"), props.sepMesh, props.sepMesh);
    // Runs after all keys are read, so the correction sees the complete set of values.
    if (load) props.fixValues();
    return result;
}
