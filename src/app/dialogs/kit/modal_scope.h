#pragma once
// TModalScope: the modal lock of envMan around one dialog call. It is taken
// on construction and given back on destruction, also when the call is left
// early, so the lock count never stays raised.
#include "app/shell/env_manager.h"

class TModalScope {
public:
    explicit TModalScope(TEnvManager& env) : env(env) { env.enterModal(); }
    ~TModalScope() { env.endModal(); }
    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;

private:
    TEnvManager& env;
};
