// Importing CSV and tab lists into a real Music Finder table in a temporary
// MFD folder: what each row becomes, which rows stay, what the table and the
// model list hold afterwards, and that every stop leaves the table alone.

#include "bank/style_catalogue.h"
#include "foundation/settings.h"
#include "musicfinder/csv_import.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/style_finder.h"
#include "platform/clock/virtual_clock.h"
#include "platform/dbf/table.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace brenkolt::musicfinder {
namespace {

using foundation::UserMessage;

QByteArray importCatalogueLine(int row, const char* number, const char* name, int general,
                               const std::map<int, int>& groups)
{
    QByteArray bytes;
    for (int column = 0; column < bank::StyleCatalogue::kGroupBytes; ++column) {
        const int group = column == 0 ? general : (groups.count(column) ? groups.at(column) : 0);
        bytes += QByteArray::number(group) + (column + 1 < bank::StyleCatalogue::kGroupBytes ? " " : "");
    }
    return QByteArray::number(row) + "\t1\t" + number + '\t' + name + '\t' + bytes + '\n';
}

// Model codes: 5 Tyros 5, 6 Genos 1, 15 PSR-S970, 16 PSR-S975. Groups: 1
// Ballad, 5 Country, 11 Jazz.
const bank::StyleCatalogue& importCatalogue()
{
    static const bank::StyleCatalogue catalogue = [] {
        QByteArray data;
        data += importCatalogueLine(2, "00263", "70sChartCntry", 5, {{5, 5}, {15, 5}, {16, 5}});
        data += importCatalogueLine(4, "00060", "8BeatBallad", 1, {{5, 1}, {6, 1}, {15, 1}, {16, 1}});
        data += importCatalogueLine(5, "00371", "CoolBossa", 11, {{16, 11}});
        return bank::StyleCatalogue::fromData(data);
    }();
    return catalogue;
}

// Time that moves on by a fixed step each time it is read: each row of an
// import reads it once.
class SteppingClock : public platform::Clock {
public:
    qint64 nowMs() const override { return m_now += step; }
    void sleepMs(int ms) override { m_now += ms; }
    std::unique_ptr<platform::Timer> createTimer() override { return m_timers.createTimer(); }
    void singleShot(int ms, std::function<void()> callback) override { m_timers.singleShot(ms, std::move(callback)); }

    qint64 step = 25;

private:
    mutable qint64 m_now = 0;
    platform::VirtualClock m_timers;
};

class RecordingImportView : public CsvImportView {
public:
    void showMessage(const UserMessage& message, Owner owner) override
    {
        messages.append(message.key + (message.p1.isEmpty() ? QString() : QLatin1Char('|') + message.p1));
        reasons.append(message.p2);
        p3s.append(message.p3);
        owners.append(owner);
    }
    bool ask(const UserMessage& question) override
    {
        questions.append(question.key);
        return answer;
    }
    void beep() override { ++beeps; }
    QString searchText() const override { return QStringLiteral("abc"); }
    QString jumpText() const override { return QStringLiteral("12"); }
    void restoreSearchText(const QString& text) override { search = text; }
    void restoreJumpText(const QString& text) override { jump = text; }
    void lockForImport() override { ++locks; }
    void hideGrids() override {}
    void unlockMainWindow() override { ++unlocks; }
    void setProgressMaximum(int) override {}
    void setProgress(int) override {}
    void hideProgress() override {}
    void showRowInSearchField(const QString& line) override { rowsShown.append(line); }
    void hideProgramWindows() override { ++windowsHidden; }
    void runExit() override
    {
        ++exits;
        if (onExit)
            onExit();
    }

    QStringList messages;
    QStringList reasons;
    QStringList p3s;
    QList<Owner> owners;
    QStringList questions;
    bool answer = true;
    int beeps = 0;
    int locks = 0;
    int unlocks = 0;
    int windowsHidden = 0;
    int exits = 0;
    QString search;
    QString jump;
    QStringList rowsShown;
    std::function<void()> onExit;
};

struct StoredRecord {
    QMap<QString, QByteArray> fields;
    QByteArray operator[](const char* name) const { return fields.value(QLatin1String(name)); }
};

class CsvImportTest : public ::testing::Test {
public:
    CsvImportTest() : styles(importCatalogue())
    {
        QDir().mkpath(home.file(QStringLiteral("MfD")));
        settings.setup.musicFinderFolder = home.file(QStringLiteral("MfD"));
        settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
    }

    QString tableFile() const { return home.file(QStringLiteral("MfD/MfdV13.dbf")); }

