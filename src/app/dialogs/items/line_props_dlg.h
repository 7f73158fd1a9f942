#pragma once
// TLinePropsDlg: the property dialog of one LDraw line or meta line, built at
// run time from rows: the page's rows in a grid (inside a "Main" box when the
// line has a placement, which then gets the "Position and orientation" panel
// below it), and "Accept", "Discard" and the page's own buttons. One subclass
// per line kind adds its rows and overrides the hooks, called in this order:
// loadValues, setInitialFocus, validateValues on each "Accept" (false keeps
// the dialog open; the page has told the user why) and applyValues after an
// accepted run, which commits the values as one undo step of the session.
// "Discard", Escape and the close box change nothing.
//
// Every control carries a window name, which is what scripted answers set
// ("dialog accept name=value ..."); their "Accept" presses the real button,
// and a word "menu=Copy_angles" chooses that item (blanks as underscores) of
// the page's popup menu.
#include <string>

#include <wx/dialog.h>

#include "base/wide_string.h"
#include "ldraw/lines/line_props_commit.h"

class TEditManagerSession;
class TLDLine;
class TPosOriPanel;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxGridBagSizer;
class wxStaticText;
class wxTextCtrl;

class TLinePropsDlg : public wxDialog {
public:
    // Window name "dialog"; caption, system menu and close box, no resize border.
    TLinePropsDlg(wxWindow* parent, const TWideString& title, TLDLine* line, TEditManagerSession* session);

    // Loads, lays out and runs the dialog (or answers it from the scripted
    // answers); true exactly when it was accepted and its values applied.
    bool runModal();

    // The width that makes a control fill its grid cell.
    static constexpr int fillCell = -2;
    // The numbers of a vector field and of an orientation field.
    static constexpr int vectorFieldSize = 3;
    static constexpr int orientationFieldSize = 9;
    // What "Reset ori" shows.
    static constexpr const char* identityOrientationText = "1 0 0 0 1 0 0 0 1";

protected:
    virtual void loadValues() {}
    virtual void setInitialFocus() {}
    virtual bool validateValues() { return true; }
    virtual void applyValues() {}
    // Chooses the item of the page's popup menu with the caption, as the
    // user does; false when the page has none of that caption.
    virtual bool chooseMenuItem(const wxString&) { return false; }

    // ---- rows: every control goes to (row, column) of propGrid ----
    wxStaticText* addLabel(int column, int row, const char* caption, int columnSpan = 1, int rowSpan = 1);
    // width in pixels; negative keeps the default width, fillCell fills the cell.
    wxTextCtrl* addTextCtrl(int column, int row, const char* name, const char* tip, int width = -1,
                            int columnSpan = 1, int rowSpan = 1);
    // A label in (row, column) and the text control right of it, spanning
    // one column less than given.
    wxTextCtrl* addTextRow(int column, int row, const char* caption, const char* name, const char* tip,
                           int width = -1, int columnSpan = 2);
    wxChoice* addChoiceRow(int column, int row, const char* name, const char* tip, int width = -1,
                           int columnSpan = 1, int rowSpan = 1);
    // Filled with the display names, each item's value its index, 0 selected.
    wxChoice* addEnumChoiceRow(const char* const* names, int count, int column, int row, const char* name,
                               const char* tip, int width = -1, int columnSpan = 1, int rowSpan = 1);
    wxComboBox* addComboRow(int column, int row, const char* name, const char* tip, int width = -1,
                            int columnSpan = 1, int rowSpan = 1);
    wxCheckBox* addCheckRow(int column, int row, const char* caption, const char* name, const char* tip,
                            int width = -1, int columnSpan = 1, int rowSpan = 1);
    // A button behind "Discard" and the buttons added before; its identifier.
    int addButton(const char* caption, const char* name, const char* tip);

    // Hands the value to the editor as one undo step, which applies it; with
    // a placement panel whose placement was edited, the step moves the line
    // as well. A session that does not edit now refuses it and tells why.
    void commitStep(const TLinePropsValue& value);
    // The decimals of the line's file.
    int fileDecimals() const;
    // The decimals of part files the library settings give.
    static int partFileDecimals();

    wxGridBagSizer* propGrid = nullptr;
    wxBoxSizer* buttonSizer = nullptr;
    wxBoxSizer* mainSizer = nullptr;
    TPosOriPanel* posOriPanel = nullptr;
    TLDLine* line;
    TEditManagerSession* session;

private:
    void buildBase();
    void addToGrid(wxWindow* control, int column, int row, int columnSpan, int rowSpan, int width);
    void onAccept(wxCommandEvent& event);
    // One word of a scripted answer: a menu item or a control's value.
    bool applyScriptedWord(const std::string& word);

    wxButton* acceptButton = nullptr;
    bool accepted = false;
    bool committed = false;   // the editor took the accepted values
};
