#pragma once
// TAnchorPropsDlg: the dialog of a main selected end point of a flexible
// part, a PATH_ANCHOR ("Path anchor / selection properties"), SPRING_POINT
// ("Spring point / selection properties") or SPRING_ANCHOR ("Spring anchor /
// selection properties"): the end ("Start" or "End") it belongs to and its
// absolute placement; the rest of the selection moves with it. An end may be
// held by one line of a kind only: when the part holds two, choosing the
// other end asks whether to swap them, and "No" puts the choice back (the
// swap itself is the apply's). "Accept" hands the end and the placement back
// as one undo step. Scripted answers name the choice "group".
#include "app/dialogs/flex/path_props_dlg_records.h"
#include "app/dialogs/items/item_props_dlg.h"

class wxChoice;

class TAnchorPropsDlg : public TItemPropsDlg {
public:
    static const char* titleOf(int anchorKind);
    // Builds, loads and runs the dialog on the record; true when accepted.
    static bool execute(wxWindow* parent, TAnchorDlgRecord& record);

    TAnchorPropsDlg(wxWindow* parent, int anchorKind);
    void loadData(TAnchorDlgRecord& record);

private:
    bool accept() override;
    void onGroupChanged();

    wxChoice* groupCtrl = nullptr;
    TAnchorDlgRecord* record = nullptr;
    int loadedGroup = 0;
    // Off while the dialog is built and while the swap question is open.
    bool groupEventsOn = false;
};
