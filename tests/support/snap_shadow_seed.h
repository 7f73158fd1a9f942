#pragma once
// The snap info shadow archive that the program generates for the real
// official library, built once and kept in the build folder, so that tests of
// the real program start with a home that has it, as a user's home has after
// the first run, instead of each start building it in the background. Under
// CTest the test of the program's own build keeps the archive that build
// wrote (keepSnapShadow) before the others start; a test program run on its
// own builds the archive itself when it finds none.
#include <filesystem>

namespace vornik::test {

// What the program's log says when it builds the official library's snap
// archive, which a home with a current archive never shows.
inline constexpr const char* buildingSnapShadowLog = "Building the snap info shadow archive";

// The kept archive of the library in the test data, built now when it is
// missing, out of date, or older than the generator's library (one test
// program at a time builds it; the others wait for it). Empty without test
// data, or when it could not be built.
std::filesystem::path generatedSnapShadow();

// Keeps the archive (and its stamp beside it) that a program run built for
// the library in the test data, in place of the kept one: the test of the
// program's own build runs before the others and leaves its archive for them,
// so that the archive is built once under the sanitizers, not again here.
void keepSnapShadow(const std::filesystem::path& archive);

// Copies the kept archive and its stamp into the home's shadow folder
// (".vornik/shadow/offLib/"), where the program looks for them; false when
// there is no archive.
bool seedSnapShadow(const std::filesystem::path& home);

}  // namespace vornik::test
