#pragma once
// TExportDlgRecord: an export's settings as its dialog edits them: where the
// files go, the frame rate an animation export runs at, and the record's own
// defaults and check. The exporters' settings records implement it, so that
// the dialogs, in the shell below the exporters, need none of their classes.
#include "base/wide_string.h"

class TExportDlgRecord {
public:
    virtual ~TExportDlgRecord() = default;

    // Normalises the values and says whether the export may run. The message,
    // when given, receives the refusal's text, or with true a question the
    // user must answer yes before the export runs.
    virtual bool check(TWideString* message) = 0;
    virtual void setDefaults() = 0;
    // The placeholder texts "Def" and "def" put into the fields.
    virtual TWideString getDefDstDir() const = 0;
    virtual TWideString getDefBaseName() const = 0;

    bool forAnimation = false;   // fixed by the owner: the record of an animation export
    TWideString dstDir;          // may hold "%fileDir%" and "%fileBaseName%"
    TWideString baseName;        // likewise
    int fps = 0;                 // above 0 overrides the animation's own rate
};
