#include "tests/support/refused_threads.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> refused = false;

} // namespace

// Stands in front of the C library's, which it calls while threads are not refused.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument)
{
    if (refused) {
        return EAGAIN;
    }
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return create(thread, attributes, start, argument);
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

} // namespace support
