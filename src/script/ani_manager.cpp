#include "script/ani_manager.h"

#include "script/animation.h"

TAniManager* aniMan = nullptr;

TAniManager::TAniManager() { aniMan = this; }

TAniManager::~TAniManager()
{
    if (aniMan == this) aniMan = nullptr;
}

bool TAniManager::isInteractiveActive() const
{
    return mode == apmPlaying && current && current->active && current->interactive;
}
