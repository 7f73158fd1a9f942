// The source window's row of one line.
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/source_text_writer.h"

void TLDLine::writeSourceRow(TSourceTextWriter& block, int format) const
{
    // Geometry inside a TEXMAP block is written behind "0 !:"; the prefix gets
    // its own colour so that the geometry itself reads as usual.
    if (texMapGeo && (!block.addText(TWideString("0 !:"), "ldrawHL_geoPrefix") || !block.addSpace(1))) return;
    writeSourceText(block, format);
}
