#pragma once
// TSaveNameTest: asked by the file save dialog for each chosen name; while it
// refuses, the dialog opens again. This default refuses names with control
// characters or with leading or trailing white space and asks before an existing file is overwritten
// (TEnvManager::checkSaveFileName); callers with further rules derive from it.
#include "base/wide_string.h"

class TSaveNameTest {
public:
    TSaveNameTest() = default;
    TSaveNameTest(const TSaveNameTest&) = delete;
    TSaveNameTest& operator=(const TSaveNameTest&) = delete;
    virtual ~TSaveNameTest() = default;

    virtual bool accept(const TWideString& path);
};
