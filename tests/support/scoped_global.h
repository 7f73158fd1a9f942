#pragma once
// TScopedGlobal: points one of the process-wide pointers (libMan, editMan,
// envMan, eventHub, renMan ...) at a test's own object for a scope and puts the
// previous value back when the scope ends, also when a failed assertion leaves
// the test early, so that no later test meets an object that is gone.
#include <type_traits>

namespace vornik::test {

template <class T>
class TScopedGlobal {
public:
    TScopedGlobal(T*& global, std::type_identity_t<T>* value) : global(global), previous(global) { global = value; }
    ~TScopedGlobal() { global = previous; }
    TScopedGlobal(const TScopedGlobal&) = delete;
    TScopedGlobal& operator=(const TScopedGlobal&) = delete;

private:
    T*& global;
    T* previous;
};

}  // namespace vornik::test
