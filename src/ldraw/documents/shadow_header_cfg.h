#pragma once
// TShadowHeaderCfg: the options of the automatic shadow header generation
// (settings group "autoShadowHeader"), held by the edit manager and read by
// the documents as they write shadow headers. In the
// official format the user, licence and force options are fixed to the
// official values.
#include "base/wide_string.h"

class TIniFile;

// The fixed values of the official shadow header, and the history text a new
// entry starts with.
constexpr char officialShadowAuthor[] = "Vornik Shadow Library";
constexpr char officialShadowLicense[] = "CC BY-SA 4.0, see LICENSE.md";
constexpr char defaultShadowHistoryText[] = "<!!TODO!!>";

// The formats of shadow headers (shadowHeaderFormatNames).
enum TShadowHeaderFormat : int { shfFree = 0, shfOfficial = 1 };

class TShadowHeaderCfg {
public:
    // Every option to its default; the author is the default author of new
    // lines (the editor's), empty without an editor.
    void setDefaults();
    // The official format with its fixed values.
    void setOfficialDefaults();
    // The history cool-down into 1 to 7 days.
    void clampCoolDown();
    // The values that follow from the others: the official format's fixed
    // values and the clamped cool-down.
    void refreshDerived();
    // The key group "autoShadowHeader". After reading, the official format
    // imposes its values whatever the file says, and the cool-down is clamped.
    void settingsIO(TIniFile& file, bool load);

    int format = shfOfficial;   // TShadowHeaderFormat
    TWideString author;         // author written into shadow headers
    TWideString user;           // user name for the Author line
    bool userIsLDraw = false;   // the user name is an LDraw user name
    TWideString license{officialShadowLicense};
    bool forceDescr = true;     // write the shadow description line
    bool forceAuthor = true;    // write the shadow "Author:" line
    bool forceLic = true;       // write the shadow !LICENSE line
    bool delEmptyFile = true;   // empty a shadow file that holds only its header
    int hisCoolDown = 1;        // days between history entries of one author
};
