#pragma once
// Reading and writing a colour reference as a key of a settings key list. It
// lives beside the colour references rather than in the key list because
// resolving a read code needs the library manager.
#include "base/ini_key_list.h"
#include "base/wide_string.h"

class TLDrawColorRef;

// The colour code in decimal; a changed code is resolved again.
void colorNrIO(TIniKeyList& keys, bool load, const TWideString& key, TLDrawColorRef& value, int defCode,
               bool ic = false);
// As colorNrIO with the default reference's code.
void colorIO(TIniKeyList& keys, bool load, const TWideString& key, TLDrawColorRef& value,
             const TLDrawColorRef& def, bool ic = false);
