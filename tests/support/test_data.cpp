#include "support/test_data.h"

#include <cstdlib>
#include <random>
#include <string>

namespace vornik::test {

std::optional<std::filesystem::path> testDataDir()
{
    const char* value = std::getenv("VORNIK_TEST_DATA");
    if (!value || !*value) {
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::path dir(value);
    if (!std::filesystem::is_directory(dir, ec)) {
        return std::nullopt;
    }
    return std::filesystem::absolute(dir, ec);
}

bool runningInCI()
{
    const char* value = std::getenv("CI");
    return value && std::string(value) == "true";
}

TempDir::TempDir()
{
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("vornik-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vornik::test
