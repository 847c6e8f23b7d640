// The entry rules, link kinds, questions and refusals of the main window's
// voice and linked-file lists.

#include "songdb/link_lists.h"

#include "foundation/captions.h"
#include "foundation/text_cuts.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

#include <QRegularExpression>
#include <QStringList>

namespace brenkolt::songdb {

namespace {

using foundation::UserMessage;

// Turns clicks on the main window's list entries into decisions and window contents, working on
// the entry's text. decideLinkAction picks one of four helpers by list; these read the entry and
// return a kind letter with a question, a refusal, or an empty decision. The
// Pass...EntryToPathWindow functions work out the old directory and type box for a clicked entry,
// sharing passEntry except for voices, whose path stands in parentheses. currentRelinkBank and
// memoryHasFnr read the song table instead of an entry. The functions return results and leave
// showing and applying them to the caller.
UserMessage linkQuestion(const QString& key, const QString& p1)
{
    return {key, p1, {}, {}, UserMessage::Kind::Question};
}

using foundation::cutBefore;

// The folder part of the text from its first blank, the blank kept.
QString folderFromBlank(const QString& text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString from = blank >= 0 ? text.mid(blank) : text;
    // Without a "/" lastIndexOf gives -1, so left(0) returns an empty text. "12
    // I:/SONGS/POP/a.mid" gives " I:/SONGS/POP/".
    return from.left(from.lastIndexOf(QLatin1Char('/')) + 1);
}

// The text must be upper case, as must the entry handed in. It may stand anywhere in the entry,
// not just at its end.
bool has(const QString& upper, const char* text)
{
    return upper.contains(QLatin1String(text));
}

// Path questions: "2235" while no new folder is chosen, "2236" with one.
UserMessage pathQuestion(bool newFolderSet, const QString& p1)
{
    return linkQuestion(newFolderSet ? QStringLiteral("2236") : QStringLiteral("2235"), p1);
}

// Both prefixes open a quotation mark in front of the entry; the parameter built with them carries
// no closing one.
const QString kQuoteOne = QStringLiteral(" \"");
const QString kQuoteTwo = QStringLiteral("  \"");

// The order of the checks decides which message wins: the left voice's delete exit, then the
// expansion refusal, then the exit for Delete or no Path action, then the question.
LinkDecision decideVoice(const LinkRequest& r)
{
    LinkDecision d;
    const VoiceEntry voice = voiceEntry(r.entry);
    if (r.deleteMode && r.list == LinkList::VoiceLeft)
        return d;
    // Tested before the mode and the action, so an expansion voice is refused with 2445 even while
    // no Path action is chosen, and also in delete mode for the three right voices.
    if (voice.expansion && !r.expansionPackOn) {
        d.message = UserMessage::alert(QStringLiteral("2445"));
        return d;
    }
    if (r.deleteMode || r.action == PathAction::None)
        return d;
    // A "/" in the entry means the voice comes from a file that can move. "3*Grand Piano
    // (I:/VOICES/PIANO/Mine.VRM)" asks about "3*Grand Piano"; voices use 2236 whether or not a new
    // folder is set.
    if (voice.voiceFile) {
        d.kind = QLatin1Char('V');
        d.message = linkQuestion(QStringLiteral("2236"), kQuoteTwo + cutBefore(r.entry, QLatin1Char('(')).trimmed());
    } else {
        d.message = UserMessage::alert(QStringLiteral("2243"),
                                       cutBefore(cutBefore(r.entry, QLatin1Char('(')), QLatin1Char('[')).trimmed());
    }
    return d;
}

// These questions name the memory number and the bank file, not the linked file: memory 4 of
// Love.RGT gives the parameter 4, two blanks, a quotation mark and Love.RGT. Path without an
// action leaves the decision empty.
LinkDecision decideExtension(const LinkRequest& r)
{
    LinkDecision d;
    const bool looper = r.list == LinkList::ChordLooper;
    const QString text = QString::number(entryMemory(r.entry)) + kQuoteTwo + r.bankFile.trimmed();
    if (r.deleteMode) {
        d.kind = QLatin1Char(looper ? 'G' : 'I');
        d.message = linkQuestion(QStringLiteral("2237"), text);
    } else if (r.action != PathAction::None) {
        d.kind = QLatin1Char(looper ? 'K' : 'J');
        d.message = pathQuestion(r.newFolderSet, text);
    }
    return d;
}

LinkDecision decideSong(const LinkRequest& r, const QString& upper, const QString& trimmed)
{
    LinkDecision d;
    const bool audioList = r.list == LinkList::Audio;
    // A .KAR entry counts as MIDI in the Song list but not in the Audio list. An entry matching
    // both groups is treated as MIDI, because the kind letters below test midi first.
    const bool midi = audioList ? has(upper, ".MID") : has(upper, ".MID") || has(upper, ".KAR");
    const bool audio = has(upper, ".MP3") || has(upper, ".WAV");
    // Set ahead of the returns below, so the flag can be true in a decision without a kind; it
    // matters to the caller once there is a question.
    d.fnrGuard = r.entry.contains(QLatin1Char('@'));
    if (r.deleteMode) {
        if (midi || audio) {
            d.kind = QLatin1Char(midi ? 'M' : 'A');
            d.message = linkQuestion(QStringLiteral("2237"), kQuoteOne + r.entry);
        }
        return d;
    }
    // An entry without a "/" still goes on to the Path question when a new folder is set, since
    // that folder then supplies the missing path.
    if (!upper.contains(QLatin1Char('/')) && !r.newFolderSet) {
        // A song without a file has nowhere to move; the Audio list says so
        // whatever the Path action.
        if (audioList)
            d.message = UserMessage::alert(QStringLiteral("2238"), trimmed);
        return d;
    }
    if (r.action == PathAction::None || !(midi || audio))
        return d;
    d.kind = QLatin1Char(midi ? 'B' : 'C');
    d.message = pathQuestion(r.newFolderSet, kQuoteTwo + trimmed);
    return d;
}

// Serves the Style, Multipad and Text lists. Delete asks at once, with or without a path in the
// entry; Path needs a "/" there, otherwise the list's own alert is returned without a kind.
LinkDecision decideFile(const LinkRequest& r, const QString& upper, const QString& trimmed)
{
    LinkDecision d;
    const QChar deleteKind = r.list == LinkList::Style ? QLatin1Char('S')
                             : r.list == LinkList::Multipad ? QLatin1Char('P')
                                                            : QLatin1Char('T');
    if (r.deleteMode) {
        d.kind = deleteKind;
        d.message = linkQuestion(QStringLiteral("2237"), kQuoteOne + (r.list == LinkList::Text ? trimmed : r.entry));
        return d;
    }
    if (r.action == PathAction::None)
        return d;
    const bool internal = !upper.contains(QLatin1Char('/'));
    switch (r.list) {
    case LinkList::Style:
        if (internal) {
            d.message = UserMessage::alert(QStringLiteral("2374"), cutBefore(trimmed, QLatin1Char('[')).trimmed());
            return d;
        }
        d.kind = QLatin1Char('D');
        // Style returns here rather than sharing the last question, because its parameter keeps
        // any text from "(" on, and has the quotation mark only when a new folder is set.
        d.message = r.newFolderSet ? linkQuestion(QStringLiteral("2236"), kQuoteTwo + trimmed)
                                   : linkQuestion(QStringLiteral("2235"), trimmed);
        return d;
    case LinkList::Multipad:
        if (internal) {
            // Cutting at both brackets in turn leaves the text before whichever comes first, so
            // the alert shows the bare name.
            d.message = UserMessage::alert(QStringLiteral("2243"),
                                           cutBefore(cutBefore(trimmed, QLatin1Char('(')), QLatin1Char('[')).trimmed());
            return d;
        }
        d.kind = QLatin1Char('E');
        break;
    // Text is the list that arrives here; decideLinkAction sends the voice, extension, Song and
    // Audio lists to other helpers.
    default:
        if (internal) {
            d.message = UserMessage::alert(QStringLiteral("2238"),
                                           cutBefore(cutBefore(trimmed, QLatin1Char('[')), QLatin1Char('(')).trimmed());
            return d;
        }
        d.kind = QLatin1Char('F');
        break;
    }
    d.message = pathQuestion(r.newFolderSet, kQuoteTwo + cutBefore(trimmed, QLatin1Char('(')).trimmed());
    return d;
}

// The Path help notes, line by line, blanks and all. A name in brackets is a
// control of "Change directory entries", named as the window shows it.
const char16_t* const kPathHelpEnglish[] = {
    u"In the following window, please select the function to be applied.",
    u"",
    u"1. Remove directory: Press the \"[Delete directory]\" button and then double click on an entry in the",
    u"    lower windows.",
    u"2. Rename directory:  In the \"[New directory]\" input, select a directory from the USB stick or ",
    u"    manually enter a directory in the form Drive:\\Directory. Then in \"[New external device]\"",
    u"    select the keyboard USB drive. Then press the \"[Rename directory]\" button.",
    u"3. Rename drive:  Activate \"[Change drive only]\" and select a drive. Then press the button",
    u"    \"[Rename directory]\".",
    u"",
    u"Now double-click on the entries to be changed in the respective lower windows.",
};
// The names in brackets stay English here too: pathHelpNote uses them as keys for
// foundation::caption, so translating one would break its lookup.
const char16_t* const kPathHelpGerman[] = {
    u"Im folgenden Fenster wählen Sie bitte die Funktion aus, die Sie anwenden möchten.",
    u"",
    u"1. Verzeichnis entfernen: Drücken Sie die Schaltfläche \"[Delete directory]\" und doppelklicken Sie dann ",
    u"    auf einen Eintrag im unteren Fenster.",
    u"2. Verzeichnis umbenennen:  Wählen Sie in der Eingabe \"[New directory]\" ein Verzeichnis vom USB-Stick oder ",
    u"    editieren Sie ein Verzeichnis in der Form \"Laufwerk:\\Verzeichnis\". Wählen Sie dann mit \"[New external device]\"",
    u"    das USB-Laufwerk des Keyboard aus. Drücken Sie anschließend die Schaltfläche \"[Rename directory]\".",
    u"3. Laufwerk umbenennen:  Aktivieren Sie \"[Change drive only]\" und wählen Sie ein Laufwerk aus.",
    u"    Drücken Sie dann die Schaltfläche  \"[Rename directory]\".",
    u"",
    u"Doppelklicken Sie nun in den jeweiligen unteren Fenstern auf die zu ändernden Einträge.",
};

} // namespace

bool isVoiceList(LinkList list)
{
    return list == LinkList::VoiceLeft || list == LinkList::VoiceRight1 || list == LinkList::VoiceRight2
           || list == LinkList::VoiceRight3;
}

bool isExtensionList(LinkList list)
{
    return list == LinkList::ChordLooper || list == LinkList::MidiSetting;
}

// The comparison is exact, including case. Any other caption gives None, for which the Path
// decisions ask no question.
PathAction pathActionOf(const QString& caption)
{
    if (caption == QLatin1String("Path ren"))
        return PathAction::Rename;
    if (caption == QLatin1String("Path del"))
        return PathAction::Remove;
    return PathAction::None;
}

int entryMemory(const QString& entry)
{
    // "3*Grand Piano" is cut to "3" at the star. "12 I:/SONGS/a.mid" has no star and is cut to
    // "12" at the blank below. Trimming between the cuts keeps a leading blank from emptying the
    // text.
    QString text = cutBefore(entry, QLatin1Char('*')).trimmed();
    text = cutBefore(text, QLatin1Char(' '));
    bool ok = false;
    const int memory = text.toInt(&ok);
    return ok ? memory : 0;
}

// The entry is not trimmed here, so a leading blank would be taken for the one after the memory
// number; PassSongEntryToPathWindow trims before it asks for the file name. An entry without a
// blank gives an empty text.
QString entryLinkText(const QString& entry)
{
    const qsizetype blank = entry.indexOf(QLatin1Char(' '));
    return blank >= 0 ? entry.mid(blank + 1) : QString();
}

QString entryFileName(const QString& entry)
{
    const QString link = entryLinkText(entry);
    return link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
}

QString entryFolderName(const QString& entry)
{
    const QString link = entryLinkText(entry);
    const qsizetype last = link.lastIndexOf(QLatin1Char('/'));
    if (last < 0)
        return {};
    // The test on last matters because Qt takes a start of -1 as the last character and would
    // search the whole link again. "5 I:/SONGS/POP/a.mid" gives "POP"; "5 I:/a.mid" has one "/"
    // and gives an empty text.
    const qsizetype before = last > 0 ? link.lastIndexOf(QLatin1Char('/'), last - 1) : -1;
    return before >= 0 ? link.mid(before + 1, last - before - 1) : QString();
}

QString entryOldFolder(const QString& entry)
{
    return folderFromBlank(entry).trimmed();
}

bool isFnrPageLink(const QString& entry)
{
    return entry.contains(QLatin1Char('@')) && entry.contains(QLatin1String(".S835."));
}

// "3*Grand Piano  (I:/VOICES/PIANO/Mine.VRM)" splits into voice text "3*Grand Piano  ", folder
// "I:/VOICES/PIANO/" and file name "Mine.VRM". Without a "(" folder and file name stay empty,
// while the two flags still look at the whole entry.
VoiceEntry voiceEntry(const QString& entry)
{
    VoiceEntry v;
    v.voiceText = cutBefore(entry, QLatin1Char('('));
    const qsizetype open = entry.indexOf(QLatin1Char('('));
    const QString after = open >= 0 ? entry.mid(open + 1) : QString();
    const qsizetype slash = after.lastIndexOf(QLatin1Char('/'));
    v.folder = after.left(slash + 1);
    v.fileName = after.mid(slash + 1).trimmed();
    // The size test leaves a name that is just ")" as it is instead of emptying it.
    if (v.fileName.size() > 1 && v.fileName.endsWith(QLatin1Char(')')))
        v.fileName.chop(1);
    const QString upper = entry.toUpper();
    v.voiceFile = upper.contains(QLatin1Char('/'));
    v.expansion = upper.contains(QLatin1String("/EXPANSION/"));
    return v;
}

quint32 ListTextColour(quint32 background, bool marked)
{
    const double red = background & 0xFF;
    const double green = (background >> 8) & 0xFF;
    const double blue = (background >> 16) & 0xFF;
    // The weights add up to 1, so brightness runs from 0 to 255. Pure red (0x0000FF) gives 63.75
    // and gets light text; mid grey (0x808080) gives exactly 128 and still counts as dark.
    const double brightness = 0.25 * red + 0.625 * green + 0.125 * blue;
    if (brightness > 128)
        return marked ? 0xFF0000u : 0x000000u;
    return marked ? 0x00FFFFu : 0xFFFFFFu;
}

// Voice and extension entries are tested first because their helpers read the entry their own way;
// the rest share the upper-case and trimmed forms made here.
LinkDecision decideLinkAction(const LinkRequest& request)
{
    if (isVoiceList(request.list))
        return decideVoice(request);
    if (isExtensionList(request.list))
        return decideExtension(request);
    const QString upper = request.entry.toUpper();
    const QString trimmed = request.entry.trimmed();
    if (request.list == LinkList::Song || request.list == LinkList::Audio)
        return decideSong(request, upper, trimmed);
    return decideFile(request, upper, trimmed);
}

QString newDriveFolder(const QString& oldFolder, const QString& newDirectory)
{
    const QString target = newDirectory.trimmed();
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    const qsizetype separator = target.indexOf(QRegularExpression(QStringLiteral("[/\\\\]")));
    // A colon counts as a drive prefix only before the first separator, so "USB1:/New" gives
    // "USB1:". Without such a colon the first character is taken as the drive: "J/New" gives "J:".
    const QString prefix = colon > 0 && (separator < 0 || colon < separator) ? target.left(colon + 1)
                                                                               : target.left(1) + QLatin1Char(':');
    QString rest = oldFolder.trimmed();
    const qsizetype oldColon = rest.indexOf(QLatin1Char(':'));
    if (oldColon >= 0)
        rest = rest.mid(oldColon + 1);
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    return prefix + rest;
}

QString voiceNewFolder(const VoiceEntry& voice, PathAction action, bool onlyNewDrive, const QString& newDirectory,
                       const QString& linkFolder)
{
    // Remove is tested first, so it wins over the new drive option.
    if (action == PathAction::Remove)
        return voice.folder.left(3);
    if (onlyNewDrive)
        return newDriveFolder(voice.folder, newDirectory);
    return linkFolder;
}

namespace {

// The steps the song, file and extension hand-overs share.
PathWindowFill passEntry(const QString& Entry, const PathWindowState& window, bool extension)
{
    PathWindowFill fill;
    if (!window.shown)
        return fill;
    fill.act = true;
    const QString trimmed = Entry.trimmed();
    // The suggestion is made just while the edit still reads its default text, so a directory
    // already chosen there is not overwritten.
    if (!trimmed.isEmpty() && window.pathSelected && window.newDirectoryText == kChooseNewDirectory)
        fill.suggestedNewDirectory = folderFromBlank(trimmed).trimmed();
    // While Path is selected, a click offers at most the suggestion; the old directory and
    // subdirectory tick stay untouched.
    if (window.pathSelected)
        return fill;
    fill.untickSubdirectories = true;
    if (!Entry.contains(QLatin1Char(':')) || (extension && !Entry.contains(QLatin1String(":/"))))
        return fill;
    const QString folder = folderFromBlank(trimmed);
    fill.setOldDirectory = true;
    fill.oldDirectory = window.onlyNewDrive ? folder.left(4).trimmed() + QLatin1Char('*') : folder.trimmed();
    return fill;
}

} // namespace

PathWindowFill PassSongEntryToPathWindow(const QString& Entry, const PathWindowState& window)
{
    PathWindowFill fill = passEntry(Entry, window, false);
    // setOldDirectory tells whether passEntry got to its end. If it did not, the fill goes back as
    // it is, without a type box or old devices.
    if (!fill.setOldDirectory)
        return fill;
    if (window.fileTypeEnabled) {
        const QString name = entryFileName(Entry.trimmed()).toUpper();
        fill.typeBox = has(name, ".MID") || has(name, ".KAR") ? 1 : 2;
        fill.enableOldDevices = true;
    }
    return fill;
}

PathWindowFill PassFileEntryToPathWindow(const QString& Entry, int Kind, const PathWindowState& window)
{
    PathWindowFill fill = passEntry(Entry, window, false);
    if (!fill.setOldDirectory)
        return fill;
    // Kinds 3 to 5 are the type box numbers themselves; other kinds leave the box at 0.
    if (window.fileTypeEnabled && Kind >= 3 && Kind <= 5)
        fill.typeBox = Kind;
    fill.enableOldDevices = true;
    return fill;
}

PathWindowFill PassExtensionEntryToPathWindow(const QString& Entry, int ListNo, const PathWindowState& window)
{
    PathWindowFill fill = passEntry(Entry, window, true);
    if (!fill.setOldDirectory)
        return fill;
    if (window.fileTypeEnabled) {
        if (ListNo == 17)
            fill.typeBox = 13;
        else if (ListNo == 16 && !window.audioLinkMultiPad)
            fill.typeBox = 7;
    }
    fill.enableOldDevices = true;
    return fill;
}

// Voice entries do not go through passEntry, because their path stands after "(" and no new
// directory is suggested. An entry with ":/" but no "(" just unticks the subdirectories.
PathWindowFill PassVoiceEntryToPathWindow(const QString& Entry, int ListNo, const PathWindowState& window)
{
    PathWindowFill fill;
    if (!window.shown || window.pathSelected || !Entry.contains(QLatin1String(":/")))
        return fill;
    fill.act = true;
    fill.untickSubdirectories = true;
    const qsizetype open = Entry.indexOf(QLatin1Char('('));
    if (open < 0)
        return fill;
    const QString after = Entry.mid(open + 1);
    const QString folder = after.left(after.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype blank = folder.indexOf(QLatin1Char(' '));
    QString old = window.onlyNewDrive ? folder.mid(blank >= 0 ? blank : 0, 3).trimmed() + QLatin1Char('*')
                                      : (blank >= 0 ? folder.mid(blank) : folder).trimmed();
    if (old.startsWith(QLatin1Char('(')))
        old.remove(0, 1);
    fill.setOldDirectory = true;
    fill.oldDirectory = old;
    fill.enableOldDevices = true;
    // Lists 10 to 13 tick boxes 9 to 12, one lower than the list number.
    if (window.fileTypeEnabled && ListNo >= 10 && ListNo <= 13)
        fill.typeBox = ListNo - 1;
    return fill;
}

RelinkBank currentRelinkBank(SongDatabase& database)
{
    RelinkBank bank;
    if (!database.songTableOpen())
        return bank;
    bank.bankFile = database.GetBankFilePath(false);
    bank.bankRow = database.value("REG").trimmed() == kRegBank;
    return bank;
}

bool memoryHasFnr(const SongDatabase& database, int Memory)
{
    platform::dbf::Table* songs = database.Dbf1();
    if (!database.songTableOpen() || !songs)
        return false;
    const QByteArray bsnr = songs->value("BSNR").trimmed();
    const int bsnrField = songs->fieldIndex("BSNR");
    const int memField = songs->fieldIndex("Mem");
    const int fnrField = songs->fieldIndex("FNR");
    // An empty BSNR must stop here, or it would match other rows whose BSNR is blank.
    if (bsnr.isEmpty() || bsnrField < 0 || memField < 0 || fnrField < 0)
        return false;
    const QByteArray memory = QByteArray::number(Memory);
    // Going through the physical records bypasses the filter and leaves the current record where
    // it is. Record numbers start at 1.
    for (int recNo = 1; recNo <= songs->physicalRecordCount(); ++recNo) {
        if (songs->isDeleted(recNo) || songs->recordValue(recNo, bsnrField).trimmed() != bsnr)
            continue;
        // The bank row carries memory 1 too, with the bank's own FNR.
        if (songs->recordValue(recNo, memField).trimmed() == memory
            && !songs->recordValue(recNo, fnrField).trimmed().isEmpty())
            return true;
    }
    return false;
}

QString pathHelpNote(bool german)
{
    QStringList lines;
    if (german) {
        for (const char16_t* line : kPathHelpGerman)
            lines << QString::fromUtf16(line);
    } else {
        for (const char16_t* line : kPathHelpEnglish)
            lines << QString::fromUtf16(line);
    }
    QString note = lines.join(QStringLiteral("\r\n"));
    static const QRegularExpression control(QStringLiteral("\\[([^\\]]+)\\]"));
    // The search starts again from the beginning after a replacement, because the caption may
    // differ in length and shift later positions. Captions must not hold bracketed text
    // themselves, or they would be matched again.
    for (QRegularExpressionMatch found = control.match(note); found.hasMatch(); found = control.match(note))
        note.replace(found.capturedStart(), found.capturedLength(), foundation::caption(found.captured(1)));
    return note;
}

} // namespace brenkolt::songdb