    // The CSV header the program's own backup writes.
    CsvImportOptions csvOptions(const QByteArray& rows)
    {
        home.write(QStringLiteral("list.csv"), "Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;Info;VL\r\n"
                                                   + rows);
        CsvImportOptions options;
        options.SelectedFile = home.file(QStringLiteral("list.csv"));
        options.CsvSeparator = ';';
        options.CsvColumnMap = {1, 2, 3, 7, 8, 0, 4, 0, 5, 6};
        options.replace = true;
        return options;
    }

    // A fresh view and an "Attach" of these rows.
    CsvImportOptions attachRun(const QByteArray& rows)
    {
        view = RecordingImportView();
        CsvImportOptions options = csvOptions(rows);
        options.replace = false;
        return options;
    }

    CsvImportResult runImport(CsvImportOptions& options, const QString& filter = {})
    {
        int pumps = 0;
        const CsvImportLinks links{settings, table, styles, view, [&pumps] { ++pumps; }, home.path(), &clock};
        const CsvImportResult result = ImportMusicFinderCsv(options, filter, links);
        pumpCalls = pumps;
        return result;
    }

    // A table of 300 records imported and the restart marker cleared, for the
    // runs that must leave it as it is.
    void seedTable()
    {
        QByteArray rows;
        for (int i = 0; i < 300; ++i)
            rows += "Song " + QByteArray::number(i) + ";8BeatBallad;100;;;;Tyros5;;;\r\n";
        CsvImportOptions seed = csvOptions(rows);
        ASSERT_EQ(runImport(seed), CsvImportResult::Restarting);
        ASSERT_EQ(records().size(), 300);
        QFile::remove(home.file(QStringLiteral("Restart.txt")));
    }

    QList<StoredRecord> records() const
    {
        platform::dbf::Table t(tableFile());
        EXPECT_TRUE(t.open()) << t.errorString().toStdString();
        QList<StoredRecord> out;
        for (int rec = 1; rec <= t.physicalRecordCount(); ++rec) {
            StoredRecord r;
            for (int f = 0; f < t.fieldCount(); ++f)
                r.fields.insert(QString::fromLatin1(musicFinderFields()[f].name), t.recordValue(rec, f));
            out.append(r);
        }
        return out;
    }

    QByteArray titles() const
    {
        QByteArrayList list;
        for (const StoredRecord& r : records())
            list.append(r["Title"]);
        return list.join('|');
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    MusicFinderTable table{settings};
    CatalogueStyleFinder styles;
    RecordingImportView view;
    SteppingClock clock;
    int pumpCalls = 0;
};

TEST_F(CsvImportTest, EachRowIsStoredNormalisedWithItsStyleNamedForItsModel)
{
    CsvImportOptions options = csvOptions("don't stop;70s Chart Cntry;0096;x;IntroA;Main A;psr 970;Yam aha;first;vl1\r\n"
                                          "\r\n"
                                          "Fill-in test!;8BeatBallad;0;;FillD;Fill;Tyros 5;M;;\r\n"
                                          "by number;60;120;;EndingB;IntroA;Tyros5;;;\r\n"
                                          "#hash title;CoolBossa;90;;Break;x;PSR-S975;;;\r\n");
    options.CsvPresetValues = QStringLiteral("9,10");
    options.CsvFieldContent = QStringLiteral("Info, VL,");

    EXPECT_EQ(runImport(options), CsvImportResult::Restarting);

    const QList<StoredRecord> rows = records();
    ASSERT_EQ(rows.size(), 4);
    const StoredRecord& first = rows[0];
    EXPECT_EQ(first["Title"], "dontStop");
    EXPECT_EQ(first["Style"], "70sChartCntry");
    EXPECT_EQ(first["Group"], "Country");
    EXPECT_EQ(first["Code"], "00263");
    EXPECT_EQ(first["Tempo"], "96");
    EXPECT_EQ(first["Intro"], "Var_A");
    EXPECT_EQ(first["Main"], "Main_A");
    EXPECT_EQ(first["Workstation"], "PSRS970");
    EXPECT_EQ(first["Manufactur"], "Yamaha");
    EXPECT_EQ(first["Info"], "firstVL: vl1\n\r");
    EXPECT_EQ(first["SNR"], "0");

    // The fill-in form's D gives B.
    EXPECT_EQ(rows[1]["Title"], "FillinTest");
    EXPECT_EQ(rows[1]["Intro"], "Main_B");
    EXPECT_EQ(rows[1]["Main"], "Fill");
    EXPECT_EQ(rows[1]["Tempo"], "0");
    EXPECT_EQ(rows[1]["Workstation"], "Tyros5");
    EXPECT_EQ(rows[1]["Group"], "Ballad");
    EXPECT_EQ(rows[1]["SNR"], "1");

    // A style given by number is named by the catalogue.
    EXPECT_EQ(rows[2]["Style"], "8BeatBallad");
    EXPECT_EQ(rows[2]["Group"], "Ballad");
    EXPECT_EQ(rows[2]["Code"], "00060");
    EXPECT_EQ(rows[2]["Intro"], "Ending_2");
    EXPECT_EQ(rows[2]["Main"], "Intro_1");

    EXPECT_EQ(rows[3]["Title"], "hashTitle");
    EXPECT_EQ(rows[3]["Intro"], "Break");
    EXPECT_EQ(rows[3]["Main"], "Off");
    EXPECT_EQ(rows[3]["Workstation"], "PSRS975");
    EXPECT_EQ(rows[3]["Group"], "Jazz");
    EXPECT_EQ(rows[3]["SNR"], "3");

    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), "PSRS970\r\nTyros5\r\nPSRS975\r\n");
    // Every non-blank row but the header, each once, in capitals.
    ASSERT_EQ(view.rowsShown.size(), 4);
    EXPECT_EQ(view.rowsShown.first(), QStringLiteral("DON'T STOP;70S CHART CNTRY;0096;X;INTROA;MAIN A;PSR 970;YAM AHA;FIRST;VL1"));
    EXPECT_EQ(pumpCalls, 4);
    EXPECT_TRUE(view.messages.isEmpty()) << view.messages.join(' ').toStdString();
    EXPECT_EQ(view.search, QStringLiteral("abc"));
    EXPECT_EQ(view.jump, QStringLiteral("12"));
    EXPECT_EQ(view.windowsHidden, 1);
    EXPECT_EQ(view.exits, 1);
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("Restart.txt"))));
    EXPECT_FALSE(QFile::exists(tableFile() + QStringLiteral(".new")));
}

