/*
 * Looks up and refills the stepping sets, treating an index outside the list as a case to answer,
 * not an error.
 */
#include "edit/move_stepping_list.h"

#include <cmath>

#include "app/shell/app_environment.h"
#include "edit/stepping_list_fill.h"

TWideString TMoveSteppingList::getCaption(int index) const
{
    if (index < 0 || index >= count) return TWideString("?");
    return (*this)[index]->getCaption();
}

TWideString TMoveSteppingList::getHint(int index) const
{
    if (index >= 0 && index < count) return (*this)[index]->getHint();
    // Indexes count from zero but the text counts from one, so index 3 in a list of three sets
    // gives "#4".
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
        // The first set is taken whatever its distance. For 4, 4, 4 and the sets 10, 10, 8 and 1,
        // 1, 1 the distances are 16 and 9, so index 1 wins.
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
    appendSteppingCopies(*this, other);
}

void TMoveSteppingList::loadDefaults()
{
    clear();
    // Without an application environment the list stays empty, since it has already been cleared.
    if (appEnv) appendSteppingTexts(*this, appEnv->defEditMoveStepping);
}
