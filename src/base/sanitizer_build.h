#pragma once
// Whether this build runs under AddressSanitizer or ThreadSanitizer. They
// bring their own allocator and check for leaks and races as the process
// ends, which decides how the program starts and ends.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitizerBuild = true;
#else
constexpr bool sanitizerBuild = false;
#endif
