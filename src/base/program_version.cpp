/*
 * Joins the name, version and platform constants into display strings; the build title reuses the
 * build version, so their platform suffixes agree.
 */
#include "base/program_version.h"

namespace vornik {

std::string programTitle()
{
    return std::string(programDisplayName) + " " + programVersion;
}

std::string programBuildVersion()
{
    return std::string(programVersion) + " (" + programPlatform + ")";
}

std::string programBuildTitle()
{
    return std::string(programDisplayName) + " " + programBuildVersion();
}

}  // namespace vornik
