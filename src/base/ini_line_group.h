#pragma once
// TIniLineGroup: a "<name>" group of plain lines (lists of folders or names),
// each trimmed, empty lines dropped.
#include "base/ini_group.h"
#include "base/wide_string_list.h"

class TIniLineGroup : public TIniGroup {
public:
    TWideStringList lines;

    TIniLineGroup(TIniFile* owner, const TWideString& name);

    void clear() override;
    void writeTo(TWideStringList& out) const override;
    void parseLine(const TWideString& line) override;
    // Load: list = the group's lines. Save: the group's lines = the list's
    // items, trimmed, empty ones removed.
    void linesIO(bool load, TWideStringList& list);
};
