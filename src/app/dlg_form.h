#pragma once
// TDlgForm: the fields of an options dialog as plain values, so that a folder
// that may not show dialogs itself can describe what the user edits: it fills
// a form from its own record, the form dialog lets the user change the values,
// and it reads them back on OK.
#include <string>
#include <vector>

#include "base/wide_string.h"

// How a field is shown and which of its values it edits.
enum TDlgFieldKind : int {
    dfkText,        // one line of text (text)
    dfkLines,       // several lines of text, one item a line (text, "\n" between lines)
    dfkFlag,        // a check box (flag)
    dfkChoice,      // one of the choices (choice, an index into choices)
};

struct TDlgField {
    // The text with every control character (line breaks too) as a blank,
    // trimmed: for values that end up inside one LDraw line, which a pasted
    // line break must not split.
    TWideString lineText() const;

    std::string key;     // what the owner finds the field by
    TWideString label;
    int kind = dfkText;  // TDlgFieldKind
    TWideString text;
    bool flag = false;
    int choice = 0;
    std::vector<TWideString> choices;
};

struct TDlgForm {
    // Appends a field and answers it for its value to be set.
    TDlgField& add(const char* key, const char* label, int kind);
    // The field with the key; null when the form has none.
    TDlgField* find(const char* key);
    const TDlgField* find(const char* key) const;

    TWideString title;
    // The name a scripted answer is given under ("dialog accept <name>").
    TWideString name;
    std::vector<TDlgField> fields;
};
