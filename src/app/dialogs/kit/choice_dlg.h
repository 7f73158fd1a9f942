#pragma once
// TChoiceDlg: the body of the standard "Choice" dialog: an optional message
// above one radio button per option (each with its hint as tool tip), and
// the buttons "Select" and "Cancel". It answers the index of the option
// chosen, or -1.
#include <wx/dialog.h>

#include "base/grow_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class wxButton;
class wxFlexGridSizer;
class wxBoxSizer;
class wxRadioButton;

class TChoiceDlg : public wxDialog {
public:
    // The index of the option chosen by "Select", -1 after Cancel, Escape or
    // the close box. The preset option starts chosen, the first one when the
    // preset names none. hints may be null; entry i is option i's tool tip.
    static int execute(wxWindow* parent, const TWideString& title, const TWideString& message,
                       const TWideStringList& options, const TWideStringList* hints, int preset);

    TChoiceDlg(wxWindow* parent, wxWindowID id);
    // Adds the message and the options; once, after the title is set, which
    // the option column is at least as wide as.
    void buildOptions(const TWideString& message, const TWideStringList& options, const TWideStringList* hints,
                      int preset);
    // The first option switched on, -1 when none is.
    int chosenIndex() const;
    // Whether "Select" was pressed.
    bool selectPressed() const { return selected; }

private:
    wxButton* selectButton = nullptr;
    wxFlexGridSizer* mainSizer = nullptr;
    wxBoxSizer* optionSizer = nullptr;
    wxButton* cancelButton = nullptr;
    // Not owned: the buttons belong to the dialog window.
    TGrowArray<wxRadioButton*> optionButtons;
    bool selected = false;
};
