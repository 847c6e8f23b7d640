// Building the playlist table from a playlist file.

#include "playlist/listen_table.h"
#include "foundation/event_pump.h"

#include "platform/codepage/umlauts.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_lists.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace brenkolt::playlist {

namespace {

// A ".tsv" in a playlist's name (any case) is cut off.
QString withoutPlaylistExtension(QString name)
{
    const qsizetype ext = name.indexOf(QLatin1String(kPlaylistExtension), 0, Qt::CaseInsensitive);
    if (ext >= 0)
        name.remove(ext, 4);
    return name;
}

} // namespace

using platform::dbf::FieldDef;
using platform::dbf::IndexOption;
using platform::dbf::IndexTag;
using platform::dbf::OpenMode;
using platform::dbf::Table;
using platform::dbf::TableWriter;

QList<FieldDef> listenFields()
{
    // The names are kept whole: the exporter writes the list back from
    // these fields, and a name cut here would be a playlist entry that leads
    // the keyboard nowhere.
    constexpr int kName = kListenNameWidth;
    return {FieldDef::character("SNR", 4),
            FieldDef::character("Title", kName),
            FieldDef::character(kListenSubDirField, kName),
            FieldDef::character("Mem", 2),
            FieldDef::character("BF", 1),
            FieldDef::character(kListenBankField, kName),
            FieldDef::character("View", 5),
            FieldDef::character("Show", 1),
            FieldDef::character("WORKDIR", 84),
            FieldDef::character(kListenBankExtField, kName),
            FieldDef::character(kListenSubDirExtField, kName)};
}

QList<IndexTag> listenTags()
{
    return {{QStringLiteral("SNR"), "SNR", IndexOption::Primary | IndexOption::Unique},
            {QStringLiteral("SUBDIR"), kListenSubDirField, {}},
            {QStringLiteral("TITLE"), "Title", {}},
            {QStringLiteral("BANK"), kListenBankField, {}},
            {QStringLiteral("BANKExt"), kListenBankExtField, {}},
            {QStringLiteral("SUBDIRExt"), kListenSubDirExtField, {}}};
}

ListenTable::ListenTable(PlaylistContext context, MemorySongTypes& songTypes, QObject* parent)
    : QObject(parent), m_context(std::move(context)), m_songTypes(songTypes), m_table(std::make_unique<Table>())
{
    m_table->setObjectName(QStringLiteral("DBF3"));
}

ListenTable::~ListenTable() = default;

const ListenTable::BankInfo& ListenTable::bankInfo(const QByteArray& subDir, const QByteArray& bankFile)
{
    // Entries name their banks many times over; the names as written find the
    // bank again without building its path.
    const QByteArray key = subDir + '/' + bankFile;
    auto it = m_banks.constFind(key);
    if (it != m_banks.constEnd())
        return *it;
    const QString folder = m_context.bankFolder();
    BankInfo info;
    // An unset Bank folder is a relative text; it must not resolve against the
    // working folder.
    if (platform::isFolderSet(folder) && !subDir.isEmpty() && !bankFile.isEmpty()) {
        // Reading the bank is the test that it is there; the file system is
        // asked only about names that cannot be read as written.
        const auto found = [&info](const QString& path) {
            if (auto present = bank::ScanReadableBankMemories(path)) {
                info.present = *present;
            } else if (!QFileInfo(path).isFile()) {
                return false;
            }
            info.path = path;
            return true;
        };
        const QString wanted =
            joinFolder(folder, QString::fromUtf8(subDir) + QLatin1Char('/') + QString::fromUtf8(bankFile));
        if (!found(wanted)) {
            const QString path = platform::resolveCaseInsensitive(wanted);
            if (!path.isEmpty())
                found(path);
        }
    }
    return *m_banks.insert(key, info);
}

bool ListenTable::viewerMissing(const QString& bankPath, const QByteArray& mem, const QByteArray& view)
{
    QString kind;
    if (view == "SCORE" || view == "LYRIC")
        kind = QStringLiteral("MID");
    else if (view == "TEXT")
        kind = QStringLiteral("TXT");
    else
        return false;
    const QString key = bankPath + QLatin1Char('\t') + QString::fromLatin1(mem) + QLatin1Char('\t') + kind;
    auto it = m_viewerMissing.constFind(key);
    if (it != m_viewerMissing.constEnd())
        return *it;
    QString viewer = QString::fromUtf8(view);
    m_songTypes.GetMemorySongTypes(bankPath, QString::fromLatin1(mem), kind, QStringLiteral("0"), viewer);
    const bool missing = viewer == QLatin1String("OFF");
    m_viewerMissing.insert(key, missing);
    return missing;
}

