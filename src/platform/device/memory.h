#pragma once

namespace vendora {

/// Hands back to the system the memory that a large piece of work has used and freed.
void releaseFreedMemory();

} // namespace vendora
