// Entry point of the editor. Until the application shell stands it only
// reports its name and version.
#include <cstdio>

#include "app/program_version.h"

int main(int argc, char** argv)
{
    std::printf("%s %s\n", vornik::programName().c_str(), vornik::programVersion().c_str());
    return 0;
}
