#pragma once
// The real LDraw data for benchmarks: the folder named by VORNIK_TEST_DATA.
#include <filesystem>
#include <optional>

namespace vornik::bench {

std::optional<std::filesystem::path> benchDataDir();

}  // namespace vornik::bench
