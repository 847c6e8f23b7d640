// "Import FNR / MIDI / MP3": walks over a song table and banks on disk with
// the real analyser, the song search and the link writers; the FNR pool and
// the song values are recorded.

#include "batch/song_import_run.h"

#include "bank/catalogues.h"
#include "platform/dbf/table.h"

#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::batch {
namespace {

const bank::Catalogues& songImportCatalogues()
{
    static const bank::Catalogues c = bank::Catalogues::builtIn();
    return c;
}

struct RecordingImportWindow final : SongImportMainWindow {
    void showCurrentBank(const QString& text) override { banksShown << text; }
    void setMemoryCaption(const QString&) override {}
    void showMemoryGroup() override {}
    void startProgress(int) override {}
    void setProgress(int position) override { progress.push_back(position); }
    void runPending() override
    {
        if (onPending)
            onPending();
    }
    void setLongJobRunning(bool on) override { longJob = on; }
    QStringList banksShown;
    std::vector<int> progress;
    bool longJob = false;
    std::function<void()> onPending;
};

struct ImportFixture {
    ImportFixture()
    {
        bankFolder = dir.filePath("Bank");
        midiFolder = dir.filePath("Midi");
        QDir().mkpath(midiFolder + "/Pop");
        test::SongTableBuilder builder;
        for (const auto& [sub, file] : banks) {
            builder.bank(sub, file, {"One", "Two"});
            QDir().mkpath(bankFolder + "/" + sub);
            test::writeFileBytes(path(sub, file), bankBytes());
        }
        EXPECT_TRUE(builder.write(dir.path()));
        table.setFilePath(dir.filePath("regs.dbf"));
        EXPECT_TRUE(table.open());
        for (const char* song : {"Song.S917.mid", "Song.mid", "Tune.mid"})
            test::writeFileBytes(midiFolder + "/Pop/" + song, "MThd");
        services.importMidiPagePool = [this](const QString&, const QString& target, int) {
            poolTargets << target;
            return true;
        };
        services.setBankItemValue = [this](const QString&, const QString& file, const QString&, int, quint8 item) {
            values << file + ":" + QString::number(item);
        };
    }

    static QByteArray bankBytes()
    {
        const QByteArray style = test::bankItem(28, QByteArray::fromHex("0000000000"));
        return test::BankBuilder()
            .memory({test::bankNameItem("One"), style})
            .memory({test::bankNameItem("Two"), style})
            .memory()
            .build();
    }
    QString path(const QByteArray& sub, const QByteArray& file) const
    {
        return bankFolder + "/" + QString::fromLatin1(sub) + "/" + QString::fromLatin1(file);
    }
    SongImportSettings settings(SongImportMode mode, const char* scope) const
    {
        SongImportSettings s;
        s.mode = mode;
        s.scope = scope;
        s.bankFolder = bankFolder;
        s.midiFolder = midiFolder;
        s.audioFolder = dir.filePath("Audio");
        s.keyboardMidiFolder = "I:/Midi";
        s.keyboardAudioFolder = "I:/Audio";
        return s;
    }
    SongImporter::WalkResult run(const SongImportSettings& s, SongImporter* own = nullptr)
    {
        SongImporter importer(table, analyzer, bank::AnalyzerSettings{}, main, services);
        SongImporter& use = own ? *own : importer;
        return use.Walk(s);
    }
    QByteArray linkOf(const QByteArray& sub, const QByteArray& file, int memory, int id) const
    {
        for (const QByteArray& item : test::memoryItems(test::readFileBytes(path(sub, file)), memory)) {
            if (static_cast<quint8>(item.at(3)) == id)
                return item.mid(8);
        }
        return {};
    }

