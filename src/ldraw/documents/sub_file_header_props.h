#pragma once
// TSubFileHeaderProps: the editable header of a sub-file as one record. The
// header dialog, the new-file templates and the file clean-up read it from a
// sub-file, change it and hand it back to TLDSubFile::applyHeaderProps, which
// writes it into the header lines.
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "ldraw/lines/history_list.h"
#include "ldraw/lines/ld_file_type_info.h"

class TLDSubFile;

struct TSubFileHeaderProps {
    TSubFileHeaderProps() = default;
    // Every field as a value (the header dialog's result). The ten texts, from
    // fileName to cmdLine, are trimmed at both ends.
    TSubFileHeaderProps(const TWideString& fileName, const TWideString& name,
                        const TWideString& description, const TWideString& author,
                        const TWideString& user, const TWideString& theme,
                        const TWideString& category, const TWideString& scriptFile,
                        const TWideString& license, const TWideString& cmdLine,
                        const TLDFileTypeInfo& fileType, const TWideStringList& keywords,
                        const TWideStringList& help, const THistoryList& history, int bfcCertify,
                        bool syncName, bool userIsLDraw, bool forceLineOrder, bool forceScript);
    TSubFileHeaderProps(const TSubFileHeaderProps&) = delete;
    TSubFileHeaderProps& operator=(const TSubFileHeaderProps&) = delete;
    ~TSubFileHeaderProps();

    // Fills the record from the sub-file's header; with authorOnly only the
    // author fields are read (BFC and name sync then off). forceLineOrder and
    // forceScript are never read.
    void readFrom(TLDSubFile* subFile, bool authorOnly);
    // The user's editing defaults: name sync always, the licence when empty,
    // the author fields unless onlyWhenEmpty and an author is already set.
    void applyUserDefaults(bool onlyWhenEmpty);

    TWideString fileName;      // the sub-file's name; renames an MPD sub-file
    TWideString name;          // value of the "Name:" line
    TWideString description;
    TWideString author;        // real name of the "Author:" line
    TWideString user;          // user name of the "Author:" line
    TWideString theme;
    TWideString category;      // an explicit !CATEGORY line only
    TWideString scriptFile;    // as written in the SCRIPT line
    TWideString license;
    TWideString cmdLine;
    TLDFileTypeInfo fileType;  // type 0: no !LDRAW_ORG line
    TWideStringList keywords;  // of every !KEYWORDS line, in order
    TWideStringList help;      // one item per !HELP line
    THistoryList history;      // one entry per !HISTORY line
    int bfcCertify = 0;        // 0 none, else the certify value of the BFC meta (1 to 3)
    bool syncName = false;     // keep "Name:" equal to the sub-file name
    bool userIsLDraw = false;  // user name in square brackets
    bool forceLineOrder = false;
    bool forceScript = false;
};
