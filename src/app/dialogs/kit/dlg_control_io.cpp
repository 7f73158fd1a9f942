/*
 * Moves a value between a control and a field of a record, in the direction that store gives.
 * Using the same calls for loading and storing keeps the two directions in step. The controls are
 * used without a null test, so they must exist already.
 */
#include "app/dialogs/kit/dlg_control_io.h"

#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/wx_text.h"

void textFieldIO(wxTextCtrl* field, TWideString& value, bool store)
{
    if (store) {
        value = wx2str(field->GetValue());
    } else {
        field->ChangeValue(str2wx(value));
    }
}

void checkBoxIO(wxCheckBox* box, bool& value, bool store)
{
    if (store) {
        value = box->GetValue();
    } else {
        box->SetValue(value);
    }
}

void choiceDataIO(wxItemContainer* choice, int& value, bool store)
{
    if (store) {
        // Stores the value the item carries, not its position, so excluded or reordered items do
        // no harm.
        value = getChoiceClientData(choice, 0);
    } else {
        selectChoiceByClientData(choice, value);
    }
}
