#pragma once
// TPartBinGroupPropsTarget: a part bin group as its options dialog edits it.
// The part bin refuses both directions while it is not loaded yet or builds
// group contents in the background.
#include "base/wide_string.h"

struct TPartBinGroupProps;

class TPartBinGroupPropsTarget {
public:
    virtual ~TPartBinGroupPropsTarget() = default;
    // Fills the record; false, the record untouched, when refused.
    virtual bool getProps(TPartBinGroupProps& props) = 0;
    // Takes the record over, rebuilds the group's content and saves its file;
    // problems tells whether something could not be applied (the log says
    // what). False, nothing changed and problems false, when refused.
    virtual bool applyProps(const TPartBinGroupProps& props, bool& problems) = 0;
    // The reference name of the current working part and whether a part item
    // of the group shows it; false when there is no working part.
    virtual bool findWorkPart(TWideString& refName, bool& isItem) = 0;
};
