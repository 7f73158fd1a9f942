#include "base/event.h"

int TEvent::getGroup() const
{
    return hubGroupPlain;
}

bool TEvent::isValid() const
{
    return true;
}
