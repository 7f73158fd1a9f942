#include "library/ld_avatar_list.h"

#include "library/ld_avatar.h"

TLDAvatarList::TLDAvatarList() : TWideStringList(true, true, false) {}

TLDAvatarList::~TLDAvatarList()
{
    // The base destructor no longer reaches this class's freeObject.
    clear();
}

void TLDAvatarList::freeObject(void* object)
{
    delete static_cast<TLDAvatar*>(object);
}

TLDAvatar* TLDAvatarList::find(const TWideString& key) const
{
    int position;
    return findSorted(key, position) ? static_cast<TLDAvatar*>(getObject(position)) : nullptr;
}
