#pragma once
// TFileCleanupTemplate: the options of one file clean-up run, edited in the
// clean-up dialog and kept under a name as a template. Every field but `file`
// is stored under the key of its own name.
#include "base/wide_string.h"

class TIniKeyList;
class TLDFile;

// Which sub-files a clean-up deletes ("sfDel").
enum TCleanupSubFileDel : int {
    csdNone = 0,             // "none"
    csdNonMainDep = 1,       // "nonMainDep": all not used by the main sub-file
    csdNonDepEmbParts = 2,   // "nonDepEmbParts": embedded parts nothing uses
    csdEmbParts = 3          // "embParts": all embedded parts
};

class TFileCleanupTemplate {
public:
    // The starting point of the dialog for `file`: a prefix the sub-file names
    // share is offered for renaming, every tidying option but embedding official
    // parts and replacing aliases and colour parts is on, the author comes from
    // the editing settings and the licence is the standard one.
    void setDefaults();
    // Whether a run with these options would change anything; the author's
    // LDraw flag and the two "force" flags alone do not.
    bool hasWork() const;
    // Every stored option off or empty; `file` stays.
    void reset();
    // The seventeen keys in field order. Reading resets first, so a missing
    // key or an unknown "sfDel" name keeps the reset value.
    void settingsIO(TIniKeyList& keys, bool load);

    TLDFile* file = nullptr;   // not owned, not stored
    TWideString prefixDel;
    TWideString prefixAdd;
    bool embedUnOffParts = false;
    bool embedOffParts = false;
    bool subtMov = false;
    bool subtAlias = false;
    bool subtCol = false;
    int sfDel = csdNone;       // TCleanupSubFileDel
    bool forceLineOrder = false;
    bool syncName = false;
    bool syncDescr = false;
    TWideString author;
    TWideString user;
    bool userIsLDraw = false;
    bool forceAuthor = false;
    TWideString license;
    bool froceLicense = false;   // the settings key is spelled so
};
