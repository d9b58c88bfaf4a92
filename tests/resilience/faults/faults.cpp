// Preloaded into a process, this library counts the steps by which it changes the disk or talks to
// a server, and lets one of them go wrong:
//   VENDORA_KILL_AT=n  kills the process as it is about to take step n;
//   VENDORA_FULL_AT=n  fails every write to a file from step n on, as a full disk does;
//   VENDORA_EIO_AT=n   the same, as a failing disk does;
//   VENDORA_READ_EIO=name, with VENDORA_READ_EIO_FROM=n (1 when not set), fails every read of the
//                      file of that name from its nth read on, as a disk with a bad sector does.
// At a normal exit it prints "steps <count>".

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> steps = 0;

long setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::atol(value) : 0;
}

void step()
{
    if (++steps == setting("VENDORA_KILL_AT")) {
        std::raise(SIGKILL);
    }
}

/// Takes the step of a write; true when the disk refuses it.
bool isRefused(int descriptor)
{
    // An import writes thousands of pages, of which a sample will do.
    constexpr long kWritesPerStep = 16;
    static std::atomic<long> fileWrites = 0;

    struct stat status {};
    if (descriptor <= STDERR_FILENO || fstat(descriptor, &status) != 0) {
        return false;
    }
    const bool toFile = S_ISREG(status.st_mode);
    if (S_ISSOCK(status.st_mode) || (toFile && ++fileWrites % kWritesPerStep == 0)) {
        step();
    }
    const long fullAt = setting("VENDORA_FULL_AT");
    const long failingAt = fullAt > 0 ? fullAt : setting("VENDORA_EIO_AT");
    if (toFile && failingAt > 0 && steps + 1 >= failingAt) {
        errno = fullAt > 0 ? ENOSPC : EIO;
        return true;
    }
    return false;
}

/// Counts a read of the file; true when the disk fails it.
bool isUnreadable(int descriptor)
{
    static std::atomic<long> reads = 0;
    const char* name = std::getenv("VENDORA_READ_EIO");
    if (name == nullptr || descriptor <= STDERR_FILENO) {
        return false;
    }
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t size = readlink(link, path, sizeof path - 1);
    if (size <= 0) {
        return false;
    }
    path[size] = '\0';
    const size_t length = std::strlen(name);
    if (static_cast<size_t>(size) < length + 1 || std::strcmp(path + size - length, name) != 0 ||
        path[size - length - 1] != '/') {
        return false;
    }
    if (++reads < std::max(1L, setting("VENDORA_READ_EIO_FROM"))) {
        return false;
    }
    errno = EIO;
    return true;
}

template <typename Function>
Function* real(Function* /*own*/, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

[[gnu::destructor]] void report()
{
    std::printf("steps %ld\n", steps.load());
}

} // namespace

extern "C" {

ssize_t write(int descriptor, const void* data, size_t size)
{
    return isRefused(descriptor) ? -1 : real(write, "write")(descriptor, data, size);
}

ssize_t pwrite64(int descriptor, const void* data, size_t size, off64_t offset)
{
    return isRefused(descriptor) ? -1 : real(pwrite64, "pwrite64")(descriptor, data, size, offset);
}

ssize_t read(int descriptor, void* data, size_t size)
{
    return isUnreadable(descriptor) ? -1 : real(read, "read")(descriptor, data, size);
}

ssize_t pread(int descriptor, void* data, size_t size, off_t offset)
{
    return isUnreadable(descriptor) ? -1 : real(pread, "pread")(descriptor, data, size, offset);
}

ssize_t pread64(int descriptor, void* data, size_t size, off64_t offset)
{
    return isUnreadable(descriptor) ? -1 : real(pread64, "pread64")(descriptor, data, size, offset);
}

int fsync(int descriptor)
{
    step();
    return real(fsync, "fsync")(descriptor);
}

int fdatasync(int descriptor)
{
    step();
    return real(fdatasync, "fdatasync")(descriptor);
}

int rename(const char* from, const char* to) noexcept
{
    step();
    return real(rename, "rename")(from, to);
}

int unlink(const char* path) noexcept
{
    step();
    return real(unlink, "unlink")(path);
}

} // extern "C"
