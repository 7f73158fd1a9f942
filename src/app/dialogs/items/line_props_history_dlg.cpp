/*
 * Edits one history line through a local THistoryEntry that stands between the controls and the
 * line. loadValues builds the entry from the line and shows it, validateValues checks the texts,
 * and applyValues reads the controls into a fresh entry for commitStep. The last argument of
 * textFieldIO and checkBoxIO gives the direction: false fills the control, true reads it. The two
 * default-user buttons work between the controls and the user defaults and leave the line alone.
 */
#include "app/dialogs/items/line_props_history_dlg.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/wx_text.h"
#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/ld_history_meta_line.h"

namespace {

constexpr int historyWideWidth = 400;
constexpr int historyUserWidth = 300;
const char* const userKindTip = "Controls the user kind [userName] for LDraw users and {userName} for everything else.";

}  // namespace

THistoryPropsDlg::THistoryPropsDlg(wxWindow* parent, TLDHistoryMetaLine* history, TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("History line properties"), history, session)
{
    addLabel(0, 0, "Date");
    dateText = addTextCtrl(1, 0, "date", "Date (YYYY-MM-DD) these changes where made.", historyWideWidth, 2);
    addLabel(0, 1, "User");
    userText = addTextCtrl(1, 1, "user", userKindTip, historyUserWidth);
    ldrawCheck = addCheckRow(2, 1, "LDraw user", "ldraw", userKindTip);
    addLabel(0, 2, "Comment");
    commentText = addTextCtrl(1, 2, "comment", "LDraw history line comment valu.", historyWideWidth, 2);
    const int setDef = addButton("Set def user", "setDef", "Use the current given user as Vornik's default user value.");
    const int useDef = addButton("Use def user", "useDef", "Use the current default user information for this meta.");
    // Button events propagate up to the page, so both handlers are bound here; the id keeps each
    // one to its own button.
    Bind(wxEVT_BUTTON, &THistoryPropsDlg::onSetDefHistoryUser, this, setDef);
    Bind(wxEVT_BUTTON, &THistoryPropsDlg::onUseDefHistoryUser, this, useDef);
}

void THistoryPropsDlg::loadValues()
{
    THistoryEntry entry(*static_cast<TLDHistoryMetaLine*>(line));
    textFieldIO(dateText, entry.date, false);
    textFieldIO(userText, entry.userName, false);
    checkBoxIO(ldrawCheck, entry.userIsLDraw, false);
    textFieldIO(commentText, entry.text, false);
}

void THistoryPropsDlg::setInitialFocus() { dateText->SetFocus(); }

bool THistoryPropsDlg::validateValues()
{
    TFieldCheck check;
    check.oneLine(dateText, "Date");
    check.oneLine(userText, "User");
    check.oneLine(commentText, "Comment");
    return !check.refused();
}

void THistoryPropsDlg::applyValues()
{
    // The entry starts out default constructed, so a member that is not read from a control here
    // reaches commitStep with its default value, not the line's.
    THistoryEntry entry;
    textFieldIO(commentText, entry.text, true);
    checkBoxIO(ldrawCheck, entry.userIsLDraw, true);
    textFieldIO(userText, entry.userName, true);
    textFieldIO(dateText, entry.date, true);
    commitStep(entry);
}

void THistoryPropsDlg::onSetDefHistoryUser(wxCommandEvent&)
{
    const TWideString user = wx2str(userText->GetValue());
    TUserDefaults* defaults = userDefaults();
    // An empty name leaves both defaults as they were, so the LDraw flag is not changed without a
    // name to go with it.
    if (!defaults || user.isEmpty()) return;
    defaults->user() = user;
    defaults->userIsLDraw() = ldrawCheck->GetValue();
}

void THistoryPropsDlg::onUseDefHistoryUser(wxCommandEvent&)
{
    TUserDefaults* defaults = userDefaults();
    if (!defaults) return;
    userText->SetValue(str2wx(defaults->user()));
    ldrawCheck->SetValue(defaults->userIsLDraw());
}
