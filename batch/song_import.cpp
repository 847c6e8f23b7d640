/*
 * Finds the song file that belongs to a registration bank and links it into one of the bank's
 * memories. Existing links are first reduced to a marker for each of two slots, and the rules of
 * the model's family turn those markers and the options into candidate slots. A search of the song
 * folder or a composed name supplies the file to link. Linking then reads the memory's chunk
 * summary, inserts the items it shows as missing, writes the link text and sets dependent values
 * last. The bank is passed by path and changed on disk, so a summary describes only the moment it
 * was taken.
 */
#include "batch/song_import.h"

#include "bank/chunk_writers.h"
#include "bank/keyboard_models.h"
#include "bank/registration_namer.h"
#include "batch/bank_buffer.h"
#include "batch/bank_creation.h"
#include "platform/paths/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::batch {

// The match is case-sensitive and looks anywhere in the name. A name holding both "Genos" and
// "-SX" counts as Genos, because that test comes first.
SongSlotFamily songSlotFamily(const QString& BankModelName)
{
    if (BankModelName.contains(QLatin1String("Genos")))
        return SongSlotFamily::Genos;
    if (BankModelName.contains(QLatin1String("-SX")))
        return SongSlotFamily::PsrSx;
    return SongSlotFamily::Other;
}

// Markers are only set here, not cleared, so the caller decides what they hold beforehand. When
// several entries of the memory concern the same slot, the last one in the list wins.
void markSlotsFromLinks(SlotMarkers& markers, const QStringList& linkedFiles, int MemoryNumber, bool countKar)
{
    const QString memory = QString::number(MemoryNumber);
    for (const QString& entry : linkedFiles) {
        // The first two characters of an entry are its memory number, padded with a space when it
        // has one digit: "7 " trims to "7", and "12" stays "12". Comparing the whole field keeps
        // memory 1 from matching entries of memory 12.
        if (entry.left(2).trimmed() != memory)
            continue;
        const QString upper = entry.toUpper();
        // This has to be tested before the plain ".MID", which such a name contains as well; the
        // other way round "mid+" would not be reached.
        if (upper.contains(QLatin1String(".S835.MID")))
            markers.A = QStringLiteral("mid+");
        else if (upper.contains(QLatin1String(".MID")) || (countKar && upper.contains(QLatin1String(".KAR"))))
            markers.A = QStringLiteral("mid");
        if (upper.contains(QLatin1String(".MP3")) || upper.contains(QLatin1String(".WAV")))
            markers.B = QStringLiteral("aud");
    }
}

