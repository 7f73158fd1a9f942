#pragma once
// Pieces the code-built dialogs share: buttons and text fields that carry a
// window name (the handle scripted answers find them by) and a tool tip, and
// ownership of a
// dialog that is destroyed as the toolkit wants when its run ends.
#include <memory>

class wxButton;
class wxDialog;
class wxTextCtrl;
class wxWindow;

// The caption and tip go through the translation lookup; a null tip sets none.
wxButton* makeNamedButton(wxWindow* parent, int id, const char* caption, const char* name, const char* tip);
// An empty field of the width (its height the toolkit's); the tip as for the buttons.
wxTextCtrl* makeNamedField(wxWindow* parent, const char* name, const char* tip, int width);

// Destroys the dialog on leaving, as a dialog run modally on the stack would be.
struct TDialogDestroyer {
    void operator()(wxDialog* dialog) const;
};
template <class TDialog>
using TOwnedDialog = std::unique_ptr<TDialog, TDialogDestroyer>;
