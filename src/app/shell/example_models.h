#pragma once
// The example models of the user's examples folder: its ".ldr" and ".mpd"
// files (not those of sub folders), full paths in natural order (runs of
// digits compare as numbers). The Example menu lists them; while there are
// none, the commands that would open one are greyed.
#include <vector>

#include "base/wide_string.h"

std::vector<TWideString> exampleModels();
