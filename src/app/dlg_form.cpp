#include "app/dlg_form.h"

#include <algorithm>

TDlgField& TDlgForm::add(const char* key, const char* label, int kind)
{
    TDlgField& field = fields.emplace_back();
    field.key = key;
    field.label = TWideString(label);
    field.kind = kind;
    return field;
}

TDlgField* TDlgForm::find(const char* key)
{
    auto at = std::find_if(fields.begin(), fields.end(), [&](const TDlgField& field) { return field.key == key; });
    return at == fields.end() ? nullptr : &*at;
}

const TDlgField* TDlgForm::find(const char* key) const { return const_cast<TDlgForm*>(this)->find(key); }
