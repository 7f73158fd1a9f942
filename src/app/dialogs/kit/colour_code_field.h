#pragma once
// TColourCodeField: the colour code field of the property dialogs: decimal,
// or eight upper-case hexadecimal digits while "Hexadecimal" is ticked.
// Direct colours open in hexadecimal; ticking or clearing the box writes the
// same code in the other base. The code is read in the base it was last
// written in (a "#", "x" or "0x" prefix reads hexadecimal in either).
class wxCheckBox;
class wxSizer;
class wxTextCtrl;
class wxWindow;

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
