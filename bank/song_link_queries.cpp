// Song-link queries over a bank's bytes, the MIDI tempo reader and the
// song-value writer.

#include "bank/song_link_queries.h"

#include "bank/bank_image.h"

#include <QFile>

#include <cmath>

namespace brenkolt::bank {

namespace {

// Three bytes read in either letter case against an upper-case word.
bool wordAt(const BankImage& image, qint64 pos, const char* word)
{
    // Only the bank's byte is folded, so word has to be given in upper case. Digits pass
    // unchanged, which lets "MP3" match "mp3".
    for (int k = 0; k < 3; ++k) {
        quint8 c = image.at(pos + k);
        if (c >= 'a' && c <= 'z')
            c = quint8(c - 'a' + 'A');
        if (c != quint8(word[k]))
            return false;
    }
    return true;
}

// Compares exactly, which is why callers that accept both cases ask twice.
bool textAt(const BankImage& image, qint64 pos, const char* text, int length)
{
    for (int k = 0; k < length; ++k) {
        if (image.at(pos + k) != quint8(text[k]))
            return false;
    }
    return true;
}

QString linkFileName(const QString& path)
{
    // Without a separator both searches give -1, and mid(0) returns the whole text.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

} // namespace

// Scans the bytes of every item in the memory for file extensions. Items 100 and 101 supply the A
// and B entries, whose second letter is A for MP3 or WAV and M for MID or KAR. MIDI names are
// looked for only when ViewKind is "MID".
MemorySongTypesAnswer GetMemorySongTypes(const QString& BankFile, const QString& MemoryText, const QString& ViewKind)
{
    MemorySongTypesAnswer answer;
    QString& types = answer.types;
    bool midiFound = false;
    bool textFound = false;
    const bool askMidi = ViewKind == QLatin1String("MID");
    const bool askText = ViewKind == QLatin1String("TXT");

    BankImage image;
    image.read(BankFile);
    bool numbered = false;
    const int memory = MemoryText.toInt(&numbered);
    // The round trip through QString::number accepts plain numbers only: "03" and " 3" are turned
    // down and leave an empty part to walk.
    const WalkedPart block = numbered && QString::number(memory) == MemoryText ? walkedMemory(image.walk(), memory)
                                                                               : WalkedPart{};
    for (const WalkedPart& item : walkItems(image.data(), block)) {
        const quint8 curId = item.kind;
        for (qint64 i = item.pos; i < item.end; ++i) {
            if (image.at(i) == '.' && (wordAt(image, i + 1, "MP3") || wordAt(image, i + 1, "WAV"))) {
                if (curId == 100) {
                    // Item 100 replaces the whole text while item 101 adds to it, so a pair such
                    // as "AA,BA" needs item 100 to come first.
                    types = QStringLiteral("AA");
                } else if (curId == 101) {
                    if (types.isEmpty())
                        types = QStringLiteral("BA");
                    else if (types == QLatin1String("AA"))
                        types = QStringLiteral("AA,BA");
                    else if (types == QLatin1String("AM"))
                        types = QStringLiteral("AM,BA");
                }
            }
            // FNR files ("…S835.mid") only call pages; they are not songs.
            if (askMidi && image.at(i + 4) == '.' && (wordAt(image, i + 5, "MID") || wordAt(image, i + 5, "KAR"))
                && !textAt(image, i, "S835", 4) && !textAt(image, i, "s835", 4)) {
                // i stands four bytes before the dot, so that the end of the file name could be
                // compared with S835 above.
                if (curId == 100) {
                    types = QStringLiteral("AM");
                } else if (curId == 101) {
                    if (types.isEmpty())
                        types = QStringLiteral("BM");
                    else if (types == QLatin1String("AM"))
                        types = QStringLiteral("AM,BM");
                    else if (types == QLatin1String("AA"))
                        types = QStringLiteral("AA,BM");
                    else if (types == QLatin1String("BA"))
                        types = QStringLiteral("BA,BM");
                }
                // Set for a MIDI name in an item of any kind, even where types stays unchanged.
                midiFound = true;
            }
            if (askText && image.at(i + 1) == '.' && wordAt(image, i + 2, "TXT")) // not a song-table field
                textFound = true;
        }
    }
    // ViewKind can match only one of the two questions, so the second note does not overwrite the
    // first.
    if (askText && !textFound) {
        answer.viewerOff = true;
        answer.note = foundation::UserMessage::note(QStringLiteral("2201"), MemoryText);
    }
    if (askMidi && !midiFound) {
        answer.viewerOff = true;
        answer.note = foundation::UserMessage::note(QStringLiteral("2202"), MemoryText);
    }
    return answer;
}

// Flags is indexed by memory number from 1 and cleared first, so results of an earlier bank do not
// remain.
bool FindS835Memories(const QString& BankFile, PerMemory<bool>& Flags)
{
    Flags.fill(false);
    bool found = false;
    BankImage image;
    image.read(BankFile);
    int m = 0;
    for (const WalkedPart& memory : image.walk().memories()) {
        ++m;
        // A negative end marks a memory without a known end; it is searched up to the end of the
        // image.
        const qint64 end = memory.end < 0 ? image.count() : memory.end;
        // Starts behind the six header bytes. The bound keeps the sixth character, the M after
        // "S835.", inside this memory.
        for (qint64 i = memory.pos + 6; i + 5 < end; ++i) {
            if (textAt(image, i, "S835.", 5) && (image.at(i + 5) == 'M' || image.at(i + 5) == 'm')) {
                // Memories beyond the table cannot be flagged but still make the result true.
                if (m <= kMaxMemories)
                    Flags[size_t(m)] = true;
                found = true;
            }
        }
    }
    return found;
}

// Searches the raw bytes for meta events without following the track structure. The loop stops
// once a tempo and a time signature were both seen; until then a later tempo replaces an earlier
// one.
int midiTempoFromBytes(const QByteArray& read)
{
    const QByteArray bytes = read.left(2000);
    const qsizetype count = bytes.size();
    const auto at = [&bytes](qsizetype k) { return quint8(bytes.at(k)); };
    qint64 tempo = -1;
    bool signature = false;
    for (qsizetype j = 0; j + 2 < count && !(tempo >= 0 && signature); ++j) {
        if (at(j) != 0xFF)
            continue;
        // The three data bytes are microseconds per quarter note, high byte first: 07 A1 20 is
        // 500000, which gives 120 beats per minute.
        if (at(j + 1) == 0x51 && at(j + 2) == 0x03 && j + 5 < count)
            tempo = qint64(at(j + 3)) * 65536 + at(j + 4) * 256 + at(j + 5);
        else if (at(j + 1) == 0x58 && at(j + 2) == 0x04)
            signature = true;
    }
    // Covers both no tempo event and a stored 0, which would otherwise be a division by zero.
    if (tempo <= 0)
        return 0;
    return int(std::lround(60000000.0 / double(tempo)));
}

int GetMidiFileTempo(const QString& MidiFile)
{
    QFile file(MidiFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return midiTempoFromBytes(file.read(2000));
}

BankEdit SetBankItemValue(const QString& BankFile, const QString& MidiFile, const QString& Folder, int Memory,
                          quint8 ItemId, const ImportVolume& volume)
{
    // 100 is used unless a volume applies: item 71 takes the given one in any case, item 4 only
    // when it is shown.
    int value = 100;
    if (ItemId == 71 || (ItemId == 4 && volume.shown))
        value = volume.value;
    int tempo = 0;
    if (ItemId == 41) {
        QString path = Folder;
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
            path += QLatin1Char('/');
        // Done before the bank is opened, so a MIDI file without a usable tempo leaves the bank
        // alone. Only the file name of the link is used, joined to Folder.
        tempo = GetMidiFileTempo(path + linkFileName(MidiFile));
        if (tempo <= 0)
            return BankEdit::Unchanged;
    }

    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    const WalkedPart memory = walkedMemory(image.walk(), Memory);
    if (memory.pos < 0 || memory.end < 0)
        return BankEdit::Unchanged;
    // Item positions, with -1 for an item the memory lacks; put ignores those. If a kind occurs
    // twice, the last one counts.
    qint64 item4 = -1;
    qint64 item41 = -1;
    qint64 item71 = -1;
    qint64 item102 = -1;
    for (const WalkedPart& item : walkItems(image.data(), memory)) {
        switch (item.kind) {
        case 4: item4 = item.pos; break;
        case 41: item41 = item.pos; break;
        case 71: item71 = item.pos; break;
        case 102: item102 = item.pos; break;
        default: break;
        }
    }
    bool changed = false;
    // Payload byte k of an item, written only where the item holds it.
    const auto put = [&image, &changed](qint64 item, int k, int byte) {
        // The test for a negative position comes first because the length field is read from that
        // position.
        if (item < 0 || readU16(image.data(), item + 4) <= k || item + 6 + k >= image.count())
            return;
        // Equal bytes do not count as a change, so a bank that already holds the values is not
        // written again.
        if (image.at(item + 6 + k) != quint8(byte)) {
            image.set(item + 6 + k, quint8(byte));
            changed = true;
        }
    };
    switch (ItemId) {
    case 4: put(item4, 0, value); break;
    // The values for ids 100 and 101 both live in item 102, at payload bytes 0 and 10.
    case 100: put(item102, 0, value); break;
    case 101: put(item102, 10, value); break;
    case 41:
        // High byte first: a tempo of 300 is stored as 1 and 44.
        put(item41, 2, (tempo / 256) & 0xFF);
        put(item41, 3, tempo % 256);
        break;
    case 71:
        put(item71, 0, value);
        put(item71, 4, 100);
        break;
    default: break;
    }
    // Bytes are overwritten in place and no item grows, so no length field needs adjusting before
    // the save.
    return changed ? WriteBankImage(image) : BankEdit::Unchanged;
}

} // namespace brenkolt::bank
