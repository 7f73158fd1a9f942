#pragma once
// LDraw lines and small queries that many document tests build their files
// from and check them with.
#include <string>
#include <vector>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"

namespace vornik::test {

// A flat triangle in the main colour.
inline const char* const tri = "3 16 0 0 0 1 0 0 0 1 0";

// Brick 3001 in the main colour at the origin.
inline const char* const brickRef = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat";

// A reference to `name`, by default in the main colour at the origin without
// a turn ("x y z a b c d e f g h i").
inline std::string ref(const std::string& name, int colour = 16, const std::string& placement = "0 0 0 1 0 0 0 1 0 0 0 1")
{
    return "1 " + std::to_string(colour) + " " + placement + " " + name;
}

// A reference to `name` in a colour, moved along the axes.
inline std::string ref(int colour, const char* name, int x = 0, int y = 0, int z = 0)
{
    return "1 " + std::to_string(colour) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(z) + " 1 0 0 0 1 0 0 0 1 " + name;
}

// The names of a file's sub-files, in file order.
inline std::vector<std::string> namesOf(const TLDFile* file)
{
    std::vector<std::string> names;
    for (const TLDSubFile* subFile : file->subFiles) names.push_back(subFile->name.toUTF8());
    return names;
}

}  // namespace vornik::test