// The rows that stay and the count of styles not found, over the same list.
TEST_F(CsvImportTest, KeepAndDropFollowTheModelFilterAndEverybody)
{
    const QByteArray rows = "found;70sChartCntry;1;;;;PSR-S975;;;\r\n"
                            "unknown style;NoSuchStyle;1;;;;Tyros5;;;\r\n"
                            "number unknown on model;263;1;;;;GENOS;;;\r\n"
                            "unsupported model;8BeatBallad;1;;;;PSR-E333;;;\r\n"
                            "colon;Sty:le;1;;;;Tyros5;;;\r\n"
                            " ;70sChartCntry;1;;;;Tyros5;;;\r\n"
                            "other model;8BeatBallad;1;;;;Tyros5;;;\r\n";
    struct Case {
        const char* name;
        bool everybody;
        const char* filter;
        QByteArray titles;
        QStringList messages;
    };
    const Case cases[] = {
        // The note on rows left out: unknown style | other model | no title or style.
        {"only found styles", false, "", "found|otherModel", {QStringLiteral("7764|3 0 2")}},
        {"everybody keeps titled rows with a usable style", true, "",
         "found|unknownStyle|numberUnknownOnModel|unsupportedModel|otherModel",
         {QStringLiteral("7764|0 0 2"), QStringLiteral("2266|3")}},
        {"a filter with its dash", false, "PSR-S975", "found", {QStringLiteral("7764|0 6 0")}},
        {"a filter with everybody", true, "TYROS5", "unknownStyle|otherModel",
         {QStringLiteral("7764|0 3 2"), QStringLiteral("2266|1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = RecordingImportView();
        CsvImportOptions options = csvOptions(rows);
        options.everybody = c.everybody;
        EXPECT_EQ(runImport(options, QLatin1String(c.filter)), CsvImportResult::Restarting);
        EXPECT_EQ(titles(), c.titles);
        QStringList said = view.messages;
        for (qsizetype m = 0; m < said.size(); ++m)
            if (said[m].startsWith(QStringLiteral("7764|")))
                said[m] += QLatin1Char(' ') + view.reasons[m] + QLatin1Char(' ') + view.p3s[m];
        EXPECT_EQ(said, c.messages);
        if (c.everybody && QByteArray(c.filter).isEmpty()) {
            const QList<StoredRecord> stored = records();
            EXPECT_EQ(stored[1]["Group"], "Not_found");
            EXPECT_EQ(stored[2]["Group"], "Not_found");
            EXPECT_EQ(stored[2]["Style"], "70sChartCntry");
            EXPECT_EQ(stored[3]["Group"], "Unsupported");
            EXPECT_EQ(stored[4]["Group"], "Ballad");
        }
    }
}

// The window offers the models as the file writes them ("GENOS", "PSR970");
// the filter finds the rows whose model is stored as "Genos1" or "PSRS970".
TEST_F(CsvImportTest, AFilterFromTheFoundModelsKeepsThatModelsRows)
{
    const QByteArray rows = "genos song;8BeatBallad;1;;;;Genos;;;\r\n"
                            "psr song;8BeatBallad;1;;;;psr 970;;;\r\n"
                            "tyros song;8BeatBallad;1;;;;TYROS;;;\r\n"
                            "tyros five song;8BeatBallad;1;;;;Tyros 5;;;\r\n";
    const struct {
        const char* filter;
        QByteArray titles;
    } cases[] = {
        {"GENOS", "genosSong"},
        {"PSR970", "psrSong"},
        {"TYROS", "tyrosSong"},
        {"TYROS5", "tyrosFiveSong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        view = RecordingImportView();
        CsvImportOptions options = csvOptions(rows);
        options.everybody = true;
        EXPECT_EQ(runImport(options, QLatin1String(c.filter)), CsvImportResult::Restarting);
        EXPECT_EQ(titles(), c.titles);
    }
}

TEST_F(CsvImportTest, UnassignedColumnsReadTheirDefaults)
{
    CsvImportOptions options = csvOptions("one;70sChartCntry;0096;;;;PSR-S975;;;\r\n");
    options.CsvColumnMap = {0, 2, 0, 7, 0, 0, 0, 0, 0, 0};
    options.removePunctuation = false;
    runImport(options);
    const QList<StoredRecord> rows = records();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["Title"], "Assigned columns incorrectly");
    EXPECT_EQ(rows[0]["Tempo"], "0");
    EXPECT_EQ(rows[0]["Manufactur"], "Not_set");
    EXPECT_EQ(rows[0]["Intro"], "Off");
    EXPECT_EQ(rows[0]["Main"], "Off");
}

// A tab list without a model column: the model chosen in the window stands
// beyond the file's columns and reaches every row; "*" takes the seventh.
TEST_F(CsvImportTest, AModelChosenInTheWindowReachesEveryRow)
{
    home.write(QStringLiteral("list.txt"), "Number\tTitle\tStyle\r\n1\tsong one\t8BeatBallad\r\n2\tsong two\tCoolBossa\r\n");
    CsvImportOptions options;
    options.SelectedFile = home.file(QStringLiteral("list.txt"));
    options.CsvSeparator = '\t';
    options.CsvColumnMap = {2, 3, 0, 5, 0, 0, 0, 0, 0, 0};
    options.workstationItems = {QStringLiteral("None"), QStringLiteral("Number"), QStringLiteral("Title"),
                                QStringLiteral("Style"), QStringLiteral("< Set type to:"), QStringLiteral("PSR975")};
    options.replace = true;
    runImport(options);
    const QList<StoredRecord> rows = records();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["Title"], "songOne");
    EXPECT_EQ(rows[0]["Workstation"], "PSRS975");
    EXPECT_EQ(rows[1]["Group"], "Jazz");

    home.write(QStringLiteral("star.csv"), "T;S;x;x;x;x;Model\r\nstar row;CoolBossa;1;;;;PSR-S975\r\n");
    options.SelectedFile = home.file(QStringLiteral("star.csv"));
    options.CsvSeparator = ';';
    options.CsvColumnMap = {1, 2, 0, 9, 0, 0, 0, 0, 0, 0};
    options.workstationItems = {QStringLiteral("None"), QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("x"),
                                QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("Model"),
                                QStringLiteral("< Set type to:"), QStringLiteral("*")};
    runImport(options);
    EXPECT_EQ(titles(), "starRow");
    EXPECT_EQ(records()[0]["Workstation"], "PSRS975");
}

TEST_F(CsvImportTest, AttachAppendsAndNumbersOldAndNewRecords)
{
    CsvImportOptions options = csvOptions("first;8BeatBallad;1;;;;Tyros5;;;\r\n");
    runImport(options);
    options = csvOptions("second;8BeatBallad;1;;;;PSR970;;;\r\nthird;8BeatBallad;1;;;;Tyros5;;;\r\n");
    options.replace = false;
    runImport(options);
    const QList<StoredRecord> rows = records();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(titles(), "first|second|third");
    EXPECT_EQ(rows[2]["SNR"], "2");
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), "Tyros5\r\nPSRS970\r\n");
    EXPECT_TRUE(view.questions.isEmpty());
}

