#include "ldraw/documents/ld_sub_file_render_helper.h"

void TLDSubFileRenderHelper::enterLine(TLDLine* line, bool)
{
    lineStack.add(line);
}

void TLDSubFileRenderHelper::leaveLine(TLDLine*, TPickRay*)
{
    if (lineStack.count > 0) lineStack.count--;
}

void TLDSubFileRenderHelper::addSubFile(TLDSubFile* subFile, const TMatrix&, TLDrawColor*)
{
    subFiles.add(subFile);
}

void TLDSubFileRenderHelper::addCustomItem(TLDLine* item, const TMatrix*)
{
    customItems.add(item);
}
