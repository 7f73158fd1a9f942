#include "edit/rotate_stepping_list.h"

#include "app/shell/app_environment.h"
#include "edit/stepping_list_fill.h"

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

void TRotateSteppingList::assign(const TRotateSteppingList& other)
{
    clear();
    appendSteppingCopies(*this, other);
}

void TRotateSteppingList::loadDefaults()
{
    clear();
    if (appEnv) appendSteppingTexts(*this, appEnv->defEditRotateStepping);
}
