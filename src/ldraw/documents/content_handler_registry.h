#pragma once
// Makers of the content handlers whose classes live in the flexible parts'
// folder above the documents (paths, springs). That folder registers them at
// start-up, so that a sub-file gets the handler of its content kind without
// including their headers. A kind without a registered maker gets the plain
// handler, which generates nothing.
#include <memory>

#include "ldraw/documents/content_handler.h"

using TContentHandlerMaker = std::unique_ptr<TContentHandler> (*)(TLDSubFile* subFile);

// The maker of a handler class built from its sub-file.
template <class THandler>
std::unique_ptr<TContentHandler> makeContentHandler(TLDSubFile* subFile)
{
    return std::make_unique<THandler>(subFile);
}

// Sets the maker of a content kind (a TContentKind other than none); false,
// with a log line, for a kind out of range or a null maker.
bool registerContentHandler(int contentKind, TContentHandlerMaker maker);
// A new handler of the kind for the sub-file: the registered one, else the
// plain handler.
std::unique_ptr<TContentHandler> newContentHandler(int contentKind, TLDSubFile* subFile);
