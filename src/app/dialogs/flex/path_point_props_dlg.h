#pragma once
// TPathPointPropsDlg: "Path point / selection properties", the dialog of a
// main selected PATH_POINT: its type, a circle point's radius and direction,
// the distances of the bezier control points and the rolls on either side,
// and the point's absolute placement; the rest of the selection moves with
// it. Only the rows that apply can be edited: radius and direction for a
// circle, the control point of a side that has a neighbour, its roll for a
// circle. The values are handed back unchecked (the line holds them to their
// ranges) as one undo step. Scripted answers name the controls "type",
// "radius", "direction", "prevCPDist", "prevYRoll", "nextCPDist", "nextYRoll".
#include "app/dialogs/flex/path_props_dlg_records.h"
#include "app/dialogs/items/item_props_dlg.h"

class wxChoice;
class wxStaticText;
class wxTextCtrl;

class TPathPointPropsDlg : public TItemPropsDlg {
public:
    static const char* title() { return "Path point / selection properties"; }
    // Builds, loads and runs the dialog on the record; true when accepted.
    static bool execute(wxWindow* parent, TPathPointDlgRecord& record);

    explicit TPathPointPropsDlg(wxWindow* parent);
    void loadData(TPathPointDlgRecord& record);

private:
    bool accept() override;
    void updateEnabled();
    // A caption in the main box's left column.
    wxStaticText* addCaption(const char* label);
    // The distance and roll fields of one side in one row.
    void addSideRow(const char* label, const char* distName, const char* distTip, const char* rollName,
                    wxStaticText*& caption, wxTextCtrl*& dist, wxStaticText*& rollCaption, wxTextCtrl*& roll);

    wxChoice* typeCtrl = nullptr;
    wxStaticText* radiusCaption = nullptr;
    wxTextCtrl* radiusCtrl = nullptr;
    wxStaticText* directionCaption = nullptr;
    wxChoice* directionCtrl = nullptr;
    wxStaticText* prevCaption = nullptr;
    wxTextCtrl* prevDistCtrl = nullptr;
    wxStaticText* prevRollCaption = nullptr;
    wxTextCtrl* prevRollCtrl = nullptr;
    wxStaticText* nextCaption = nullptr;
    wxTextCtrl* nextDistCtrl = nullptr;
    wxStaticText* nextRollCaption = nullptr;
    wxTextCtrl* nextRollCtrl = nullptr;
    TPathPointDlgRecord* record = nullptr;
};
