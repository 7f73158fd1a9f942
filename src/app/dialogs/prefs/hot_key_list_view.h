#pragma once
// THotKeyListView: the hot key dialog's list of entries, a virtual report
// list that shows the rows of the dialog's shown entries and draws those
// whose key another action of their group holds in red.
#include <wx/listctrl.h>

#include <memory>
#include <vector>

struct THotKeyEntry;

class THotKeyListView : public wxListView {
public:
    THotKeyListView(wxWindow* parent, const std::vector<THotKeyEntry*>* shown);
    ~THotKeyListView() override;

    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    const std::vector<THotKeyEntry*>* shown;   // the dialog's, in row order
    std::unique_ptr<wxItemAttr> conflictAttr;
};

// The columns of the list.
enum THotKeyColumn : int { hkcGroup, hkcCategory, hkcDescription, hkcHotKey, hkcCount };
