// The link writers. Every rewrite goes through the bank writer; a routine that
// rewrites a bank in several steps puts the bank back as it was when a later
// step cannot be written, so a memory never keeps half a link.

#include "bank/file_links.h"

#include "bank/bank_analyzer.h"
#include "bank/bank_image.h"
#include "bank/chunk_writers.h"
#include "bank/fnr_midi_template.h"
#include "bank/keyboard_models.h"
#include "foundation/settings.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <initializer_list>

namespace brenkolt::bank {

namespace {

// Only the bytes a to z change, so the length stays the same and the bytes of accented letters, in
// ISO 8859-1 or UTF-8, pass through as they are. That lets RelinkItemDirectory compare folders in
// either encoding with one routine.
QByteArray linkAsciiUpper(QByteArray text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return text;
}

QString linkAsciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}

// Takes either separator, whichever comes last. With none in the path both searches give -1, the
// cut becomes 0 and the whole text is returned.
QString fileNamePart(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// A link's folder (with its last separator) and file name, "\\" read as "/"
// and the letters a to z in upper case, as the keyboard's drive compares them.
struct LinkParts {
    QString folder;
    QString name;
};

// " usb1:\Songs\a.mid " becomes folder "USB1:/SONGS/" and name "A.MID". A bare file name gives an
// empty folder, which songLineLinks takes as "folder not known". The result is for comparing only;
// it is not written to a bank.
LinkParts linkParts(QString link)
{
    link = link.trimmed();
    link.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype cut = link.lastIndexOf(QLatin1Char('/'));
    return {linkAsciiUpper(link.left(cut + 1)), linkAsciiUpper(link.mid(cut + 1))};
}

// The link of an analyser's song line: the memory number, a blank, the link.
QString linkOfSongLine(const QString& line)
{
    // Only the first blank separates, so blanks inside the link survive: "3 My Song.mid" gives "My
    // Song.mid". A line without a blank gives an empty link, which matches no file.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : line.mid(blank + 1);
}

// Whether an analyser's song line links the file oldLink names. A whole file
// name, never a part of one: "Song.mid" is not the song of "My Song.mid" nor
// of a folder "Song.mid.old". The folders count where both name one.
bool songLineLinks(const QString& line, const QString& oldLink)
{
    // Both sides go through linkParts, so case and the kind of slash do not matter. The test for
    // an empty name keeps an empty oldLink from matching an empty song line.
    const LinkParts old = linkParts(oldLink);
    const LinkParts song = linkParts(linkOfSongLine(line));
    return !old.name.isEmpty() && song.name == old.name
        && (old.folder.isEmpty() || song.folder.isEmpty() || song.folder == old.folder);
}

// The bank's bytes before a change of several steps.
class BankSnapshot {
public:
    // An image that is not complete leaves m_bytes empty, and restore() then writes nothing. The
    // snapshot has to be taken before the first step, since each step rewrites the file itself.
    explicit BankSnapshot(const BankImage& image) : m_path(image.path())
    {
        if (image.complete())
            m_bytes = image.data().left(qsizetype(image.count()));
    }
    void restore() const
    {
        if (!m_bytes.isEmpty())
            WriteBankBytes(m_path, m_bytes, m_bytes.size());
    }

private:
    QString m_path;
    QByteArray m_bytes;
};

// Puts `text` in place of a link item's text (the payload after its two
// leading bytes) and lets the item's, the memory's and the file's lengths
// follow.
BankEdit rewriteLinkText(BankImage& image, const BankWalk& walked, const WalkedPart& memory,
                         const WalkedPart& item, const QByteArray& text)
{
    // An item is a 4-byte tag, a 2-byte length and the payload, whose first two bytes are not
    // text; hence text at pos + 8 and a text length two below the payload's. With a 10-byte text
    // replaced by 14 bytes, oldLength is 10, m becomes 16 and the memory grows by 4.
    const qint64 oldLength = item.actualLength() - 2;
    const qint64 m = text.size() + 2;
    // Item and memory lengths are 16-bit fields, so both new values are tested before any byte
    // moves. The file is touched only by the write at the end, so a DoesNotFit return leaves the
    // bank on disk unchanged.
    if (m > 0xFFFF || memory.actualLength() + text.size() - oldLength > 0xFFFF
        || !image.replaceAt(item.pos + 8, oldLength, text))
        return BankEdit::DoesNotFit;
    // The item's position comes from the walk made before the replacement. It still holds because
    // the bytes that moved all lie behind it.
    writeU16(image.data(), item.pos + 4, quint16(m));
    if (!image.followMemoryChange(walked, memory, text.size() - oldLength))
        return BankEdit::DoesNotFit;
    return WriteBankImage(image);
}

// Clears the main window's compact layout so that the analyser fills the
// lists the link routines read, and puts it back on every way out.
class CompactLayoutCleared {
public:
    // Construct this before calling analyze(), or the lists are filled under the layout the user
    // had. Callbacks that are not set are skipped, and without a getter the saved value is false.
    explicit CompactLayoutCleared(FileLinkServices& services) : m_services(services)
    {
        m_saved = m_services.compactLayout ? m_services.compactLayout() : false;
        if (m_services.setCompactLayout)
            m_services.setCompactLayout(false);
    }
    // Runs after the last analyze() of the calling routine, so that closing analysis still sees
    // the compact layout cleared.
    ~CompactLayoutCleared()
    {
        if (m_services.setCompactLayout)
            m_services.setCompactLayout(m_saved);
    }
    // A copy would put the layout back a second time, at its own end of life.
    CompactLayoutCleared(const CompactLayoutCleared&) = delete;
    CompactLayoutCleared& operator=(const CompactLayoutCleared&) = delete;

private:
    FileLinkServices& m_services;
    bool m_saved = false;
};

bool modelIn(quint8 model, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), int(model)) != codes.end();
}

