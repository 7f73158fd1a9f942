#pragma once
// TIniKeyGroup: a "[name]" group of key=value lines.
#include "base/ini_group.h"
#include "base/ini_key_list.h"

class TIniKeyGroup : public TIniGroup {
public:
    TIniKeyList keys;

    TIniKeyGroup(TIniFile* owner, const TWideString& name, bool skipDefaults);

    void clear() override;
    void writeTo(TWideStringList& out) const override;
    // Ignores blank lines, otherwise adds the key=value line.
    void parseLine(const TWideString& line) override;
};
