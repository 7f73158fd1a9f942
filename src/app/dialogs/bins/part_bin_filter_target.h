#pragma once
// TPartBinFilterTarget: the display filter of one part bin level as its
// dialog edits it: the text, the record, the overrides of the level's group,
// and the filters of the windows the dialog's options reach.
#include "base/wide_string.h"

class TPartBinDisplayFilter;
class TPartBinDisplayFilterOverrides;

class TPartBinFilterTarget {
public:
    virtual ~TPartBinFilterTarget() = default;
    virtual const TWideString& getText() const = 0;
    // Takes the text and filters afresh.
    virtual void setText(const TWideString& text) = 0;
    virtual TPartBinDisplayFilter& getRecord() = 0;
    // Null when the level's group forces nothing.
    virtual const TPartBinDisplayFilterOverrides* getOverrides() const = 0;
    virtual void refresh(bool applyOverrides) = 0;
    // Gives every level of the level's window (allWindows: of every part bin
    // window) a copy of the record; their texts stay.
    virtual void applyToLevels(const TPartBinDisplayFilter& record, bool allWindows) = 0;
};
