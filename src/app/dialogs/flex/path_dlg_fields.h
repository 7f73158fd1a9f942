#pragma once
// The controls and value exchanges the property dialogs of the flexible part
// metas share: named fields and choices (their names are what scripted
// answers set), numbers with at most three decimals, lengths with their unit
// and the colour code field with its "Hexadecimal" box.
#include "base/length.h"

class wxCheckBox;
class wxChoice;
class wxSizer;
class wxTextCtrl;
class wxWindow;

wxTextCtrl* makeFlexText(wxWindow* parent, const char* name, const char* tip);
// Filled with the display names, each item carrying its value.
wxChoice* makeFlexChoice(wxWindow* parent, const char* name, const char* tip, const char* const* names, int count);
wxCheckBox* makeFlexCheck(wxWindow* parent, const char* label, const char* name, const char* tip);

// A decimal integer; a text that is no number stores 0.
void intTextIO(wxTextCtrl* field, int& value, bool store);
// Shown with at most three decimals, trailing zeros removed; a text that is
// no number stores 0.
void threeDecimalsIO(wxTextCtrl* field, double& value, bool store);
// Shown as the number directly followed by its unit name ("mm", "%", none for
// LDraw units); stored from a number with an optional unit name (case
// ignored, an unknown one is LDraw units); an empty text gives 0 in the unit
// the length had.
void lengthTextIO(wxTextCtrl* field, TLength& value, bool store);

// The colour code field: decimal, or eight upper-case hexadecimal digits
// while "Hexadecimal" is ticked. Direct colours open in hexadecimal; ticking
// or clearing the box writes the same code in the other base. The code is
// read in the base it was last written in (a "#", "x" or "0x" prefix reads
// hexadecimal in either).
class TColourCodeField {
public:
    // Builds the field "color" and the box "hexadecimal" side by side.
    explicit TColourCodeField(wxWindow* parent);

    wxSizer* row() const { return cells; }
    void load(unsigned code);
    unsigned store() const;

private:
    void write(unsigned code);

    wxTextCtrl* field = nullptr;
    wxCheckBox* hexBox = nullptr;
    wxSizer* cells = nullptr;
    bool hexShown = false;
};
