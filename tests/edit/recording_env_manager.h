#pragma once
// An environment manager for tests whose lines open the shell's dialogs or
// message boxes.
#include "app/shell/env_manager.h"

namespace vornik::test {

// Records the message boxes instead of showing them.
class TRecordingEnvManager : public TEnvManager {
public:
    bool runMessage(const TWideString& text, const TWideString& title, bool) override
    {
        messages++;
        lastText = text;
        lastTitle = title;
        return true;
    }
    int messages = 0;
    TWideString lastText;
    TWideString lastTitle;
};

}  // namespace vornik::test
