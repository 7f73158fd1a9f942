#pragma once
// The snap metas of the official parts that the program's tests snap, as the
// official shadow archive where the program looks for it: in the user's
// shadow folder, "offLib/offLibShadow.csl", whose "parts/<name>.dat" entries
// are appended to the library files of the same names when they load.
#include <filesystem>
#include <string>
#include <vector>

#include "support/stored_zip.h"

namespace vornik::test {

// Brick 2 x 4: a stud on each of its 4 x 2 places on top and an anti-stud
// under each at the bottom, 24 below. The anti-studs come first: where a
// stud and the anti-stud under it lie as near to the pointer, the later
// item wins, and a brick then goes on top.
// Technic axle 4: a sliding axle 80 long along X, centred on the origin.
// Technic brick 1 x 2 with axle hole: the hole along Z through the middle,
// 10 below the top.
inline const std::vector<TStoredEntry>& snapShadowEntries()
{
    static const std::vector<TStoredEntry> entries = {
        {"parts/3001.dat",
         "0 !VORNIK SNAP_CYL [gender=F] [caps=one] [secs=R 6 4] [grid=C 4 C 2 20 20] [pos=0 24 0]\r\n"
         "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 6 4] [grid=C 4 C 2 20 20]\r\n"},
        {"parts/3705.dat",
         "0 !VORNIK SNAP_CYL [gender=M] [caps=none] [secs=A 6 80] [center=true] [slide=true] "
         "[ori=0 1 0 -1 0 0 0 0 1]\r\n"},
        {"parts/32064a.dat",
         "0 !VORNIK SNAP_CYL [gender=F] [caps=none] [secs=A 6 20] [center=true] [pos=0 10 0] "
         "[ori=1 0 0 0 0 -1 0 1 0]\r\n"},
    };
    return entries;
}

// Writes the archive into the configuration folder's shadow folder.
inline void installSnapShadow(const std::filesystem::path& configFolder)
{
    const std::filesystem::path folder = configFolder / "shadow" / "offLib";
    std::filesystem::create_directories(folder);
    writeStoredZip(folder / "offLibShadow.csl", snapShadowEntries());
}

}  // namespace vornik::test