// In linkKindItems these models have their audio link in item 58, those of audio64Model in item
// 64. A model in neither list gets no audio item from these tests.
bool audio58Model(quint8 model)
{
    return modelIn(model, {184, 11, 136, 137, 193});
}

bool audio64Model(quint8 model)
{
    return modelIn(model, {190, 191, 223, 224, 162, 164});
}

} // namespace

// Decides which of the two song items, 100 (first MIDI line) or 101 (first audio line), a change
// to OldLink concerns. It reads the analyser's lists, so they must have been filled for the same
// bank and memory beforehand. Only the first line of each list counts.
SongLinkChoice songLinkChoice(const AnalysisLists& lists, const QString& OldLink, const QString& NewDir,
                              bool pathChosen)
{
    const auto first = [](const QStringList& list) { return list.isEmpty() ? QString() : list.first().trimmed(); };
    const QString songA = first(lists.midiLinks);
    const QString songB = first(lists.audioLinks);
    // Brought to the form linkParts gives a folder (forward slashes, closing slash, upper case),
    // because inNewFolder compares the two for equality.
    QString newFolder = NewDir.trimmed();
    newFolder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!newFolder.isEmpty() && !newFolder.endsWith(QLatin1Char('/')))
        newFolder += QLatin1Char('/');
    newFolder = linkAsciiUpper(newFolder);
    const auto holdsOld = [&OldLink](const QString& line) { return songLineLinks(line, OldLink); };
    // An empty NewDir is never "the new folder", so the exclusion below applies only when a target
    // folder was given.
    const auto inNewFolder = [&newFolder](const QString& line) {
        return !newFolder.isEmpty() && linkParts(linkOfSongLine(line)).folder == newFolder;
    };
    SongLinkChoice choice;
    // A song already in the new folder has nothing to change and is passed over. The audio line is
    // tested second, so 101 wins when both qualify.
    if (holdsOld(songA) && !inNewFolder(songA))
        choice.LinkId = 100;
    if (holdsOld(songB) && !inNewFolder(songB))
        choice.LinkId = 101;
    // 99 means that no song was chosen. Take a chosen song 100 with no audio song: the values are
    // dropped if no path was chosen, and kept if one was. With no MIDI song they are dropped
    // whichever way the path stands.
    choice.DropSongValues =
        choice.LinkId != 99 && (songA.isEmpty() || (songB.isEmpty() && !pathChosen));
    return choice;
}

