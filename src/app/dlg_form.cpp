/*
 * Builds and searches a form's field list and flattens a field's text to one line.
 */
#include "app/dlg_form.h"

#include <algorithm>
#include <string>

TDlgField& TDlgForm::add(const char* key, const char* label, int kind)
{
    // The reference holds only until the next add, which may move the vector's elements.
    TDlgField& field = fields.emplace_back();
    field.key = key;
    field.label = TWideString(label);
    field.kind = kind;
    return field;
}

TDlgField* TDlgForm::find(const char* key)
{
    // With duplicate keys the first field added wins.
    auto at = std::find_if(fields.begin(), fields.end(), [&](const TDlgField& field) { return field.key == key; });
    return at == fields.end() ? nullptr : &*at;
}

const TDlgField* TDlgForm::find(const char* key) const { return const_cast<TDlgForm*>(this)->find(key); }

TWideString TDlgField::lineText() const
{
    // Built once: characters 1 to 31, and 127.
    static const TWideString controls = [] {
        std::wstring chars;
        for (wchar_t c = 1; c < L' '; c++) chars += c;
        chars += L'\x7f';
        return TWideString(chars);
    }();
    TWideString line = text.replaceChars(controls, L' ');
    line.trim();
    return line;
}
