#include "library/ld_avatar.h"

#include "ldraw/lines/ld_avatar_meta_line.h"

void TLDAvatar::setFromMeta(const TLDAvatarMetaLine* line)
{
    if (!line) {
        partName = TWideString();
        description = TWideString();
        placement = TMatrix();
        return;
    }
    partName = line->props.part;
    description = line->props.description;
    placement = line->props.orientation;
}
