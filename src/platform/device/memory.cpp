/*
 * Thin calls into glibc's malloc that act on the whole process.
 */
#include "platform/device/memory.h"

#include <malloc.h>

namespace vendora {

void releaseFreedMemory()
{
    malloc_trim(0);
}

void shareOneMemoryPool()
{
    mallopt(M_ARENA_MAX, 1);
}

} // namespace vendora
