#pragma once
// The shader programs of a drawing benchmark, built as the program builds
// them: from the build's copy of the shipped sources, which the render
// manager's platform check reads through the shell's render host. Without
// them the edit view draws conditional lines and copies frames the ways a
// driver without shaders takes.
#include "app/shell/app_environment.h"
#include "app/shell/shell_render_host.h"
#include "support/scoped_global.h"

namespace vornik::bench {

// Points the environment's resources folder at the shipped shader sources.
inline void useShippedShaders(TAppEnvironment& environment)
{
    environment.resourcesDir = TWideString(VORNIK_RESOURCES_DIR, true);
    installShellRenderHost();
}

// An environment of its own with the shipped shader sources, the process's
// while it lives. Make it before the render manager's platform check.
struct TShippedShaders {
    TShippedShaders() { useShippedShaders(environment); }

    TAppEnvironment environment{TWideString()};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
};

}  // namespace vornik::bench
