#include "edit/move_stepping_list.h"

#include <cmath>
#include <memory>
#include <utility>

#include "app/app_environment.h"

TWideString TMoveSteppingList::getCaption(int index) const
{
    if (index < 0 || index >= count) return TWideString("?");
    return (*this)[index]->getCaption();
}

TWideString TMoveSteppingList::getHint(int index) const
{
    if (index >= 0 && index < count) return (*this)[index]->getHint();
    return TWideString("Change position stepping to #") + TWideString(index + 1) + TWideString(".");
}

int TMoveSteppingList::findByCaption(const TWideString& text) const
{
    for (int i = 0; i < count; i++) {
        if ((*this)[i]->caption.compare(text, true) == 0) return i;
    }
    return -1;
}

int TMoveSteppingList::findNearest(double x, double y, double z) const
{
    int best = -1;
    double bestDistance = 0.0;
    for (int i = 0; i < count; i++) {
        const TMoveSteppingSet* set = (*this)[i];
        const double distance = std::fabs(set->xStep - x) + std::fabs(set->yStep - y) + std::fabs(set->zStep - z);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void TMoveSteppingList::assign(const TMoveSteppingList& other)
{
    clear();
    for (const TMoveSteppingSet* set : other) add(std::make_unique<TMoveSteppingSet>(*set));
}

void TMoveSteppingList::loadDefaults()
{
    clear();
    if (!appEnv) return;
    const TWideStringList& texts = appEnv->defEditMoveStepping;
    for (int i = 0; i < texts.count(); i++) {
        auto set = std::make_unique<TMoveSteppingSet>();
        set->fromText(texts[i]);
        add(std::move(set));
    }
}
