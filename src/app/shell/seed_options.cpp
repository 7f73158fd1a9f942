/*
 * Loads and saves both options through the same calls, so the key names match either way.
 */
#include "app/shell/seed_options.h"

#include "base/ini_key_list.h"
#include "base/wide_string.h"

void TSeedOptions::optionsIO(bool load, TIniKeyList& keys)
{
    keys.boolIO(load, TWideString("alwaysCheckAll"), alwaysCheckAll, false);
    keys.boolIO(load, TWideString("ignoreExcludes"), ignoreExcludes, false);
}
