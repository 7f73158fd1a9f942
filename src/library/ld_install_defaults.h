#pragma once
// TLDInstallDefaults: the defaults of a fresh installation that the library
// settings start from, as the environment answers them.
#include "base/wide_string.h"

struct TLDInstallDefaults {
    bool calcTrans = false;                       // calculate missing transparent colours
    bool calcDither = false;                      // calculate missing dithered colours
    int aaKind = 1;                               // anti-alias kind: 0 none, 1 msaa, 2 edges
    TWideString shadowLibrary;                    // default shadow library file, in the shadow folder
    TWideString configFile{"LDConfig.ldr"};       // default colour definition file name
    TWideString libraryZip{"complete.zip"};       // default name of a zipped library
    TWideString mainLibrary;                      // default main library location; empty for none
};
