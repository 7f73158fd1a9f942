#pragma once
// TTextPropsDlg: the one-row page of the meta lines whose value is one text:
// generic metas, !KEYWORDS, comments (with "Modern style comment", the "//"
// form), !CATEGORY, !THEME and !LICENSE. The text is "value" (a combo box
// offering the known categories, themes or licences on the last three); the
// licence page adds "Set as def" and "Use def" ("setDef", "useDef"), which
// set the default licence from the text and the text from the default. A
// text with a line break, which one LDraw line cannot hold, is refused.
#include "app/dialogs/items/line_props_dlg.h"

class TLDTextMetaLine;

// The kinds of text page.
enum TTextPageKind : int { tpkValue, tpkKeywords, tpkComment, tpkCategory, tpkTheme, tpkLicense };

class TTextPropsDlg : public TLinePropsDlg {
public:
    TTextPropsDlg(wxWindow* parent, const TWideString& title, TTextPageKind kind, TLDLine* textLine,
                  TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    void onSetDefLicense(wxCommandEvent& event);
    void onUseDefLicense(wxCommandEvent& event);
    // The text shown, trimmed when trimmed.
    TWideString shownText(bool trimmed) const;
    // The committed text of a theme: the theme list's own entry.
    TWideString themeEntry(const TWideString& theme) const;

    TTextPageKind kind;
    wxTextCtrl* valueText = nullptr;
    wxComboBox* valueCombo = nullptr;
    wxCheckBox* modernCheck = nullptr;
};
