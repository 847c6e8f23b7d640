// Song links between the keyboard families' layouts, and drive letters of
// link paths. Every step re-reads the item positions, because inserting or
// moving an item shifts everything behind it.

#include "batch/convert_links.h"

#include "batch/convert_tables.h"

#include <optional>

namespace brenkolt::batch {

namespace {

constexpr quint8 kSongA = 100;
constexpr quint8 kSongB = 101;
constexpr quint8 kSongParams = 102;

bool isSongItem(int id)
{
    return id == kSongA || id == kSongB;
}

bool holds(const ConvertBank& bank, int id)
{
    return id >= 0 && id < 256 && bank.ParamGroupPos[size_t(id)] != 0;
}

// Image position of the byte at an offset from the "G" of an item the memory
// holds, -1 when the memory lacks it or the offset lies outside its payload
// (a damaged item must not have the next item's header overwritten).
qint64 itemByte(const ConvertBank& bank, int id, int offset)
{
    if (!holds(bank, id) || offset < 6 || offset > 5 + bank.ParamGroupLen[size_t(id)])
        return -1;
    const qint64 pos = qint64(bank.ParamGroupPos[size_t(id)]) + offset;
    return pos < bank.ConvertBankBuffer().size() ? pos : -1;
}

// Copies one byte between two items' offsets when both exist.
void copyItemByte(ConvertBank& bank, int fromItem, int fromOffset, int toItem, int toOffset)
{
    const qint64 from = itemByte(bank, fromItem, fromOffset);
    const qint64 to = itemByte(bank, toItem, toOffset);
    if (from >= 0 && to >= 0)
        bank.ConvertBankBuffer()[to] = bank.ConvertBankBuffer()[from];
}

void clearItemByte(ConvertBank& bank, int item, int offset)
{
    const qint64 at = itemByte(bank, item, offset);
    if (at >= 0)
        bank.ConvertBankBuffer()[at] = '\0';
}

bool isGenos1Row(int row)
{
    return row >= 18 && row <= 20;
}

void convertAudio(ConvertBank& bank, LinkRunState& state, int m, int S, int T)
{
    auto F = [](int row, int field, int part) { return LinkTableField(row, field, part, 'A'); };
    std::optional<int> src = F(S, kAudioItem, 0);
    if (isGenos1Row(S) && src && bank.AudioLinkItem != *src)
        src = F(S, kMidiItem, 0);
    // The other song-item models name one song for audio too, but a memory
    // may hold its audio in the other song (or have had that song removed):
    // moving the named song then carries a MIDI link, or nothing, into the
    // audio item and the audio link is dropped with the song items.
    else if (src && isSongItem(*src) && isSongItem(bank.AudioLinkItem)
             && bank.SongLinkKinds.at(*src - kSongA) != QLatin1Char('A'))
        src = bank.AudioLinkItem;
    const std::optional<int> dst = F(T, kAudioItem, 0);
    const std::optional<int> sv = F(S, kAudioVolume, 2), s2 = F(S, kAudioSecond, 2);
    const std::optional<int> tv = F(T, kAudioVolume, 2), t2 = F(T, kAudioSecond, 2);
    const std::optional<int> sourceVolume = F(S, kAudioVolume, 1), targetVolume = F(T, kAudioVolume, 1);
    if (!src || !dst || !sv || !s2 || !tv || !t2 || !sourceVolume || !targetVolume)
        return;
    if (isSongItem(*src) && bank.AudioLinkItem == 0)
        return;

    if (isSongItem(*dst) && !holds(bank, kSongParams)) {
        bank.InsertParamGroup(m, kSongParams, DefaultSongParams());
        bank.IndexRegistrationGroups(m, true);
    }
    if (*dst == 58 && !holds(bank, 71)) {
        bank.InsertParamGroup(m, 71, EmptyLinkParams());
        bank.IndexRegistrationGroups(m, true);
    } else if (*dst == 64 && !holds(bank, 65)) {
        bank.InsertParamGroup(m, 65, EmptyLinkParams());
        bank.IndexRegistrationGroups(m, true);
    }
    if (!holds(bank, *sourceVolume) || !holds(bank, *targetVolume))
        return;
    state.AudioLinkDone = true;
    copyItemByte(bank, *sourceVolume, *sv, *targetVolume, *tv);
    copyItemByte(bank, *sourceVolume, *s2, *targetVolume, *t2);
    bank.MoveParamGroup(m, quint8(*src), quint8(*dst));
    bank.IndexRegistrationGroups(m, true);
}

void convertMidi(ConvertBank& bank, LinkRunState& state, int m, int S, int T)
{
    auto F = [](int row, int field, int part) { return LinkTableField(row, field, part, 'M'); };
    std::optional<int> src = F(S, kMidiItem, 0);
    if (isGenos1Row(S) && src && bank.MidiLinkItem != *src)
        src = F(S, kAudioItem, 0);
    // As with audio: the MIDI link is taken from the song that holds it when
    // the song the layout names holds none.
    else if (src && isSongItem(*src) && isSongItem(bank.MidiLinkItem)
             && bank.SongLinkKinds.at(*src - kSongA) != QLatin1Char('M'))
        src = bank.MidiLinkItem;
    const std::optional<int> dst = F(T, kMidiItem, 0);
    const std::optional<int> sv = F(S, kMidiVolume, 2), tv = F(T, kMidiVolume, 2);
    const std::optional<int> sourceVolume = F(S, kMidiVolume, 1), targetVolume = F(T, kMidiVolume, 1);
    if (!src || !dst || !sv || !tv || !sourceVolume || !targetVolume)
        return;
    if (isSongItem(*src) && bank.MidiLinkItem == 0)
        return;

    if (isSongItem(*dst) && !holds(bank, kSongParams)) {
        bank.InsertParamGroup(m, kSongParams, DefaultSongParams());
        bank.IndexRegistrationGroups(m, true);
    }
    if (holds(bank, *targetVolume)) {
        copyItemByte(bank, *sourceVolume, *sv, *targetVolume, *tv);
        // The second value of the target song (payload byte 5 or 15).
        if (*dst == kSongA)
            clearItemByte(bank, *targetVolume, 10);
        else if (*dst == kSongB)
            clearItemByte(bank, *targetVolume, 20);
    }
    if (holds(bank, *src))
        bank.MoveParamGroup(m, quint8(*src), quint8(*dst));
    bank.IndexRegistrationGroups(m, true);
    state.MidiLinkDone = true;
}

} // namespace

LinkDriveState LinkDriveChoice(const QString& choice, int targetModel)
{
    LinkDriveState drives;
    const QChar first = choice.isEmpty() ? QChar() : choice.at(0);
    if (QStringLiteral("CEIJK").contains(first) && !first.isNull())
        drives.letter = first;
    drives.keepC = choice.contains(QLatin1String("-C"));
    drives.targetModel = targetModel;
    return drives;
}

void ConvertSongLink(ConvertBank& bank, LinkRunState& state, int m, int S, int T, char kind)
{
    if (S == T)
        return;
    bank.IndexRegistrationGroups(m, true);
    if (kind == 'A')
        convertAudio(bank, state, m, S, T);
    else if (kind == 'M')
        convertMidi(bank, state, m, S, T);
}

void SwapSongLinks(ConvertBank& bank, int m)
{
    bank.IndexRegistrationGroups(m, false);
    const auto payloadOf = [&bank](quint8 id) {
        return bank.ConvertBankBuffer().mid(qsizetype(bank.ParamGroupPos[id]) + 6, bank.ParamGroupLen[id]);
    };
    const bool hasA = holds(bank, kSongA), hasB = holds(bank, kSongB);
    const QByteArray songA = hasA ? payloadOf(kSongA) : QByteArray();
    const QByteArray songB = hasB ? payloadOf(kSongB) : QByteArray();
    // Taken out and put back under the other id, so the items stay in id order.
    if (hasA)
        bank.RemoveParamGroup(m, kSongA, true);
    if (hasB)
        bank.RemoveParamGroup(m, kSongB, true);
    if (hasB)
        bank.InsertParamGroup(m, kSongA, QString::fromLatin1(songB.toHex()));
    if (hasA)
        bank.InsertParamGroup(m, kSongB, QString::fromLatin1(songA.toHex()));

    bank.IndexRegistrationGroups(m, false);
    if (holds(bank, kSongParams) && bank.ParamGroupLen[kSongParams] >= 20) {
        char* payload = bank.ConvertBankBuffer().data() + bank.ParamGroupPos[kSongParams] + 6;
        for (int k = 0; k < 10; ++k)
            std::swap(payload[k], payload[k + 10]);
    }
    bank.IndexRegistrationGroups(m, true);
}

void ConvertSX600SourceLinks(ConvertBank& bank, LinkRunState& state, int m)
{
    bank.IndexRegistrationGroups(m, true);
    if (!state.MidiLinkDone && holds(bank, 5) && (!holds(bank, kSongA) || !holds(bank, kSongB)))
        ConvertSongLink(bank, state, m, kSX600LinkRow, kSX700Model, 'M');
    bank.IndexRegistrationGroups(m, true);
    if (!state.AudioLinkDone && holds(bank, 64) && (!holds(bank, kSongA) || !holds(bank, kSongB)))
        ConvertSongLink(bank, state, m, kSX600LinkRow, kSX700Model, 'A');
}

void ConvertSX600TargetLinks(ConvertBank& bank, LinkRunState& state, int m)
{
    for (const quint8 id : {quint8(23), quint8(25), quint8(69)})
        bank.RemoveParamGroup(m, id, true);
    bank.IndexRegistrationGroups(m, true);
    if (!state.MidiLinkDone && !holds(bank, 5) && (holds(bank, kSongA) || holds(bank, kSongB)))
        ConvertSongLink(bank, state, m, kSX700Model, kSX600LinkRow, 'M');
    bank.IndexRegistrationGroups(m, true);
    if (!state.AudioLinkDone && !holds(bank, 64) && (holds(bank, kSongA) || holds(bank, kSongB)))
        ConvertSongLink(bank, state, m, kSX700Model, kSX600LinkRow, 'A');
}

bool IsTyrosModel(int model)
{
    return model >= 12 && model <= 17;
}

char ChooseLinkDriveMode(ConvertBank& bank, LinkDriveState& drives, int S, int T)
{
    drives.targetModel = T;
    const bool fromTyros = IsTyrosModel(S), toTyros = IsTyrosModel(T);
    const bool letterSet = !drives.letter.isNull();
    char mode = 0;
    if (fromTyros == toTyros) {
        if (letterSet)
            mode = '*';
    } else if (fromTyros) {
        if (!letterSet)
            drives.letter = QLatin1Char('I');
        mode = 'T';
    } else {
        mode = 'G';
    }
    if (mode != 0)
        ChangeLinkDrives(bank, drives, mode);
    return mode;
}

void ChangeLinkDrives(ConvertBank& bank, LinkDriveState& drives, char mode)
{
    const qint64 size = bank.BankSize();
    if (size < 25)
        return;
    drives.expansionLetter = QLatin1Char(mode == 'T' ? 'C' : 'E');
    if (drives.letter == QLatin1Char('E') && !IsTyrosModel(drives.targetModel))
        drives.letter = QChar();

    QByteArray& image = bank.ConvertBankBuffer();
    const qint64 end = std::min<qint64>(size - 25, image.size() - 4);
    for (qint64 i = 20; i < end; ++i) {
        const char drive = image[i + 1];
        // Only a letter is a drive: other bytes before ":/" are item data.
        const bool letter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
        if (image[i] != '\0' || !letter || drive == 'D' || drive == 'd' || image[i + 2] != ':'
            || image[i + 3] != '/')
            continue;
        if (IsExpansionLink(image, i)) {
            if (mode == 'T' || mode == 'G')
                image[i + 1] = char(drives.expansionLetter.toLatin1());
        } else if (!drives.letter.isNull()) {
            if (drives.keepC && (drive == 'C' || drive == 'c'))
                continue;
            image[i + 1] = char(drives.letter.toLatin1());
        }
    }
}

bool IsExpansionLink(const QByteArray& image, qint64 i)
{
    static const QByteArray kExpansion(":/EXPANSION/");
    if (i < 0 || i + 2 + kExpansion.size() > image.size())
        return false;
    return image.mid(qsizetype(i + 2), kExpansion.size()).toUpper() == kExpansion;
}

} // namespace brenkolt::batch