    const QList<std::pair<QByteArray, QByteArray>> banks = {
        {"Pop", "Song.S917.RGT"}, {"Pop", "Tune.RGT"}, {"Rock", "Song.RGT"}};
    QTemporaryDir dir;
    QString bankFolder;
    QString midiFolder;
    platform::dbf::Table table;
    bank::BankAnalyzer analyzer{songImportCatalogues()};
    RecordingImportWindow main;
    SongLinkServices services;
    QStringList poolTargets;
    QStringList values;
};

TEST(SongImportRun, SongMidiLinksEachBankOfTheFolderToItsOwnSong)
{
    ImportFixture f;
    EXPECT_EQ(f.run(f.settings(SongImportMode::SongMidi, "Pop")), SongImporter::WalkResult::Done);
    EXPECT_EQ(f.linkOf("Pop", "Song.S917.RGT", 1, 5), QByteArray("I:/Midi/Pop/Song.S917.mid"));
    EXPECT_EQ(f.linkOf("Pop", "Tune.RGT", 1, 5), QByteArray("I:/Midi/Pop/Tune.mid"));
    EXPECT_EQ(test::readFileBytes(f.path("Rock", "Song.RGT")), ImportFixture::bankBytes());
    EXPECT_TRUE(f.values.contains("Song.S917.mid:41"));
    EXPECT_TRUE(f.values.contains("Tune.mid:4"));
    EXPECT_TRUE(f.poolTargets.isEmpty());
    EXPECT_FALSE(f.main.longJob);
}

TEST(SongImportRun, FnrModeLinksTheNumberedFileNextToTheBank)
{
    ImportFixture f;
    SongImporter importer(f.table, f.analyzer, bank::AnalyzerSettings{}, f.main, f.services);
    auto s = f.settings(SongImportMode::FnrMidi, "\\Pop\\Tune.RGT");
    s.memorySpin = 0;
    EXPECT_EQ(f.run(s, &importer), SongImporter::WalkResult::Done);
    EXPECT_EQ(f.poolTargets, QStringList{f.bankFolder + "/Pop/Tune@0.S835.mid"});
    EXPECT_EQ(f.linkOf("Pop", "Tune.RGT", 1, 5), QByteArray("Tune@0.S835.mid"));
    EXPECT_EQ(test::readFileBytes(f.path("Pop", "Song.S917.RGT")), ImportFixture::bankBytes());
    EXPECT_TRUE(importer.CreateDatabaseAtEnd);
}

TEST(SongImportRun, RunsThatMustNotTouchABank)
{
    struct Case {
        const char* what;
        std::function<void(SongImportSettings&)> change;
        SongImporter::WalkResult result;
    };
    const Case cases[] = {
        {"no keyboard form of the MIDI folder", [](SongImportSettings& s) { s.keyboardMidiFolder.clear(); },
         SongImporter::WalkResult::NoKeyboardFolder},
        {"memory 9 on a bank that is no Genos", [](SongImportSettings& s) { s.memorySpin = 9; },
         SongImporter::WalkResult::Done},
        {"a folder without banks", [](SongImportSettings& s) { s.scope = "Jazz"; }, SongImporter::WalkResult::Done},
        {"only the keyboard of Setup", [](SongImportSettings& s) {
             s.allWorkstations = false;
             s.setupModelName = "No Such Model";
         },
         SongImporter::WalkResult::Done},
    };
    for (const Case& c : cases) {
        ImportFixture f;
        auto s = f.settings(SongImportMode::SongMidi, "*");
        c.change(s);
        EXPECT_EQ(f.run(s), c.result) << c.what;
        for (const auto& [sub, file] : f.banks)
            EXPECT_EQ(test::readFileBytes(f.path(sub, file)), ImportFixture::bankBytes()) << c.what << " " << file.data();
    }
}

TEST(SongImportRun, MissingMemoryIsInsertedOnlyWhenAsked)
{
    for (const bool insert : {true, false}) {
        ImportFixture f;
        auto s = f.settings(SongImportMode::SongMidi, "\\Pop\\Tune.RGT");
        s.memorySpin = 3;
        s.insertMissing = insert;
        f.run(s);
        EXPECT_EQ(f.linkOf("Pop", "Tune.RGT", 3, 5), insert ? QByteArray("I:/Midi/Pop/Tune.mid") : QByteArray())
            << insert;
        EXPECT_EQ(test::bankLengthErrors(test::readFileBytes(f.path("Pop", "Tune.RGT"))), "");
    }
}

TEST(SongImportRun, ExitStopsAfterTheBankInHand)
{
    ImportFixture f;
    SongImporter importer(f.table, f.analyzer, bank::AnalyzerSettings{}, f.main, f.services);
    f.main.onPending = [&] { importer.stop(); };
    EXPECT_EQ(f.run(f.settings(SongImportMode::SongMidi, "Pop"), &importer), SongImporter::WalkResult::Stopped);
    const bool tuneLinked = !f.linkOf("Pop", "Tune.RGT", 1, 5).isEmpty();
    const bool songLinked = !f.linkOf("Pop", "Song.S917.RGT", 1, 5).isEmpty();
    EXPECT_TRUE(tuneLinked != songLinked);
    EXPECT_TRUE(importer.ImportIdle);
}

} // namespace
} // namespace brenkolt::batch
