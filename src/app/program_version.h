#pragma once
// Name and version of the program as shown to the user and written to the log.
#include <string>

namespace vornik {

std::string programName();
std::string programVersion();

}  // namespace vornik
