#pragma once
// The editor's committer of the line property dialogs: the dialog's value
// becomes the change record of the line's kind in one undo step, posted on
// the channel of line properties (geometry lines: their own channel), with
// the line's new placement as a second inner step when one is given.
#include "ldraw/lines/line_props_commit.h"

bool commitLinePropsStep(TEditManagerSession* session, TLDLine* line, const TLinePropsValue& value,
                         const TMatrix* newPlacement);
