#include "ProcessMemory.h"

#if defined(__GLIBC__)
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#if defined(__linux__) && !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23 // Linux 5.14, before the C library named it
#endif
#endif

namespace ProcessMemory {

void keepFreedForReuse()
{
#if defined(__GLIBC__)
    // Fixing both turns off glibc's own adjustment of them, which only learns after the first
    // large block has been handed back.
    mallopt(M_MMAP_THRESHOLD, int(kReusedBlockBytes));
    mallopt(M_TRIM_THRESHOLD, int(kKeptFreeBytes));
#endif
}

void prefaultHeap(std::size_t bytes)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    // Taken from the top of the heap (no free block of this size exists yet) and given back to it:
    // the allocations that follow are carved from the same pages, now present.
    void* block = std::malloc(bytes);
    if (!block)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (std::uintptr_t(block) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (std::uintptr_t(block) + bytes) & ~(page - 1);
    // A kernel without the request (before Linux 5.14) refuses it: the pages are faulted in one by
    // one as they are first written, as without this.
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    std::free(block);
#else
    (void)bytes;
#endif
}

} // namespace ProcessMemory
