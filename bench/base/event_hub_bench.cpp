// Cost of hub dispatch: an immediate post to a channel with n listeners, and a
// batch of deferred posts handled by one idle pump.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"

namespace {

class TCounter : public TEventListener {
public:
    void onEvent(TEvent* event) override { ++count; }
    long count = 0;
};

void BM_HubImmediatePost(benchmark::State& state)
{
    TEventHub hub;
    eventHub = &hub;
    std::vector<TCounter> listeners(static_cast<size_t>(state.range(0)));
    for (TCounter& listener : listeners) {
        hubSubscribe(&listener, 50);
    }
    TEvent event(50);
    for (auto _ : state) {
        hub.post(&event);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    listeners.clear();
    eventHub = nullptr;
}
BENCHMARK(BM_HubImmediatePost)->Arg(1)->Arg(16)->Arg(256);

void BM_HubDeferredBatch(benchmark::State& state)
{
    TEventHub hub;
    eventHub = &hub;
    TCounter listener;
    hubSubscribe(&listener, 50);
    const int batch = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) {
            hub.post(new TEvent(50), true);
        }
        hub.pump();
    }
    state.SetItemsProcessed(state.iterations() * batch);
    eventHub = nullptr;
}
BENCHMARK(BM_HubDeferredBatch)->Arg(100);

}  // namespace
