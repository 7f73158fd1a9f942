#pragma once
// TFileReloadDlg: the "File reload" dialog. It lists the files changed
// outside the program whose changes wait for processing, one ticked or
// unticked row per pending change handler, and grows while further changes
// are scheduled (channel 7). The user's decision is left in the handlers'
// `active` flags: "Accept" stores the ticks (with nothing ticked it asks
// first whether to reload nothing), "Discard" confirmed with yes clears
// every flag. At most one is open at a time.
#include <vector>

#include "app/dialogs/kit/check_list_dlg.h"
#include "base/event_listener.h"

class TFileChangeHandler;

class TFileReloadDlg : public TCheckListDlg, public TEventListener {
public:
    // False, changing nothing, while a reload dialog is already open;
    // otherwise runs the dialog over the pending handlers and answers true.
    // With scripted answers the dialog is built but not shown: "accept" ticks
    // the rows as its values say and presses Accept, "discard" presses
    // Discard, each asked again while the dialog would stay open.
    static bool execute(wxWindow* parent, const std::vector<TFileChangeHandler*>& pending);

    // The check list with one row per pending handler, in their order.
    void createContent() override;
    bool onAccept() override;
    bool onDiscard() override;
    void onEvent(TEvent* event) override;

    // Appends a row for the handler, ticked as its flag says.
    void addRow(TFileChangeHandler* handler);
    TFileChangeHandler* rowHandler(int row) const;

private:
    TFileReloadDlg(wxWindow* parent, const std::vector<TFileChangeHandler*>& pending);
    // The scripted run; ends when the dialog would close or the answers do.
    void runScripted();

    std::vector<TFileChangeHandler*> pending;   // the rows the dialog opens with
};

// The row text of a change of the file at path: "name" in "folder/".
TWideString fileReloadRowText(const TWideString& path);

// The open reload dialog; null when none is open.
extern TFileReloadDlg* openFileReloadDlg;
