#include "flex/spring.h"

#include "base/wide_string.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/vnk_content_meta_line.h"

int TSpring::getLevel() const { return slSpring; }

bool TSpring::hasGeneratedGeometry() const { return true; }

void TSpring::getCaption(TWideString& out) const { out = TWideString("Edit this spring part"); }

int TSpring::getContentKind() const { return ckSpring; }

int TSpring::getEndGroupBase() const { return egSpring; }
