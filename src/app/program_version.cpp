/*
 * Hands out the program name and the VORNIK_VERSION macro as strings.
 */
#include "app/program_version.h"

namespace vornik {

std::string programName()
{
    return "vornik";
}

std::string programVersion()
{
    return VORNIK_VERSION;
}

}  // namespace vornik
