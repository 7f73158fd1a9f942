/*
 * Reads the process environment anew at each call and wraps the values as wide text. Nothing is
 * cached, so a changed variable shows at the next call.
 */
#include "base/user_environment.h"

#include <cstdlib>

TWideString getEnvVar(const TWideString& name)
{
    if (name.isEmpty()) {
        return TWideString();
    }
    return TWideString(std::getenv(name.toUTF8().c_str()), false);
}

TWideString getSysFolder(int kind, bool trailingSlash)
{
    TWideString folder;
    if (kind >= 0 && kind <= 2) {
        folder = TWideString(std::getenv("HOME"), false);
    } else if (kind == 3) {
        folder = TWideString("/usr/share/fonts");
    } else {
        // Unknown kinds leave before fixDir, so their result stays empty even with trailingSlash
        // set.
        return TWideString();
    }
    folder.fixDir(trailingSlash, false);
    return folder;
}

TWideString getUserName()
{
    return TWideString(std::getenv("USER"), false);
}
