// Defined in the executable, these calls take the place of libjack's for the
// program's code and for the libraries it loads; each hands on to libjack's
// own, which dlsym finds next in line. Calls libjack makes itself pass as
// they are.

#include "tests/integration/jack_read_overlap.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

std::atomic<int> g_readMs{0};
std::atomic<jack_ringbuffer_t*> g_reading{nullptr};
std::atomic<int> g_freedWhileRead{0};

template <typename F>
F libjack(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool fromLibjack(void* returnAddress)
{
    Dl_info info{};
    return dladdr(returnAddress, &info) != 0 && info.dli_fname && std::strstr(info.dli_fname, "libjack");
}

} // namespace

extern "C" {

size_t jack_ringbuffer_peek(jack_ringbuffer_t* ring, char* destination, size_t count)
{
    static const auto real = libjack<size_t (*)(jack_ringbuffer_t*, char*, size_t)>("jack_ringbuffer_peek");
    const int ms = g_readMs.load();
    if (ms <= 0 || fromLibjack(__builtin_return_address(0)))
        return real(ring, destination, count);
    g_reading.store(ring);
    // A client's close cancels its process thread; the sleep, a point where
    // that may happen, would unwind a read JACK's own code never leaves that
    // way. The cancel waits for the read's end, as it does for a real one.
    int cancelState = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &cancelState);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    const size_t read = real(ring, destination, count);
    g_reading.store(nullptr);
    pthread_setcancelstate(cancelState, nullptr);
    return read;
}

void jack_ringbuffer_free(jack_ringbuffer_t* ring)
{
    static const auto real = libjack<void (*)(jack_ringbuffer_t*)>("jack_ringbuffer_free");
    if (ring && g_reading.load() == ring) {
        ++g_freedWhileRead;
        return;
    }
    real(ring);
}

int jack_port_unregister(jack_client_t* client, jack_port_t* port)
{
    static const auto real = libjack<int (*)(jack_client_t*, jack_port_t*)>("jack_port_unregister");
    const int result = real(client, port);
    if (g_readMs.load() > 0 && !fromLibjack(__builtin_return_address(0))) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!g_reading.load() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

} // extern "C"

namespace brenkolt::test {

JackReadOverlap::JackReadOverlap(int readMs)
{
    g_freedWhileRead.store(0);
    g_readMs.store(readMs);
}

JackReadOverlap::~JackReadOverlap()
{
    g_readMs.store(0);
}

int JackReadOverlap::freedWhileRead()
{
    return g_freedWhileRead.load();
}

} // namespace brenkolt::test
