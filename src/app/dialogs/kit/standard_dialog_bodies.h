#pragma once
// The toolkit's standard dialogs: message box, yes/no question, text entry,
// file open, file save and folder choice. These only convert the texts, show
// the dialog (parented to the main frame, when there is one) and translate
// the answer; titles, defaults and the modal lock are the business of
// TEnvManager's forwarders. With scripted answers in use (scripted_answers.h)
// the answer comes from the queue and nothing is shown; without a running
// toolkit nothing is shown either and the answer is "cancelled".
// A cancelled dialog leaves the in-and-out arguments unchanged.
#include "base/wide_string.h"

class TSaveNameTest;
class wxWindow;

// Answer codes of showConfirm: the button that closed the box.
enum TConfirmAnswer : int { caOther = 0, caOk = 1, caNo = 2, caYes = 3, caCancel = 4 };

// OK, plus Cancel with withCancel; true when closed with OK.
bool showMessageBox(const TWideString& message, const TWideString& title, bool withCancel);
// Yes and No, plus Cancel with withCancel; a TConfirmAnswer.
int showConfirm(const TWideString& title, const TWideString& message, bool withCancel);
// A single-line entry preset with text; on OK text gets the entry.
bool showTextInput(wxWindow* parent, const TWideString& message, const TWideString& title, TWideString& text);
// Opens in startFolder with the file name part of path as the default name;
// on OK path gets the chosen file, which must exist.
bool showFileOpenDialog(const TWideString& message, const TWideString& startFolder, const TWideString& filter,
                        TWideString& path);
// Opens in the folder of path with its file name; a chosen name without an
// extension gets defExt (when not empty). Each name is put to the test (none:
// accepted); a refused name opens the dialog again with that name, and path
// already holds it.
bool showFileSaveDialog(const TWideString& message, const TWideString& defExt, TWideString& path,
                        TSaveNameTest* test);
// The folder selector, without parent; the chosen folder ends with "/".
bool showFolderDialog(const TWideString& message, const TWideString& startFolder, TWideString& folder);
