#include "flex/spring.h"

#include "ldraw/documents/ld_sub_file.h"

int TSpring::getLevel() const { return slSpring; }

bool TSpring::hasGeneratedGeometry() const { return true; }
