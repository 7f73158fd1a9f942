#pragma once
// TScriptEnv: one Lua script as the script manager keeps it: its source file
// and how long its last run took.
#include "base/wide_string.h"

class TScriptEnv {
public:
    explicit TScriptEnv(const TWideString& filePath) : filePath(filePath) {}

    TWideString filePath;
    double lastRunTime = 0.0;   // milliseconds
};