// A pure table from Kind to an action and the items it touches, in the order the caller edits
// them. Most relinking kinds have a deleting partner that covers the same link item: B and M, C
// and A, E and P, F and T, J and I, K and G, V and X. An unknown Kind yields no ids, so the
// caller's loop does nothing.
LinkKindItems linkKindItems(QChar Kind, bool newFormat, quint8 model, const SongLinkChoice& song,
                            const ExternalVoiceChoice& voices)
{
    using Action = LinkKindItems::Action;
    LinkKindItems out;
    QList<quint8>& ids = out.ids;
    switch (Kind.unicode()) {
    case 'B':
        out.action = Action::Relink;
        // A new-format bank has its song in item 100 or 101, and model 66 has item 5 as well; an
        // old-format bank has item 5 alone. Without a matched song, model 66 still gets its item 5
        // relinked.
        if (newFormat) {
            if (song.matched())
                ids << song.LinkId;
            if (model == 66)
                ids << 5;
        } else {
            ids << 5;
        }
        break;
    case 'C':
        out.action = Action::Relink;
        if (newFormat) {
            if (song.matched())
                ids << song.LinkId;
        } else if (audio58Model(model)) {
            ids << 58;
        } else if (audio64Model(model)) {
            ids << 64;
        }
        break;
    case 'D': out.action = Action::Relink; ids << 9; break;
    case 'E': out.action = Action::Relink; ids << 37; break;
    case 'F': out.action = Action::Relink; ids << 57; break;
    case 'J': out.action = Action::Relink; ids << 219; break;
    case 'K': out.action = Action::Relink; ids << 120; break;
    case 'V':
        out.action = Action::Relink;
        if (voices.left)
            ids << 68;
        if (voices.right1)
            ids << 66;
        if (voices.right2)
            ids << 67;
        if (voices.right3)
            ids << 69;
        break;
    case 'M':
        out.action = Action::Delete;
        // Leaving without ids when no song matched keeps items 3, 4 and 5, which would otherwise
        // be removed from a memory whose song is a different file. SetMemoryFileLink reports that
        // case with alert 2325.
        if (newFormat) {
            if (!song.matched())
                break;
            ids << song.LinkId << 3 << 4 << 5;
            if (song.DropSongValues)
                ids << 102;
        } else {
            ids << 3 << 4 << 5;
        }
        break;
    case 'A':
        out.action = Action::Delete;
        if (newFormat) {
            if (!song.matched())
                break;
            ids << song.LinkId;
            if (song.DropSongValues)
                ids << 102;
        }
        if (audio58Model(model))
            ids << 58 << 71;
        else if (audio64Model(model))
            ids << 64 << 65;
        break;
    case 'G': out.action = Action::Delete; ids << 119 << 120; break;
    case 'I': out.action = Action::Delete; ids << 219; break;
    case 'X':
        out.action = Action::Delete;
        // Each voice part has one link item, the same one kind V relinks (68, 66, 67, 69), and
        // three more items that go together with it.
        if (voices.left)
            ids << 19 << 20 << 21 << 68;
        if (voices.right1)
            ids << 11 << 12 << 13 << 66;
        if (voices.right2)
            ids << 15 << 16 << 17 << 67;
        if (voices.right3)
            ids << 23 << 24 << 25 << 69;
        break;
    case 'S': out.action = Action::Delete; ids << 7 << 8 << 9 << 19 << 20 << 21 << 66; break;
    case 'P': out.action = Action::Delete; ids << 36 << 37; break;
    case 'T': out.action = Action::Delete; ids << 57; break;
    default: break;
    }
    return out;
}

