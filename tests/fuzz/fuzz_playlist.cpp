// The playlist reading rules on arbitrary file content.

#include "playlist/playlist_format.h"
#include "tests/fuzz/fuzz_input_file.h"

// Every entry read has its path split and its line formatted again, then the same bytes go line by
// line through the reader. All results are dropped, so only a crash is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::playlist;
    const QByteArray content = brenkolt::fuzz::inputBytes(data, size);
    for (const PlaylistEntry& entry : readPlaylistEntries(content)) {
        splitFilePath(normalizeFilePath(entry.FILEPATH));
        formatPlaylistLine(entry);
    }
    PlaylistLineReader reader(content);
    QByteArrayView line;
    while (reader.next(line))
        isUnreadablePlaylistLine(line, reader.onFirstLine());
    return 0;
}
