#pragma once
// The name of a test run on one of the real models: the model file's stem,
// every character a test name cannot hold made an underscore.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

namespace vornik::test {

inline std::string modelTestName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

}  // namespace vornik::test
