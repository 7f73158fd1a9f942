#pragma once
// TFieldsClipMenu: the clipboard menu of a dialog's number fields: either a
// named vector in three fields (copy, paste and reset of the item) or an
// orientation in nine fields, a b c d e f g h i (copy, paste and reset of
// the orientation). Copies take the clipboard's decimals; a paste of a
// clipboard without text changes nothing. After a paste or reset the dialog
// is told, to follow the new values.
#include <functional>
#include <vector>

#include "app/dialogs/items/pos_ori_menu.h"

class wxTextCtrl;

class TFieldsClipMenu : public TPosOriMenu {
public:
    // A vector menu (group pmgItem, three fields) or an orientation menu
    // (group pmgOri, nine fields); the fields are read and written with the
    // decimals. The menu opens on a right click on the window.
    TFieldsClipMenu(wxWindow* window, int group, std::vector<wxTextCtrl*> fields, int decimals,
                    const TWideString& itemName, std::function<void()> changed = nullptr);

    void onPosOriMenu(const TPosOriMenuRequest& request) override;

private:
    TMatrix readFields() const;
    void writeFields(const TMatrix& values);

    std::vector<wxTextCtrl*> fields;
    int decimals;
    std::function<void()> changed;
};
