#pragma once
// Pieces the code-built dialogs share: buttons that carry a window name (the
// handle scripted answers find them by) and a tool tip, the layout that fits
// a dialog to its contents each time it is shown, and ownership of a dialog
// that is destroyed as the toolkit wants when its run ends.
#include <memory>

class wxButton;
class wxDialog;
class wxWindow;

// The caption and tip go through the translation lookup; a null tip sets none.
wxButton* makeNamedButton(wxWindow* parent, int id, const char* caption, const char* name, const char* tip);

// Whenever the dialog is shown it lays out its contents again, fits its size
// to them and centres itself on its parent.
void fitWhenShown(wxDialog* dialog);

// Destroys the dialog on leaving, as a dialog run modally on the stack would be.
struct TDialogDestroyer {
    void operator()(wxDialog* dialog) const;
};
template <class TDialog>
using TOwnedDialog = std::unique_ptr<TDialog, TDialogDestroyer>;
