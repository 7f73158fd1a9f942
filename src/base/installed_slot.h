#pragma once
// Where a lower layer keeps what a higher layer installs for it at start-up:
// the implementation of an interface the lower layer declares, or a function
// it calls. Installed once the higher layer's manager comes up and read from
// whichever thread asks, so the value is kept atomically. Empty until then;
// callers answer as the program would without that layer.
#include <atomic>

template <class T>
class TInstalledSlot {
public:
    constexpr TInstalledSlot() = default;
    TInstalledSlot(const TInstalledSlot&) = delete;
    TInstalledSlot& operator=(const TInstalledSlot&) = delete;

    void install(T installed) { value.store(installed); }
    T get() const { return value.load(); }

private:
    std::atomic<T> value{nullptr};
};
