#pragma once
// TPathLengthProps: one admissible length of a finished path part, with its
// margin and the part name and description a part of that length is known
// by, as the PATH_LENGTH line, its dialog and its undo record exchange them.
#include "base/length.h"
#include "base/wide_string.h"

class TPathLengthProps {
public:
    // Same units, numbers and texts (case-sensitive).
    bool equals(const TPathLengthProps& other) const;

    TLength lenTarget{TLength::ldu, 200};
    TLength lenMargin{TLength::percent, 5};
    TWideString partName;
    TWideString partDescr;
};