TEST_F(CsvImportTest, AttachWithoutATableAsksBeforeReplacing)
{
    CsvImportOptions options = csvOptions("first;8BeatBallad;1;;;;Tyros5;;;\r\n");
    options.replace = false;
    EXPECT_EQ(runImport(options), CsvImportResult::Restarting);
    EXPECT_EQ(view.questions, QStringList{QStringLiteral("2424")});
    EXPECT_TRUE(options.replace);
    EXPECT_EQ(titles(), "first");
}

// Each stop shows its message, unlocks the main window, does not restart and
// leaves the table byte for byte as it was.
TEST_F(CsvImportTest, EveryStopLeavesTheTableAsItWas)
{
    CsvImportOptions seed = csvOptions("kept;8BeatBallad;1;;;;Tyros5;;;\r\n");
    runImport(seed);
    const QByteArray before = home.read(QStringLiteral("MfD/MfdV13.dbf"));
    ASSERT_FALSE(before.isEmpty());
    QFile::remove(home.file(QStringLiteral("Restart.txt")));

    struct Case {
        const char* name;
        std::function<void(CsvImportTest&, CsvImportOptions&)> arrange;
        QString message;
    };
    const Case cases[] = {
        {"no MFD folder",
         [](CsvImportTest& t, CsvImportOptions&) {
             t.settings.setup.musicFinderFolder = t.home.file(QStringLiteral("gone"));
         },
         QStringLiteral("2264")},
        {"the file cannot be opened",
         [](CsvImportTest& t, CsvImportOptions& o) { o.SelectedFile = t.home.file(QStringLiteral("none.csv")); },
         QStringLiteral("2265")},
        {"no bank folder", [](CsvImportTest& t, CsvImportOptions&) { t.settings.setup.bankFolder = QStringLiteral(">>"); },
         QStringLiteral("2225")},
        {"bank folder unselected",
         [](CsvImportTest& t, CsvImportOptions&) { t.settings.setup.bankFolder = QStringLiteral("unselected"); },
         QStringLiteral("2225")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = RecordingImportView();
        settings.setup.musicFinderFolder = home.file(QStringLiteral("MfD"));
        settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        CsvImportOptions options = csvOptions("new;8BeatBallad;1;;;;Tyros5;;;\r\n");
        c.arrange(*this, options);
        EXPECT_EQ(runImport(options), CsvImportResult::Stopped);
        ASSERT_EQ(view.messages.size(), 1);
        EXPECT_TRUE(view.messages[0].startsWith(c.message)) << view.messages[0].toStdString();
        EXPECT_EQ(view.unlocks, 1);
        EXPECT_EQ(view.exits, 0);
        EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.dbf")), before);
        EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Restart.txt"))));
    }
    EXPECT_EQ(view.owners.value(0), CsvImportView::Owner::MainWindow);

    // Declining to start a new table.
    QFile::rename(tableFile(), tableFile() + QStringLiteral(".kept"));
    view = RecordingImportView();
    view.answer = false;
    CsvImportOptions options = csvOptions("new;8BeatBallad;1;;;;Tyros5;;;\r\n");
    options.replace = false;
    EXPECT_EQ(runImport(options), CsvImportResult::Stopped);
    EXPECT_EQ(view.questions, QStringList{QStringLiteral("2424")});
    EXPECT_EQ(view.unlocks, 1);
    EXPECT_FALSE(QFile::exists(tableFile()));
}

// Attaching a list of only its header appends nothing: the run stops and says
// so, and the table, its model list and the program stay as they were.
TEST_F(CsvImportTest, AnAttachOfOnlyItsHeaderSaysSoAndChangesNothing)
{
    CsvImportOptions seed = csvOptions("kept;8BeatBallad;1;;;;Tyros5;;;\r\n");
    ASSERT_EQ(runImport(seed), CsvImportResult::Restarting);
    const QByteArray table = home.read(QStringLiteral("MfD/MfdV13.dbf"));
    view = RecordingImportView();
    CsvImportOptions options = csvOptions("");
    options.replace = false;
    settings.setup.beep = true;
    EXPECT_EQ(runImport(options), CsvImportResult::Stopped);
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("7762|") + QDir::toNativeSeparators(options.SelectedFile)});
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.dbf")), table);
    EXPECT_EQ(titles(), "kept");
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), "Tyros5\r\n");
    EXPECT_EQ(view.beeps, 0);
    EXPECT_EQ(view.exits, 0);
    EXPECT_EQ(view.unlocks, 1);
}

