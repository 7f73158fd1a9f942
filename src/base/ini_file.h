#pragma once
// TIniFile: a settings file, an ordered list of owned groups.
//
// Format: UTF-8 (a BOM is skipped, never written), lines end with LF (CR is
// dropped). "[name]" opens a key group, "<name>" a line group ("<<name>>" is a
// line group named "<name>"); the test is on the raw line. Lines before the
// first header are dropped. Groups are written with two empty lines between them.
#include "base/owning_array.h"
#include "base/wide_string.h"

class TIniGroup;
class TIniKeyGroup;
class TWideStringList;

class TIniFile {
public:
    TOwningArray<TIniGroup> groups;

    TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    // Called at the end of every loadFromFile with its result.
    virtual void afterLoad(bool loaded);
    virtual ~TIniFile();

    int count() const { return groups.count; }
    // Appends the file's groups to those already held (callers clear first).
    // False when the file cannot be opened.
    bool loadFromFile(const TWideString& fileName);
    // Appends the groups of the lines of a settings text, as loadFromFile
    // reads them from a file.
    void addLines(const TWideStringList& lines);
    // Writes every group through a temporary file that replaces the old one;
    // false (old file untouched) when it cannot be written.
    bool saveToFile(const TWideString& fileName, const char* lineEnd = "\n") const;
    // Creates and appends a group of kind 1, 2 or 3; another kind logs an error
    // and gives null. skipDefaults only matters for key groups.
    TIniGroup* newGroup(const TWideString& name, int kind, bool skipDefaults = false);
    // findGroup, else newGroup.
    TIniGroup* getGroup(const TWideString& name, int kind, bool skipDefaults = false);
    // The first group with exactly that name and kind (kind 0: any kind).
    TIniGroup* findGroup(const TWideString& name, int kind) const;
    // getGroup of kind 1, typed.
    TIniKeyGroup* getKeyGroup(const TWideString& name, bool skipDefaults = false);
    void delGroup(int index);
    // The group at the index when it is a key group, else null (also for an
    // index outside the groups).
    TIniKeyGroup* getKeyGroupAt(int index) const;
    void clear();
};
