#include "flex/path.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/vnk_content_meta_line.h"

int TPath::getLevel() const { return slPath; }

bool TPath::hasGeneratedGeometry() const { return true; }

int TPath::getContentKind() const { return ckPath; }
