#pragma once
// TScriptedAnswers: the test hook of the dialog gateway. While it is in use no
// dialog is shown: every dialog the program asks takes the next answer of a
// queue instead, and what was asked is recorded and logged. A dialog asked
// while the queue is empty, or whose kind is not the kind of the next answer,
// fails loudly (an error line in the log and on standard error) and is
// answered as cancelled, so an unattended run never blocks on a dialog.
//
// The program's own dialogs are built but never shown, and the answer works
// them as the user would: it sets the dialog's controls and presses its
// button, and the dialog's answer is read back from its controls; what the
// dialog would not let the user do (a disabled control, a row or option it
// does not have, a value its button refuses) is refused as the dialog
// refuses it. The toolkit's own boxes (message, confirm, input, the file and
// folder pickers, progress), which have no controls of the program's, take
// the answer as their result.
//
// The program reads its answers from the file named by the environment
// variable VORNIK_DIALOG_ANSWERS (read at the first dialog). One answer per
// line, "#" starts a comment line:
//     <kind> <button> [value]
// kinds and their buttons:
//     startup  ok                      the fatal start-up box
//     message  ok | cancel
//     confirm  yes | no | cancel | ok
//     input    ok <text> | cancel
//     choice   select <index> | cancel
//     open     ok <path> | cancel      file open dialog
//     save     ok <path> | cancel      file save dialog (asked again while the name is refused)
//     folder   ok <path> | cancel
//     notice   yes | no | ok | cancel, then optionally "dontask" (the box ticked)
//     progress run | cancel <n>        the abort button pressed at the n-th update
//     list     accept | discard | pick <row>
//     reload   accept [<tick> ...] | discard | close   ticks 1/0 per row, missing ones stay
//     text     close                   the text viewer
//     about    close                   the about box
//     dialog   accept | discard [words] any other dialog, by its name; the
//                                      words set its controls (name=value,
//                                      or the words its header describes)
// The value is the rest of the line with its outer blanks removed; a value in
// double quotes keeps the blanks inside them ("name.ldr ").
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/wide_string.h"

// One queued answer.
struct TScriptedAnswer {
    std::string kind;
    std::string button;
    std::string value;
};

// One dialog that was asked.
struct TAskedDialog {
    std::string kind;
    std::string title;
    std::string text;
    std::string value;   // the preset value, default path or start folder, if any
};

class TScriptedAnswers {
public:
    // Appends the answers of the text; false (with an error line naming the
    // line) when a line is not "<kind> <button> [value]"; the lines before it
    // are kept.
    bool addText(const std::string& text);
    // addText of the file's content; false when it cannot be read.
    bool loadFile(const std::string& path);
    void add(const std::string& kind, const std::string& button, const std::string& value = std::string());

    // Records the dialog and takes the next answer for it; false (logged
    // loudly) when there is none or it belongs to another kind, which then is
    // dropped.
    bool take(const char* kind, const TWideString& title, const TWideString& text, TScriptedAnswer& answer,
              const TWideString& value = TWideString());

    std::deque<TScriptedAnswer> queue;
    std::vector<TAskedDialog> asked;
    int failures = 0;   // dialogs that found no fitting answer
};

// The scripted answers in use, null while dialogs are shown to the user.
// Tests point it at their own queue (TScopedGlobal).
extern TScriptedAnswers* scriptedAnswers;

// The answers of the file named by VORNIK_DIALOG_ANSWERS; null when the
// variable is not set or empty. An unreadable file gives an empty queue, so
// that every dialog fails loudly rather than being shown.
std::unique_ptr<TScriptedAnswers> scriptedAnswersFromEnvironment();

// scriptedAnswers after, at the first call, the file named by
// VORNIK_DIALOG_ANSWERS was loaded into a queue owned by the process (an
// unreadable file leaves that queue empty, so every dialog fails loudly).
TScriptedAnswers* activeScriptedAnswers();

// Whether the toolkit runs, so that a dialog can be shown; otherwise logs that
// the dialog of the kind could not be shown.
bool toolkitCanShow(const char* kind);
