#pragma once

// Bytes the process holds on the heap, counted exactly. Include this in one source file
// of a test executable only: it replaces the C allocator's entry points for the whole
// process with ones that count every block as it comes and goes. glibc's own figures
// would also count the blocks it keeps in its caches after they were freed, and the
// resident size moves with the allocator's and the kernel's choices. Under
// AddressSanitizer, which brings its own allocator, its own count is used.

#include <QtGlobal>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QUORREL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORREL_UNDER_ASAN 1
#endif
#endif

#ifdef QUORREL_UNDER_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
inline qint64 heapInUse() {
    return qint64(__sanitizer_get_current_allocated_bytes());
}
#else
#include <atomic>
#include <cerrno>
#include <malloc.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace heap_in_use {
inline std::atomic<long long> bytes{0};
inline long long usable(void* block) {
    return static_cast<long long>(malloc_usable_size(block));
}
inline void* counted(void* block) {
    if (block) bytes.fetch_add(usable(block), std::memory_order_relaxed);
    return block;
}
} // namespace heap_in_use

extern "C" {
void* malloc(std::size_t size) {
    return heap_in_use::counted(__libc_malloc(size));
}
void* calloc(std::size_t n, std::size_t size) {
    return heap_in_use::counted(__libc_calloc(n, size));
}
void free(void* block) {
    if (block) heap_in_use::bytes.fetch_sub(heap_in_use::usable(block), std::memory_order_relaxed);
    __libc_free(block);
}
void* realloc(void* block, std::size_t size) {
    const long long before = block ? heap_in_use::usable(block) : 0;
    void* moved = __libc_realloc(block, size);
    // A failed realloc keeps the block; a size of 0 frees it.
    if (moved || size == 0) heap_in_use::bytes.fetch_sub(before, std::memory_order_relaxed);
    return moved ? heap_in_use::counted(moved) : nullptr;
}
void* memalign(std::size_t alignment, std::size_t size) {
    return heap_in_use::counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}
void* valloc(std::size_t size) {
    return memalign(std::size_t(getpagesize()), size);
}
void* pvalloc(std::size_t size) {
    const std::size_t page = std::size_t(getpagesize());
    return memalign(page, (size + page - 1) / page * page);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* block = memalign(alignment, size);
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}
}

inline qint64 heapInUse() {
    return heap_in_use::bytes.load();
}
#endif
