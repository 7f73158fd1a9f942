/*
 * Deletes the lines a list still owns, then drops the dangling pointers.
 */
#include "ldraw/documents/ld_line_list.h"

#include "ldraw/lines/ld_line.h"

void TLDLineList::deleteAll()
{
    for (TLDLine* line : *this) delete line;
    clear();
}