// Foreign input never crashes the reader: binary bytes, lines far longer
// than a line may be, a file without line breaks, Windows-1252 text.
TEST_F(CsvImportTest, ForeignInputIsReadWithoutHarm)
{
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char(i * 37 % 256));
    const QByteArray longLine = QByteArray(100000, 'x');
    const QByteArray inputs[] = {binary, "Title;Style\r\n" + longLine + ";" + longLine,
                                 "Title;Style;Tempo;Group;Intro;Main;Workstation\r\nM\xFC" "ller;8BeatBallad;1;;;;Tyros5\r\n"};
    for (const QByteArray& input : inputs) {
        view = RecordingImportView();
        home.write(QStringLiteral("foreign.csv"), input);
        CsvImportOptions options;
        options.SelectedFile = home.file(QStringLiteral("foreign.csv"));
        options.CsvColumnMap = {1, 2, 3, 7, 8, 0, 4, 0, 5, 6};
        options.replace = true;
        // Rows it can keep restart onto them; none leaves the table and says so.
        if (runImport(options) == CsvImportResult::Restarting)
            EXPECT_EQ(view.exits, 1);
        else
            EXPECT_EQ(view.messages, QStringList{QStringLiteral("7763|") + QDir::toNativeSeparators(options.SelectedFile)});
        for (const QString& row : std::as_const(view.rowsShown))
            EXPECT_LE(row.size(), kCsvLineLength);
    }
    EXPECT_EQ(titles(), "Mueller");
}

