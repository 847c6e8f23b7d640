/*
 * Replaces the windows, the main window and the playlists a database build talks to with
 * recorders, while tables, banks and the log are real files in temporary folders. DeviceTree holds
 * one fake of each kind and passes them to every build. A test first puts files and queues
 * answers, then calls build(), then reads the fakes, the tables and the log. Settings, flags and
 * fakes outlive a build, so a second one in the same test adds to the records of the first unless
 * the test resets them.
 */
#pragma once
// Scripted stand-ins for the windows, the main window and the playlists around
// Create Database, and a device tree in a temporary folder.

#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "songdb/cleanup_passes.h"
#include "songdb/create_database.h"
#include "songdb/create_database_ui.h"
#include "tests/support/bank_builder.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace brenkolt::songdb::test {

// Records what a build shows; answers questions from a script and fails the
// test on an unscripted one.
class FakeBuildUi : public CreateDatabaseUi {
public:
    // Used up from the front, so answers must be queued in the order the build asks. Entries that
    // were never asked for stay here, where a test can look for them.
    std::deque<std::pair<QString, bool>> answers; // key, answer
    QStringList shown;     // keys of alerts and notes, in order
    QStringList asked;     // keys of questions
    QList<foundation::UserMessage> messages;
    QStringList warnings;
    QStringList limitLines;
    // Handed back to every request for a bank source, whatever its argument; a null string until
    // the test sets it.
    QString chosenDefaultBank;
    QStringList stepLabels;
    QStringList currentTexts;
    QList<int> progress;
    // Runs inside the build, right after the position is recorded, so a test can look at the files
    // half way through. An empty function is skipped.
    std::function<void(int)> onProgress;
    int beeps = 0;

    void answer(const QString& key, bool yes) { answers.emplace_back(key, yes); }

    // A key that differs from the script fails the test but still uses up the entry and returns
    // its answer. With "2425", true queued and "2434" asked, the test fails and the build goes on
    // with yes.
    bool askYesNo(const foundation::UserMessage& q) override
    {
        asked << q.key;
        // front() on an empty deque is undefined, so an unscripted question is reported and
        // answered with no, which lets the build run on.
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted question " << q.key.toStdString();
            return false;
        }
        auto [key, yes] = answers.front();
        answers.pop_front();
        EXPECT_EQ(key, q.key);
        return yes;
    }
    void show(const foundation::UserMessage& m) override
    {
        shown << m.key;
        messages << m;
    }
    void showWarningNote(const QString& text) override { warnings << text; }
    QString chooseDefaultBankSource(const QString&) override { return chosenDefaultBank; }
    void setStepLabel(const QString& t) override { stepLabels << t; }
    void setCurrentText(const QString& t) override { currentTexts << t; }
    void setProgressVisible(bool) override {}
    void setProgressMaximum(int) override {}
    void setProgressPosition(int position) override
    {
        progress << position;
        if (onProgress)
            onProgress(position);
    }
    void setBusyCursor(bool) override {}
    void addLimitLine(const QString& line) override { limitLines << line; }
    void beep() override { ++beeps; }
};

// Counts the main window's steps without doing them; the one thing it decides for the build is the
// result of CreateBankFromDefault.
class FakeBuildHost : public CreateDatabaseHost {
public:
    // How often each of the main window's steps ran.
    int filterClearings = 0;
    int preparations = 0;
    int unlocks = 0;
    int settingsReloads = 0;
    int settingsWrites = 0;
    int tableReleases = 0;
    int tagListSaves = 0;
    int exits = 0;
    int settingsWritesAtExit = 0; // settingsWrites when the last Exit ran
    // Zeroes the counters only, for a test that builds twice. The lists, the marker flag and
    // replaceEmptyBanks keep their values.
    void forgetSteps()
    {
        filterClearings = preparations = unlocks = settingsReloads = settingsWrites = 0;
        tableReleases = tagListSaves = exits = settingsWritesAtExit = 0;
    }
    // The result CreateBankFromDefault reports. No file is written either way; the name just goes
    // into replaced.
    bool replaceEmptyBanks = true;
    QStringList replaced;
    QStringList savedTags;
    bool restartMarkerAtExit = false;
    QString programDir;
    bool longJobRunning = false;

    void setLongJobRunning(bool on) override { longJobRunning = on; }
    void clearFilterAndTags() override { ++filterClearings; }
    // Checks an order: the long job must have been announced through setLongJobRunning before the
    // window is prepared.
    void prepareMainWindow(const CreateDatabaseFlags&) override
    {
        EXPECT_TRUE(longJobRunning);
        ++preparations;
    }
    void unlockMainWindow(const CreateDatabaseFlags&) override { ++unlocks; }
    void reloadSettings() override { ++settingsReloads; }
    void writeSettings() override { ++settingsWrites; }
    void releaseSongTables() override { ++tableReleases; }
    bool CreateBankFromDefault(const QString& BankFile) override
    {
        replaced << BankFile;
        return replaceEmptyBanks;
    }
    void SaveTagList(const QStringList& tagList) override
    {
        savedTags = tagList;
        ++tagListSaves;
    }
    // Takes its readings at the moment of the call, so a marker file or settings written later do
    // not count. The marker's name is appended directly, so programDir must end with a separator.
    void runExit() override
    {
        restartMarkerAtExit = QFile::exists(programDir + QStringLiteral("Restart.txt"));
        settingsWritesAtExit = settingsWrites;
        ++exits;
    }
};

// Playlists held as listen.dbf-like tables in a folder of their own.
class FakePlaylists : public PlaylistCheckAccess {
public:
    // ExportPlaylistToTsv fills an Entry by position, so the order of the members must match the
    // order of the fields read there.
    struct Entry {
        QByteArray bank, subDir, mem, bf;
    };
    QString folder;
    QMap<QString, QList<Entry>> lists;
    QMap<QString, QList<Entry>> exported;
    std::unique_ptr<platform::dbf::Table> table;

