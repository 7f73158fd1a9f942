#pragma once
// Whether a folder the user picks looks like an LDraw library, asked before
// it becomes a library location.
#include "base/wide_string.h"

// The folder holds both a "parts" and a "p" entry.
bool isLibraryFolder(const TWideString& folder);
