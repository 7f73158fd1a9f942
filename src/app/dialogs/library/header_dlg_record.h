#pragma once
// THeaderDlgRecord: what the header dialogs need from the editing session,
// which lives above them: the sub-file whose header they show, the edit
// manager's defaults for new headers, and the calls that write an accepted
// header and keep changed defaults. The data header dialog uses the sub-file
// and apply only.
#include <functional>
#include <memory>

#include "app/dialogs/flex/path_content_options_page.h"

#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TLDSubFile;
struct TSubFileHeaderProps;

// When the header dialog offers itself ("sfHeaderDlgShowKind").
enum THeaderDlgShowKind : int { hdsNew = 0, hdsSave = 1, hdsNone = 2 };

// The edit manager's defaults for new headers, as the header dialog edits them.
struct THeaderDlgDefaults {
    TWideString author;         // "defAuthor", the real name
    TWideString user;           // "defUser"
    bool userIsLDraw = false;   // "defUserIsLDraw"
    TWideString license;        // "defLicense"
    TWideStringList licenses;   // "Licenses", every licence text used
    bool addNameTag = false;    // "defAddNameTag"
    int showKind = hdsNew;      // "sfHeaderDlgShowKind", a THeaderDlgShowKind
};

struct THeaderDlgRecord {
    TLDSubFile* subFile = nullptr;   // not owned
    THeaderDlgDefaults defaults;
    // Writes the accepted header into the sub-file as one undo step; false
    // (the sub-file is still loading, or the name is taken) keeps the dialog
    // open.
    std::function<bool(const TSubFileHeaderProps&)> apply;
    // Keeps the record's defaults as they now are: at once for "Use as def",
    // and after an accepted header.
    std::function<void()> storeDefaults;
    // The options page of a generated part's content, shown in place of the
    // scripting page; stored after the accepted header was applied. None:
    // the content's options are not offered.
    std::unique_ptr<TContentOptionsPage> contentPage;
};
