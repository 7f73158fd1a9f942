#pragma once
// TPathSkinPropsDlg: "Path skin properties", the dialog of a main selected
// PATH_SKIN: the donor part laid along the path and its colour number, the
// donor's rotation (nine numbers as in an LDraw reference line), its sizes,
// the segments' grouping, count and merging, the donor's centre and how it
// is placed on each segment. A skin has no placement of its own. A rotation
// that mirrors or scales is warned about in red beside the buttons, never
// refused. A right click on the dialog offers copying, pasting and resetting
// the rotation. "Accept" hands everything back as one undo step.
//
// Scripted answers name the controls "donor", "color", "hexadecimal",
// "rotA" ... "rotI" (row by row), "baseSize", "segSize", "tolerance",
// "segsGrp", "segsCnt", "segsMaxMerge", "mergeAngle", "mergeRoll", "edges",
// "center", "offset", "placement", "inline", "finalScale", "alignment", and
// the menu by "menu=Copy_orientation" and the like.
#include <memory>

#include "app/dialogs/flex/path_props_dlg_records.h"
#include "app/dialogs/items/item_props_dlg.h"
#include "app/dialogs/items/pos_ori_menu.h"
#include "app/dialogs/items/pos_ori_menu_listener.h"

class TColourCodeField;
class wxCheckBox;
class wxChoice;
class wxSpinCtrl;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

class TPathSkinPropsDlg : public TItemPropsDlg, public TPosOriMenuListener {
public:
    static const char* title() { return "Path skin properties"; }
    // Builds, loads and runs the dialog on the record; true when accepted.
    static bool execute(wxWindow* parent, TPathSkinDlgRecord& record);

    explicit TPathSkinPropsDlg(wxWindow* parent);
    ~TPathSkinPropsDlg() override;
    void loadData(TPathSkinDlgRecord& record);

    // The rotation warning shown; empty while the rotation is proper.
    wxString rotationWarning() const;

private:
    bool accept() override;
    bool chooseMenuItem(const wxString& caption) override;
    void onPosOriMenu(const TPosOriMenuRequest& request) override;
    // The nine fields into the matrix (identity first) or from it.
    // Every control but the donor's name and colour, to or from the values.
    void fieldsIO(TPathSkinDlgRecord& values, bool store);
    void rotationIO(TMatrix& rotation, bool store);
    // Shows or hides the warning of a mirrored or scaled rotation.
    void checkRotation();

    wxStaticBoxSizer* buildDonorBox();
    wxStaticBoxSizer* buildRotationBox();
    wxStaticBoxSizer* buildSizesBox();
    wxStaticBoxSizer* buildSegmentsBox();
    wxStaticBoxSizer* buildCentreBox();
    wxStaticBoxSizer* buildPlacementBox();

    wxTextCtrl* donorCtrl = nullptr;
    std::unique_ptr<TColourCodeField> colour;
    wxTextCtrl* rotation[9] = {};
    wxTextCtrl* baseSizeCtrl = nullptr;
    wxTextCtrl* segSizeCtrl = nullptr;
    wxTextCtrl* toleranceCtrl = nullptr;
    wxSpinCtrl* groupCtrl = nullptr;
    wxSpinCtrl* countCtrl = nullptr;
    wxSpinCtrl* maxMergeCtrl = nullptr;
    wxTextCtrl* mergeAngleCtrl = nullptr;
    wxTextCtrl* mergeRollCtrl = nullptr;
    wxChoice* edgesCtrl = nullptr;
    wxChoice* centreCtrl = nullptr;
    wxTextCtrl* offsetCtrl = nullptr;
    wxChoice* placementCtrl = nullptr;
    wxCheckBox* inlineCtrl = nullptr;
    wxChoice* finalScaleCtrl = nullptr;
    wxTextCtrl* alignmentCtrl = nullptr;
    wxStaticText* warning = nullptr;
    TPosOriMenu menu;
    TPathSkinDlgRecord* record = nullptr;
};
