/*
 * Edits the four properties of an avatar line as text. Loading fills the fields from a copy of the
 * line's props; once the checks pass, the fields are read into a new props value for commitStep,
 * so this page never writes to the line directly. The same field helpers serve both directions,
 * and their last or store flag tells reading from writing.
 */
#include "app/dialogs/items/line_props_avatar_dlg.h"

#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "ldraw/lines/ld_avatar_meta_line.h"

namespace {

constexpr int categoryWidth = 300;
constexpr int partWidth = 150;

}  // namespace

TAvatarPropsDlg::TAvatarPropsDlg(wxWindow* parent, TLDAvatarMetaLine* avatar, TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("Avatar properties"), avatar, session)
{
    categoryText = addTextRow(0, 1, "Category", "category", "LDraw category name", categoryWidth);
    descriptionText = addTextRow(0, 2, "Description", "description", nullptr, fillCell);
    orientationText = addTextRow(0, 3, "Orientation", "orientation", "3x3 LDraw rotation matrix.", fillCell);
    partText = addTextRow(0, 4, "Part", "part", "Mascot part name.", partWidth);
}

void TAvatarPropsDlg::loadValues()
{
    TLDAvatarProps props = static_cast<TLDAvatarMetaLine*>(line)->props;
    textFieldIO(categoryText, props.category, false);
    textFieldIO(descriptionText, props.description, false);
    // The decimals come from the library settings, not from the line's own file, and applyValues
    // passes the same count.
    orientationTextIO(orientationText, props.orientation, false, partFileDecimals());
    textFieldIO(partText, props.part, false);
}

void TAvatarPropsDlg::setInitialFocus() { categoryText->SetFocus(); }

bool TAvatarPropsDlg::validateValues()
{
    TFieldCheck check;
    // Such a line is written back as read, so an edit would be lost.
    if (static_cast<TLDAvatarMetaLine*>(line)->unknownParams) {
        check.readOnly(categoryText, "The line holds properties this version cannot read; it stays as it is.");
    }
    check.oneLine(categoryText, "Category");
    check.oneLine(descriptionText, "Description");
    check.numbers(orientationText, "Orientation", orientationFieldSize);
    check.fileName(partText, "Part");
    // applyValues runs only after this returned true, so it reads the fields without checking them
    // again.
    return !check.refused();
}

void TAvatarPropsDlg::applyValues()
{
    // Starts from defaults, not from the line's props, so a property without a field here would be
    // reset by an accepted edit.
    TLDAvatarProps props;
    textFieldIO(categoryText, props.category, true);
    textFieldIO(descriptionText, props.description, true);
    orientationTextIO(orientationText, props.orientation, true, partFileDecimals());
    textFieldIO(partText, props.part, true);
    commitStep(props);
}
