#pragma once
// TNoticeDlg: the small "Notice" box of a notice the user may switch off.
// Kinds: 0 a question ("Yes / Proceed", "Cancel"), 1 a question whose answer
// is remembered ("Yes / Proceed", "No"), 2 a note ("Ok"); each with the check
// box "Don't ask again" ("Don't show again" for notes).
#include "base/wide_string.h"

class wxWindow;

enum TNoticeKind : int { nkQuestion = 0, nkRememberedQuestion = 1, nkNote = 2 };

class TNoticeDlg {
public:
    // The answer (yes or ok: true); dontAsk is set when the box was ticked
    // (it is left alone otherwise). Closing the box any other way answers
    // false, and true for a note.
    static bool execute(wxWindow* parent, const TWideString& text, const TWideString& detail,
                        const TWideString& title, int kind, bool& dontAsk);
};
