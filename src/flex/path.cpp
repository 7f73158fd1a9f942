#include "flex/path.h"

#include "ldraw/documents/ld_sub_file.h"

int TPath::getLevel() const { return slPath; }

bool TPath::hasGeneratedGeometry() const { return true; }
