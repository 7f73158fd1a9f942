/*
 * Serves clipboard menu requests on a row of number fields, using a matrix as the common carrier.
 * A copy reads the fields into a matrix and hands it, or the vector in its position, to the
 * clipboard; a paste or reset fills a matrix, writes it to the fields and then calls the changed
 * callback. The field list must keep its order, because a field's index decides its matrix entry.
 */
#include "app/dialogs/kit/fields_clip_menu.h"

#include <wx/textctrl.h>

#include <array>
#include <utility>

#include "app/dialogs/items/pos_ori_menu_request.h"
#include "app/dialogs/kit/dialog_field_text.h"
#include "app/dialogs/kit/wx_text.h"

namespace {

// Where the fields' values sit in a matrix: a vector in the position, an
// orientation's a ... i in LDraw order.
constexpr std::array<int, 3> vectorEntries = {12, 13, 14};
constexpr std::array<int, 9> orientationEntries = {0, 4, 8, 1, 5, 9, 2, 6, 10};

// The number of fields selects the table: field 1 of three maps to entry 13, field 1 of nine to
// entry 4. Any count other than three uses the orientation table, so it must not exceed nine.
int entryOfField(size_t field, size_t fieldCount)
{
    return fieldCount == vectorEntries.size() ? vectorEntries[field] : orientationEntries[field];
}

TVec3d vectorOf(const TMatrix& m) { return TVec3d(m.m[12], m.m[13], m.m[14]); }

}  // namespace

TFieldsClipMenu::TFieldsClipMenu(wxWindow* window, int group, std::vector<wxTextCtrl*> fields, int decimals,
                                 const TWideString& itemName, std::function<void()> changed)
    : TPosOriMenu(window, group, true, nullptr), fields(std::move(fields)), decimals(decimals),
      changed(std::move(changed))
{
    showPosOriMenu(itemName);
}

TMatrix TFieldsClipMenu::readFields() const
{
    TMatrix values;
    values.setOriABC(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (size_t i = 0; i < fields.size(); i++) {
        values.m[entryOfField(i, fields.size())] = numberFieldValue(wx2str(fields[i]->GetValue()));
    }
    return values;
}

void TFieldsClipMenu::writeFields(const TMatrix& values)
{
    for (size_t i = 0; i < fields.size(); i++) {
        fields[i]->ChangeValue(str2wx(numberFieldText(values.m[entryOfField(i, fields.size())], decimals)));
    }
}

void TFieldsClipMenu::onPosOriMenu(const TPosOriMenuRequest& request)
{
    const bool orientation = request.usesOri;
    if (request.copy) {
        if (orientation) {
            copyMatrixToClipboard(readFields(), request);
        } else {
            copyVectorToClipboard(vectorOf(readFields()));
        }
        return;
    }
    TMatrix values;
    if (request.paste) {
        if (orientation) {
            // A failed paste leaves before writeFields, so the fields keep their text and the
            // callback is not called.
            if (!pasteMatrixFromClipboard(values, request)) return;
        } else {
            TVec3d pasted;
            if (!pasteVectorFromClipboard(pasted)) return;
            values.m[12] = pasted.x;
            values.m[13] = pasted.y;
            values.m[14] = pasted.z;
        }
    } else if (request.reset) {
        // The identity orientation, the zero vector.
        values.setIdentity();
    } else {
        return;
    }
    writeFields(values);
    // ChangeValue sends no text event, so this call is how the dialog learns of the new values. It
    // comes after the write so that the callback can read the fields.
    if (changed) changed();
}
