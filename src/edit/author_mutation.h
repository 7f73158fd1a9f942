#pragma once
// TAuthorMutation: the real name, the user name and the user's bracket style
// of an "Author:" line before and after an edit. The line keeps its state:
// an emptied name leaves the line in place, so undo finds it as it was.
#include "base/wide_string.h"
#include "edit/mutation.h"

class TLDAuthorMetaLine;

class TAuthorMutation : public TMutation {
public:
    // The line's present values become the old ones.
    TAuthorMutation(TLDAuthorMetaLine* line, const TWideString& newRealName, const TWideString& newUserName,
                    bool newUserIsLDraw);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    TWideString oldRealName;
    TWideString newRealName;
    TWideString oldUserName;
    TWideString newUserName;
    bool oldUserIsLDraw;
    bool newUserIsLDraw;
};
