#pragma once
// The program's names and its one version. The version is the project's
// (CMake's project(VERSION)), generated into a source file of its own, so
// that a new version recompiles that file alone; every title, log line, box
// and file that names the version takes it from here.
#include <string>

namespace vornik {

// The name the user sees.
inline constexpr char programDisplayName[] = "Vornik";
// The name of the command, which starts its version line.
inline constexpr char programCommandName[] = "vornik";

// The version alone, e.g. "1.2.3".
extern const char* const programVersion;

// The name the user sees followed by the version ("Vornik 1.2.3"): window
// title, log, splash, about box and the generator of generated content.
std::string programTitle();

}  // namespace vornik
