#pragma once
// TIniTextGroup: a group whose lines are kept exactly as they are. Nothing in
// the program creates one, and its "<<name>>" header reads back as a line group.
#include "base/ini_group.h"
#include "base/wide_string_list.h"

class TIniTextGroup : public TIniGroup {
public:
    TWideStringList lines;

    TIniTextGroup(TIniFile* owner, const TWideString& name);

    void clear() override;
    void writeTo(TWideStringList& out) const override;
    void parseLine(const TWideString& line) override;
};
