/*
 * Tells by the kind of the content handler whether a sub-file is a path part.
 */
#include "flex/path_part_rules.h"

#include "base/wide_string.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/vnk_content_meta_line.h"

bool checkInPathPart(const TLDSubFile* target, TWideString* message)
{
    // A null target or one without a handler is refused too.
    if (target && target->contentHandler && target->contentHandler->getContentKind() == ckPath) return true;
    if (message) *message = TWideString("Part usage not allowed in this kind of subfile.");
    return false;
}
