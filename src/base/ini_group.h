#pragma once
// TIniGroup: one named group of a settings file. Three kinds exist: key groups
// ("[name]", key=value lines), line groups ("<name>", plain trimmed lines) and
// text groups (lines kept as they are; nothing creates them and no header reads
// one back).
#include "base/wide_string.h"

class TIniFile;
class TWideStringList;

class TIniGroup {
public:
    enum Kind { keyGroup = 1, lineGroup = 2, textGroup = 3 };

    int kind;
    TIniFile* owner;   // not owned
    TWideString name;  // compared case-sensitively

    TIniGroup(int kind, TIniFile* owner, const TWideString& name) : kind(kind), owner(owner), name(name) {}
    TIniGroup(const TIniGroup&) = delete;
    TIniGroup& operator=(const TIniGroup&) = delete;

    virtual void clear() = 0;
    // Appends the header and the group's lines. Text that would read back as
    // something else (a line break, a line taken for a header) is written in a
    // form that reads back unchanged, or left out with an error line; it never
    // adds keys or groups.
    virtual void writeTo(TWideStringList& out) const = 0;
    // Takes one line of the file (raw, untrimmed).
    virtual void parseLine(const TWideString& line) = 0;
    virtual ~TIniGroup() = default;

protected:
    // Appends the header line; false (with an error line) when the name holds a line break.
    bool writeHeader(TWideStringList& out, const char* open, const char* close) const;
};