// Swaps the folder of one link and keeps its file name, but only if the link's present folder is
// OldDir. With OldDir "USB1:/Old" and NewDir "USB1:/New", "USB1:/Old/A.mid" becomes
// "USB1:/New/A.mid", while a link into another folder comes back Unchanged.
BankEdit RelinkItemDirectory(const QString& BankFile, int Memory, quint8 ItemId, const QString& OldDir,
                             const QString& NewDir)
{
    // Removing the folder altogether is StripLinkDirectory's work; SetMemoryFileLink picks that
    // routine when NewDir is empty.
    if (NewDir.isEmpty())
        return BankEdit::Unchanged;
    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    const bool newFormat = IsNewFormatModel(image.variant(), image.model());
    const BankWalk walked = image.walk();
    const WalkedPart memory = walkedMemory(walked, Memory);
    const WalkedPart item = walkedItem(image.data(), memory, ItemId);
    if (item.pos < 0)
        return BankEdit::Unchanged;
    const qint64 found = item.actualLength();
    const qint64 textStart = item.pos + 8;
    // Below two bytes the count found - 2 turns negative, and mid() would then return everything
    // up to the end of the bank.
    if (found < 2)
        return BankEdit::Unchanged;

    // Old-format banks hold their links in ISO 8859-1, new-format ones in UTF-8.
    const auto encode = [newFormat](const QString& text) { return newFormat ? text.toUtf8() : text.toLatin1(); };
    // An empty OldDir stays empty and so matches only links that have no folder at all.
    QString oldDir = OldDir.trimmed();
    if (!oldDir.isEmpty() && !oldDir.endsWith(QLatin1Char('/')))
        oldDir += QLatin1Char('/');
    QString newDir = NewDir;
    newDir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!newDir.endsWith(QLatin1Char('/')))
        newDir += QLatin1Char('/');

    const QByteArray oldText = image.data().mid(qsizetype(textStart), qsizetype(found - 2));
    // A text without a dot is not taken for a file link.
    if (!oldText.contains('.'))
        return BankEdit::Unchanged;
    // With no slash the position is -1, so fileName is the whole text and folder is empty.
    const qsizetype slash = oldText.lastIndexOf('/');
    const QByteArray fileName = oldText.mid(slash + 1);
    const QByteArray folder = oldText.left(slash + 1);
    // Compared as encoded bytes with only a to z folded, so accented letters must agree exactly,
    // case included.
    if (linkAsciiUpper(folder) != linkAsciiUpper(encode(oldDir)))
        return BankEdit::Unchanged;
    QByteArray newText = encode(newDir) + fileName;
    const qsizetype doubled = newText.indexOf("//");
    if (doubled >= 0)
        newText.remove(doubled, 1);
    // An exact comparison: a change of letter case alone is still written, while an identical link
    // leaves the file untouched.
    if (newText == oldText)
        return BankEdit::Unchanged;

    return rewriteLinkText(image, walked, memory, item, newText);
}

// Reduces a link to its drive root and file name. In "E:/Songs/Pop/A.mid" the colon is at 1 and
// the last separator at 12, so the first 3 bytes and everything from 13 on are joined to
// "E:/A.mid".
BankEdit StripLinkDirectory(const QString& BankFile, const QString& MemoryText, const QString& ItemIdText)
{
    bool memoryOk = false;
    bool idOk = false;
    const int memory = MemoryText.trimmed().toInt(&memoryOk);
    const int id = ItemIdText.trimmed().toInt(&idOk);
    // The range test makes the later narrowing to quint8 exact; 256 would otherwise address item
    // 0.
    if (!memoryOk || !idOk || id < 0 || id > 255)
        return BankEdit::Unchanged;
    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    const BankWalk walked = image.walk();
    const WalkedPart block = walkedMemory(walked, memory);
    const WalkedPart item = walkedItem(image.data(), block, quint8(id));
    const qint64 textStart = item.pos + 8;
    // A missing item has a negative position, which makes textStart meaningless, so the position
    // is tested first. The second test turns away items with no text behind the two leading bytes.
    if (item.pos < 0 || item.end <= textStart)
        return BankEdit::Unchanged;
    const QByteArray oldText = image.data().mid(qsizetype(textStart), qsizetype(item.end - textStart));
    if (!oldText.contains('/'))
        return BankEdit::Unchanged;
    const qsizetype separator = std::max(oldText.lastIndexOf('/'), oldText.lastIndexOf('\\'));
    // The drive is the folder's start up to its ":" and the separator after it
    // ("E:/", "USB1:/"). A link without one has no root to go back to; cutting
    // a fixed count of characters would join a folder's name to the file's.
    const qsizetype colon = oldText.indexOf(':');
    // The test against separator comes before the at() calls: the last separator lies inside the
    // text, so colon + 1 does too.
    if (colon < 0 || colon + 1 > separator || (oldText.at(colon + 1) != '/' && oldText.at(colon + 1) != '\\'))
        return BankEdit::Unchanged;
    const QByteArray newText = oldText.left(colon + 2) + oldText.mid(separator + 1);
    // A file already in the drive root yields the same text, and the bank is not rewritten.
    if (newText.size() >= oldText.size())
        return BankEdit::Unchanged;

    return rewriteLinkText(image, walked, block, item, newText);
}

