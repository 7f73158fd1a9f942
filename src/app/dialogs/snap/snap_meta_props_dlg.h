#pragma once
// TSnapMetaPropsDlg: the frame of the property dialogs of the snap metas, one
// variant per meta kind titled "<kind> snap meta properties": the kind's
// parameters as rows of the "Main" box, the "Position and orientation" panel
// for the kinds with a placement (all but SNAP_CLEAR), "Accept" and
// "Discard". The dialog edits a record the session filled (see
// snap_meta_props_record.h) and hands it back through the record's apply,
// which makes one undo step of it. Scripted answers name the controls by the
// names below: "ID", "group", "scale", "mirror", "gender", "genderOfs",
// "caps", "secs", "center", "slide", "radius", "length", "seq", "shape",
// "sizes", "match", "placement", "ref", "clearId", and per grid axis
// "countX", "stepX", "gridCenterX" (Y and Z alike); a choice takes the caption
// of its item or its index.
#include "app/dialogs/items/item_props_dlg.h"
#include "app/dialogs/snap/snap_meta_props_record.h"

class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxItemContainer;
class wxTextCtrl;

class TSnapMetaPropsDlg : public TItemPropsDlg {
public:
    // Builds the variant of the record's kind, loads and runs it; true when accepted.
    static bool execute(wxWindow* parent, TSnapMetaPropsRecord& record);
    static bool executeCyl(wxWindow* parent, TSnapMetaPropsRecord& record);
    static bool executeClp(wxWindow* parent, TSnapMetaPropsRecord& record);
    static bool executeFgr(wxWindow* parent, TSnapMetaPropsRecord& record);
    static bool executeGen(wxWindow* parent, TSnapMetaPropsRecord& record);
    static bool executeIncl(wxWindow* parent, TSnapMetaPropsRecord& record);
    static bool executeClear(wxWindow* parent, TSnapMetaPropsRecord& record);

    // Shows the record's values.
    void loadValues(TSnapMetaPropsRecord& record);

    // The title of a kind's dialog: its caption and " snap meta properties".
    static std::string titleOf(const char* kindCaption);

protected:
    TSnapMetaPropsDlg(wxWindow* parent, const char* kindCaption, bool withPlacement);

    // The kind's controls from the record (store false) or into it (store true).
    virtual void exchangeProps(TSnapMetaPropsRecord& record, bool store) = 0;
    // Whether the values may be applied; false keeps the dialog open.
    virtual bool validateValues(TSnapMetaPropsRecord& record);

    // ---- rows ----
    wxTextCtrl* addTextRow(const char* label, const char* name, const char* tip);
    wxChoice* addChoiceRow(const char* label, const char* name, const char* tip, const TSnapEnumField& field);
    wxComboBox* addComboRow(const char* label, const char* name, const char* tip, const TSnapEnumField& field);
    wxCheckBox* addCheckRow(const char* label, const char* name, const char* tip);
    wxTextCtrl* addIdRow();
    wxTextCtrl* addGroupRow();
    wxChoice* addScaleRow(const TSnapEnumField& field);
    wxChoice* addMirrorRow(const TSnapEnumField& field);
    wxCheckBox* addCenterRow();
    wxCheckBox* addSlideRow();
    // The rows every shape kind starts with: ID, Group, Scale and Mirror.
    void addShapeRows(const TSnapMetaPropsRecord& shown);
    // The "X count", "Y count" or "Z count" row: count, step and centre of the axis.
    void addGridAxisRow(int axis);

    // ---- value exchange ----
    static void intTextIO(wxTextCtrl* field, int& value, bool store);
    // Shown with at most 3 decimals; a text that is no number stores 0.
    static void doubleTextIO(wxTextCtrl* field, double& value, bool store);
    static void enumChoiceIO(wxItemContainer* choice, TSnapEnumField& field, bool store);
    void exchangeGrid(TSnapGridFields& grid, bool store);
    // The values of the rows of addShapeRows.
    void exchangeShapeRows(TSnapMetaPropsRecord& record, bool store);

    wxTextCtrl* idCtrl = nullptr;
    wxTextCtrl* groupCtrl = nullptr;
    wxChoice* scaleCtrl = nullptr;
    wxChoice* mirrorCtrl = nullptr;

    wxTextCtrl* gridCount[3] = {nullptr, nullptr, nullptr};
    wxTextCtrl* gridStep[3] = {nullptr, nullptr, nullptr};
    wxCheckBox* gridCentre[3] = {nullptr, nullptr, nullptr};

private:
    bool accept() override;
    static bool runVariant(TSnapMetaPropsDlg* dialog, TSnapMetaPropsRecord& record);

    TSnapMetaPropsRecord* record = nullptr;
};
