#pragma once
// Widens the moment a JACK MIDI output closes, for the whole test program:
// it defines libjack's ring buffer and port calls itself, in front of the
// library. Armed, a read of a ring buffer by the process thread takes a
// while, and a port the program unregisters returns only once such a read is
// under way (RtMidi freed its ring buffer right after). A ring buffer freed
// while a read of it is under way is counted and left unfreed, so that the
// read goes on over live memory instead of crashing the test.

namespace brenkolt::test {

class JackReadOverlap {
public:
    explicit JackReadOverlap(int readMs);
    ~JackReadOverlap();
    JackReadOverlap(const JackReadOverlap&) = delete;
    JackReadOverlap& operator=(const JackReadOverlap&) = delete;

    // Ring buffers freed while the process thread was reading them.
    static int freedWhileRead();
};

} // namespace brenkolt::test
