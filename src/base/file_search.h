#pragma once
// TFileSearch: collects files by extension through a folder tree.
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TFileSearch {
public:
    TWideStringList results;     // searches append; callers clear and sort
    TWideStringList extensions;  // lower case, without the dot; empty: every file

    // Appends every item of the list, lower-cased.
    void setExtensions(const TWideStringList& list);
    // Searches the folder (normalised with "/" at both ends). relativeNames
    // stores names relative to the folder; unique skips names already found.
    void search(const TWideString& folder, bool recursive, bool relativeNames, bool unique);
    void searchCore(const TWideString& baseFolder, const TWideString& relativePrefix, bool recursive,
                    bool relativeNames, bool unique);

private:
    struct SearchState;
    void searchFolder(const TWideString& baseFolder, const TWideString& relativePrefix, bool recursive,
                      bool relativeNames, SearchState& state);
};
