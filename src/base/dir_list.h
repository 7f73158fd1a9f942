#pragma once
// TDirList: walks the entries of one folder, the program's only way to look
// into folders. Names cross the system boundary as UTF-8; entries come in the
// order the operating system returns them.
#include <dirent.h>

#include <string>

#include "base/wide_string.h"

class TWideStringList;

class TDirList {
public:
    DIR* dir = nullptr;               // open between start and the end of the listing
    struct dirent* entry = nullptr;   // the current entry
    bool listFiles;                   // regular files are reported
    bool listFolders;                 // entries that are not regular files are reported
    bool hasEntry = false;
    // The current entry is a regular file (links followed); an entry that
    // cannot be examined, such as a dangling link, counts as a file.
    bool isFile = false;
    TWideString folder;               // normalised: "/" at both ends
    TWideString fullPath;             // folder + name (+ "/" for folders when folders are listed)
    TWideString name;                 // the entry's name

    TDirList(const TWideString& folder, bool listFiles, bool listFolders);
    TDirList(const TDirList&) = delete;
    TDirList& operator=(const TDirList&) = delete;
    virtual ~TDirList();

    // (Re)opens the folder and moves to the first reported entry; false when it
    // cannot be opened (whether an entry was found is hasEntry).
    bool start();
    // Moves to the next reported entry; false at the end.
    bool next();
    void close();

private:
    std::string folderBytes;  // folder in UTF-8, the base of the system calls
};

// True when the folder can be opened and holds no entry besides "." and "..".
bool isDirEmpty(const TWideString& folder);
// With doRemove set, removes the folder when it is empty; true when it was removed.
bool removeDirIfEmpty(const TWideString& folder, bool doRemove);
// Adds the folder's sub-folders to the list (depth first with recursive): the
// names with nameOnly, else the full paths; trailingSlash adds the final "/".
void collectSubDirs(TWideStringList& list, const TWideString& folder, bool recursive, bool nameOnly,
                    bool trailingSlash);
// stat succeeds on folder + name.
bool fileExistsIn(const TWideString& folder, const TWideString& name);
