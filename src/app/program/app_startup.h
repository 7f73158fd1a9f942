#pragma once
// The core start-up: the environment, the log and every process-wide manager,
// created in a fixed order, each pointer set once its constructor returned
// (so a constructor may use the managers above it and none below).
#include "base/wide_string.h"

class TWideStringList;

// How a start-up ended.
enum TStartupResult : int {
    srReady = 0,      // every manager stands: the main window comes next
    srHandedOver,     // a running copy took the names: this start ends, having done its work
    srFailed,         // this start ends without having done what it was asked
};

// appFolder is the executable's folder with its trailing "/". The names are
// made absolute in place; those that cannot be are dropped. Any result but
// srReady ends the program before any main window exists; no shutdown runs
// then, and the log, when one was opened, gets no closing line.
TStartupResult appStartup(const TWideString& appFolder, TWideStringList& files);

// Makes every name of the list absolute against the folder; a name that
// cannot be made absolute is removed and the one after it still examined.
void makeNamesAbsolute(TWideStringList& files, const TWideString& folder);
