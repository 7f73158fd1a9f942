#include "edit/rotate_stepping_list.h"

TWideString TRotateSteppingList::getCaption(int index) const
{
    if (index < 0 || index >= count) return TWideString("?");
    return (*this)[index]->getCaption();
}

TWideString TRotateSteppingList::getHint(int index) const
{
    if (index >= 0 && index < count) return (*this)[index]->getHint();
    return TWideString("Change rotation stepping to #") + TWideString(index + 1) + TWideString(".");
}

void TRotateSteppingList::clear()
{
    TOwningArray<TRotateSteppingSet>::clear();
    changeCounter++;
}
