/*
 * Makes a drag from a line or from a part name by first resolving it to a work part. Both
 * factories return null when that fails, so a caller must check before starting the drag.
 */
#include "edit/part_drag_object.h"

#include "base/wide_string.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"

TPartDragObject::TPartDragObject(TGLWin* source, const TWorkPart& part) : TDragObject(source), part(part) {}

std::unique_ptr<TPartDragObject> TPartDragObject::fromLine(TGLWin* source, TLDLine* line)
{
    TWorkPart named;
    named.setLine(line);
    if (!named.isPlaceable()) return nullptr;
    // The drag may outlive the line's file.
    TWorkPart part;
    part.assignPrivate(&named);
    return std::make_unique<TPartDragObject>(source, part);
}

std::unique_ptr<TPartDragObject> TPartDragObject::fromName(TGLWin* source, const TWideString& name)
{
    // Without a library manager or a name there is nothing to look up, so the search is not tried.
    if (!libMan || name.isEmpty()) return nullptr;
    TLDSubFile* subFile = libMan->getSubFile(name, TWideString(), nullptr, nullptr, false, false);
    if (!subFile) return nullptr;
    TWorkPart part;
    part.setSubfile(subFile);
    return std::make_unique<TPartDragObject>(source, part);
}
