/*
 * Edits the real name, user name and LDraw flag of an author meta line, and exchanges the same
 * three values with the user defaults through two extra buttons. Loading copies the line into the
 * controls; applying hands the controls' values to commitStep as one TAuthorValue. The two buttons
 * work between controls and defaults and leave the line itself alone.
 */
#include "app/dialogs/items/line_props_author_dlg.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/wx_text.h"
#include "ldraw/lines/ld_author_meta_line.h"

namespace {

constexpr int authorNameWidth = 400;
constexpr int authorUserWidth = 300;

TWideString trimmedOf(const wxTextCtrl* field)
{
    TWideString text = wx2str(field->GetValue());
    text.trim();
    return text;
}

}  // namespace

TAuthorPropsDlg::TAuthorPropsDlg(wxWindow* parent, TLDAuthorMetaLine* author, TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("Author line properties"), author, session)
{
    addLabel(0, 0, "Author");
    authorText = addTextCtrl(1, 0, "author", "Author", authorNameWidth, 2);
    addLabel(0, 1, "User");
    userText = addTextCtrl(1, 1, "user", "(ldraw.org) The user name of this author.", authorUserWidth);
    ldrawCheck = addCheckRow(2, 1, "is LDraw", "ldraw", "Is the given user name an account at ldraw.org?");
    const int setDef = addButton("Set def user", "setDef",
                                 "Use the current auhtor and user information as Vornik's default.");
    const int useDef = addButton("Use def user", "useDef",
                                 "Use the current default auhtor and user information for this meta.");
    Bind(wxEVT_BUTTON, &TAuthorPropsDlg::onSetDefAuthor, this, setDef);
    Bind(wxEVT_BUTTON, &TAuthorPropsDlg::onUseDefAuthor, this, useDef);
}

void TAuthorPropsDlg::loadValues()
{
    // The cast relies on the constructor, which accepts only an author line and passes it to the
    // base.
    auto* author = static_cast<TLDAuthorMetaLine*>(line);
    textFieldIO(authorText, author->realName, false);
    textFieldIO(userText, author->userName, false);
    checkBoxIO(ldrawCheck, author->userIsLDraw, false);
}

void TAuthorPropsDlg::setInitialFocus() { authorText->SetFocus(); }

bool TAuthorPropsDlg::validateValues()
{
    TFieldCheck check;
    // One check object takes both fields before refused is asked, so a bad author does not keep
    // the user field from being checked.
    check.oneLine(authorText, "Author");
    check.oneLine(userText, "User");
    return !check.refused();
}

void TAuthorPropsDlg::applyValues()
{
    commitStep(TAuthorValue{trimmedOf(authorText), trimmedOf(userText), ldrawCheck->GetValue()});
}

void TAuthorPropsDlg::onSetDefAuthor(wxCommandEvent&)
{
    // Stores what the controls show at this moment, whether or not it has been accepted or
    // validated; discarding the dialog afterwards does not take it back. Without defaults the
    // button does nothing.
    TUserDefaults* defaults = userDefaults();
    if (!defaults) return;
    defaults->author() = trimmedOf(authorText);
    defaults->user() = trimmedOf(userText);
    defaults->userIsLDraw() = ldrawCheck->GetValue();
}

void TAuthorPropsDlg::onUseDefAuthor(wxCommandEvent&)
{
    TUserDefaults* defaults = userDefaults();
    if (!defaults) return;
    // Fills the controls only; the line gets these values when applyValues commits them. On a text
    // field SetValue, unlike ChangeValue, also sends a text event, as typing does.
    authorText->SetValue(str2wx(defaults->author()));
    userText->SetValue(str2wx(defaults->user()));
    ldrawCheck->SetValue(defaults->userIsLDraw());
}
