#pragma once
// A GUI manager whose clipboard is a text of its own, so that tests of the
// clipboard menus neither need nor disturb the display's clipboard.
#include "app/shell/env_manager.h"

class TTextClipboardEnv : public TEnvManager {
public:
    bool getClipboardText(TWideString& out) override
    {
        out = clip;
        return !clip.isEmpty();
    }
    void setClipboardText(const TWideString& text) override { clip = text; }

    TWideString clip;
};
