#pragma once
// The program's names and its one version. The version text is the
// project's (VORNIK_VERSION_TEXT in the top CMakeLists.txt), generated into a
// source file of its own, so that a new version recompiles that file alone;
// every title, log line, box and file that names the version takes it from
// here.
#include <string>

namespace vornik {

// The name the user sees.
inline constexpr char programDisplayName[] = "Vornik";
// The name of the command, which starts its version line.
inline constexpr char programCommandName[] = "vornik";

// The version alone, e.g. "1.7 Beta 2b".
extern const char* const programVersion;
// The platform this build is for, as the version lines that name it say.
inline constexpr char programPlatform[] = "LNX64";

// The name the user sees followed by the version ("Vornik 1.7 Beta 2b"):
// window title, the toolkit's application name and the generator of
// generated content and exported files.
std::string programTitle();
// The title with the platform ("Vornik 1.7 Beta 2b (LNX64)"): the log, the
// about box, the POV-Ray file's banner and the scripts' getVersion.
std::string programBuildTitle();
// The version with the platform ("1.7 Beta 2b (LNX64)"), as the splash
// shows it.
std::string programBuildVersion();

}  // namespace vornik
