// A stand-in for the keyboard on a JACK server: it prints every MIDI message
// its input port receives and sends what it is told on its output port, so
// the integration tests can drive the program's real MIDI backend.
//
//   brk_jack_peer --probe   exits 0 when the JACK server answers
//   brk_jack_peer NAME      JACK client NAME with ports midi_in and midi_out;
//                           prints "ready", then "recv <hex> @ <µs>" per
//                           message, <µs> the JACK time it arrived at;
//                           reads "send <hex>" and "quit" from stdin

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

jack_client_t* g_client = nullptr;
jack_port_t* g_in = nullptr;
jack_port_t* g_out = nullptr;
jack_ringbuffer_t* g_received = nullptr; // process thread -> main thread
jack_ringbuffer_t* g_toSend = nullptr;   // main thread -> process thread

// Messages travel through the ring buffers as a 32-bit length and the bytes;
// received ones carry their 64-bit arrival time between the two.
int process(jack_nframes_t frames, void*)
{
    void* in = jack_port_get_buffer(g_in, frames);
    const jack_nframes_t count = jack_midi_get_event_count(in);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, in, i) != 0)
            continue;
        const uint32_t size = uint32_t(event.size);
        const uint64_t at = jack_frames_to_time(g_client, jack_last_frame_time(g_client) + event.time);
        if (jack_ringbuffer_write_space(g_received) < sizeof size + sizeof at + size)
            continue;
        jack_ringbuffer_write(g_received, reinterpret_cast<const char*>(&size), sizeof size);
        jack_ringbuffer_write(g_received, reinterpret_cast<const char*>(&at), sizeof at);
        jack_ringbuffer_write(g_received, reinterpret_cast<const char*>(event.buffer), size);
    }

    void* out = jack_port_get_buffer(g_out, frames);
    jack_midi_clear_buffer(out);
    while (jack_ringbuffer_read_space(g_toSend) >= sizeof(uint32_t)) {
        uint32_t size = 0;
        jack_ringbuffer_peek(g_toSend, reinterpret_cast<char*>(&size), sizeof size);
        if (jack_ringbuffer_read_space(g_toSend) < sizeof size + size)
            break;
        jack_midi_data_t* slot = jack_midi_event_reserve(out, 0, size);
        if (!slot)
            break; // the port buffer is full: the rest goes next cycle
        jack_ringbuffer_read_advance(g_toSend, sizeof size);
        jack_ringbuffer_read(g_toSend, reinterpret_cast<char*>(slot), size);
    }
    return 0;
}

std::vector<unsigned char> parseHex(const std::string& text)
{
    std::vector<unsigned char> bytes;
    int high = -1;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        const int v = std::isdigit(static_cast<unsigned char>(c))
            ? c - '0'
            : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<unsigned char>(high * 16 + v));
            high = -1;
        }
    }
    return bytes;
}

void printReceived()
{
    while (jack_ringbuffer_read_space(g_received) >= sizeof(uint32_t)) {
        uint32_t size = 0;
        jack_ringbuffer_peek(g_received, reinterpret_cast<char*>(&size), sizeof size);
        // The JACK thread writes the length before the bytes: a message is
        // read only once all of it is there.
        uint64_t at = 0;
        if (jack_ringbuffer_read_space(g_received) < sizeof size + sizeof at + size)
            break;
        jack_ringbuffer_read_advance(g_received, sizeof size);
        jack_ringbuffer_read(g_received, reinterpret_cast<char*>(&at), sizeof at);
        std::vector<unsigned char> bytes(size);
        jack_ringbuffer_read(g_received, reinterpret_cast<char*>(bytes.data()), size);
        std::printf("recv");
        for (unsigned char b : bytes)
            std::printf(" %02X", b);
        std::printf(" @ %llu\n", static_cast<unsigned long long>(at));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s --probe | CLIENT-NAME\n", argv[0]);
        return 2;
    }
    const bool probe = std::strcmp(argv[1], "--probe") == 0;
    jack_status_t status;
    jack_client_t* client =
        jack_client_open(probe ? "brk_probe" : argv[1],
                         jack_options_t(JackNoStartServer | (probe ? 0 : JackUseExactName)),
                         &status);
    if (!client) {
        std::fprintf(stderr, "cannot open a JACK client (status 0x%x)\n", unsigned(status));
        return 1;
    }
    if (probe) {
        jack_client_close(client);
        return 0;
    }

    g_client = client;
    g_received = jack_ringbuffer_create(1 << 20);
    g_toSend = jack_ringbuffer_create(1 << 20);
    g_in = jack_port_register(client, "midi_in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    g_out = jack_port_register(client, "midi_out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!g_in || !g_out || jack_set_process_callback(client, process, nullptr) != 0
        || jack_activate(client) != 0) {
        std::fprintf(stderr, "cannot set up the JACK client\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    std::string pending;
    bool running = true;
    while (running) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&fd, 1, 2);
        if (ready > 0) {
            char chunk[4096];
            const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
            if (n <= 0) {
                running = false;
            } else {
                pending.append(chunk, size_t(n));
            }
            size_t eol;
            while ((eol = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, eol);
                pending.erase(0, eol + 1);
                if (line.rfind("send ", 0) == 0) {
                    const std::vector<unsigned char> bytes = parseHex(line.substr(5));
                    const uint32_t size = uint32_t(bytes.size());
                    jack_ringbuffer_write(g_toSend, reinterpret_cast<const char*>(&size), sizeof size);
                    jack_ringbuffer_write(g_toSend, reinterpret_cast<const char*>(bytes.data()), size);
                } else if (line == "quit") {
                    running = false;
                }
            }
        }
        printReceived();
    }
    jack_client_close(client);
    printReceived();
    return 0;
}
