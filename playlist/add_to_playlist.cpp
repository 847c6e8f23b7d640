// "Add to playlist": one entry appended, or a new playlist made.

#include "playlist/add_to_playlist.h"

#include "bank/bank_of_row.h"
#include "foundation/device_config.h"
#include "platform/dbf/table.h"
#include "platform/paths/mount_table.h"
#include "platform/paths/whole_file.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_format.h"

#include <QFile>
#include <QFileInfo>

namespace brenkolt::playlist {

namespace {


QByteArray field(const platform::dbf::Table& songs, int recNo, const char* name)
{
    return songs.recordValue(recNo, songs.fieldIndex(name));
}

bool isBankRow(const QByteArray& reg)
{
    return reg.trimmed() == "BF";
}

// The record that names a row's bank file: the row itself when it is a bank
// row or its text names one, else the nearest bank row above it. Reads the rows above
// without moving the table, so the grid stays on its record throughout.
int bankRecordOf(const platform::dbf::Table& songs, int recNo, const QByteArray& ownBank)
{
    // A bank row whose name the table cut may have lost its ".RGT".
    if (brenkolt::bank::isBankRow(songs, recNo) || ownBank.toUpper().contains(".RGT"))
        return recNo;
    for (int r = songs.rowOf(recNo) - 1; r >= 0; --r) {
        const int above = songs.recNoAt(r);
        if (isBankRow(field(songs, above, "REG")))
            return above;
    }
    return recNo;
}

// "Mem" minus one; anything that is not a whole number gives "0".
QByteArray registFor(const QByteArray& reg, const QByteArray& mem)
{
    if (isBankRow(reg))
        return "OFF";
    bool ok = false;
    const int number = mem.trimmed().toInt(&ok);
    return ok ? QByteArray::number(number - 1) : QByteArray("0");
}

QByteArray titleOf(const QByteArray& text)
{
    const qsizetype dot = text.lastIndexOf('.');
    return dot < 0 ? text : text.left(dot);
}

// The duplicate key: the line without its last column, upper case, no blanks.
QByteArray entryKey(QByteArrayView line)
{
    QByteArray key(line.data(), line.size());
    const qsizetype tab = key.lastIndexOf('\t');
    if (tab >= 0)
        key.truncate(tab);
    key = key.toUpper();
    key.replace(" ", "");
    return key;
}

AddSongOutcome withNote(AddSongOutcome::Result result, const QString& key, bool overMain = false)
{
    AddSongOutcome outcome;
    outcome.result = result;
    outcome.note = foundation::UserMessage::note(key);
    outcome.note.kind = foundation::UserMessage::Kind::TimedNote;
    outcome.overMainWindow = overMain;
    return outcome;
}

} // namespace

bool playlistNameLeavesFolder(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."));
}

AddSongOutcome AddSongToPlaylist(const platform::dbf::Table& songs, const QString& playlistPath,
                                 const AddSongChoices& choices, const PlaylistContext& context)
{
    return AddSongToPlaylist(songs, playlistPath, choices, context, platform::MountTable::system());
}

AddSongOutcome AddSongToPlaylist(const platform::dbf::Table& songs, const QString& playlistPath,
                                 const AddSongChoices& choices, const PlaylistContext& context,
                                 const platform::MountTable& mounts)
{
    if (!songs.isOpen() || songs.isEmpty() || songs.RecNo() < 1)
        return {};
    const int recNo = songs.RecNo();
    const QByteArray bank = brenkolt::bank::storedRegistrationName(songs, recNo);
    const QByteArray reg = field(songs, recNo, "REG");
    // The table keeps names only up to its fields' widths: the line names
    // the real folder and file, or nothing is written.
    const brenkolt::bank::RowBank real =
        brenkolt::bank::bankOfRow(context.bankFolder(), songs, bankRecordOf(songs, recNo, bank));
    if (!real.known()) {
        AddSongOutcome outcome;
        outcome.result = AddSongOutcome::Result::PathFailed;
        outcome.note = brenkolt::bank::unknownBankMessage(real);
        return outcome;
    }
    const QByteArray subDir = real.subDir.toUtf8();
    const QByteArray bankFile = real.bank.toUtf8();

    // FILEPATH on the keyboard's drive. Without a folder the keyboard knows
    // the song is refused, with a note that stays until the musician has
    // read what to set.
    const foundation::PlaylistWorkFolder folder =
        foundation::playlistBankFolder(context.settings, choices.driveLetter, context.programDir, mounts);
    if (!folder.ok()) {
        AddSongOutcome outcome;
        outcome.result = AddSongOutcome::Result::PathFailed;
        outcome.note = folder.status == foundation::PlaylistWorkFolder::Status::NotSet
            ? foundation::UserMessage::alert(QStringLiteral("19207"))
            : folder.problem();
        return outcome;
    }
    PlaylistEntry entry;
    entry.TITLE = titleOf(isBankRow(reg) ? bankFile : bank);
    entry.FILEPATH = keyboardFilePath(folder.folder.toUtf8(), subDir, bankFile);
    entry.REGIST = registFor(reg, field(songs, recNo, "MEM"));
    entry.OPENVIEWER = choices.viewer.toUtf8();
    QByteArray line = formatPlaylistLine(entry);
    line.replace('\\', '/');

    // Renames an earlier cleaner run owes this playlist go in before it is
    // read, or they would reach the line added now.
    if (!context.file.mayWrite(playlistPath)) {
        AddSongOutcome outcome;
        outcome.result = AddSongOutcome::Result::WriteFailed;
        outcome.line = line;
        return outcome;
    }
    // The playlist is read whole: for the duplicate test and to be written
    // back with the entry added.
    QFile file(playlistPath);
    if (!QFileInfo(playlistPath).isFile() || file.size() > kMaxPlaylistFileBytes || !file.open(QIODevice::ReadOnly)) {
        AddSongOutcome outcome;
        outcome.result = AddSongOutcome::Result::NotOpened;
        outcome.line = line;
        return outcome;
    }
    QByteArray content = file.readAll();
    file.close();

    const QByteArray key = entryKey(line);
    PlaylistLineReader reader(content);
    QByteArrayView existing;
    while (reader.next(existing)) {
        if (entryKey(existing) == key) {
            AddSongOutcome outcome = withNote(AddSongOutcome::Result::Duplicate, QStringLiteral("19201"));
            outcome.line = line;
            return outcome;
        }
    }

    const LineEnd end = lineEndOf(content);
    endLastLine(content);
    content += line;
    content += '\n';
    const bool written = platform::writeWholeFile(playlistPath, withLineEnd(content, end)).isEmpty();
    AddSongOutcome outcome = written ? withNote(AddSongOutcome::Result::Added, QStringLiteral("19203"), true)
                                     : withNote(AddSongOutcome::Result::WriteFailed, QStringLiteral("19202"));
    outcome.line = line;
    return outcome;
}

CreatePlaylistOutcome CreatePlaylistFile(const PlaylistContext& context, const QString& typedName)
{
    CreatePlaylistOutcome outcome;
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return outcome;
    if (playlistNameLeavesFolder(name)) {
        outcome.note = foundation::UserMessage::alert(QStringLiteral("24441"), name);
        return outcome;
    }
    const QString path = playlistPathFor(context, name);
    if (!context.file.mayWrite(path))
        return outcome;
    if (QFileInfo::exists(path)) {
        outcome.note = foundation::UserMessage::note(QStringLiteral("19206"), name);
        outcome.note.kind = foundation::UserMessage::Kind::TimedNote;
        return outcome;
    }
    QByteArray header = playlistHeaderLine();
    header += lineEndBytes(kNewPlaylistLineEnd);
    if (!platform::writeWholeFile(path, header).isEmpty()) {
        outcome.note = foundation::UserMessage::note(QStringLiteral("19202"));
        outcome.note.kind = foundation::UserMessage::Kind::TimedNote;
        return outcome;
    }
    outcome.created = true;
    return outcome;
}

} // namespace brenkolt::playlist
