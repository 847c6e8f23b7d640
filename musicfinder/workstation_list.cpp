// Reading and extending the workstation list MfdV13.keyb.

#include "musicfinder/workstation_list.h"

#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::musicfinder {

using foundation::UserMessage;

namespace {

// Reads and rewrites a text file that holds one name a line. LoadWorkstationList and
// AddWorkstationToList both go through readListLines, whose three results keep a missing file
// apart from an unreadable one. Adding a name reads the whole list, drops its blank lines, appends
// the name and passes everything to WriteWorkstationList. Names are Latin-1 bytes in both
// directions.
enum class ListFileState { Missing, Read, Unreadable };

// The file's lines without their line ends; the import writes CR LF, other
// editors LF alone.
ListFileState readListLines(const QString& path, QList<QByteArray>* lines, QString* reason)
{
    // A folder of that name counts as missing too.
    if (!QFileInfo(path).isFile())
        return ListFileState::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return ListFileState::Unreadable;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so the error is checked before the bytes
    // are used; a partial list written back would lose names.
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return ListFileState::Unreadable;
    }
    QList<QByteArray> split = bytes.split('\n');
    // A final line end leaves an empty last piece: "A\r\nB\r\n" splits into "A\r", "B\r" and "".
    // An empty file gives no lines.
    if (!split.isEmpty() && split.last().isEmpty())
        split.removeLast();
    for (QByteArray& line : split) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    *lines = split;
    return ListFileState::Read;
}

UserMessage unreadable(const QString& path, const QString& reason)
{
    return UserMessage::alert(QStringLiteral("7990"), QDir::toNativeSeparators(path), reason);
}

} // namespace

WorkstationListRead LoadWorkstationList(const QString& listPath, const QString& name)
{
    WorkstationListRead read;
    const QString wanted = name.trimmed().toUpper();
    // The name is already in upper case, so "full" asks for the whole list as well.
    const bool whole = wanted == QLatin1String(kWholeWorkstationList);
    QList<QByteArray> lines;
    QString reason;
    switch (readListLines(listPath, &lines, &reason)) {
    case ListFileState::Missing:
        return read;
    case ListFileState::Unreadable:
        read.found = true;
        read.failure = unreadable(listPath, reason);
        return read;
    case ListFileState::Read:
        break;
    }
    read.found = true;
    for (const QByteArray& line : lines) {
        const QString text = QString::fromLatin1(line);
        if (text.trimmed().isEmpty())
            continue;
        // Names are returned as read, while the comparison below ignores outer spaces and case: a
        // line " abc " matches "ABC".
        if (whole)
            read.names.append(text);
        if (text.trimmed().toUpper() == wanted)
            read.listed = true;
    }
    if (whole)
        read.names.append(QLatin1String(kAllWorkstations));
    return read;
}

WorkstationAdd AddWorkstationToList(const QString& listPath, const QString& name)
{
    WorkstationAdd added;
    QList<QByteArray> lines;
    QString reason;
    switch (readListLines(listPath, &lines, &reason)) {
    case ListFileState::Missing:
        return added;
    case ListFileState::Unreadable:
        added.outcome = WorkstationAddOutcome::Failed;
        added.failure = unreadable(listPath, reason);
        return added;
    case ListFileState::Read:
        break;
    }
    QList<QByteArray> names;
    for (const QByteArray& line : lines) {
        if (!line.trimmed().isEmpty())
            names.append(line);
    }
    // Tested after the read, so a missing or unreadable list is reported first, even for a blank
    // name.
    if (name.trimmed().isEmpty()) {
        added.outcome = WorkstationAddOutcome::Blank;
        return added;
    }
    // No check for duplicates: a name already listed is added again unless the caller asks
    // LoadWorkstationList first.
    names.append(name.toLatin1());
    added.failure = WriteWorkstationList(listPath, names);
    added.outcome = added.failure.isEmpty() ? WorkstationAddOutcome::Added : WorkstationAddOutcome::Failed;
    return added;
}

UserMessage WriteWorkstationList(const QString& listPath, const QList<QByteArray>& names)
{
    QByteArray bytes;
    for (const QByteArray& name : names)
        bytes += name + "\r\n";
    // An empty reason means the write succeeded.
    const QString reason = platform::writeWholeFile(listPath, bytes);
    if (!reason.isEmpty())
        return UserMessage::alert(QStringLiteral("7253"), QDir::toNativeSeparators(listPath), reason);
    return {};
}

} // namespace brenkolt::musicfinder
