// Opening, creating and numbering the Music Finder table, and its model list.

#include "musicfinder/music_finder_table.h"

#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::musicfinder {

using foundation::UserMessage;
using platform::dbf::FieldDef;
using platform::dbf::OpenMode;
using platform::dbf::Table;

namespace {

// The engine names the file before its reason; the message names it once.
QString reasonOf(const QString& error, const QString& path)
{
    const QString prefix = QDir::toNativeSeparators(path) + QStringLiteral(": ");
    return error.startsWith(prefix) ? error.mid(prefix.size()) : error;
}

bool isUnsetFolder(const QString& text)
{
    return text.isEmpty() || foundation::isUnsetText(text) || text == QLatin1String(foundation::kUnselected);
}

// The table is spelt "MfdV13.dbf" in one place and "mfdV13.dbf" in another;
// on a file system that tells case apart both must find the one file.
QString fileInFolder(const QString& folderText, const char* name)
{
    const QString existingFolder = platform::existingAnyCase(folderText);
    const QString path = QDir(existingFolder).filePath(QLatin1String(name));
    return platform::existingAnyCase(path);
}

} // namespace

const QList<FieldDef>& musicFinderFields()
{
    static const QList<FieldDef> fields = {
        FieldDef::character("Title", 40, true),
        FieldDef::character("Style", 20),
        FieldDef::character("Group", 15),
        FieldDef::character("Tempo", 4),
        FieldDef::character("Intro", 10),
        FieldDef::character("Main", 10),
        FieldDef::character("Workstation", 8),
        FieldDef::character("Manufactur", 15),
        FieldDef::character("Info", 100),
        FieldDef::character("SNR", 6),
        FieldDef::character("Code", 6),
    };
    return fields;
}

