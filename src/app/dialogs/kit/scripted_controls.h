#pragma once
// The dialogs with pages and lists on scripted answers: each answer
// "dialog accept name=value ..." works the named controls in order, as the
// user would, then presses the dialog's accept button; "dialog discard ..."
// works them and closes the dialog unaccepted. A value in double quotes keeps its blanks (name="two words"),
// and "\n" in it is a line break. Besides what setControlValue sets: a combo
// box gets the value as its text; a choice selects the item of that text
// (or, for a number, of that index); a button is pressed by any value; a list
// control or list box selects the row of that index; a page container turns
// to the page of that caption; a spin control takes a whole number. A text field is left after its text was set,
// so that what the dialog does when a field loses the focus happens too.
#include <functional>
#include <string>
#include <vector>

#include "base/wide_string.h"

class wxButton;
class wxDialog;
class wxTextCtrl;
class wxWindow;

// The words of the answer's value, quotes and escapes resolved.
std::vector<std::string> scriptedFieldWords(const std::string& value);

// False when no enabled control has the name or its kind takes no value.
bool setScriptedControl(wxWindow* root, const std::string& name, const std::string& value);

// The user's own steps on one control, each false (nothing done) when the
// control is disabled: the text typed and the field left; a check box or
// radio button switched (a radio button only on); a button pressed.
bool typeScriptedText(wxTextCtrl* field, const std::string& text);
bool switchScripted(wxWindow* control, bool on);
bool pressScripted(wxWindow* button);

// One word of a scripted answer worked on the dialog; false when the dialog
// has no control for it or would not let the user do it.
using TScriptedWordStep = std::function<bool(const std::string& word)>;

// Runs the built and loaded dialog: modally, or on the scripted answers in
// use (the dialog is then never shown). accepted is set by the dialog's
// accept handler once it accepted; a refused accept takes the next answer,
// as the user tries again in the open dialog. shown is recorded with each
// scripted question. True when accepted.
bool runPagedDialog(wxDialog& dialog, const char* title, const TWideString& shown, wxButton* accept,
                    const bool& accepted);
// The same with the answer's words worked by step instead of as name=value;
// an accept button that is disabled once they are worked is not pressed.
bool runPagedDialog(wxDialog& dialog, const char* title, const TWideString& shown, wxButton* accept,
                    const bool& accepted, const TScriptedWordStep& step);
