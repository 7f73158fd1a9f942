#pragma once
// A filesystem path as the program's wide text, for the fixtures that hand
// paths to the library and the documents.
#include <filesystem>

#include "base/wide_string.h"

namespace vornik::test {

inline TWideString widePath(const std::filesystem::path& path) { return TWideString(path.string(), true); }

}  // namespace vornik::test