// A list that holds no row to keep never changes the Music Finder, replaced
// or attached to: neither one emptied after "Load csv file" read it, nor one
// of only its header, nor one whose rows are all dropped. Table, model list
// and program stay, and the message tells an empty list from one whose rows
// were all dropped, with the number of rows read.
TEST_F(CsvImportTest, ARunWithNoRowToImportChangesNothing)
{
    seedTable();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray table = home.read(QStringLiteral("MfD/MfdV13.dbf"));
    const QByteArray list = home.read(QStringLiteral("MfD/MfdV13.keyb"));

    const QByteArray header = "Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;Info;VL\r\n";
    const struct {
        const char* what;
        QByteArray file;
        QString filter;
        const char* key;
        const char* rowsRead;
    } cases[] = {
        {"a list emptied after it was chosen", QByteArray(), {}, "7762", ""},
        {"a list of blank lines", "\r\n  \r\n", {}, "7762", ""},
        {"a list of only its header", header, {}, "7762", ""},
        {"no row passes the model filter", header + "x;8BeatBallad;1;;;;Tyros5;;;\r\n", QStringLiteral("PSR-S975"), "7763",
         "1"},
        {"no style is known for the rows' model",
         header + "x;NoSuchBeat;1;;;;Tyros5;;;\r\ny;Polka Ünknown;1;;;;Tyros5;;;\r\n", {}, "7763", "2"},
    };
    for (const bool replace : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (replace ? ", Replace" : ", Attach"));
            view = RecordingImportView();
            CsvImportOptions options = csvOptions("");
            options.replace = replace;
            home.write(QStringLiteral("list.csv"), c.file);
            EXPECT_EQ(runImport(options, c.filter), CsvImportResult::Stopped);
            EXPECT_EQ(view.messages,
                      QStringList{QLatin1String(c.key) + QLatin1Char('|') + QDir::toNativeSeparators(options.SelectedFile)});
            EXPECT_EQ(view.reasons, QStringList{QLatin1String(c.rowsRead)});
            EXPECT_EQ(view.unlocks, 1);
            EXPECT_EQ(view.exits, 0);
            // The rows went through the search field; the user's filter is back.
            EXPECT_EQ(view.search, QStringLiteral("abc"));
            EXPECT_EQ(view.jump, QStringLiteral("12"));
            EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.dbf")), table);
            EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), list);
            EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Restart.txt"))));
            EXPECT_FALSE(QFile::exists(tableFile() + QStringLiteral(".new")));
        }
    }
}

// While the rows run, the program's own windows may open the table again (the
// Music Finder given the focus back): they must not hold it when the built
// table takes its place. Another program holding it refuses the Attach with
// the table, its list and the user's filter as they were.
TEST_F(CsvImportTest, AnAttachIsRefusedOnlyByAnotherHolderOfTheTable)
{
    seedTable();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray before = home.read(QStringLiteral("MfD/MfdV13.dbf"));

    CsvImportOptions options = attachRun("new;8BeatBallad;1;;;;Tyros5;;;\r\n");
    int reopened = 0;
    const auto focusBack = [this, &reopened] {
        EXPECT_TRUE(table.open().isEmpty());
        reopened += table.table().isOpen() ? 1 : 0;
    };
    const CsvImportLinks links{settings, table, styles, view, focusBack, home.path(), &clock};
    EXPECT_EQ(ImportMusicFinderCsv(options, {}, links), CsvImportResult::Restarting)
        << view.messages.join(' ').toStdString();
    EXPECT_EQ(reopened, 0);
    EXPECT_TRUE(view.messages.isEmpty()) << view.messages.join(' ').toStdString();
    EXPECT_EQ(records().size(), 301);
    EXPECT_EQ(records().last()["Title"], "new");
    // Once the run is over the table opens as before.
    EXPECT_TRUE(table.open().isEmpty());
    EXPECT_TRUE(table.table().isOpen());
    table.close();

    QFile::remove(home.file(QStringLiteral("Restart.txt")));
    const QByteArray attached = home.read(QStringLiteral("MfD/MfdV13.dbf"));
    ASSERT_NE(attached, before);
    platform::dbf::Table otherProgram(tableFile());
    ASSERT_TRUE(otherProgram.open(platform::dbf::OpenMode::Shared));
    options = attachRun("other;8BeatBallad;1;;;;Tyros5;;;\r\n");
    EXPECT_EQ(runImport(options), CsvImportResult::Stopped);
    ASSERT_EQ(view.messages.size(), 1);
    EXPECT_EQ(view.messages[0], QStringLiteral("7761|") + QDir::toNativeSeparators(tableFile()));
    EXPECT_EQ(view.exits, 0);
    EXPECT_EQ(view.search, QStringLiteral("abc"));
    EXPECT_EQ(view.jump, QStringLiteral("12"));
    otherProgram.close();
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.dbf")), attached);
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), "Tyros5\r\n");
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Restart.txt"))));
}

