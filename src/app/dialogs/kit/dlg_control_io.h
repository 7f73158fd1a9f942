#pragma once
// One routine for both directions between a dialog's control and its
// record's field: store takes the control's value into the field, otherwise
// the field is shown without the change event a user's edit sends.
#include "base/wide_string.h"

class wxCheckBox;
class wxItemContainer;
class wxTextCtrl;

void textFieldIO(wxTextCtrl* field, TWideString& value, bool store);
void checkBoxIO(wxCheckBox* box, bool& value, bool store);
// The value is the client data of the selected item; none selected stores 0,
// and a value no item carries leaves the selection.
void choiceDataIO(wxItemContainer* choice, int& value, bool store);