QList<QByteArray> distinctModels(const QList<QByteArray>& workstationValues)
{
    QList<QByteArray> names;
    for (const QByteArray& value : workstationValues) {
        const QByteArray name = value.trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

MusicFinderTable::MusicFinderTable(const foundation::Settings& settings)
    : m_settings(settings), m_table(std::make_unique<Table>())
{
}

MusicFinderTable::~MusicFinderTable() = default;

QString MusicFinderTable::folder() const
{
    return m_settings.setup.musicFinderFolder.trimmed();
}

UserMessage MusicFinderTable::checkFolder() const
{
    const QString text = folder();
    // An unset edit holds Setup's instruction text, which must not be taken
    // for a folder relative to wherever the program runs.
    if (isUnsetFolder(text))
        return UserMessage::alert(QStringLiteral("7250"), text);
    const QString found = platform::resolveCaseInsensitive(text);
    if (found.isEmpty() || !QFileInfo(found).isDir())
        return UserMessage::alert(QStringLiteral("2264"), QDir::toNativeSeparators(text));
    return {};
}

QString MusicFinderTable::tablePath() const
{
    return fileInFolder(folder(), kMusicFinderTableName);
}

QString MusicFinderTable::modelListPath() const
{
    return fileInFolder(folder(), kModelListName);
}

bool MusicFinderTable::tableExists() const
{
    return checkFolder().isEmpty() && QFileInfo(tablePath()).isFile();
}

QString MusicFinderTable::builtTablePath() const
{
    return tablePath() + QStringLiteral(".new");
}

MusicFinderTable::Replacement MusicFinderTable::replaceByBuilt(const QList<QByteArray>& models,
                                                               const char* failureKey, const BuildStop& stop)
{
    const QString built = builtTablePath();
    const QString target = tablePath();
    const QString listPath = modelListPath();
    const QString builtList = listPath + QStringLiteral(".new");
    QByteArray lines;
    for (const QByteArray& name : models)
        lines += name + "\r\n";
    if (const QString reason = platform::writeWholeFile(builtList, lines); !reason.isEmpty()) {
        QFile::remove(built);
        QFile::remove(builtList);
        return {UserMessage::alert(QStringLiteral("7253"), QDir::toNativeSeparators(listPath), reason), false};
    }
    if (stop && stop(BuildStep::ListWritten))
        return {};
    QString error;
    if (!Table::replaceTable(built, target, &error)) {
        QFile::remove(built);
        QFile::remove(builtList);
        return {UserMessage::alert(QLatin1String(failureKey), QDir::toNativeSeparators(target),
                                   reasonOf(error, target)),
                false};
    }
    // From here the new table stands; a list that cannot follow now does at
    // the next settleReplacement().
    if (stop && stop(BuildStep::TablePlaced))
        return {{}, true};
    if (const QString reason = platform::renameOver(builtList, listPath); !reason.isEmpty())
        return {UserMessage::alert(QStringLiteral("7253"), QDir::toNativeSeparators(listPath), reason), true};
    return {{}, true};
}

void MusicFinderTable::settleReplacement()
{
    if (m_building || m_compressing || !checkFolder().isEmpty())
        return;
    const QString builtList = modelListPath() + QStringLiteral(".new");
    // A build, import or Compress killed while it wrote leaves its temporary
    // files beside the table and the list.
    platform::removeWholeFileLeftovers({builtTablePath(), builtList, tablePath(), modelListPath()});
    if (QFileInfo::exists(builtTablePath())) {
        QFile::remove(builtTablePath());
        QFile::remove(builtList);
    } else if (QFileInfo::exists(builtList)) {
        platform::renameOver(builtList, modelListPath());
    }
}

UserMessage MusicFinderTable::tableFailure(const char* key) const
{
    const QString path = m_table->filePath().isEmpty() ? tablePath() : m_table->filePath();
    return UserMessage::alert(QLatin1String(key), QDir::toNativeSeparators(path),
                              reasonOf(m_table->errorString(), path));
}

UserMessage MusicFinderTable::open(Access access)
{
    // An import is about to put its built table in this one's place: any
    // handle opened meanwhile (a window given the focus back, a recall) would
    // make the program refuse its own import. The table stays closed.
    if (m_building)
        return {};
    m_table->close();
    if (UserMessage bad = checkFolder(); !bad.isEmpty())
        return bad;
    settleReplacement();
    m_table->setFilePath(tablePath());
    if (!m_table->open(access == Access::Exclusive ? OpenMode::Exclusive : OpenMode::Shared))
        return tableFailure("7251");
    m_table->setFieldRequired(musicFinderFields()[fieldTitle].name, true);
    // The tags outlive a close of the table object and are sorted again as it
    // opens; only missing ones are added, so that an open sorts each once.
    const auto hasTag = [this](const char* name) {
        for (const platform::dbf::IndexTag& tag : m_table->indexTags()) {
            if (tag.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    if ((!hasTag(kTitleTag) && !m_table->addIndexTag(QLatin1String(kTitleTag), "Title"))
        || (!hasTag(kNumberTag) && !m_table->addIndexTag(QLatin1String(kNumberTag), "SNR"))) {
        const UserMessage failed = tableFailure("7251");
        m_table->close();
        return failed;
    }
    return {};
}

UserMessage MusicFinderTable::openForImport()
{
    const UserMessage failed = open(Access::Exclusive);
    if (failed.isEmpty())
        m_table->setIndexName(QLatin1String(kPhysicalOrderIndex));
    return failed;
}

void MusicFinderTable::close()
{
    m_table->close();
}

UserMessage MusicFinderTable::create()
{
    m_table->close();
    if (UserMessage bad = checkFolder(); !bad.isEmpty())
        return bad;
    const QString old = tablePath();
    QString error;
    if (QFileInfo::exists(old) && !Table::deleteTable(old, &error))
        return UserMessage::alert(QStringLiteral("7252"), QDir::toNativeSeparators(old), reasonOf(error, old));
    const QString path = QDir(platform::existingAnyCase(folder())).filePath(QLatin1String(kMusicFinderTableName));
    m_table->setFilePath(path);
    if (!m_table->create(musicFinderFields()))
        return tableFailure("7252");
    // A new table starts unfiltered; its tags come with the next open.
    m_table->setFiltered(false);
    m_table->setFilter({});
    return {};
}

UserMessage MusicFinderTable::renumber()
{
    if (!m_table->isOpen() || !m_table->isExclusive()) {
        if (UserMessage failed = open(Access::Exclusive); !failed.isEmpty())
            return failed;
    }
    Table& t = *m_table;
    if (!t.post()) {
        const UserMessage failed = tableFailure("7254");
        t.cancel();
        return failed;
    }
    // Every record is numbered, also those a filter hides now.
    const bool wasFiltered = t.isFiltered();
    t.setFiltered(false);
    // The open table carries its tags, so each record is edited and posted,
    // which keeps the SNR order in step; the edits wait in memory until the
    // bulk change writes the table once.
    bool ok = t.beginBulkChange();
    int n = 0;
    for (int rec = 1; ok && rec <= t.physicalRecordCount(); ++rec) {
        if (t.isDeleted(rec))
            continue;
        const QByteArray number = QByteArray::number(n++);
        ok = t.setRecNo(rec) && t.edit() && t.setValue(int(fieldNumber), number) && t.post();
    }
    ok = ok && t.finishBulkAppend();
    if (!ok) {
        const UserMessage failed = tableFailure("7254");
        t.closeDiscardingBulk();
        t.setFiltered(wasFiltered);
        return failed;
    }
    t.regenerateIndexes();
    t.setFiltered(wasFiltered);
    t.first();
    return {};
}

QList<QByteArray> MusicFinderTable::modelList() const
{
    const Table& t = *m_table;
    QList<QByteArray> values;
    if (!t.isOpen())
        return values;
    for (int rec = 1; rec <= t.physicalRecordCount(); ++rec) {
        if (!t.isDeleted(rec))
            values.append(t.recordView(rec, fieldWorkstation).toByteArray());
    }
    return distinctModels(values);
}

UserMessage MusicFinderTable::writeModelList()
{
    if (UserMessage bad = checkFolder(); !bad.isEmpty())
        return bad;
    const bool wasOpen = m_table->isOpen();
    if (!wasOpen) {
        if (UserMessage failed = open(Access::Shared); !failed.isEmpty())
            return failed;
    }
    QByteArray bytes;
    for (const QByteArray& name : modelList())
        bytes += name + "\r\n";
    if (!wasOpen)
        m_table->close();
    const QString path = modelListPath();
    const QString reason = platform::writeWholeFile(path, bytes);
    if (!reason.isEmpty())
        return UserMessage::alert(QStringLiteral("7253"), QDir::toNativeSeparators(path), reason);
    return {};
}

} // namespace brenkolt::musicfinder
