#include "library/color_ref_settings.h"

#include "library/ldraw_color.h"
#include "library/ldraw_color_ref.h"

void colorNrIO(TIniKeyList& keys, bool load, const TWideString& key, TLDrawColorRef& value, int defCode, bool ic)
{
    if (!load) {
        keys.saveValue(key, value.code == defCode, TWideString(value.code), ic);
        return;
    }
    const int code = static_cast<int>(keys.getValue(key, TWideString(), ic).toUInt(static_cast<unsigned>(defCode)));
    // A reference that was never resolved is resolved here too, so a loaded
    // reference always points at its colour.
    const bool unresolved = !value.color && !isInheritedCode(static_cast<unsigned>(code));
    if (code != value.code || unresolved) {
        value.code = code;
        value.resolve();
    }
}

void colorIO(TIniKeyList& keys, bool load, const TWideString& key, TLDrawColorRef& value, const TLDrawColorRef& def,
             bool ic)
{
    colorNrIO(keys, load, key, value, def.code, ic);
}
