#include "library/snap_name_registry.h"

TSnapNameRegistry snapIdRegistry;
TSnapNameRegistry snapGroupRegistry;

int TSnapNameRegistry::intern(const TWideString& text, const void* owner)
{
    std::lock_guard lock(mutex);
    for (int i = 0; i < names.count(); i++) {
        if (owners[static_cast<size_t>(i)] == owner && names[i].compare(text, true) == 0) return i;
    }
    owners.push_back(owner);
    return names.add(text);
}

TWideString TSnapNameRegistry::getText(int index) const
{
    std::lock_guard lock(mutex);
    return index >= 0 && index < names.count() ? names[index] : TWideString();
}

void TSnapNameRegistry::getNames(TWideStringList& out, const TGrowArray<int>& indices) const
{
    std::lock_guard lock(mutex);
    names.copyTo(nullptr, out, &indices);
}

void getSnapIdNames(TWideStringList& out, const TGrowArray<int>& indices) { snapIdRegistry.getNames(out, indices); }

void getSnapGroupNames(TWideStringList& out, const TGrowArray<int>& indices)
{
    snapGroupRegistry.getNames(out, indices);
}