ListenRow ListenTable::computeRow(const PlaylistEntry& entry, int count)
{
    ListenRow row;
    row.SNR = (QByteArrayLiteral("0000") + QByteArray::number(count)).right(4);
    row.Title = entry.TITLE;
    const FilePathParts parts = splitFilePath(normalizeFilePath(entry.FILEPATH));
    row.Bank = parts.Bank;
    row.SubDir = parts.SubDir;
    row.WORKDIR = parts.WORKDIR;
    row.View = entry.OPENVIEWER;
    row.Show = "*";
    const bool wholeBank = entry.REGIST == "OFF";
    row.BF = wholeBank ? "*" : " ";
    bool isNumber = false;
    const int r = entry.REGIST.toInt(&isNumber);

    const BankInfo& info = bankInfo(row.SubDir, row.Bank);
    if (!info.path.isEmpty()) {
        int lowest = 0;
        for (int m = 1; m <= 10 && lowest == 0; ++m) {
            if (info.present[size_t(m)])
                lowest = m;
        }
        if (lowest == 0)
            row.Show = " ";
        if (wholeBank) {
            row.Mem = lowest > 0 ? QByteArray::number(lowest) : QByteArrayLiteral("OFF");
            row.BF = "*";
        } else if (isNumber) {
            row.BF = " ";
            row.Mem = QByteArray::number(r + 1);
            const bool held = r + 1 >= 1 && r + 1 <= 10 && info.present[size_t(r + 1)];
            row.Show = held ? "*" : " ";
        } else {
            row.BF = " ";
            row.Mem = entry.REGIST;
            row.Show = " ";
        }
        // A viewer needs one memory.
        if (row.BF == "*" && entry.OPENVIEWER != "OFF")
            row.Show = " ";
    } else {
        row.Mem = wholeBank ? QByteArrayLiteral("?") : isNumber ? QByteArray::number(r + 1) : entry.REGIST;
        row.Show = " ";
    }
    // Only a row still complete can lose its mark to the viewer test.
    if (row.Show == "*" && viewerMissing(info.path, row.Mem, entry.OPENVIEWER))
        row.Show = " ";
    row.BankExt = platform::ReplaceUmlauts(row.Bank);
    row.SubDirExt = platform::ReplaceUmlauts(row.SubDir);
    return row;
}

bool ListenTable::nameTooLong(const ListenRow& row)
{
    return row.Title.size() > kListenNameWidth || row.SubDir.size() > kListenNameWidth
           || row.Bank.size() > kListenNameWidth || row.WORKDIR.size() > listenFields().at(lfWORKDIR).length;
}

bool ListenTable::failTable()
{
    tell(m_context.messages, foundation::UserMessage::alert(m_table->errorString()));
    return false;
}

bool ListenTable::createTable()
{
    const QString db = m_context.dbFolder();
    if (!platform::isFolderSet(db)) {
        tell(m_context.messages,
             foundation::UserMessage::alert(QStringLiteral("2907"), QLatin1String(ListenFileName)));
        return false;
    }
    const QString path = joinFolder(db, QLatin1String(ListenFileName));
    m_table->close();
    m_table->setFilePath(path);
    // The new table is written beside the old one, which stays whole until the
    // new one is complete; the rows stream into it as they are worked out.
    m_writer = std::make_unique<TableWriter>(builtPath(), listenFields());
    if (!m_writer->open()) {
        tell(m_context.messages, foundation::UserMessage::alert(m_writer->errorString()));
        m_writer.reset();
        return false;
    }
    return true;
}

QString ListenTable::builtPath() const
{
    return m_table->filePath() + QStringLiteral(".new");
}

// Closes the filled table and puts it in place of the old one with its index
// file; a failure leaves the old table and removes the new one.
bool ListenTable::placeTable(bool filled)
{
    m_writer.reset();
    QString error;
    if (filled && Table::replaceTable(builtPath(), m_table->filePath(), &error))
        return true;
    QFile::remove(builtPath());
    if (!error.isEmpty())
        tell(m_context.messages, foundation::UserMessage::alert(error));
    return false;
}

bool ListenTable::writeRow(TableWriter& table, const ListenRow& row)
{
    const QByteArray* values[kListenFieldCount] = {&row.SNR,  &row.Title, &row.SubDir,  &row.Mem,
                                                   &row.BF,   &row.Bank,  &row.View,    &row.Show,
                                                   &row.WORKDIR, &row.BankExt, &row.SubDirExt};
    for (int f = 0; f < kListenFieldCount; ++f) {
        if (!table.setValue(f, *values[f]))
            return false;
    }
    return table.post();
}

bool ListenTable::holdsPlaylist(const QString& name) const
{
    return m_builtFrom.compare(withoutPlaylistExtension(name), Qt::CaseInsensitive) == 0;
}

namespace {

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(&file);
    return digest.result();
}

} // namespace

bool ListenTable::holdsPlaylistAsOnDisk(const QString& name) const
{
    return holdsPlaylist(name) && fileDigest(playlistPathFor(m_context, m_builtFrom)) == m_builtFileDigest;
}

void ListenTable::releaseTable()
{
    m_table->close();
    m_built = false;
}

