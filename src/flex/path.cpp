#include "flex/path.h"

#include "base/wide_string.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/vnk_content_meta_line.h"

int TPath::getLevel() const { return slPath; }

bool TPath::hasGeneratedGeometry() const { return true; }

void TPath::getCaption(TWideString& out) const { out = TWideString("Edit this path part"); }

int TPath::getContentKind() const { return ckPath; }

int TPath::getEndGroupBase() const { return egPath; }
