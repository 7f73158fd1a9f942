#pragma once
// TExportDlgFrame: what the export settings dialogs share: the destination
// block (folder, base name, frame rate override) with its "Def" buttons and
// folder picker, and the buttons "Export" (store, check, end accepted),
// "Close" (store, end without exporting) and "Defaults" (reset the record at
// once). The record is edited in place; closing through the window frame
// stores nothing. Scripted answers set the controls by their names (dstDir,
// baseName, fps, the kind's own) and press "Export"; a word "close=" presses
// "Close" instead, and "discard" ends as the window's close box does.
#include <wx/dialog.h>

#include "base/wide_string.h"

class TExportDlgRecord;
class wxButton;
class wxFlexGridSizer;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

class wxCheckBox;

class TExportDlgFrame : public wxDialog {
public:
    // The border of every cell.
    static constexpr int cellBorder = 5;

    // Runs the built dialog modally, or on the scripted answers in use; true
    // when it ended with an accepted "Export".
    bool run();

    // How a dialog shows the destination block.
    struct TDestinationLook {
        const char* folderLabel;
        const char* folderLabelTip;   // null: none
        const char* folderTip;
        const char* browseTip;
        const char* defDirCaption;
        const char* baseNameTip;
        int folderWidth;
        int baseNameWidth;            // 0: the toolkit's default
        int smallButtonWidth;
    };

    // The look of the OpenGL, Collada and glTF dialogs, with the width of
    // their small buttons.
    static TDestinationLook standardLook(int smallButtonWidth);

    // A two-column grid whose second column stretches.
    static wxFlexGridSizer* makeGrid();
    // A row of the grid: a label (tip may be null) and the editor cell.
    static wxStaticText* addRow(wxWindow* parent, wxFlexGridSizer* grid, const char* label, wxSizer* cell,
                                       const char* labelTip = nullptr);
    static wxStaticText* addRow(wxWindow* parent, wxFlexGridSizer* grid, const char* label, wxWindow* cell,
                                       const char* labelTip = nullptr);
    // A check box with its window name and tip.
    static wxCheckBox* makeCheck(wxWindow* parent, const char* caption, const char* name, const char* tip);
    // A text field with its window name, tip and width (0: default).
    static wxTextCtrl* makeText(wxWindow* parent, const char* name, const char* tip, int width = 0);

protected:
    TExportDlgFrame(wxWindow* parent, const char* title, TExportDlgRecord* record);

    // The kind's fields and the destination block, in one direction.
    virtual void controlsIO(bool store) = 0;
    // Whether "Export" may end the dialog once the controls are stored: the
    // record's check, its refusal shown and its question asked.
    virtual bool exportAccepted();
    // Where the folder picker starts for the folder text, and its title.
    virtual TWideString browseStart(const TWideString& folderText) const { return folderText; }
    virtual const char* browseTitle() const { return "Select export folder"; }

    void addDestinationRows(wxWindow* parent, wxFlexGridSizer* grid, const TDestinationLook& look);
    // The row of "Export", "Close" and "Defaults".
    wxSizer* makeButtonRow(const char* exportTip);
    // The grid of a one-page dialog above its button row, fitted anew at
    // each showing, with the program's icon.
    void layOutGrid(wxFlexGridSizer* grid, const char* exportTip);
    void destinationIO(bool store);
    // Loads the controls, shows the frame rate row only for an animation and
    // keeps no frame rate in a view's record.
    void initFrame(bool animation);
    void endWith(int code);

    TExportDlgRecord* record;

private:
    void onBrowseDstDir();
    void onExport();
    void onClose();
    void onDefaults();

    wxTextCtrl* dstDir = nullptr;
    wxTextCtrl* baseName = nullptr;
    wxTextCtrl* fps = nullptr;
    wxStaticText* fpsLabel = nullptr;
    wxButton* exportButton = nullptr;
    int endCode = 0;   // 0 while the dialog runs
};
