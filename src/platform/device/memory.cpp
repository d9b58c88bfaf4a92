#include "platform/device/memory.h"

#include <malloc.h>

namespace vendora {

void releaseFreedMemory()
{
    malloc_trim(0);
}

} // namespace vendora
