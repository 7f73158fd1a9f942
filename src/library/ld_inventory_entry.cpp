#include "library/ld_inventory_entry.h"

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"

void TLDInventoryEntry::loadHeader()
{
    TLDFile file(path, name, lkNormal, skUnknown, false, true);
    description = file.load() ? file.subFiles[0]->getDescription() : TWideString();
    descriptionLower = description;
    descriptionLower.setCase(-1);
}
