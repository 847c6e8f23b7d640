#pragma once
// Playing a media file inside the program, the way the internal player asks
// for it: open one file of a kind, play it from a position, stop everything,
// close everything. A non-zero result is an error code for the user.

#include <QString>

namespace brenkolt::midi {

enum class MediaType { WaveAudio, MpegAudio, Sequencer };

inline constexpr int kMediaOk = 0;
// The error codes the back-ends give; the user sees the number.
inline constexpr int kMediaNotOpen = 1;
inline constexpr int kMediaUnreadable = 2;
inline constexpr int kMediaUnsupported = 3;

class MediaPlayback {
public:
    virtual ~MediaPlayback() = default;
    // Opens the file as the type for the next play; kMediaOk or an error code.
    virtual int open(const QString& file, MediaType type) = 0;
    // Plays the open file from the position in milliseconds without waiting
    // for its end.
    virtual int play(int fromMs) = 0;
    virtual void stopAll() = 0;
    virtual void closeAll() = 0;
};

} // namespace brenkolt::midi
