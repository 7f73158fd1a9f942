/*
 * Looks up the benchmark data folder in the environment, afresh each call.
 */
#include "support/bench_data.h"

#include <cstdlib>

namespace vornik::bench {

std::optional<std::filesystem::path> benchDataDir()
{
    const char* value = std::getenv("VORNIK_TEST_DATA");
    // An unset variable gives null, so that test comes first.
    if (!value || !*value || !std::filesystem::is_directory(value)) {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

}  // namespace vornik::bench
