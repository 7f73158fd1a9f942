#pragma once
// TSubfileDetachOptions: where sub-files detached from an MPD file are
// written: the folder, a prefix put in front of each name, and whether the
// detached sub-files leave the MPD file.
#include "base/wide_string.h"

struct TSubfileDetachOptions {
    TWideString folder;
    TWideString prefix;
    bool remove = true;
};
