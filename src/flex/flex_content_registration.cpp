/*
 * Ties the path and spring content kinds to the functions that make their handlers, TPath and
 * TSpring.
 */
#include "flex/flex_content_registration.h"

#include "flex/path.h"
#include "flex/spring.h"
#include "ldraw/documents/content_handler_registry.h"
#include "ldraw/lines/vnk_content_meta_line.h"

void registerFlexContentHandlers()
{
    registerContentHandler(ckPath, makeContentHandler<TPath>);
    registerContentHandler(ckSpring, makeContentHandler<TSpring>);
}
