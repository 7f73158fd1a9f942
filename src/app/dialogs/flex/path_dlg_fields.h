#pragma once
// The controls the property dialogs of the flexible part metas share: named
// fields, choices and check boxes (their names are what scripted answers set).

class wxCheckBox;
class wxChoice;
class wxTextCtrl;
class wxWindow;

wxTextCtrl* makeFlexText(wxWindow* parent, const char* name, const char* tip);
// Filled with the display names, each item carrying its value.
wxChoice* makeFlexChoice(wxWindow* parent, const char* name, const char* tip, const char* const* names, int count);
wxCheckBox* makeFlexCheck(wxWindow* parent, const char* label, const char* name, const char* tip);

