#pragma once
// TCopyPasteOption: one copy or paste option: whether it matters for the
// content at hand and the user's answer. "yes" and "always" carry the option
// out, "no" and "never" leave it out; "yes" and "no" are the answers a copy or
// paste would ask about again.
#include "base/wide_string.h"

class TIniKeyList;

struct TCopyPasteOption {
    bool enabled = true;   // applies to the content at hand; not stored
    int mode = 3;          // 0 "yes", 1 "no", 2 "always", 3 "never" (copyPasteAnswerNames)

    // The option's settings key: its value is the bracket text of valueIO.
    void keyIO(TIniKeyList& keys, const TWideString& keyName, bool load);
    // The bracket text of a key list holding the one key "value" with the
    // mode's name. Reading keeps the mode when the text names none of the four.
    void valueIO(TWideString& text, bool load);
};