FileLinks::FileLinks(const BankAnalyzer& analyzer, foundation::Settings& settings, QString programDir,
                     FileLinkServices services)
    : m_analyzer(analyzer), m_settings(settings), m_programDir(std::move(programDir)), m_services(std::move(services))
{
}

// Refreshes the analyser's lists through the host's callback. Code that reads m_analyzer.state()
// depends on this having run for the bank in question.
void FileLinks::analyze(const QString& bankFile, int memory)
{
    if (m_services.analyzeBankFile)
        m_services.analyzeBankFile(bankFile, memory);
}

// True only if the host showed the message and answered yes. Without a tell callback every
// question therefore counts as a no.
bool FileLinks::tell(const foundation::UserMessage& message)
{
    return !message.isEmpty() && m_services.tell && m_services.tell(message);
}

// Changes or removes the links of one Kind in a memory: analyse, choose the song, get the item
// list, then edit item by item. Each edit opens and writes the file itself, so the image read here
// serves only for the model, the format and the snapshot.
BankEdit FileLinks::SetMemoryFileLink(const QString& BankFile, const QString& NewDir, const QString& OldDir,
                                      const QString& OldLink, int Memory, QChar Kind)
{
    // Memory 0 is edited as memory 1, but the closing analysis still gets the value the caller
    // passed.
    const int memory = Memory == 0 ? 1 : Memory;
    CompactLayoutCleared compact(m_services);
    analyze(BankFile, memory);

    BankImage image;
    image.read(BankFile);
    // A bank that does not open reads as $FF bytes: no model, no format.
    const quint8 variant = image.at(kVariantPos);
    const quint8 model = image.at(kModelPos);
    const bool newFormat = IsNewFormatModel(variant, model);

    SongLinkChoice song;
    // Only the song kinds of a new-format bank need this choice; for the others song stays
    // unmatched and linkKindItems does not look at it.
    if (newFormat && QStringLiteral("MABC").contains(Kind)) {
        song = songLinkChoice(m_analyzer.state().lists, OldLink, NewDir,
                              m_services.pathChosen && m_services.pathChosen());
    }
    const ExternalVoiceChoice voices = m_services.externalVoices ? m_services.externalVoices() : ExternalVoiceChoice{};
    const LinkKindItems items = linkKindItems(Kind, newFormat, model, song, voices);
    // An old-format memory has one MIDI song: one that links another file
    // than the one named keeps its link.
    const QStringList& midiSongs = m_analyzer.state().lists.midiLinks;
    const bool otherOldFormatSong = !newFormat && Kind == QLatin1Char('M') && !midiSongs.isEmpty()
        && !songLineLinks(midiSongs.first().trimmed(), OldLink);
    // Only the deleting kinds M and A report an unmatched song. The relinking kinds B and C simply
    // find no song item to change.
    if ((newFormat && (Kind == QLatin1Char('M') || Kind == QLatin1Char('A')) && !song.matched())
        || otherOldFormatSong) {
        tell(foundation::UserMessage::alert(QStringLiteral("2325"), fileNamePart(OldLink), QString::number(memory),
                                            BankFile));
        analyze(BankFile, Memory);
        return BankEdit::Unchanged;
    }

    const BankSnapshot before(image);
    BankEdit result = BankEdit::Unchanged;
    for (quint8 id : items.ids) {
        BankEdit edit = BankEdit::Unchanged;
        if (items.action == LinkKindItems::Action::Delete)
            edit = DeleteMemoryItem(BankFile, memory, id);
        else if (NewDir.isEmpty())
            edit = StripLinkDirectory(BankFile, QString::number(memory), QString::number(id));
        else
            edit = RelinkItemDirectory(BankFile, memory, id, OldDir, NewDir);
        // One written item makes the whole call Written; a later Unchanged does not take that
        // back.
        if (edit == BankEdit::Written)
            result = edit;
        // A bank that does not open is left alone without a word; any other
        // refusal puts back what the earlier items changed.
        if (isFailure(edit) && edit != BankEdit::NotRead) {
            before.restore();
            tell(bankEditMessage(edit, BankFile));
            result = edit;
            break;
        }
    }
    analyze(BankFile, Memory);
    return result;
}