// "Attach" copies the table beside it to build on; a copy that cannot be
// made (a full disk) is named with the system's reason, and the table stays.
TEST_F(CsvImportTest, AnAttachThatCannotCopyTheTableNamesWhy)
{
    seedTable();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray table = home.read(QStringLiteral("MfD/MfdV13.dbf"));
    CsvImportOptions options = attachRun("new;8BeatBallad;1;;;;Tyros5;;;\r\n");
    {
        const brenkolt::test::FileSizeLimit limit(16 * 1024);
        EXPECT_EQ(runImport(options), CsvImportResult::Stopped);
    }
    ASSERT_EQ(view.messages.size(), 1);
    EXPECT_EQ(view.messages[0], QStringLiteral("7760|") + QDir::toNativeSeparators(tableFile() + QStringLiteral(".new")));
    EXPECT_FALSE(view.reasons[0].isEmpty());
    EXPECT_EQ(view.exits, 0);
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.dbf")), table);
    EXPECT_FALSE(QFile::exists(tableFile() + QStringLiteral(".new")));
}

// A run killed while it built leaves MfdV13.dbf.new (and maybe the list
// beside MfdV13.keyb), or the temporary of the file it was writing: the next
// import, even one that stops at once, and the next open of the table remove
// them; nothing reads them as data, and a user's copy never goes with them. A list
// whose table had already taken the old one's place follows it.
TEST_F(CsvImportTest, WhatAKilledImportLeftIsClearedByTheNextRunOrOpen)
{
    CsvImportOptions seed = csvOptions("kept;8BeatBallad;1;;;;Tyros5;;;\r\n");
    ASSERT_EQ(runImport(seed), CsvImportResult::Restarting);
    const QByteArray table = home.read(QStringLiteral("MfD/MfdV13.dbf"));
    const QByteArray list = home.read(QStringLiteral("MfD/MfdV13.keyb"));
    const QString builtTable = QStringLiteral("MfD/MfdV13.dbf.new");
    const QString builtList = QStringLiteral("MfD/MfdV13.keyb.new");

    const struct {
        const char* what;
        std::function<void(CsvImportTest&)> next;
    } nexts[] = {
        {"an import that stops",
         [](CsvImportTest& t) {
             t.settings.setup.bankFolder = QStringLiteral(">>");
             CsvImportOptions options = t.csvOptions("new;8BeatBallad;1;;;;Tyros5;;;\r\n");
             EXPECT_EQ(t.runImport(options), CsvImportResult::Stopped);
             t.settings.setup.bankFolder = t.home.file(QStringLiteral("Bank"));
         }},
        {"the table opened at the next start",
         [](CsvImportTest& t) {
             MusicFinderTable fresh(t.settings);
             EXPECT_TRUE(fresh.open().isEmpty());
             EXPECT_EQ(fresh.table().recordCount(), 1);
         }},
    };
    for (const auto& n : nexts) {
        SCOPED_TRACE(n.what);
        // Killed while building: the old table and list stay.
        home.write(builtTable, "half a table");
        home.write(builtList, "Genos2\r\n");
        // Killed while a file was written: its temporary under the program's
        // own name. The user's copies beside the table stay, whatever they
        // look like.
        const QStringList temporaries = {QStringLiteral("MfD/.brk-save-0123456789abcdef0123456789abcdef.tmp"),
                                         QStringLiteral("MfD/.brk-save-00000000000000000000000000000001.tmp")};
        for (const QString& temporary : temporaries)
            home.write(temporary, "cut");
        const QStringList copies = {QStringLiteral("MfD/MfdV13.dbf.backup1"), QStringLiteral("MfD/MfdV13.dbf.backup"),
                                    QStringLiteral("MfD/MfdV13.dbf.Sicher"), QStringLiteral("MfD/MfdV13.keyb.backup"),
                                    QStringLiteral("MfD/MfdV13.dbf.aBcDeF")};
        for (const QString& copy : copies)
            home.write(copy, "mine");
        n.next(*this);
        for (const QString& temporary : temporaries)
            EXPECT_FALSE(QFile::exists(home.file(temporary))) << temporary.toStdString();
        for (const QString& copy : copies)
            EXPECT_EQ(home.read(copy), "mine") << copy.toStdString();
        EXPECT_FALSE(QFile::exists(home.file(builtTable)));
        EXPECT_FALSE(QFile::exists(home.file(builtList)));
        EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.dbf")), table);
        EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), list);

        // Killed after the new table took the old one's place: its list follows.
        home.write(builtList, "Genos2\r\n");
        n.next(*this);
        EXPECT_FALSE(QFile::exists(home.file(builtList)));
        EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), "Genos2\r\n");
        home.write(QStringLiteral("MfD/MfdV13.keyb"), list);
    }
}

