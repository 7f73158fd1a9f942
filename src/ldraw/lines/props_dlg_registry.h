#pragma once
// The property dialogs of the line classes. The application shell shows them
// and registers one runner per item kind at start-up, so that the line model
// opens a dialog without including the shell's headers. Nothing registered
// shows nothing and answers false, as if the dialog had been cancelled.
//
// ikNone is shared by several classes (group, content and file metas, unknown
// metas), so it keys no dialog: the generic meta dialog, titled by the line
// class that opens it, and the notice of a line without properties have a
// runner each.
class TEditManagerSession;
class TLDLine;
class TWideString;

// Runs a dialog on the line; true when it was closed with the accept button.
using TPropsDlgRunner = bool (*)(TLDLine* line, TEditManagerSession* session);
using TMetaPropsDlgRunner = bool (*)(TLDLine* line, TEditManagerSession* session, const TWideString& title);
// Shows a message box with the text.
using TLineMessageRunner = void (*)(const TWideString& text);

// Sets the dialog of an item kind (a TLDItemKind); false, with a log line, for
// ikNone, a kind out of range or a null runner.
bool registerPropsDlg(int itemKind, TPropsDlgRunner runner);
void registerMetaPropsDlg(TMetaPropsDlgRunner runner);
void registerLineMessage(TLineMessageRunner runner);

// The registered dialog of the kind; false when none is registered.
bool runPropsDlg(int itemKind, TLDLine* line, TEditManagerSession* session);
// The generic meta dialog with the title; false when none is registered.
bool runMetaPropsDlg(TLDLine* line, TEditManagerSession* session, const TWideString& title);
// The message box; nothing when none is registered.
void showLineMessage(const TWideString& text);
