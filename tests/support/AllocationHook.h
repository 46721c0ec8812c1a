// Calls to::test::OnAllocation(), which the program defines, on every heap allocation of the
// process, whoever makes it (the game, the libraries, the GL driver and its threads); operator
// new allocates through malloc, so it counts too. Under the address sanitizer it installs the
// sanitizer's allocator hook; elsewhere it stands in for glibc's allocator entry points and hands
// over to glibc's own. Include it in one source file of a program, and only there.
#pragma once

#include <cstddef>

namespace to::test {
void OnAllocation();
}  // namespace to::test

#if defined(__SANITIZE_ADDRESS__)
#define TO_ALLOCATION_SANITIZER_HOOK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TO_ALLOCATION_SANITIZER_HOOK 1
#endif
#endif

#ifdef TO_ALLOCATION_SANITIZER_HOOK
#include <sanitizer/allocator_interface.h>

namespace to::test::allocation_hook {
inline void OnMalloc(const volatile void*, size_t) {
    OnAllocation();
}
inline void OnFree(const volatile void*) {}
[[maybe_unused]] inline const int installed =
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace to::test::allocation_hook
#else
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);

void* malloc(size_t n) {
    to::test::OnAllocation();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    to::test::OnAllocation();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    to::test::OnAllocation();
    return __libc_realloc(p, n);
}
void* memalign(size_t align, size_t n) {
    to::test::OnAllocation();
    return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) {
    to::test::OnAllocation();
    return __libc_memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) {
    to::test::OnAllocation();
    void* p = __libc_memalign(align, n);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
#endif
