#include "base/program_version.h"

namespace vornik {

std::string programTitle()
{
    return std::string(programDisplayName) + " " + programVersion;
}

}  // namespace vornik