// Compares the text after the two-character memory number, ignoring case and outer spaces. The
// whole link must agree, so the same file name under another directory does not count.
bool memoryLinksSong(const QStringList& linkedFiles, int MemoryNumber, const QString& LinkText)
{
    const QString memory = QString::number(MemoryNumber);
    for (const QString& entry : linkedFiles) {
        if (entry.left(2).trimmed() == memory
            && entry.mid(2).trimmed().compare(LinkText.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

namespace {

bool songImportIsMp3Link(const QString& LinkText) { return LinkText.toUpper().contains(QLatin1String(".MP3")); }

// Appends slots in the order of the tests, so with both slots empty and both players on, a song
// that is not MP3 gets SongB before SongA, and an MP3 gets SongA before SongB. A link whose kind
// does not fit the mode, such as an MP3 outside SongMp3 mode, gets no slot.
void songImportGenosRules(std::vector<int>& out, SongImportMode mode, bool mp3, const SlotMarkers& m,
                          const SongSlotOptions& o)
{
    using namespace song_slot;
    const bool aEmpty = m.A.isEmpty();
    const bool bEmpty = m.B.isEmpty();
    const bool aAud = m.A == QLatin1String("aud");
    const bool bAud = m.B == QLatin1String("aud");
    if (!mp3 && mode != SongImportMode::SongMp3) {
        if (aEmpty && bEmpty && o.playerB)
            out.push_back(SongB);
        if (aEmpty && bEmpty && o.playerA)
            out.push_back(SongA);
        if (aAud && bEmpty && o.playerB)
            out.push_back(SongB);
        if (aEmpty && bAud && o.playerA)
            out.push_back(SongA);
        // With audio in both slots, overwriting takes SongB here, while the MP3 rules below take
        // SongA.
        if (aAud && bAud && o.playerB && o.overwrite)
            out.push_back(SongB);
        // A plain "mid" in slot A is replaced only in FnrMidi mode and with overwrite on. A "mid+"
        // matches no rule of this branch and is therefore kept.
        if (m.A == QLatin1String("mid") && bEmpty && mode == SongImportMode::FnrMidi && o.playerA && o.overwrite)
            out.push_back(SongA);
    } else if (mp3 && mode == SongImportMode::SongMp3) {
        // Whatever slot A holds, MIDI or audio, an empty slot B can take the MP3.
        if (!aEmpty && bEmpty && o.playerB)
            out.push_back(SongB);
        if (aEmpty && !bEmpty && o.playerA)
            out.push_back(SongA);
        if (aEmpty && bEmpty && o.playerA)
            out.push_back(SongA);
        if (aEmpty && bEmpty && o.playerB)
            out.push_back(SongB);
        if (aAud && bAud && o.playerA && o.overwrite)
            out.push_back(SongA);
    }
}

// The slot follows from the kind of file: MP3 goes to SongB, anything else to SongA. An empty slot
// is taken without asking, a filled one only with overwrite on. The import mode plays no part.
void songImportSxRules(std::vector<int>& out, bool mp3, const SlotMarkers& m, const SongSlotOptions& o)
{
    using namespace song_slot;
    if (!mp3 && m.A.isEmpty())
        out.push_back(SongA);
    if (!mp3 && m.A == QLatin1String("mid") && o.overwrite)
        out.push_back(SongA);
    if (mp3 && m.B.isEmpty())
        out.push_back(SongB);
    if (mp3 && m.B == QLatin1String("aud") && o.overwrite)
        out.push_back(SongB);
    if (o.recordFnrEmpty && o.overwrite && m.A == QLatin1String("mid+"))
        out.push_back(SongA);
}

// With overwrite on the markers are not consulted; without it the slot must be empty. The two
// tests in each block exclude each other, so a slot is appended at most once per block.
void songImportOtherRules(std::vector<int>& out, const QString& LinkText, const SlotMarkers& m,
                          const SongSlotOptions& o)
{
    using namespace song_slot;
    const QString upper = LinkText.toUpper();
    if (upper.contains(QLatin1String(".MID")) || upper.contains(QLatin1String(".KAR"))) {
        if (m.A.isEmpty() && !o.overwrite)
            out.push_back(MidiLink);
        if (o.overwrite)
            out.push_back(MidiLink);
    }
    if (upper.contains(QLatin1String(".MP3"))) {
        if (m.B.isEmpty() && !o.overwrite)
            out.push_back(AudioLink);
        if (o.overwrite)
            out.push_back(AudioLink);
    }
}

} // namespace

// The markers come in by value because the Genos case changes them for the rules alone; the
// caller's copy stays as it was. An empty result means that no slot may take the link.
std::vector<int> songSlotCandidates(SongSlotFamily family, SongImportMode mode, const QString& LinkText,
                                    SlotMarkers markers, const SongSlotOptions& options)
{
    std::vector<int> out;
    const bool mp3 = songImportIsMp3Link(LinkText);
    switch (family) {
    case SongSlotFamily::Genos:
        // A player that is switched off has its empty slot treated as filled with audio. Example:
        // a MIDI link, player A off, player B on, overwrite on, slot A empty and slot B "aud".
        // Slot A becomes "aud", the rule for audio in both slots applies, and SongB is offered;
        // with slot A left empty no rule would match.
        if (options.playersEnabled) {
            if (markers.A.isEmpty() && !options.playerA)
                markers.A = QStringLiteral("aud");
            if (markers.B.isEmpty() && !options.playerB)
                markers.B = QStringLiteral("aud");
        }
        songImportGenosRules(out, mode, mp3, markers, options);
        break;
    case SongSlotFamily::PsrSx:
        songImportSxRules(out, mp3, markers, options);
        break;
    case SongSlotFamily::Other:
        songImportOtherRules(out, LinkText, markers, options);
        break;
    }
    return out;
}

ImportNameParts importNameParts(const QString& Bank)
{
    ImportNameParts parts;
    parts.Base = platform::bankNamePart(Bank);
    // The four characters before a four-character ending are examined: in "Song.S930.RGT", 13
    // long, they start at position 5 and are "S930", which gives the icon ".S930". The length test
    // guarantees that all four exist; a shorter name leaves the icon empty.
    if (Bank.size() >= 8) {
        const QString four = Bank.mid(Bank.size() - 8, 4);
        const QChar first = four.at(0).toUpper();
        if (first == QLatin1Char('S') || first == QLatin1Char('T'))
            parts.Icon = QLatin1Char('.') + four;
    }
    return parts;
}

// Composes the name of a link to a memory's own MIDI file. Its ".S835.mid" ending is what
// markSlotsFromLinks later recognizes as "mid+". With AutoMemory the number is written as 0.
QString fnrLinkText(const QString& Base, int MemoryNumber, bool AutoMemory)
{
    QString link = Base + QLatin1Char('@') + QString::number(AutoMemory ? 0 : MemoryNumber) +
                   QLatin1String(".S835.mid");
    const qsizetype plus = link.indexOf(QLatin1Char('+'));
    const qsizetype at = link.indexOf(QLatin1Char('@'));
    if (plus >= 0 && plus < at)
        link.remove(plus, at - plus);
    return link;
}

// Reads a folder once and answers from the cache afterwards, so files added or removed later go
// unnoticed by this index. A folder that cannot be resolved is cached too, as an empty listing.
// The key is the folder text as given, so two spellings of one folder are read separately. The
// reference points into the cache; use it before asking for another folder.
const SongFolderIndex::Listing& SongFolderIndex::listing(const QString& Folder)
{
    auto found = m_folders.constFind(Folder);
    if (found != m_folders.constEnd())
        return *found;
    Listing listed;
    const QString onDisk = platform::resolveCaseInsensitive(Folder);
    if (!onDisk.isEmpty()) {
        listed.names = QDir(onDisk).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // Running backwards lets a lower index replace a higher one when two names differ only in
        // case.
        for (qsizetype i = listed.names.size() - 1; i >= 0; --i)
            listed.byCapitals.insert(listed.names.at(i).toUpper(), i); // the first in name order stays
    }
    return *m_folders.insert(Folder, std::move(listed));
}

// Ignores case but returns the name as it is spelled on disk, which matters on a case-sensitive
// file system. Empty when the folder has no such file.
QString SongFolderIndex::fileNamed(const QString& Folder, const QString& Name)
{
    const Listing& listed = listing(Folder);
    const auto at = listed.byCapitals.constFind(Name.toUpper());
    return at == listed.byCapitals.constEnd() ? QString() : listed.names.at(*at);
}

// Returns the first name in name order that fits the mask and contains the part anywhere, ignoring
// case. No match gives "*", not an empty string. An empty part is contained in every name, so then
// the mask alone decides.
QString SongFolderIndex::FindFileByNamePart(const QString& Folder, const QString& Pattern, const QString& NamePart)
{
    const QString wanted = NamePart.toUpper();
    for (const QString& name : listing(Folder).names) {
        if (platform::matchesMask(name, Pattern) && name.toUpper().contains(wanted))
            return name;
    }
    return QStringLiteral("*");
}

// Goes from the exact name to looser matches and stops at the first hit. For the base "Song" and
// icon ".S930" in SongMidi mode it tries "Song.S930.Mid", then "Song.MID", then files with an S or
// T icon whose name merely contains "Song". FnrMidi mode searches nothing and gives an empty
// result.
QString findSongFile(SongImportMode mode, SongFolderIndex& songs, const QString& SongFolder,
                     const ImportNameParts& parts)
{
    const auto existing = [&](const QString& name) { return songs.fileNamed(SongFolder, name); };
    const auto byPart = [&](const char* pattern) -> QString {
        const QString found = songs.FindFileByNamePart(SongFolder, QString::fromLatin1(pattern), parts.Base);
        // The index reports no match as "*"; turning that into an empty string lets the steps
        // below share one test.
        return found == QLatin1String("*") ? QString() : found;
    };
    QString found;
    if (mode == SongImportMode::SongMidi) {
        if (!parts.Icon.isEmpty())
            found = existing(parts.Base + parts.Icon + QLatin1String(".Mid"));
        if (found.isEmpty())
            found = existing(parts.Base + QLatin1String(".MID"));
        if (found.isEmpty())
            found = byPart("*.S???.mid");
        if (found.isEmpty())
            found = byPart("*.T???.mid");
    } else if (mode == SongImportMode::SongMp3) {
        found = existing(parts.Base + QLatin1String(".MP3"));
        if (found.isEmpty())
            found = byPart("*.S???.mp3");
        if (found.isEmpty())
            found = byPart("*.T???.mp3");
    }
    return found;
}

// Backslashes are replaced after joining, so those in any of the three parts become slashes.
QString keyboardLinkText(const QString& KeyboardFolder, const QString& SubDir, const QString& FileName)
{
    QString link = KeyboardFolder.trimmed() + QLatin1Char('/') + SubDir + QLatin1Char('/') + FileName;
    link.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return link;
}

QString songLinkFileName(const QString& LinkText)
{
    // Without a separator both searches give -1, and the cut at 0 keeps the whole text. A text
    // ending in a separator gives an empty name, which both linking functions refuse.
    const qsizetype cut = std::max(LinkText.lastIndexOf(QLatin1Char('/')), LinkText.lastIndexOf(QLatin1Char('\\')));
    return LinkText.mid(cut + 1);
}

// Looks for the letters anywhere in the field, without asking for a dot before them.
bool isDifferentSongFile(const QString& Field)
{
    const QString upper = Field.toUpper();
    return upper.contains(QLatin1String("MID")) || upper.contains(QLatin1String("KAR")) ||
           upper.contains(QLatin1String("MP3"));
}

namespace {

// The position of an item id in the memory chunk summary; -1 for none.
int songImportSummaryIndex(quint8 id)
{
    for (std::size_t i = 0; i < bank::SummaryItemIds.size(); ++i) {
        if (bank::SummaryItemIds[i] == id)
            return static_cast<int>(i);
    }
    return -1;
}

// Inserts the item when the summary, taken before any change, says it is missing.
void songImportInsertMissing(const QString& BankPath, int memory, const QString& summary, quint8 id)
{
    const int at = songImportSummaryIndex(id);
    // Position i of the summary belongs to SummaryItemIds[i], and "*" there means the item is
    // present. An id outside the list, or a summary too short to reach it, inserts nothing.
    if (at >= 0 && at < summary.size() && summary.at(at) != QLatin1Char('*'))
        bank::WriteTypedChunk(BankPath, memory, id);
}

// The link text is in the memory: written now, or there already. Nothing to
// do also stands for an item the memory lacks (an unused memory takes none),
// which links nothing.
bool songImportTextWritten(bank::BankEdit edit, const QString& BankPath, int memory, quint8 id)
{
    if (edit == bank::BankEdit::Written)
        return true;
    if (edit != bank::BankEdit::Unchanged)
        return false;
    // A fresh summary is needed, since items may have been inserted after the caller took its own.
    const int at = songImportSummaryIndex(id);
    const QString summary = bank::GetMemoryChunkSummary(BankPath, memory);
    return at >= 0 && at < summary.size() && summary.at(at) == QLatin1Char('*');
}

// Gives InsertBlankMemory the import mode through the interface it expects.
class SongImportModeView final : public ImportWindowMode {
public:
    explicit SongImportModeView(SongImportMode mode) : m_mode(mode) {}
    bool FnrMidiSelected() const override { return m_mode == SongImportMode::FnrMidi; }

private:
    SongImportMode m_mode;
};

} // namespace

// Writes the link into an existing memory and reports whether its text is there afterwards. For
// Genos and SX models Kind serves directly as the id of the text item; other models ignore it and
// use item 5 for MIDI and 58 for audio. An empty file name or a summary reporting an error ends
// the call before anything is written.
bool LinkSongIntoMemory(const SongLinkServices& services, const SongLinkBank& bank, const QString& BankPath,
                        const QString& LinkText, const QString& SongDir, int MemoryNumber, int Kind, bool Fnr)
{
    const QString fileName = songLinkFileName(LinkText);
    if (fileName.trimmed().isEmpty())
        return false;
    const bool genosSx = bank::IsGenosOrSXModel(bank.BankModelName);
    // Genos and SX models get the link text as UTF-8, the others get it converted.
    const QByteArray text = genosSx ? LinkText.toUtf8() : bank::ConvertNameEncoding(LinkText.toUtf8(), false);
    const QString upper = LinkText.toUpper();
    const bool audio = upper.contains(QLatin1String(".MP3"));
    // An MP3 has no MIDI data to import, so the request is dropped and the link is handled as
    // plain audio.
    if (audio)
        Fnr = false;
    const bool tempoMode = bank.mode == SongImportMode::SongMidi;
    // Memory 0 means the first memory for the items written here, while importMidiPagePool
    // receives the number as it was given.
    const int memory = MemoryNumber == 0 ? 1 : MemoryNumber;
    const QString summary = bank::GetMemoryChunkSummary(BankPath, memory);
    if (summary.startsWith(QLatin1String("ERROR")))
        return false;

    bool Ok = upper.contains(QLatin1String(".MID")) || audio;
    // When an import is asked for, its result replaces the test of the file ending. Without the
    // service the import counts as failed and no link is written.
    if (Fnr)
        Ok = services.importMidiPagePool && services.importMidiPagePool(BankPath, SongDir + LinkText, MemoryNumber);
    if (!Ok)
        return false;

    // The service is optional: without it the link text is still written and the value simply
    // stays unset.
    const auto setValue = [&](quint8 id) {
        if (services.setBankItemValue)
            services.setBankItemValue(BankPath, fileName, SongDir, memory, id);
    };
    if (genosSx) {
        // All insertions use the summary taken at the start, and they must come before the text,
        // because a text item the memory lacks would leave nothing to write to.
        songImportInsertMissing(BankPath, memory, summary, 3);
        songImportInsertMissing(BankPath, memory, summary, 4);
        if (bank.BankModelName.contains(QLatin1String("Genos")))
            songImportInsertMissing(BankPath, memory, summary, 5);
        songImportInsertMissing(BankPath, memory, summary, 41);
        if (Kind == song_slot::SongA)
            songImportInsertMissing(BankPath, memory, summary, 100);
        if (Kind == song_slot::SongB)
            songImportInsertMissing(BankPath, memory, summary, 101);
        songImportInsertMissing(BankPath, memory, summary, 102);
        Ok = songImportTextWritten(bank::WriteTextChunk(BankPath, text, memory, static_cast<quint8>(Kind)), BankPath,
                                   memory, static_cast<quint8>(Kind));
        // In SongMidi mode items 41 and 4 are set from the song file; in the other modes the
        // slot's own item is set. Both wait for the text to be in place.
        if (Ok && tempoMode) {
            setValue(41);
            setValue(4);
        } else if (Ok) {
            setValue(static_cast<quint8>(Kind));
        }
    } else if (!audio) {
        songImportInsertMissing(BankPath, memory, summary, 3);
        songImportInsertMissing(BankPath, memory, summary, 4);
        songImportInsertMissing(BankPath, memory, summary, 5);
        if (tempoMode)
            songImportInsertMissing(BankPath, memory, summary, 41);
        Ok = songImportTextWritten(bank::WriteTextChunk(BankPath, text, memory, 5), BankPath, memory, 5);
        if (Ok && tempoMode) {
            setValue(41);
            setValue(4);
        }
    } else {
        songImportInsertMissing(BankPath, memory, summary, 58);
        songImportInsertMissing(BankPath, memory, summary, 71);
        Ok = songImportTextWritten(bank::WriteTextChunk(BankPath, text, memory, 58), BankPath, memory, 58);
        if (Ok)
            setValue(71);
    }
    if (Ok && bank.mode == SongImportMode::FnrMidi)
        RenameNewRegistToCallPages(BankPath, memory);
    return Ok;
}

// Creates the memory from one already in the bank and then prepares it for the song. The array is
// indexed by memory number, so entries 1 to 12 count and entry 0 is not used.
bool InsertMemoryAndLinkSong(const SongLinkServices& services, const SongLinkBank& bank, const QString& BankPath,
                             const QString& LinkText, const QString& SongDir, int MemoryNumber,
                             std::array<bool, 13>& AnalyzedMemories, bool& ImportRebuildDatabase)
{
    if (songLinkFileName(LinkText).trimmed().isEmpty())
        return false;
    const int memory = MemoryNumber == 0 ? 1 : MemoryNumber;
    const QString summary = bank::GetMemoryChunkSummary(BankPath, memory);
    const bool genosSx = bank.BankModelName.contains(QLatin1String("Genos")) ||
                         bank.BankModelName.contains(QLatin1String("-SX"));
    int source = 0;
    // Takes the highest marked memory as the source: with 1, 2 and 5 marked, it is 5. With none
    // marked, source stays 0 and there is nothing to copy from.
    for (int m = 12; m >= 1 && source == 0; --m) {
        if (AnalyzedMemories[static_cast<std::size_t>(m)])
            source = m;
    }
    const auto markMemory = [&] {
        // The range test keeps a memory number outside 1 to 12 from indexing past the array.
        if (memory >= 1 && memory <= 12)
            AnalyzedMemories[static_cast<std::size_t>(memory)] = true;
    };
    if (source == 0 || summary.startsWith(QLatin1String("ERROR"))) {
        markMemory();
        return false;
    }
    // The view lives on the stack and is passed by address, so it has to exist until the insertion
    // returns.
    const SongImportModeView modeView(bank.mode);
    InsertBlankMemory(BankPath, source, memory, bank.mode == SongImportMode::SongMidi, &modeView,
                      ImportRebuildDatabase);
    // The insertion refuses a block that holds items already (a memory the
    // analysis does not list): that memory takes the link as it is. An empty
    // block left unused takes none.
    if (!bank::MemoryInUse(BankPath, memory))
        return false;

    bool Ok = true;
    if (bank.mode == SongImportMode::FnrMidi)
        Ok = services.importMidiPagePool && services.importMidiPagePool(BankPath, SongDir + LinkText, MemoryNumber);
    if (Ok) {
        const QByteArray text = bank::ConvertNameEncoding(LinkText.toUtf8(), false);
        const auto setValue = [&](quint8 id) {
            if (services.setBankItemValue)
                services.setBankItemValue(BankPath, songLinkFileName(LinkText), SongDir, memory, id);
        };
        if (!genosSx && bank.mode == SongImportMode::SongMp3) {
            songImportInsertMissing(BankPath, memory, summary, 58);
            songImportInsertMissing(BankPath, memory, summary, 71);
            bank::WriteTextChunk(BankPath, text, memory, 58);
            setValue(71);
        } else if (!genosSx) {
            songImportInsertMissing(BankPath, memory, summary, 3);
            songImportInsertMissing(BankPath, memory, summary, 4);
            songImportInsertMissing(BankPath, memory, summary, 5);
            bank::WriteTextChunk(BankPath, text, memory, 5);
            if (bank.mode == SongImportMode::SongMidi)
                setValue(4);
        } else {
            // This branch adds items only and writes no link text; for these models
            // LinkSongIntoMemory writes it.
            if (bank.mode != SongImportMode::SongMp3) {
                songImportInsertMissing(BankPath, memory, summary, 3);
                songImportInsertMissing(BankPath, memory, summary, 4);
                if (bank.BankModelName.contains(QLatin1String("Genos")))
                    songImportInsertMissing(BankPath, memory, summary, 5);
            }
            songImportInsertMissing(BankPath, memory, summary, 100);
            songImportInsertMissing(BankPath, memory, summary, 102);
        }
    }
    markMemory();
    return Ok;
}

// Gives a memory the name "CallPages" only while it still carries a "New Regist" name, so a name
// chosen by the user survives. A bank that cannot be opened, or a memory without a name item, is
// left alone.
void RenameNewRegistToCallPages(const QString& BankPath, int MemoryNumber)
{
    QFile file(BankPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.read(400001);
    // Closed before the namer below changes the same bank through its path.
    file.close();
    // The memory and its name item as the length fields lead: a song link
    // holding "FEnd" or "GPm" is text.
    const qint64 item = walkedItem(data, walkedMemory(data, data.size(), MemoryNumber), 1).pos;
    if (item < 0)
        return;
    QString name;
    // Reads at most 15 bytes, from offset 5 to 19 of the item, and stops early at the end of the
    // data. Bytes outside 32 to 128 are skipped, not treated as an end, so "New", a zero byte and
    // "Regist" read as "NewRegist".
    for (qsizetype i = item + 5; i < item + 20 && i < data.size(); ++i) {
        // The cast to unsigned comes first because a plain char may be negative from 128 on and
        // would then fail the range test.
        const int code = static_cast<quint8>(data.at(i));
        if (code >= 32 && code <= 128)
            name += QChar(code);
    }
    if (!name.contains(QLatin1String("New Regist")) && !name.contains(QLatin1String("NewRegist")))
        return;
    bank::RegistrationNamer namer;
    namer.ConfirmRegistrationRename = false;
    namer.SetRegistrationName(BankPath, QString::number(MemoryNumber), QByteArrayLiteral("CallPages"));
}

} // namespace brenkolt::batch
