/*
 * Marks its content stale on the first event of its own channel and ignores further ones until
 * contentStale has been cleared.
 */
#include "bins/part_bin_use_group.h"

#include "base/event.h"
#include "base/event_hub.h"

TPartBinUseGroup::TPartBinUseGroup(const TWideString& name, const TWideString& binName, int kind, int channel)
    : TPartBinBasicGroup(name, binName, kind), channel(channel)
{
    hubSubscribe(this, channel);
}

void TPartBinUseGroup::onEvent(TEvent* event)
{
    if (event->channel != channel || contentStale) return;
    contentStale = true;
    changeCount++;
    postChanged();
}
