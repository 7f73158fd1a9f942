#pragma once
// TPathPropsPanel: the "Path" page of the header dialog of a path part: its
// length constraints, a list of items each giving the part name and
// description the generated part gets when the path has the item's target
// length (within its margin), with the fields of the current item, and the
// main options of its generated content: closed loop, curve stepping, the
// length display unit and correction, fall-back code generation and quality.
// The items are a working copy; only the store hands them, with the options,
// to the path. The panel checks nothing: numbers that are no numbers read 0.
//
// Scripted answers name the controls "lengths" (the list), "newLength",
// "deleteLength", "lenTarget", "lenMargin", "partName", "partDescr",
// "looped", "curveStep", "displayKind", "displayLenCor", "addFallBack",
// "quality".
#include <vector>

#include <wx/panel.h>

#include "app/dialogs/flex/path_content_options_record.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxListEvent;
class wxStaticText;
class wxTextCtrl;

class TPathPropsPanel : public wxPanel {
public:
    TPathPropsPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    // Binds the panel to the options it edits (not owned); once, before any dataIO.
    void setup(TPathContentOptionsRecord* options);
    // Load fills the controls from the options; store takes them back and
    // hands them to the options' apply, whose result it answers.
    bool dataIO(bool load);

    int currentIndex() const { return curIndex; }

private:
    void onItemSelected(wxListEvent& event);
    void onNewItem();
    void onDeleteItem();
    void onItemFieldKillFocus(wxFocusEvent& event);
    void itemIO(bool load);
    void refreshRow(int index);
    int appendRow();
    void selectItem(int index);
    void updateEnabled();

    wxTextCtrl* addItemRow(wxWindow* box, wxSizer* grid, const char* label, const char* name, const char* tip);

    TPathContentOptionsRecord* options = nullptr;
    std::vector<TPathLengthItem> items;
    int curIndex = -1;

    wxListCtrl* list = nullptr;
    wxButton* newButton = nullptr;
    wxButton* deleteButton = nullptr;
    std::vector<wxStaticText*> itemCaptions;
    wxTextCtrl* targetCtrl = nullptr;
    wxTextCtrl* marginCtrl = nullptr;
    wxTextCtrl* nameCtrl = nullptr;
    wxTextCtrl* descrCtrl = nullptr;
    wxCheckBox* loopedCtrl = nullptr;
    wxTextCtrl* curveStepCtrl = nullptr;
    wxChoice* displayKindCtrl = nullptr;
    wxTextCtrl* lenCorCtrl = nullptr;
    wxChoice* fallBackCtrl = nullptr;
    wxChoice* qualityCtrl = nullptr;
};
