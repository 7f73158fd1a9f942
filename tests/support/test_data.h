#pragma once
// Access to the real LDraw data (parts library and models) for tests.
//
// The folder comes from VORNIK_TEST_DATA. Without it a test that needs the data
// is skipped, except under CI=true, where missing data is a failure.
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

namespace vornik::test {

// The data folder, or nothing when VORNIK_TEST_DATA is unset or not a folder.
std::optional<std::filesystem::path> testDataDir();

// True when running under continuous integration (CI=true).
bool runningInCI();

// A fresh, empty temporary folder for one test; removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace vornik::test

// Declares `dataDir` (std::filesystem::path) for the rest of the test body, or
// skips the test (fails it under CI) when the real data is not available.
#define VORNIK_REQUIRE_TEST_DATA(dataDir)                                              \
    const auto dataDir##Opt = ::vornik::test::testDataDir();                           \
    if (!dataDir##Opt) {                                                               \
        if (::vornik::test::runningInCI()) {                                           \
            FAIL() << "VORNIK_TEST_DATA is missing under CI";                          \
        }                                                                              \
        GTEST_SKIP() << "VORNIK_TEST_DATA not set; real LDraw data not available";     \
    }                                                                                  \
    const std::filesystem::path dataDir = *dataDir##Opt