// Each row passes through the search field, and the waiting events run, at
// most once in 25 ms and at the last row, so that the field shows the last
// row before its text comes back, as when every row passed.
TEST_F(CsvImportTest, RowsReachTheSearchFieldByTimeAndTheLastAlways)
{
    QByteArray rows;
    for (int i = 0; i < 20; ++i)
        rows += "Song " + QByteArray::number(i) + ";8BeatBallad;100;;;;Tyros5;;;\r\n";
    const struct {
        qint64 step;
        QList<int> shown; // row numbers, from 0
    } cases[] = {
        {25, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {10, {0, 3, 6, 9, 12, 15, 18, 19}},
        {0, {0, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        view = RecordingImportView();
        clock.step = c.step;
        CsvImportOptions options = csvOptions(rows);
        EXPECT_EQ(runImport(options), CsvImportResult::Restarting);
        QStringList expected;
        for (int row : c.shown)
            expected << QStringLiteral("SONG %1;8BEATBALLAD;100;;;;TYROS5;;;").arg(row);
        EXPECT_EQ(view.rowsShown, expected);
        EXPECT_EQ(pumpCalls, c.shown.size());
        EXPECT_EQ(records().size(), 20);
        EXPECT_EQ(view.search, QStringLiteral("abc"));
    }
}

TEST(CsvImportText, RemoveSpacesCapitalize)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"my way home", "myWayHome"}, {"noblanks", "noblanks"}, {"end ", "end"}, {" lead", "Lead"}, {"a  b", "aB"},
        {"x 1", "x1"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RemoveSpacesCapitalize(in), out) << in.constData();
}

TEST(CsvImportText, SectionsAndModels)
{
    const std::tuple<QByteArray, QByteArray, QByteArray, QByteArray> sections[] = {
        {"IntroA", "MainA", "Var_A", "Main_A"},  {"Intro1", "IntroA", "Intro_1", "Intro_1"},
        {"EndingB", "EndingC", "Ending_2", "Ending_3"}, {"FillD", "Fill", "Main_B", "Fill"},
        {"FillA", "MainD", "Main_A", "Main_D"},   {"Break", "x", "Break", "Off"},
        {"", "", "Off", "Off"},                   {"Not_set", "Not_set", "Off", "Off"},
    };
    for (auto [intro, main, wantIntro, wantMain] : sections) {
        const QByteArray given = intro + "/" + main;
        normalizeSections(intro, main);
        EXPECT_EQ(intro, wantIntro) << given.constData();
        EXPECT_EQ(main, wantMain) << given.constData();
    }
    const std::pair<QByteArray, QByteArray> models[] = {
        {"psr 970", "PSRS970"}, {"Tyros 5", "Tyros5"}, {"GENOS", "Genos1"}, {"genos2", "Genos2"},
        {"PSRS975", "PSRS975"}, {"*", "*"},           {"PSR", "PSRS"},
    };
    for (const auto& [cell, model] : models)
        EXPECT_EQ(normalizedModelCell(cell), model) << cell.constData();
}

TEST(CsvImportText, InfoSourcesKeepTheirLabelsBlanks)
{
    const QList<CsvInfoSource> sources = parseInfoSources(QStringLiteral("3,5,x"), QStringLiteral("Info, Genre, Long,"));
    ASSERT_GE(sources.size(), 3);
    EXPECT_EQ(sources[0].column, 3);
    EXPECT_EQ(sources[0].label, "Info");
    EXPECT_EQ(sources[1].column, 5);
    EXPECT_EQ(sources[1].label, " Genr");
    EXPECT_EQ(sources[2].column, 0);
    EXPECT_LE(sources.size(), 6);
}

} // namespace
} // namespace brenkolt::musicfinder
