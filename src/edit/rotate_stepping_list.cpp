#include "edit/rotate_stepping_list.h"

#include <memory>
#include <utility>

#include "app/app_environment.h"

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
    for (const TRotateSteppingSet* set : other) add(std::make_unique<TRotateSteppingSet>(*set));
}

void TRotateSteppingList::loadDefaults()
{
    clear();
    if (!appEnv) return;
    const TWideStringList& texts = appEnv->defEditRotateStepping;
    for (int i = 0; i < texts.count(); i++) {
        auto set = std::make_unique<TRotateSteppingSet>();
        set->fromText(texts[i]);
        add(std::move(set));
    }
}
