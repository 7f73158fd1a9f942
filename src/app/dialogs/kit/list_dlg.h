#pragma once
// TListDlg: a list of texts. With a pick callback it stays open beside the
// program (no "Discard", resizable) and a double click on a row hands that
// row's object to the callback; it destroys itself when closed.
#include <functional>
#include <vector>

#include "app/dialogs/kit/simple_dlg.h"
#include "base/wide_string_list.h"

class wxListBox;

class TListDlg : public TSimpleDlg {
public:
    using TPick = std::function<void(void*)>;

    // Builds and fills the dialog. Modal: runs it and answers whether it was
    // accepted (it is destroyed then). Otherwise shows it and answers true
    // at once. With scripted answers nothing is shown: the answer works the
    // dialog ("pick <row>" double clicks the row, handing its object to the
    // callback, then accepts).
    static bool run(wxWindow* parent, const TWideString& title, const TWideStringList& items, bool modal,
                    const TPick& pick);

    void createContent() override;
    bool allowClose() override;
    // Appends the rows; the objects go with them while a callback is set
    // (null for a list without objects).
    void setItems(const TWideStringList& items);
    // A double click: the first selected row's object goes to the callback.
    void pickSelected();

    wxListBox* list = nullptr;
    TPick callback;
    std::vector<void*> objects;

private:
    TListDlg(wxWindow* parent, const TWideString& title, const TPick& pick);
};
