/*
 * Serves six kinds of one-text line with a single page, where kind picks the caption, the control
 * and the type of value that is committed. The text sits either in a plain field or in a combo
 * box, and shownText hides which one from the code that commits. Theme and licence pages also feed
 * what they commit back into the shared lists that later pages offer, held by libMan and the user
 * defaults.
 */
#include "app/dialogs/items/line_props_text_dlg.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/wx_text.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_keywords_meta_line.h"
#include "library/ld_library_manager.h"

namespace {

constexpr int textWidth = 400;

struct TTextPageRow {
    const char* caption;
    const char* tip;
    bool combo;
};

// Indexed by TTextPageKind, so the rows have to stay in the order of the enum: tpkComment is 2 and
// picks the third row, "Comment". A new kind needs a row at its own position.
const TTextPageRow textPageRows[] = {
    {"Value", "Main line text or properties.", false},
    {"Keywords", "Keywords separated by the ',' character.", false},
    {"Comment", "LDraw comment line value", false},
    {"Category", "Category text.", true},
    {"Theme", "Theme text.", true},
    {"License", "License text.", true},
};

}  // namespace

TTextPropsDlg::TTextPropsDlg(wxWindow* parent, const TWideString& title, TTextPageKind kind, TLDLine* textLine,
                             TEditManagerSession* session)
    : TLinePropsDlg(parent, title, textLine, session), kind(kind)
{
    const TTextPageRow& row = textPageRows[kind];
    addLabel(0, 0, row.caption);
    // Creates one of the two controls and leaves the other pointer null; later code tests
    // valueCombo to tell which one the page has.
    if (row.combo) {
        valueCombo = addComboRow(1, 0, "value", row.tip, textWidth);
    } else {
        valueText = addTextCtrl(1, 0, "value", row.tip, textWidth);
    }
    if (kind == tpkComment) {
        modernCheck = addCheckRow(0, 1, "Modern style comment", "modern",
                                  "Controls the presence of '//' before the comment text.", -1, 2);
    }
    if (kind == tpkLicense) {
        const int setDef = addButton("Set as def", "setDef", "Use the current license as Vornik's default.");
        const int useDef = addButton("Use def", "useDef", "Use the current default license for this meta.");
        Bind(wxEVT_BUTTON, &TTextPropsDlg::onSetDefLicense, this, setDef);
        Bind(wxEVT_BUTTON, &TTextPropsDlg::onUseDefLicense, this, useDef);
    }
}

void TTextPropsDlg::loadValues()
{
    switch (kind) {
    case tpkKeywords:
        // ChangeValue sets the text without sending wxEVT_TEXT, which SetValue would send.
        valueText->ChangeValue(str2wx(static_cast<TLDKeywordsMetaLine*>(line)->joinedKeywords()));
        return;
    // Breaks instead of returning: the comment's text is still set by the shared line after the
    // switch.
    case tpkComment: modernCheck->SetValue(static_cast<TLDCommentLine*>(line)->slashStyle); break;
    case tpkCategory:
    case tpkTheme:
    case tpkLicense: {
        // Without libMan or the user defaults the list stays empty, and the combo box is still
        // given the line's own text.
        TWideStringList offered;
        if (kind == tpkCategory && libMan) libMan->getInventoryCategories(offered);
        if (kind == tpkTheme && libMan) offered.addUniqueStrings(libMan->themeNames);
        if (kind == tpkLicense && userDefaults()) offered.addUniqueStrings(userDefaults()->licenses());
        fillComboBox(valueCombo, offered, static_cast<TLDTextMetaLine*>(line)->metaText);
        return;
    }
    default: break;
    }
    valueText->ChangeValue(str2wx(static_cast<TLDTextMetaLine*>(line)->metaText));
}

void TTextPropsDlg::setInitialFocus()
{
    if (valueCombo) {
        valueCombo->SetFocus();
    } else {
        valueText->SetFocus();
    }
}

TWideString TTextPropsDlg::shownText(bool trimmed) const
{
    // On a page with a combo box valueText is null, so the test has to come before either control
    // is used.
    TWideString text = wx2str(valueCombo ? valueCombo->GetValue() : valueText->GetValue());
    if (trimmed) text.trim();
    return text;
}

bool TTextPropsDlg::validateValues()
{
    TFieldCheck check;
    wxWindow* field = valueCombo ? static_cast<wxWindow*>(valueCombo) : valueText;
    check.oneLine(valueCombo ? valueCombo->GetValue() : valueText->GetValue(), field, textPageRows[kind].caption);
    return !check.refused();
}

// Adds the theme to the shared list if it is not there and returns the list's entry, so that equal
// themes are committed in the list's spelling. An empty theme is returned at once and does not
// enter the list.
TWideString TTextPropsDlg::themeEntry(const TWideString& theme) const
{
    if (theme.isEmpty() || !libMan) return theme;
    const int at = libMan->themeNames.addUnique(theme);
    return libMan->themeNames[at];
}

void TTextPropsDlg::applyValues()
{
    switch (kind) {
    case tpkKeywords: commitStep(TKeywordsValue{shownText(true)}); return;
    // Comments and generic values are committed untrimmed, as their blanks can carry meaning: "
    // indented" keeps its two leading spaces. Keywords, categories, themes and licences are
    // trimmed.
    case tpkComment: commitStep(TCommentValue{shownText(false), modernCheck->GetValue()}); return;
    case tpkCategory: commitStep(TMetaTextValue{shownText(true)}); return;
    case tpkTheme: commitStep(TMetaTextValue{themeEntry(shownText(true))}); return;
    case tpkLicense: break;
    default: commitStep(TMetaTextValue{shownText(false)}); return;
    }
    const TWideString licence = shownText(true);
    commitStep(TMetaTextValue{licence});
    // Remembers the committed licence for later pages; an empty one is committed too but not
    // listed.
    if (userDefaults() && !licence.isEmpty()) userDefaults()->licenses().addUnique(licence);
}

void TTextPropsDlg::onSetDefLicense(wxCommandEvent&)
{
    TUserDefaults* defaults = userDefaults();
    if (!defaults) return;
    // Stores an empty text as well, so pressing the button on a blank field clears the default
    // licence; the list of licences then stays unchanged.
    defaults->license() = shownText(true);
    if (!defaults->license().isEmpty()) defaults->licenses().addUnique(defaults->license());
}

void TTextPropsDlg::onUseDefLicense(wxCommandEvent&)
{
    // valueCombo is not null here: the button exists on the licence page alone, and that page's
    // row asks for a combo box.
    if (userDefaults()) valueCombo->SetValue(str2wx(userDefaults()->license()));
}
