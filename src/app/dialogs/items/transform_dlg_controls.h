#pragma once
// The controls the transform dialogs share: labels and number fields placed
// into a sizer with the dialogs' border, three fields of a vector moved to
// and from their texts, and the "Accept" / "Discard" buttons.
#include <array>

#include "app/dialogs/kit/dialog_field_text.h"

class wxButton;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;
class wxWindow;

using TVectorCtrls = std::array<wxTextCtrl*, 3>;

// The border around every cell of the transform dialogs, and the sizer
// flags of each cell (a border on all sides, centred).
constexpr int transformDlgBorder = 5;
extern const int transformDlgCellFlags;

void addDlgLabel(wxWindow* parent, wxSizer* sizer, const char* caption);
wxTextCtrl* addDlgField(wxWindow* parent, wxSizer* sizer, const char* tip, int width = -1);
// "X" field "Y" field "Z" field, with the tool tips in that order.
TVectorCtrls addDlgVectorFields(wxWindow* parent, wxSizer* sizer, const std::array<const char*, 3>& tips,
                                const char* labelSuffix = "", int width = -1);
void showVectorFields(const TVectorCtrls& ctrls, const TVectorFields& fields);
void takeVectorFields(const TVectorCtrls& ctrls, TVectorFields& fields);
void enableVectorFields(const TVectorCtrls& ctrls, bool on);
// The three texts joined by blanks, as a dialog shows them when it opens.
TWideString vectorText(const TVectorFields& fields);
// "Accept" (the default button, ending the run with OK) and "Discard".
wxButton* addDlgAcceptButton(wxWindow* parent, wxSizer* sizer);
void addDlgDiscardButton(wxWindow* parent, wxSizer* sizer);

// Two choices side by side on a panel of their own, each with its tool tip;
// the first starts the group and is chosen.
struct TDlgChoicePair {
    wxRadioButton* first = nullptr;
    wxRadioButton* second = nullptr;
};
TDlgChoicePair addDlgChoicePair(wxWindow* parent, wxSizer* sizer, const char* first, const char* firstTip,
                                const char* second, const char* secondTip);
