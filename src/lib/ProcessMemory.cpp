#include "ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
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

} // namespace ProcessMemory
