/*
 * Resets the record from the struct's own member initialisers, so the defaults are kept in one
 * place.
 */
#include "ldraw/lines/tex_map_props.h"

void TTexMapProps::clear()
{
    *this = TTexMapProps();
}
