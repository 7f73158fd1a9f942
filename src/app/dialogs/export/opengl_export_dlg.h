#pragma once
// TOpenGLExportDlg: the settings of the OpenGL picture export, of the view
// or of an animation's frames: the picture's size, background and
// transparency, edge lines and anti-aliasing, and the destination block. A
// right click on the dialog offers the edit views' background colour.
#include <wx/menu.h>

#include "app/dialogs/export/export_dlg_frame.h"

class TOpenGLExportDlgRecord;
class wxCheckBox;
class wxChoice;
class wxMouseEvent;

class TOpenGLExportDlg : public TExportDlgFrame {
public:
    // True when closed with an accepted "Export".
    static bool execute(wxWindow* parent, TOpenGLExportDlgRecord& options);
    static const char* title() { return "OpenGL export options"; }

    TOpenGLExportDlg(wxWindow* parent, TOpenGLExportDlgRecord* options);

    // The theme's edit view background into the colour text.
    void useEditorBgColor();

protected:
    void controlsIO(bool store) override;

private:
    void onRightDown(wxMouseEvent& event);

    TOpenGLExportDlgRecord* options;
    wxTextCtrl* width = nullptr;
    wxTextCtrl* height = nullptr;
    wxTextCtrl* bgColor = nullptr;
    wxCheckBox* transparent = nullptr;
    wxChoice* renEdges = nullptr;
    wxChoice* aaKind = nullptr;
    wxMenu popup;
};