// Links the memory to a MIDI file by name only, without a folder. All questions and refusals come
// first while the steps are collected; writing starts only when the list is complete. With the
// setFnr setting off there is nothing to do, and that counts as success.
bool FileLinks::LinkMidiToMemory(const QString& BankFile, const QString& MidiFile, int Memory)
{
    if (!m_settings.setup.setFnr)
        return true;
    const int memory = Memory == 0 ? 1 : Memory;
    QString bankFile = QDir::cleanPath(m_settings.setup.bankFolder + QLatin1Char('/')
                                       + platform::fromStoredRelative(BankFile));
    // Takes the spelling found on disk where the letter case differs. If nothing is found the
    // composed path stays, and the failed read below reports it.
    const QString existing = platform::resolveCaseInsensitive(bankFile);
    if (!existing.isEmpty())
        bankFile = existing;
    const QByteArray midiName = fileNamePart(MidiFile).toUtf8();

    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, bankFile, failure)) {
        tell(failure == BankEdit::NotRead ? foundation::UserMessage::alert(QStringLiteral("2326"), bankFile)
                                          : bankEditMessage(failure, bankFile));
        return false;
    }
    // A memory in use only: the song items would make an unused one a memory
    // no reader takes.
    if (!memoryInUse(image.data(), walkedMemory(image.walk(), memory)))
        return false;
    const bool newFormat = IsNewFormatModel(image.variant(), image.model());
    const quint8 model = image.model();
    // Taken before the first step, so a failure at any later step can bring back the whole bank.
    const BankSnapshot before(image);

    CompactLayoutCleared compact(m_services);
    analyze(bankFile, memory);
    const QString flags = GetMemoryChunkSummary(bankFile, memory);
    // Position p (from 1) stands for SummaryItemIds[p - 1]; blank when the
    // memory lacks that item.
    const auto missing = [&flags](int p) { return flags.size() < p || flags.at(p - 1) != QLatin1Char('*'); };

    // With text set, the step writes the MIDI name into item id; otherwise it adds the typed item.
    struct Step {
        bool text;
        quint8 id;
    };
    QList<Step> steps;
    // Items already present keep their values. The position passed must be the one at which the
    // summary shows that same id.
    const auto add = [&steps, &missing](quint8 id, int position) {
        if (missing(position))
            steps.append({false, id});
    };

    if (newFormat) {
        const AnalysisLists& lists = m_analyzer.state().lists;
        // Upper case lets the searches for ".MID" and "S835.MID" find names in any letter case.
        const auto first = [](const QStringList& list) {
            return list.isEmpty() ? QString() : linkAsciiUpper(list.first()).trimmed();
        };
        const QString songA = first(lists.midiLinks);
        const QString songB = first(lists.audioLinks);
        const QLatin1String mid(".MID");
        // 0 means no free song slot yet. On a Genos bank with both songs empty the first test sets
        // 100 and the second replaces it with 101.
        quint8 slot = 0;
        if (songA.isEmpty() && !songB.contains(mid))
            slot = 100;
        // A Genos bank with both songs empty takes the MIDI file as song B.
        if (songB.isEmpty() && !songA.contains(mid) && IsGenosBank(image.variant(), model))
            slot = 101;
        const QLatin1String fnr("S835.MID");
        // Reached only when no slot was free. If either song already contains "S835.MID" no
        // replacement is offered, slot stays 0 and alert 2327 follows, as it does when the user
        // declines.
        if (slot == 0 && (songA.contains(mid) || songB.contains(mid)) && !songA.contains(fnr)
            && !songB.contains(fnr)) {
            const auto replace = [this](const QString& song) {
                return tell({QStringLiteral("2431"), song, {}, {}, foundation::UserMessage::Kind::Question});
            };
            if (songB.contains(mid) && replace(songB))
                slot = 101;
            if (songA.contains(mid) && model == 66 && replace(songA))
                slot = 100;
        }
        if (slot == 0) {
            tell(foundation::UserMessage::alert(QStringLiteral("2327")));
            return false;
        }
        if (slot == 100)
            add(100, 4);
        if (slot == 101)
            add(101, 5);
        add(102, 6);
        // Added without a test, unlike the typed items around it: the name is written even where
        // the item already exists.
        steps.append({true, slot});
        add(3, 1);
        add(4, 2);
        add(41, 7);
        if (model == 66) {
            add(5, 3);
            steps.append({true, 5});
        }
    } else {
        // An old-format memory that already has item 5 would lose its present song, so the user is
        // asked first; a no ends here with nothing written.
        if (!missing(3)
            && !tell({QStringLiteral("2416"), {}, {}, {}, foundation::UserMessage::Kind::Question}))
            return false;
        add(3, 1);
        add(4, 2);
        add(5, 3);
        add(41, 7);
        steps.append({true, 5});
    }

    for (const Step& step : steps) {
        const BankEdit edit = step.text ? WriteTextChunk(bankFile, midiName, memory, step.id)
                                        : WriteTypedChunk(bankFile, memory, step.id);
        if (isFailure(edit)) {
            before.restore();
            tell(bankEditMessage(edit, bankFile));
            analyze(bankFile, 0);
            return false;
        }
    }
    analyze(bankFile, 0);
    return true;
}