    // The names come sorted, as map keys do, and the last entry has no list behind it.
    QStringList FillPlaylistNames() override
    {
        QStringList names = lists.keys();
        names << QStringLiteral("+ New list");
        return names;
    }
    // Writes the named list to listen.dbf, with SNR counting from 1 in list order. An unknown name
    // gives a table without rows. The fake keeps ownership: the pointer is good until
    // closeListenTable or the next call.
    platform::dbf::Table* BuildListenTable(const QString& Name) override
    {
        const QString path = folder + QStringLiteral("/listen.dbf");
        QString error;
        const QList<platform::dbf::FieldDef> fields = {
            platform::dbf::FieldDef::character("SNR", 6), platform::dbf::FieldDef::character("SUBDIR", 20),
            platform::dbf::FieldDef::character("MEM", 3), platform::dbf::FieldDef::character("BF", 2),
            platform::dbf::FieldDef::character("BANK", 54)};
        EXPECT_TRUE(platform::dbf::Table::createTable(path, fields, &error)) << error.toStdString();
        table = std::make_unique<platform::dbf::Table>(path);
        EXPECT_TRUE(table->open(platform::dbf::OpenMode::Exclusive));
        int snr = 0;
        for (const Entry& e : lists.value(Name)) {
            table->append();
            table->setValue("SNR", QByteArray::number(++snr));
            table->setValue("BANK", e.bank);
            table->setValue("SUBDIR", e.subDir);
            table->setValue("MEM", e.mem);
            table->setValue("BF", e.bf);
            table->post();
        }
        return table.get();
    }
    // Reads the table and not lists, so exported shows the rows as the build left them. A second
    // export under the same name replaces the first.
    void ExportPlaylistToTsv(const QString& Name, platform::dbf::Table& t) override
    {
        QList<Entry> rows;
        for (bool more = t.first(); more && !t.eof(); more = t.next())
            rows.append({t.value("BANK"), t.value("SUBDIR"), t.value("MEM"), t.value("BF")});
        exported[Name] = rows;
    }
    void closeListenTable() override { table.reset(); }
};

// A device: Db, Bank, PDF, Doc and Info folders below a temporary folder, and
// a program folder (BRENKOLT_HOME) of its own.
class DeviceTree : public ::testing::Test {
public:
    // Makes the folders but no banks or tables; what a build finds is what the test puts there.
    // listen.dbf goes into the same Db folder as the song tables.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* f : {"Db", "Bank", "PDF", "Doc", "InfoFile", "PList"})
            QDir().mkpath(path(QLatin1String(f)));
        settings.setup.dbFolder = path("Db");
        settings.setup.bankFolder = path("Bank");
        settings.setup.pdfFolder = path("PDF");
        settings.setup.docFolder = path("Doc");
        settings.setup.infoFolder = path("InfoFile");
        settings.setup.playlistFolder = path("PList");
        settings.setup.keyboardType = 10; // Tyros 1
        settings.DocumentExtension = QStringLiteral("doc");
        host.programDir = home.path();
        playlists.folder = path("Db");
    }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    // Makes missing parent folders first, so "Bank/F1/x.RGT" needs no preparation.
    void put(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        brenkolt::test::writeFileBytes(path(relative), bytes);
    }
    // The builder is a copy, so the caller's own gets no memories from here. An empty list of
    // names adds none, which is how an empty bank is made.
    void putBank(const QString& relative, const QList<QByteArray>& names,
                 brenkolt::test::BankBuilder builder = brenkolt::test::BankBuilder::tyros())
    {
        for (const QByteArray& name : names)
            builder.memory({brenkolt::test::bankNameItem(name)});
        put(QStringLiteral("Bank/") + relative, builder.build());
    }
    // Each call runs a new CreateDatabase, and its error count is copied out before that object
    // goes away.
    CreateDatabase::Outcome build()
    {
        CreateDatabase run(settings, home.path(), flags, host, ui, playlists, pump);
        run.setTuning(buildTuning);
        const CreateDatabase::Outcome outcome = run.run();
        errorCount = run.ErrorCount();
        return outcome;
    }
    // The rows of a table as "FIELD=value" maps in file order.
    QList<QMap<QByteArray, QByteArray>> rows(const QString& file)
    {
        // A table that cannot be opened gives the same empty list as one without rows.
        QList<QMap<QByteArray, QByteArray>> out;
        platform::dbf::Table t(path(QStringLiteral("Db/")) + file);
        if (!t.open())
            return out;
        for (bool more = t.first(); more && !t.eof(); more = t.next()) {
            QMap<QByteArray, QByteArray> row;
            for (int f = 0; f < t.fieldCount(); ++f)
                row[t.fields().at(f).name] = t.value(f);
            out << row;
        }
        return out;
    }
    // Blank lines are dropped, so an index counts written lines only. A missing log gives an empty
    // list.
    QStringList logLines()
    {
        QFile f(path("Db/CreateDbLog.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    brenkolt::test::TempHome home;
    QTemporaryDir m_dir;
    foundation::Settings settings;
    CreateDatabaseFlags flags;
    FakeBuildUi ui;
    FakeBuildHost host;
    FakePlaylists playlists;
    brenkolt::test::FakeEventPump pump;
    // Every chance to run events is taken, so that a test sees each one.
    CreateDatabase::Tuning buildTuning{0, true, 0};
    // Belongs to the latest build() and is 0 before the first.
    int errorCount = 0;
};

} // namespace brenkolt::songdb::test
