#pragma once

namespace vendora {

/// Hands back to the system the memory that a large piece of work has used and freed.
void releaseFreedMemory();

/// Lets every thread allocate from one pool. The app's threads other than the main one allocate
/// little, and a pool of their own for each would keep its freed memory apart from everyone else.
void shareOneMemoryPool();

} // namespace vendora
