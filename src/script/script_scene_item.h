#pragma once
// TScriptSceneItem: what a script's camera or light object holds: either a
// free item of its own, or one of an animation's items, which it refers to
// but never deletes. Only the animation's items count as linked; one that
// its animation no longer holds (the count shrank, playback ended) is never
// reached again.
#include <memory>
#include <vector>

#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/script_class.h"

template <class T, std::vector<std::unique_ptr<T>> TAnimation::*list>
class TScriptSceneItem : public TScriptObject {
public:
    // A free item, a copy of the value.
    explicit TScriptSceneItem(const T& value) : owned(std::make_unique<T>(value)), item(owned.get()) {}
    // One of the animation's items.
    TScriptSceneItem(T* item, TAnimation* owner) : item(item), owner(owner) {}

    const void* getLinked() const override { return owner ? get() : nullptr; }

    // The item: a free one always, an animation's while the animation holds
    // it; null otherwise.
    T* get() const
    {
        if (!owner) return item;
        if (!aniMan || !ownedTarget(owner, aniMan->animations)) return nullptr;
        return static_cast<T*>(const_cast<void*>(ownedTarget(item, owner->*list)));
    }
    // Its position (from 1) in the animation's list; 0 for a free item or one
    // the animation no longer holds.
    int index() const
    {
        if (!get() || !owner) return 0;
        const auto& items = owner->*list;
        for (std::size_t i = 0; i < items.size(); i++) {
            if (items[i].get() == item) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    std::unique_ptr<T> owned;   // a free item's
    T* item;
    TAnimation* owner = nullptr;   // null for a free item
};
