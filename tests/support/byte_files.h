#pragma once
// Whole files as bytes: fixtures written for a test and files read back to
// check what the code under test wrote.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vornik::test {

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace vornik::test
