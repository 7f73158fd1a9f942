#pragma once
// TItemPropsDlg: the frame of the property dialogs of the selection's main
// item: a "Main" box whose rows the dialog adds, the "Position and
// orientation" panel and the "Accept" / "Discard" buttons. "Accept" asks the
// dialog to apply its values; a dialog that refuses them has told the user
// why and stays open. "Discard", Escape and the close box change nothing.
//
// With scripted answers in use the dialog is built and loaded but not shown:
// each answer "dialog accept name=value ..." types its values into the named
// controls and presses "Accept", "dialog discard" presses "Discard"; a word
// "menu=Copy_orientation" chooses that item (blanks as underscores) of the
// placement's clipboard menu. A refused accept takes the next answer, as the
// user tries again in the open dialog.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "base/wide_string.h"

class TPosOriPanel;
struct TItemPropsRecord;
class wxButton;
class wxFlexGridSizer;

class TItemPropsDlg : public wxDialog {
public:
    // Runs the loaded dialog modally (or on the scripted answers); true when
    // it was closed by an accepted "Accept".
    bool run();

protected:
    // Loads the built dialog with the record (its loadData), runs it and
    // destroys it on leaving, as a dialog run modally on the stack would be.
    template <class Dialog, class Record>
    static bool runLoaded(Dialog* dialog, Record& record)
    {
        const std::unique_ptr<Dialog, void (*)(Dialog*)> owned(dialog, [](Dialog* shown) { shown->Destroy(); });
        owned->loadData(record);
        return owned->run();
    }

    // Without placement the "Position and orientation" panel is left out;
    // without the main box the dialog puts its own boxes on top (setContent).
    TItemPropsDlg(wxWindow* parent, const char* title, bool withPlacement = true, bool withMainBox = true);

    // Adds a labelled row to the "Main" box.
    void addMainRow(const char* label, wxWindow* control);
    void addMainRow(const char* label, wxSizer* controls);
    // The boxes of a dialog built without the main box, above the buttons.
    void setContent(wxSizer* content);
    // The rows of a dialog built without the main box, in a grid with no box
    // and no caption around it.
    void addBareMainGrid();
    // Lays the dialog out once its rows are there.
    void finishLayout();
    // Applies the values shown; false keeps the dialog open.
    virtual bool accept() = 0;
    // Chooses the clipboard menu item with the caption as the user does;
    // the placement panel's menu unless the dialog has its own.
    virtual bool chooseMenuItem(const wxString& caption);
    // The record's apply with the placement shown; a refusal is shown to
    // the user and answers false.
    bool applyRecord(TItemPropsRecord& record);
    // Takes the placement shown into the record, then commits; never refuses.
    bool applyPlacedWith(TItemPropsRecord& record, const std::function<void()>& commit);

    wxFlexGridSizer* mainGrid = nullptr;
    TPosOriPanel* posOriPanel = nullptr;
    wxButton* acceptButton = nullptr;
    // "Accept" and "Discard"; a dialog may add its own items behind them.
    wxSizer* buttonRow = nullptr;
    // The name the dialog was loaded with, recorded with a scripted question.
    TWideString shownName;

private:
    static wxFlexGridSizer* newMainGrid();
    bool runScripted();
    // The words of a scripted answer in order; false naming the first one
    // that sets no control and chooses no menu item.
    bool applyScriptedWords(const std::vector<std::string>& words, std::string& problem);
    void onAccept(wxCommandEvent& event);

    std::string title;
    bool accepted = false;
};
