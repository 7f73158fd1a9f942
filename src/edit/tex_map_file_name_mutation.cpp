#include "edit/tex_map_file_name_mutation.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"

TTexMapFileNameMutation::TTexMapFileNameMutation(TLDTexMapMetaLine* line, TLDSubFile* target)
    : TMutation(line), oldName(line->props.textureName), newName(getRefNameOf(target, line->subFile))
{
}

void TTexMapFileNameMutation::apply() { line->getRefNameText(newName); }

bool TTexMapFileNameMutation::undo()
{
    line->getRefNameText(oldName);
    return true;
}
