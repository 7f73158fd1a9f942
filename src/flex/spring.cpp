#include "flex/spring.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/vnk_content_meta_line.h"

int TSpring::getLevel() const { return slSpring; }

bool TSpring::hasGeneratedGeometry() const { return true; }

int TSpring::getContentKind() const { return ckSpring; }
