#pragma once
// TNoticeDlg: the small "Notice" box of a notice the user may switch off.
// Its kind (TNagMsgKind) chooses the buttons; each has the check
// box "Don't ask again" ("Don't show again" for notes).
#include "app/notices.h"
#include "base/wide_string.h"

class wxWindow;

class TNoticeDlg {
public:
    // The answer (yes or ok: true); dontAsk is set when the box was ticked
    // (it is left alone otherwise). Closing the box any other way answers
    // false, and true for a note.
    static bool execute(wxWindow* parent, const TWideString& text, const TWideString& detail,
                        const TWideString& title, int kind, bool& dontAsk);
};
