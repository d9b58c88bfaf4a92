// Preloaded into a process, this library makes every call that waits for the disk return at once,
// so that the process does the same work without putting it on the disk.

#include <fcntl.h>
#include <unistd.h>

extern "C" {

int fsync(int /*descriptor*/)
{
    return 0;
}

int fdatasync(int /*descriptor*/)
{
    return 0;
}

int syncfs(int /*descriptor*/)
{
    return 0;
}

void sync() {}

int sync_file_range(int /*descriptor*/, off64_t /*offset*/, off64_t /*bytes*/, unsigned /*flags*/)
{
    return 0;
}

} // extern "C"
