#include "edit/ref_file_name_mutation.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

TRefFileNameMutation::TRefFileNameMutation(TLDLine* line, TLDSubFile* target)
    : TMutation(line), oldName(line->getRefName()), newName(getRefNameOf(target, line->subFile))
{
}

void TRefFileNameMutation::apply() { line->setRefNameQuiet(newName); }

bool TRefFileNameMutation::undo()
{
    line->setRefNameQuiet(oldName);
    return true;
}
