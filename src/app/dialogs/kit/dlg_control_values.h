#pragma once
// Values moved into the controls of a dialog by the controls' window names,
// as a scripted answer gives them: "name=value" words. A text field gets the
// value as its text, a check box is ticked by 1 and cleared by 0, a radio
// button is chosen by 1; each change sends the event a user's change sends,
// so the dialog reacts as it does to the user.
#include <string>
#include <vector>

class wxWindow;

// Sets the control of the name below the root; false when there is no such
// control, it is disabled or its kind takes no value.
bool setControlValue(wxWindow* root, const std::string& name, const std::string& value);

// Sets every "name=value" word; false, naming the first word that could not
// be used in problem, when a word has no "=" or names no control.
bool setControlValues(wxWindow* root, const std::vector<std::string>& words, std::string& problem);
