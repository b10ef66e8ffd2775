#include "tests/support/refused_threads.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>
#include <string_view>

namespace {

std::atomic<bool> refused = false;
std::atomic<int> started = 0;

/// Whether a thread would start in Qt's own code, as the threads of its pools do. Qt paints a large area
/// on the threads of a pool and waits for them all; one that could not start would hold the paint, and
/// with it the test, for good, which no code of ours can change. So those threads are let through.
bool StartsInQt(void* (*start)(void*))
{
    Dl_info where{};
    return dladdr(reinterpret_cast<void*>(start), &where) != 0 && where.dli_fname != nullptr &&
           std::string_view(where.dli_fname).find("libQt6") != std::string_view::npos;
}

} // namespace

// Stands in front of the C library's, which it calls while threads are not refused, and for Qt's own.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument)
{
    const bool ours = !StartsInQt(start);
    if (refused && ours) {
        return EAGAIN;
    }
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    const int failure = create(thread, attributes, start, argument);
    if (failure == 0 && ours) {
        ++started;
    }
    return failure;
}

namespace support {

RefusedThreads::RefusedThreads()
{
    refused = true;
}

RefusedThreads::~RefusedThreads()
{
    refused = false;
}

int StartedThreads()
{
    return started;
}

} // namespace support
