#include "snap/snap_info_list.h"

#include "snap/snap_info.h"

TSnapInfoList::~TSnapInfoList() { clear(ownsItems); }

void TSnapInfoList::clear(bool deleteItems)
{
    if (deleteItems) {
        for (TSnapInfo* item : items) delete item;
    }
    items.clear();
}
