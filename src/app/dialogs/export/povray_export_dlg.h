#pragma once
// TPovRayExportDlg: the settings of the POV-Ray export of the view or of an
// animation, on four pages: the destination block; the scene options (code
// donor, gamma, fake seams, radiosity, floor and sky, field of view
// correction) and the name prefixes; the user's include files, each with
// the place of the generated scene it is included at; and the .ini file.
// Whether the frame rate row shows is the view's: only while it plays an
// animation.
#include "app/dialogs/export/export_dlg_frame.h"
#include "base/wide_string_list.h"

class TExportDlgView;
class TPovRayExportDlgRecord;
class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxNotebook;
class wxPanel;

class TPovRayExportDlg : public TExportDlgFrame {
public:
    static bool execute(wxWindow* parent, TPovRayExportDlgRecord& options, TExportDlgView* view);
    static const char* title() { return "POV-Ray export"; }

    TPovRayExportDlg(wxWindow* parent, TPovRayExportDlgRecord* options, TExportDlgView* view);

protected:
    void controlsIO(bool store) override;
    // No question: the check only refuses.
    bool exportAccepted() override;
    // The placeholders expanded for the view's document.
    TWideString browseStart(const TWideString& folderText) const override;
    const char* browseTitle() const override { return "Select the export destination folder"; }

private:
    enum TIncButton : int { ibNew, ibDelete, ibUp, ibDown, ibClear, ibCount };

    wxPanel* buildMainPage(wxNotebook* pages);
    wxPanel* buildPovPage(wxNotebook* pages);
    wxPanel* buildIncludePage(wxNotebook* pages);
    wxPanel* buildIniPage(wxNotebook* pages);
    void fillChoices();

    int insertPointOf(int index) const;
    void setInsertPoint(int index, int point);
    // The entry editor from the selected entry (store false), or the entry from it.
    void incEditorIO(bool store);
    void updateIncRow(int index, bool select, bool insert);
    void refillIncList();
    void updateIncButtons();
    void selectEntry(int index);
    void onIncNew();
    void onIncDelete();
    void moveIncEntry(bool up);
    void onIncClear();
    void onIncBrowse();

    TPovRayExportDlgRecord* options;
    TExportDlgView* view;
    TWideStringList includes{false, true};
    int selected = -1;
    bool editorBusy = false;

    wxChoice* cfgSubName = nullptr;
    wxTextCtrl* assumedGamma = nullptr;
    wxCheckBox* doSeams = nullptr;
    wxTextCtrl* seamSize = nullptr;
    wxCheckBox* doRadiosity = nullptr;
    wxCheckBox* doRadiosityHQ = nullptr;
    wxCheckBox* doFloor = nullptr;
    wxCheckBox* doSky = nullptr;
    wxCheckBox* doCorFOV = nullptr;
    wxTextCtrl* texPreFix = nullptr;
    wxTextCtrl* matPreFix = nullptr;
    wxTextCtrl* sfPreFix = nullptr;
    wxStaticText* incFileLabel = nullptr;
    wxTextCtrl* incFileName = nullptr;
    wxButton* incBrowse = nullptr;
    wxStaticText* incLocationLabel = nullptr;
    wxChoice* incLocation = nullptr;
    wxListCtrl* incList = nullptr;
    wxButton* incButtons[ibCount] = {};
    wxCheckBox* doIni = nullptr;
    wxTextCtrl* imgWidth = nullptr;
    wxTextCtrl* imgHeight = nullptr;
    wxCheckBox* doAA = nullptr;
    wxTextCtrl* aa = nullptr;
};
