#pragma once
// The user's environment: environment variables, home folder and user name.
// Values are taken byte by byte, without UTF-8 decoding.
#include "base/wide_string.h"

// The value of the variable; empty when the name is empty or the variable is
// not set.
TWideString getEnvVar(const TWideString& name);

// Kinds 0, 1 and 2 give the home folder ("HOME"), kind 3 the system font folder
// "/usr/share/fonts"; any other kind gives empty text. The folder always starts
// with '/' and ends with one exactly when trailingSlash is set.
TWideString getSysFolder(int kind, bool trailingSlash);

// The value of "USER"; empty when it is not set.
TWideString getUserName();