bool ListenTable::BuildListenTable(const QString& Name)
{
    emit captionChanged(QLatin1Char('"') + Name + QLatin1Char('"'));
    m_built = false;
    m_banks.clear();
    m_viewerMissing.clear();
    emit busyChanged(true);
    struct BusyEnd {
        ListenTable* self;
        ~BusyEnd() { emit self->busyChanged(false); }
    } busyEnd{this};

    QString name = withoutPlaylistExtension(Name);
    m_builtFrom = name;
    if (!createTable())
        return false;

    const QString file = playlistPathFor(m_context, name);
    m_builtFileDigest = fileDigest(file);

    int count = 0;
    PlaylistFile& channel = m_context.file;
    m_builtFromFile = channel.OpenPlaylistFile(file, QLatin1Char('R'));
    if (m_builtFromFile) {
        QByteArray line;
        bool ok = true;
        int lineNumber = 0;
        QStringList unreadable;
        QStringList longName;
        while (ok) {
            if (eventPump)
                eventPump->runPending();
            if (!channel.readLine(line))
                break;
            ++lineNumber;
            if (isUnreadablePlaylistLine(line, lineNumber == 1))
                unreadable << QString::number(lineNumber);
            if (isSkippedPlaylistLine(line, lineNumber == 1))
                continue;
            if (count == kMaxPlaylistEntries) {
                // The rest is not shown, so the file must not be saved from here.
                channel.refuseRewrite(file);
                tell(m_context.messages, foundation::UserMessage::alert(
                                             QStringLiteral("4233"), file, QString::number(kMaxPlaylistEntries)));
                break;
            }
            ++count;
            const ListenRow row = computeRow(splitPlaylistLine(line), count);
            if (nameTooLong(row))
                longName.append(QString::number(lineNumber));
            ok = writeRow(*m_writer, row);
        }
        if (!longName.isEmpty()) {
            // The table cannot hold that name whole, and the list is not
            // written back from a table that cut it.
            channel.refuseRewrite(file);
            tell(m_context.messages,
                 foundation::UserMessage::alert(QStringLiteral("4235"), file, longName.first(),
                                                QString::number(kListenNameWidth)));
        }
        channel.ClosePlaylistFile();
        ok = ok && m_writer->finish();
        if (!unreadable.isEmpty()) {
            channel.keepOriginalOnRewrite(file);
            constexpr int kShownLines = 10;
            QString lines = QStringList(unreadable.mid(0, kShownLines)).join(QStringLiteral(", "));
            if (unreadable.size() > kShownLines)
                lines += QStringLiteral(", …");
            tell(m_context.messages,
                 foundation::UserMessage::alert(QStringLiteral("4231"), file, lines,
                                                QFileInfo(file).fileName() + QStringLiteral(".bak")));
        }
        if (!ok) {
            tell(m_context.messages, foundation::UserMessage::alert(m_writer->errorString()));
            placeTable(false);
            return false;
        }
    } else if (!m_writer->finish()) {
        // A playlist that cannot be opened still gives an empty table.
        tell(m_context.messages, foundation::UserMessage::alert(m_writer->errorString()));
        placeTable(false);
        return false;
    }
    m_entryCount = count;
    if (!placeTable(true))
        return false;

    // The rows went in without tags, and the tags are sorted once
    // afterwards: the same orders as tags kept up row by row.
    if (!m_table->open(OpenMode::Shared))
        return failTable();
    const QList<IndexTag> present = m_table->indexTags();
    for (const IndexTag& tag : listenTags()) {
        const bool same = std::any_of(present.begin(), present.end(), [&](const IndexTag& t) {
            // The engine keeps the field's name as the file spells it.
            return t.name == tag.name && qstricmp(t.field.constData(), tag.field.constData()) == 0
                   && t.options == tag.options;
        });
        if (!same && !m_table->addIndexTag(tag.name, QString::fromLatin1(tag.field), tag.options))
            return failTable();
    }
    // The extra tags named after fields 1, 2, 3 and 5: all but BF exist
    // already under those names and keep their options.
    const ListenField extra[] = {lfSNR, lfTitle, lfSubDir, lfBF};
    const QList<FieldDef> fields = listenFields();
    const QList<IndexTag> existing = m_table->indexTags();
    for (ListenField f : extra) {
        const QString tagName = QString::fromLatin1(fields[f].name);
        const bool known = std::any_of(existing.begin(), existing.end(), [&](const IndexTag& t) {
            return t.name.compare(tagName, Qt::CaseInsensitive) == 0;
        });
        if (!known && !m_table->addIndexTag(tagName, tagName))
            return failTable();
    }
    m_table->setIndexName(m_editorLoading ? QStringLiteral("BANK") : QStringLiteral("SNR"));
    m_table->first();
    m_built = true;

    if (!m_editorLoading) {
        m_table->DisableControls();
        emit playlistGridRebound();
        m_table->EnableControls();
        m_deletedCount = 0;
        m_recNo = 1;
    }
    return true;
}

} // namespace brenkolt::playlist
