#pragma once
// TLDFile: one LDraw document (a single file or a multi-part document). Its line
// array owns every line of the file; the sub-files slice that array.
#include "base/grow_array.h"
#include "base/wide_string.h"

class TEvent;
class TLDLine;
class TLDSubFile;
class TLogContext;

// The library's record of a file.
struct TLDLibraryRecord {
    int inventoryIndex = -1;   // negative when the file is not in the inventory
};

class TLDFile {
public:
    TLDFile() = default;
    TLDFile(const TLDFile&) = delete;
    TLDFile& operator=(const TLDFile&) = delete;
    // Deletes every line and every sub-file.
    virtual ~TLDFile();

    // Records a change of the file: with a line, the line's meta refresh, the
    // sub-file's derived records freed, then the changed (or shadow-changed)
    // flag and, for a line changed by editing, the edited flag; without a line
    // both flags are set.
    void markLineChanged(TLDLine* line);
    // Inserts the line in front of another line of the same sub-file and assigns
    // sub-file and index.
    void addLineBefore(TLDLine* line, TLDLine* before, bool notify);
    // Moves the line at a sub-file index to another sub-file index.
    void moveLine(TLDSubFile* subFile, int from, int to);
    // The sub-file of that name, compared ignoring case; null when none.
    TLDSubFile* findSubFile(const TWideString& name) const;
    // Forwards a hub event to every line while listening is set.
    void forwardNotification(TEvent* event);
    // Tells every line to stop listening (before a reload).
    void stopListening();

    // Appends a new sub-file (owned) that starts at the end of the line array.
    TLDSubFile* addSubFile(const TWideString& name);
    // Appends a line to the last sub-file (the main sub-file when it is the only
    // one), creating the main sub-file when there is none yet.
    void appendLine(TLDLine* line);
    // Turns every text line into a line object (factory, parseText, shadow
    // check) and appends it; lines left corrected set the changed flag.
    void loadLines(const TWideString* lines, int count, TLogContext* log);
    // Writes every line as saved (commitSavedText) and clears the flags.
    void commitSave();

    TWideString folder;          // with a trailing separator; folder + name is the full path
    TWideString name;
    TGrowArray<TLDLine*> lines;  // owned
    TGrowArray<TLDSubFile*> subFiles;  // owned; the first is the main sub-file
    TLDLibraryRecord libRecord;
    TWideString libName;         // the name under which the library knows the file
    TLDLine* shadowOffsetLine = nullptr;  // in front of merged shadow content; null when none
    int locationKind = 0;        // index into libraryLocationNames
    bool multiPart = false;
    bool headerOnly = false;     // temporary file of an inventory header load
    bool listening = true;
    bool changed = false;
    bool shadowChanged = false;
    bool edited = false;
};