// Puts a numbered MIDI file at TargetPath. A file waiting in the pool folder is used first; only
// an empty pool leads to a generated one. In neither case is an existing target replaced.
bool FileLinks::ProvideFnrMidiFile(const QString& TargetPath)
{
    const QString pool = m_programDir + QLatin1String(kMidiPagePool);
    QDir().mkpath(pool);
    const QStringList files = platform::listFilesRecursive(pool, QStringLiteral("*.mid"), true);
    if (!files.isEmpty()) {
        // The file is moved, not copied, so each pool file serves once. If the move fails, no file
        // is generated in its place.
        const QString source = files.last();
        if (platform::moveFileNoReplace(source, TargetPath) != platform::RenameResult::Ok) {
            tell(foundation::UserMessage::alert(QStringLiteral("2328"), source, fileNamePart(TargetPath)));
            if (m_services.refreshSongGrid)
                m_services.refreshSongGrid();
            return false;
        }
        return true;
    }

    const QString subDir = m_services.currentSubDir ? m_services.currentSubDir() : QString();
    QDir().mkpath(QDir::cleanPath(m_settings.setup.bankFolder + QLatin1Char('/') + subDir));
    // The search ignores letter case, so a file whose name differs only in case also blocks the
    // new one.
    if (!platform::resolveCaseInsensitive(TargetPath).isEmpty())
        return false;
    // The file's three data bytes hold no larger number; a file past it would
    // call another, lower number's pages.
    if (m_settings.FnrCounter >= kFnrMaxNumber) {
        tell(foundation::UserMessage::alert(QStringLiteral("2496"), QString::number(kFnrMaxNumber)));
        return false;
    }
    // A negative counter is treated as 0: -5 gives number 1, and 41 gives 42.
    const int number = std::max(0, m_settings.FnrCounter) + 1;
    const QByteArray bytes = FnrMidiBytes(number, m_settings.setup.fnrChannel);
    if (bytes.isEmpty())
        return false;
    // Written beside the target and renamed without replacing, so that a file
    // that appears meanwhile is never overwritten.
    const QString temporary = QFileInfo(TargetPath).absolutePath() + QStringLiteral("/.brk-fnr-")
        + QUuid::createUuid().toString(QUuid::Id128);
    // writeWholeFile returns an empty text on success. After a failure the temporary file is
    // removed, so no partly written one stays beside the target.
    if (!platform::writeWholeFile(temporary, bytes).isEmpty()) {
        QFile::remove(temporary);
        return false;
    }
    if (platform::renameNoReplace(temporary, TargetPath) != platform::RenameResult::Ok) {
        QFile::remove(temporary);
        return false;
    }
    // The number counts as used only once the file is in place, so a failed attempt leaves it for
    // the next call. Saving at once keeps a later session from giving out the same number again.
    m_settings.FnrCounter = number;
    if (m_services.saveSettings)
        m_services.saveSettings();
    return true;
}

// The bank and the memory play no part; only the target path decides.
bool FileLinks::ImportMidiPagePool(const QString& /*BankFile*/, const QString& TargetPath, int /*Memory*/)
{
    return ProvideFnrMidiFile(TargetPath);
}

BankEdit FileLinks::SetBankItemValue(const QString& BankFile, const QString& MidiFile, const QString& Folder,
                                     int Memory, quint8 ItemId)
{
    const ImportVolume volume = m_services.importVolume ? m_services.importVolume() : ImportVolume{};
    // The bank:: qualifier is needed: inside the class the plain name finds this member, which
    // hides the six-argument function.
    return bank::SetBankItemValue(BankFile, MidiFile, Folder, Memory, ItemId, volume);
}

} // namespace brenkolt::bank
