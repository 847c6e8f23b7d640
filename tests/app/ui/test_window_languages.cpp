// Every window in German speaks German: each caption and hint it shows is the
// catalogue's German text, except what the README keeps in English. And the
// record settings of the script window carry their hints in both languages.

#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/control_of.h"
#include "tests/support/window_checks.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/support/part_channels.h"

#include "app/language_choice.h"
#include "app/ui/dialog_service.h"
#include "app/ui/export_choice_dialog.h"
#include "app/ui/main_screen_conversion.h"
#include "app/ui/message_windows.h"
#include "app/ui/tform1.h"
#include "app/ui/tform13.h"
#include "app/ui/tform20.h"
#include "app/ui/tform22.h"
#include "app/ui/tform23.h"
#include "bank/analysis_result.h"
#include "bank/registration_panels.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "foundation/captions.h"
#include "foundation/language_texts.h"
#include "midi/ui/tform24.h"
#include "midi/ui/tform5.h"
#include "perform/shortcut_bar_texts.h"
#include "musicfinder/bank_export.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "songdb/bank_check.h"
#include "songdb/create_db_log.h"
#include "songdb/link_lists.h"
#include "songdb/ui/create_database_progress.h"
#include "songdb/ui/create_database_runner.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

namespace brenkolt::test {
namespace {

// The windows of the program in one language, on a small laptop's screen.
class WindowsInLanguage {
public:
    explicit WindowsInLanguage(const char* language)
    {
        f.context.LanguageCode = QLatin1String(language);
        f.context.texts.load(f.context.LanguageCode);
        // As main() makes them: the unset folders' instruction texts in the
        // program's language.
        f.context.settings =
            foundation::Settings::initial([this](const QString& key) { return f.context.texts.text(key); });
        // As the settings reader sets it from the language.
        f.context.settings.LanguageToggleCaption =
            f.context.LanguageCode == QLatin1String("DE") ? QStringLiteral("Englisch") : QStringLiteral("German");
        app::installCaptionTranslator(*QCoreApplication::instance(), captions, f.context.LanguageCode,
                                      f.context.programDir);
        f.desktop.setScreens({{QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728)}});
        f.start();
        wiring = std::make_unique<app::ui::WindowWiring>(f.context, *f.windows, f.settingsFile, nullptr);
    }
    ~WindowsInLanguage()
    {
        wiring.reset();
        f.windows.reset();
        QCoreApplication::removeTranslator(&captions);
    }

    QList<QWidget*> all() const
    {
        const app::ui::WindowSet& w = *f.windows;
        return {w.Form1,  w.Form2,  w.Form3,  w.Form4,  w.Form5,  w.Form6,  w.Form7,  w.Form8,  w.Form9,
                w.Form10, w.Form11, w.Form12, w.Form13, w.Form14, w.Form15, w.Form16, w.Form17, w.Form18,
                w.Form19, w.Form20, w.Form21, w.Form22, w.Form23, w.Form24, w.Form25, w.Form26};
    }

    // Each window as it shows itself, one after the other.
    QMap<QString, ShownTexts> shownTextsOfEveryWindow()
    {
        QMap<QString, ShownTexts> texts;
        for (QWidget* window : all()) {
            window->show();
            QApplication::processEvents();
            texts.insert(window->objectName(), shownTexts(window));
            window->hide();
        }
        return texts;
    }

    MainWindowFixture f;
    QTranslator captions;
    std::unique_ptr<app::ui::WindowWiring> wiring;
};

TEST(WindowLanguagesTest, EveryWindowInGermanShowsNoEnglishCaptionOrHint)
{
    QMap<QString, ShownTexts> english;
    {
        WindowsInLanguage windows("EN");
        english = windows.shownTextsOfEveryWindow();
    }
    WindowsInLanguage windows("DE");
    const QMap<QString, ShownTexts> german = windows.shownTextsOfEveryWindow();
    QStringList left;
    for (auto it = german.cbegin(); it != german.cend(); ++it)
        left << textsStillEnglish(english.value(it.key()), it.value(),
                                  [&](const QString& text) { return keptInEnglish(windows.captions, text); });
    EXPECT_TRUE(left.isEmpty()) << left.size() << " texts still English in German:\n  "
                                << left.join(QStringLiteral("\n  ")).toStdString();
}

// The windows the program builds while it runs: the question and note
// windows and the choice of "Export Bank to CSV", each as it shows itself.
ShownTexts runTimeWindowTexts(WindowsInLanguage& windows)
{
    ShownTexts texts;
    const auto readThen = [&texts](QWidget* window, const char* button) {
        ASSERT_NE(window, nullptr);
        texts.insert(shownTexts(window));
        auto* close = window->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(close, nullptr) << button;
        close->click();
    };
    app::ui::MessageWindows messageWindows(windows.f.pump, windows.f.clock);
    messageWindows.setMainWindow(&windows.f.main());
    QTimer::singleShot(0, [&] { readThen(messageWindows.currentWindow(), "NoButton"); });
    messageWindows.AskYesNo(&windows.f.main(), "?", 0x00FFFF, 0);
    QTimer::singleShot(0, [&] { readThen(messageWindows.currentWindow(), "OkButton"); });
    messageWindows.ShowAlert(&windows.f.main(), "!");

    QTimer::singleShot(0, [&] { readThen(windows.f.context.messages.selectionWindow().window(), "MessageButton2"); });
    app::ui::ShowExportChoiceDialog(windows.f.context, windows.f.main(), 0, 0, nullptr);
    return texts;
}

// What one reading of the windows shows in English and in German, and the
// places where German still shows the English text.
struct ReadInBothLanguages {
    ShownTexts english;
    ShownTexts german;
    QStringList left;
};

ReadInBothLanguages readInBothLanguages(const std::function<ShownTexts(WindowsInLanguage&)>& read)
{
    ReadInBothLanguages both;
    {
        WindowsInLanguage windows("EN");
        both.english = read(windows);
    }
    WindowsInLanguage windows("DE");
    both.german = read(windows);
    both.left = textsStillEnglish(both.english, both.german,
                                  [&](const QString& text) { return keptInEnglish(windows.captions, text); });
    return both;
}

TEST(WindowLanguagesTest, WindowsBuiltWhileRunningSpeakGerman)
{
    const ReadInBothLanguages both = readInBothLanguages(runTimeWindowTexts);
    ASSERT_EQ(both.german.keys(), both.english.keys());
    EXPECT_TRUE(both.left.isEmpty()) << both.left.size() << " texts still English in German:\n  "
                                     << both.left.join(QStringLiteral("\n  ")).toStdString();
}

// States the musician reaches: the Music Finder's pad panel, the table fields
// "Load csv file" assigns, and Setup's colour list. Each reads German in German.
ShownTexts reachedStateTexts(WindowsInLanguage& windows)
{
    ShownTexts texts;
    app::ui::WindowSet& w = *windows.f.windows;
    w.Form6->show();
    w.Form6->Button13Click();
    QApplication::processEvents();
    for (auto [where, text] : shownTexts(w.Form6).asKeyValueRange()) {
        if (where.contains(QLatin1String("FlowPanel1")))
            texts.insert(where, text);
    }
    w.Form6->hide();
    for (const char* field : {"Edit1", "Edit2", "Edit6", "Edit3", "Edit7", "Edit8", "Edit4", "Edit5", "Edit17"})
        texts.insert(QStringLiteral("Form7/%1 text").arg(QLatin1String(field)),
                     controlOf<QLineEdit>(*w.Form7, field)->text());
    const QComboBox* colours = w.Form1->comboBox(3);
    for (int i = 0; i < colours->count(); ++i)
        texts.insert(QStringLiteral("Form1/ComboBox3 item %1").arg(i), colours->itemText(i));
    texts.insert(QStringLiteral("main GroupBox11 voice title"),
                 bank::voiceData(bank::BankAnalysis{}, bank::kVoiceRight1List, 1).groupCaption);

    // The script window's chord keys ("Add chords"), and its "Select Voice
    // Part" dialog as a style's one-touch settings are offered.
    script::ui::TForm16& script = *w.Form16;
    script.Panel1Click();
    script.Panel1Click();
    texts.insert(QStringLiteral("Form16 chord keys/Button22 caption"), script.Button22->text());
    script.setModalRunner([&texts](QDialog& dialog) {
        for (auto [where, text] : shownTexts(&dialog).asKeyValueRange())
            texts.insert(QStringLiteral("Select Voice Part ") + where, text);
    });
    script.ShowVoicePartDialog(0x00FFFF, 0, 5,
                               {QStringLiteral("OTS 1"), QStringLiteral("OTS 2"), QStringLiteral("OTS 3"),
                                QStringLiteral("OTS 4"), QStringLiteral("Exit")});
    script.setModalRunner({});

    // The cleaner's folder button after "External file extensions" went to
    // a file kind, to ".TSV" and back to the banks.
    sync::ui::TForm14& cleaner = *w.Form14;
    auto* extensions = controlOf<QCheckBox>(cleaner, "CheckBox9");
    auto* kinds = controlOf<QComboBox>(cleaner, "ComboBox1");
    extensions->setChecked(true);
    for (const char* kind : {".MID", ".TSV"}) {
        const int item = kinds->findText(QLatin1String(kind), Qt::MatchStartsWith);
        kinds->setCurrentIndex(item);
        emit kinds->activated(item);
        for (const char* button : {"Button9", "Button1"})
            texts.insert(QStringLiteral("Form14 %1/%2 caption").arg(QLatin1String(kind), QLatin1String(button)),
                         controlOf<QPushButton>(cleaner, button)->text());
    }
    extensions->setChecked(false);
    for (const char* button : {"Button9", "Button1"})
        texts.insert(QStringLiteral("Form14 banks/%1 caption").arg(QLatin1String(button)),
                     controlOf<QPushButton>(cleaner, button)->text());

    // The shortcut bar's legends, as display mode puts them on the bar.
    perform::LegendConditions legend;
    const perform::ShortcutSections outside = perform::monitorFunctionTexts(legend);
    legend.monitorVisible = legend.timeMarkerChecked = true;
    const perform::ShortcutSections monitor = perform::monitorFunctionTexts(legend);
    const perform::ShortcutSections commands = perform::commandLegendTexts();
    for (size_t i = 0; i < outside.size(); ++i) {
        texts.insert(QStringLiteral("bar legend %1").arg(i), outside[i]);
        texts.insert(QStringLiteral("bar monitor legend %1").arg(i), monitor[i]);
        texts.insert(QStringLiteral("bar command legend %1").arg(i), commands[i]);
    }

    // Setup's playlist folder after a change of keyboard type, which asks
    // for the folder again, in a configuration.
    app::ui::TForm1& setup = *w.Form1;
    {
        const QSignalBlocker quiet(setup.comboBox(2));
        if (setup.comboBox(2)->count() == 0)
            setup.comboBox(2)->addItem(QStringLiteral("01"));
        setup.comboBox(2)->setCurrentIndex(0);
    }
    setup.comboBox(1)->setCurrentIndex(setup.comboBox(1)->currentIndex() == 3 ? 4 : 3);
    setup.ComboBox1Change();
    texts.insert(QStringLiteral("Form1 Edit18 after a keyboard type change"), setup.edit(18)->text());

    // "MIDI Sort" on a script that is no voice set: its refusal.
    windows.f.messages.clear();
    script.Button14Click();
    const QStringList said = windows.f.messages.texts();
    texts.insert(QStringLiteral("Form16 MIDI Sort refusal"), said.join(QLatin1Char('\n')));

    // Create Database's step label while it checks the FNR links.
    songdb::ui::CreateDatabaseProgress progress(nullptr);
    for (const char* step : {"Check FNR link", "Playlist check"}) {
        progress.setStepLabel(QLatin1String(step));
        texts.insert(QStringLiteral("Create Database step %1").arg(QLatin1String(step)),
                     progress.findChild<QLabel*>()->text());
    }
    return texts;
}

TEST(WindowLanguagesTest, StatesTheMusicianReachesSpeakGerman)
{
    const ReadInBothLanguages both = readInBothLanguages(reachedStateTexts);
    ASSERT_EQ(both.german.keys(), both.english.keys());
    ASSERT_TRUE(both.german.contains(QStringLiteral("Form6/FlowPanel1/Button27 caption")));
    ASSERT_TRUE(both.german.contains(QStringLiteral("Form14 .TSV/Button9 caption")));
    ASSERT_TRUE(both.german.contains(QStringLiteral("Select Voice Part CheckBoxDialogForm title")));
    ASSERT_FALSE(both.german.value(QStringLiteral("Form16 MIDI Sort refusal")).isEmpty());
    ASSERT_TRUE(foundation::isUnsetText(both.german.value(QStringLiteral("Form1 Edit18 after a keyboard type change"))));
    EXPECT_TRUE(both.left.isEmpty()) << both.left.size() << " texts still English in German:\n  "
                                     << both.left.join(QStringLiteral("\n  ")).toStdString();
}

// Captions a click or a second showing sets, read with what each shows at
// that moment, and the faults a reader meets there: a caption that differs at
// its second showing (a tail added twice) and a field that hides the start of
// its text.
struct ClickedAndShownAgain {
    ShownTexts texts;
    QStringList faults;
};

ClickedAndShownAgain clickedAndShownAgain(WindowsInLanguage& windows)
{
    ClickedAndShownAgain read;
    app::ui::WindowSet& w = *windows.f.windows;
    const auto clickInto = [](QWidget* control) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(control, &click);
        }
    };

    // The Music Finder's record button, after a click into the record number
    // field and one into the record count field.
    foundation::Settings& settings = windows.f.context.settings;
    settings.setup.musicFinderFolder = windows.f.home.file(QStringLiteral("MusicFinder"));
    musicfinder::test::FinderRecord song;
    song.title = "Beat It";
    musicfinder::test::writeFinderTable(settings.setup.musicFinderFolder, {song});
    givePartsTheirChannels(settings.setup);
    musicfinder::ui::TForm6& finder = *w.Form6;
    finder.show();
    QApplication::processEvents();
    auto* record = controlOf<QPushButton>(finder, "Button7");
    clickInto(controlOf<QLineEdit>(finder, "Edit13"));
    read.texts.insert(QStringLiteral("Form6 record number clicked/Button7 caption"), record->text());
    clickInto(controlOf<QLineEdit>(finder, "Edit3"));
    read.texts.insert(QStringLiteral("Form6 record count clicked/Button7 caption"), record->text());

    // The voice-set panel shown, closed and shown again: its volume box reads
    // at the second showing as at the first.
    auto* volume = controlOf<QCheckBox>(finder, "CheckBox4");
    volume->setChecked(true);
    QStringList showings;
    for (int showing = 0; showing < 2; ++showing) {
        finder.Panel1Click(); // "Voice On"
        showings << volume->text();
        finder.Panel1Click(); // "Voice Off"
    }
    read.texts.insert(QStringLiteral("Form6 voice-set panel/CheckBox4 caption"), showings.value(0));
    if (showings.value(0) != showings.value(1))
        read.faults << QStringLiteral("Form6/CheckBox4 reads \"%1\" at the voice-set panel's first showing, \"%2\" at its second")
                           .arg(showings.value(0), showings.value(1));
    finder.hide();

    // "Load csv file" with a model set for the Workstation field.
    musicfinder::ui::TForm7& load = *w.Form7;
    load.show();
    QApplication::processEvents();
    auto* models = controlOf<QComboBox>(load, "ComboBox6");
    const int tyros5 = models->findText(QStringLiteral("Tyros5"));
    models->setCurrentIndex(tyros5);
    emit models->activated(tyros5);
    QApplication::processEvents();
    read.texts.insert(QStringLiteral("Form7 model set/Edit15 text"), controlOf<QLineEdit>(load, "Edit15")->text());
    read.faults << fieldsCuttingTheirText(&load);
    load.hide();
    return read;
}

TEST(WindowLanguagesTest, CaptionsAClickOrASecondShowingSetsReadGermanAndWhole)
{
    ClickedAndShownAgain english;
    {
        WindowsInLanguage windows("EN");
        english = clickedAndShownAgain(windows);
    }
    WindowsInLanguage windows("DE");
    const ClickedAndShownAgain german = clickedAndShownAgain(windows);
    ASSERT_EQ(german.texts.keys(), english.texts.keys());
    EXPECT_EQ(english.texts.value(QStringLiteral("Form6 record number clicked/Button7 caption")), QStringLiteral("Jump Rec."));
    EXPECT_EQ(english.texts.value(QStringLiteral("Form7 model set/Edit15 text")), QStringLiteral("Converts to Tyros5"));
    const QStringList left = textsStillEnglish(english.texts, german.texts,
                                               [&](const QString& text) { return keptInEnglish(windows.captions, text); });
    EXPECT_TRUE(left.isEmpty()) << left.size() << " texts still English in German:\n  "
                                << left.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(english.faults.isEmpty()) << english.faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(german.faults.isEmpty()) << german.faults.join(QLatin1Char('\n')).toStdString();
}

// Setup's colour list names every colour apart in German: no two entries
// differ only by a letter or two inside one word ("Tabellenzeile BF",
// "Tabellenzelle BF"), which a reader takes for the same entry twice.
TEST(WindowLanguagesTest, GermanColourListNamesEveryColourApart)
{
    WindowsInLanguage windows("DE");
    const QComboBox* colours = windows.f.windows->Form1->comboBox(3);
    const auto nearlyEqual = [](const QString& a, const QString& b) {
        const QStringList x = a.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList y = b.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (a == b)
            return true;
        if (x.size() != y.size())
            return false;
        int differing = -1;
        for (int i = 0; i < x.size(); ++i) {
            if (x[i] == y[i])
                continue;
            if (differing >= 0)
                return false;
            differing = i;
        }
        // One word differs: a long one that differs in two letters or less.
        const QString& u = x[differing];
        const QString& v = y[differing];
        if (u.size() != v.size() || u.size() < 4)
            return false;
        int letters = 0;
        for (int i = 0; i < u.size(); ++i)
            letters += u[i] != v[i] ? 1 : 0;
        return letters <= 2;
    };
    QStringList alike;
    for (int i = 0; i < colours->count(); ++i)
        for (int j = i + 1; j < colours->count(); ++j)
            if (nearlyEqual(colours->itemText(i), colours->itemText(j)))
                alike << colours->itemText(i) + QStringLiteral(" / ") + colours->itemText(j);
    EXPECT_TRUE(alike.isEmpty()) << alike.join(QLatin1Char('\n')).toStdString();
}

// The German note of "Change directory entries"' Path mode names the window's
// controls as the German window shows them.
TEST(WindowLanguagesTest, GermanPathNoteNamesTheControlsAsShown)
{
    WindowsInLanguage windows("DE");
    QWidget& entries = *windows.f.windows->Form10;
    entries.show();
    QApplication::processEvents();
    QStringList shown;
    for (const QString& text : shownTexts(&entries))
        shown << text.trimmed();
    const QString note = songdb::pathHelpNote(true);
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    QStringList named;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(note))
        named << m.captured(1);
    ASSERT_GE(named.size(), 5) << note.toStdString();
    for (const QString& name : named) {
        if (name.contains(QLatin1Char(':')))
            continue; // "Laufwerk:\Verzeichnis", the form of a path
        EXPECT_TRUE(shown.contains(name)) << "the note names \"" << name.toStdString()
                                          << "\", which the German window does not show";
    }
}

// The German texts name the Music Finder's fields as its German grid heads
// them ("Gruppe", not "Group"); the stored values in quotes stay.
TEST(WindowLanguagesTest, GermanTextsNameTheMusicFinderFieldsInGerman)
{
    const foundation::TextCatalogue german = foundation::LanguageTexts::embeddedCatalogue(QStringLiteral("DE"));
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression field(QStringLiteral("\\b(Title|Group|Manufactur)\\b"));
    QStringList faults;
    for (auto it = german.texts.cbegin(); it != german.texts.cend(); ++it) {
        QString unquoted = it.value();
        unquoted.remove(quoted);
        if (field.match(unquoted).hasMatch())
            faults << it.key() + QStringLiteral(": ") + it.value();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Texts the windows set while they run, and values the program keeps in
// English, read in German where the German window shows them.
TEST(WindowLanguagesTest, TextsSetWhileRunningAndKeptValuesReadInGerman)
{
    WindowsInLanguage windows("DE");
    app::ui::WindowSet& w = *windows.f.windows;
    QStringList english;
    const auto check = [&](const QString& where, const QString& shown, const char* englishText) {
        if (shown.contains(QLatin1String(englishText)))
            english << where + QStringLiteral(": ") + shown;
    };

    w.Form2->resetJumpFolder();
    check(QStringLiteral("main ComboBox2"), w.Form2->comboBox2()->currentText(), "JumpToDir");
    EXPECT_EQ(w.Form2->jumpFolderText(), QStringLiteral("JumpToDir")) << "read back in its English word";
    check(QStringLiteral("main Edit9"), controlOf<QLineEdit>(*w.Form2, "Edit9")->text(), "No data");
    for (const char* label : {"Label9", "Label7", "Label8", "Label10", "Label12", "Label3"})
        for (const char* word : {"Floppy", "Hard disk", "usb", "Network"})
            check(QLatin1String(label), controlOf<QLabel>(*w.Form2, label)->text(), word);

    for (int row = 1; row <= 7; ++row)
        check(QStringLiteral("Form13 row %1").arg(row), w.Form13->rowEdit(row)->text(), "unselected");

    check(QStringLiteral("Form10 Edit2"), controlOf<QLineEdit>(*w.Form10, "Edit2")->text(), "Choose new directory");
    EXPECT_EQ(w.Form10->newDirectoryText(), QStringLiteral("Choose new directory")) << "read back in its English words";

    controlOf<QRadioButton>(*w.Form9, "RadioButton1")->click();
    check(QStringLiteral("Form9 Button3"), controlOf<QPushButton>(*w.Form9, "Button3")->text(), "Get subdirectory");

    QWidget& content = *w.Form19;
    check(QStringLiteral("Form19 Edit2"), controlOf<QLineEdit>(content, "Edit2")->text(), "Source registration");
    check(QStringLiteral("Form19 ComboBox1"), controlOf<QComboBox>(content, "ComboBox1")->currentText(), "None");
    check(QStringLiteral("Form19 ComboBox2"), controlOf<QComboBox>(content, "ComboBox2")->currentText(), "All parts");
    QPushButton* toggle = controlOf<QPushButton>(content, "ToggleBox1");
    for (int i = 0; i < 2; ++i) {
        toggle->click();
        check(QStringLiteral("Form19 ToggleBox1"), toggle->text(), "Activate");
    }
    for (const QCheckBox* box : content.findChildren<QCheckBox*>())
        check(QStringLiteral("Form19 ") + box->objectName(), box->text(), "Knoob");

    const QAbstractItemModel* finder = controlOf<QTableView>(*w.Form6, "DBGrid1")->model();
    ASSERT_NE(finder, nullptr);
    for (int column = 0; column < finder->columnCount(); ++column)
        for (const char* title : {"Title", "Group", "Manufactur"})
            check(QStringLiteral("Form6 column %1").arg(column),
                  finder->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), title);

    EXPECT_TRUE(english.isEmpty()) << english.size() << " texts still English in German:\n  "
                                   << english.join(QStringLiteral("\n  ")).toStdString();
}

// The drive lists of "Change directory entries" are choices the user reads:
// each entry keeps its drive letter and shows its name in German.
TEST(WindowLanguagesTest, DriveListsShowGermanNames)
{
    QStringList english;
    {
        WindowsInLanguage windows("EN");
        const QListWidget* list = controlOf<QListWidget>(*windows.f.windows->Form10, "CheckListBox1");
        for (int row = 0; row < list->count(); ++row)
            english << list->item(row)->text();
    }
    WindowsInLanguage windows("DE");
    const QListWidget* list = controlOf<QListWidget>(*windows.f.windows->Form10, "CheckListBox1");
    ASSERT_EQ(list->count(), english.size());
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_NE(list->item(row)->text(), english.at(row));
        EXPECT_EQ(list->item(row)->text().left(2), english.at(row).left(2));
    }
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("E: Festplatte"));
}

// The main window's playlist search speaks German in both of its states.
TEST(WindowLanguagesTest, PlaylistSearchButtonShowsGermanInBothStates)
{
    WindowsInLanguage windows("DE");
    QPushButton* search = controlOf<QPushButton>(windows.f.main(), "Button19");
    search->setText(foundation::caption("Search"));
    ASSERT_EQ(search->text(), QStringLiteral("Suchen"));
    search->click();
    EXPECT_EQ(search->text(), QStringLiteral("Leeren"));
    search->click();
    EXPECT_EQ(search->text(), QStringLiteral("Suchen"));
}

// "Create/edit playlist": the button that reads "Cancel" while a function
// runs turns back into the German "Exit".
TEST(WindowLanguagesTest, PlaylistEditorCancelTurnsBackIntoGermanExit)
{
    WindowsInLanguage windows("DE");
    playlist::ui::TForm15& editor = *windows.f.windows->Form15;
    QPushButton* exit = controlOf<QPushButton>(editor, "BitBtn1");
    const QString german = exit->text();
    ASSERT_NE(german, QStringLiteral("Exit"));
    exit->setText(foundation::caption("Cancel"));
    exit->click();
    EXPECT_EQ(exit->text(), german);
}

// The script screen conversion's "File"/"Restore" button works and speaks
// German in both of its states.
TEST(WindowLanguagesTest, ScriptScreenRestoreWorksInGerman)
{
    WindowsInLanguage windows("DE");
    const QString programDir = windows.f.context.programDir;
    const auto write = [&programDir](const char* name, const QByteArray& bytes) {
        const QString path = programDir + QLatin1String(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("YMS/Bank/S/sunrise.yms", "converted\r\n");
    write("YMS/BankBackup/S/sunrise.yms", "original\r\n");
    windows.wiring->screenConversion()->chooseScript = [](QWidget*, const QString&) { return QString(); };
    app::ui::TForm2& main = windows.f.main();
    main.edit10()->setText(QStringLiteral("sunrise.yms"));
    main.button15()->setText(foundation::caption("Restore"));
    ASSERT_EQ(main.button15()->text(), QStringLiteral("Wiederherstellen"));
    main.button15()->click();
    QFile restored(programDir + QStringLiteral("YMS/Bank/S/sunrise.yms"));
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), QByteArray("original\r\n"));
    EXPECT_EQ(main.button15()->text(), QStringLiteral("Datei"));
    EXPECT_EQ(main.edit10()->text(), QStringLiteral("*.*"));
}

// The German import guide points at its buttons and the program's menu by the
// names the German windows show, not by their English captions.
TEST(WindowLanguagesTest, GermanImportGuideNamesButtonsAndMenuAsShown)
{
    WindowsInLanguage windows("DE");
    songdb::ui::TForm26& guide = *windows.f.windows->Form26;
    guide.show();
    QApplication::processEvents();
    guide.FormActivate();
    ASSERT_EQ(guide.Button6->text(), QStringLiteral("Englisch")) << "the guide reads in German";
    const QString text = guide.Memo1->toPlainText();
    const struct {
        QPushButton* button;
        const char* english;
    } buttons[] = {{guide.Button1, "\"Create directory and Copy files\""},
                   {guide.Button2, "\"Sync Comp.<>Workst.\""},
                   {guide.Button3, "“Exit”"},
                   {guide.Button5, "\"Create Database\""}};
    for (const auto& b : buttons) {
        EXPECT_NE(b.button->text(), QString::fromUtf8(b.english).mid(1).chopped(1)) << b.english << " shown in English";
        EXPECT_TRUE(text.contains(b.button->text())) << "the guide does not name " << b.button->text().toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(b.english))) << "the guide names " << b.english;
    }
    const app::ui::TForm2& main = windows.f.main();
    const auto shown = [&main](const char* name) {
        if (const auto* menu = main.findChild<QMenu*>(QLatin1String(name)))
            return menu->title();
        const auto* action = main.findChild<QAction*>(QLatin1String(name));
        return action ? action->text() : QString();
    };
    const QString createFolders =
        shown("MenuItem1") + QLatin1Char('/') + shown("MenuItem10") + QLatin1Char('/') + shown("MenuItem25");
    const QString createDatabase = shown("MenuItem1") + QLatin1Char('/') + shown("MenuItem5");
    EXPECT_TRUE(text.contains(QLatin1Char('"') + createFolders + QLatin1Char('"'))) << createFolders.toStdString();
    EXPECT_TRUE(text.contains(QLatin1Char('"') + createDatabase + QLatin1Char('"'))) << createDatabase.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Batch Processing")));
    EXPECT_FALSE(text.contains(QStringLiteral("Menu/")));
    // Setup's list as Setup shows it, named after the configuration it needs.
    EXPECT_FALSE(text.contains(QStringLiteral("Keyboard Type")));
    EXPECT_LT(text.indexOf(QStringLiteral("USBX Konfiguration")), text.indexOf(QStringLiteral("Keyboard-Typ")));
}

// The file pickers name their kinds of file in German, the masks as they
// are: Create Database's bank picker and a picker of two kinds.
TEST(WindowLanguagesTest, FilePickersNameTheirKindsOfFileInGerman)
{
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    app::ui::QtDialogService pickers;
    const struct {
        QString filter;
        QStringList shown;
    } rows[] = {
        {QLatin1String(songdb::ui::kDefaultBankFilter), {QStringLiteral("Registrierungsdatei (*.rgt *.RGT)")}},
        {QStringLiteral("Bank file (*.rgt *.RGT);;All file (*.*)"),
         {QStringLiteral("Bank-Datei (*.rgt *.RGT)"), QStringLiteral("Alle Dateien (*.*)")}},
    };
    for (const auto& row : rows) {
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = picker->nameFilters();
                picker->reject();
            }
        });
        pickers.chooseOpenFile(nullptr, QDir::tempPath(), row.filter);
        EXPECT_EQ(shown, row.shown) << qPrintable(row.filter);
    }
}

// The script window's fields show their prompts in German until used.
TEST(WindowLanguagesTest, ScriptFieldPromptsShowInGerman)
{
    WindowsInLanguage windows("DE");
    const QWidget& script = *windows.f.windows->Form16;
    const std::pair<const char*, const char*> fields[] = {
        {"Edit1", "Tabelle bearbeiten"}, {"Edit2", "Suchen"}, {"Edit6", "Von"}, {"Edit7", "Bis"}};
    for (const auto& [name, prompt] : fields)
        EXPECT_EQ(controlOf<QLineEdit>(script, name)->text(), QString::fromUtf8(prompt)) << name;
}

// Sync's folder fields show their prompts in German; a prompt is no folder
// and goes into the settings as "unselected", which either language reads back.
TEST(WindowLanguagesTest, SyncFolderPromptsShowInGermanAndAreNeverStoredAsFolders)
{
    WindowsInLanguage windows("DE");
    sync::ui::TForm3& sync = *windows.f.windows->Form3;
    QLineEdit* bankField = controlOf<QLineEdit>(sync, "Edit1");
    EXPECT_EQ(bankField->text(), QStringLiteral("Bank-Ordner der Workstation."));
    foundation::Settings settings = windows.f.context.settings;
    sync.storeToSettings(settings);
    EXPECT_EQ(settings.WorkstationBankDir, QLatin1String(foundation::kUnselected));
    EXPECT_EQ(sync.workstationFolder(sync::ui::TForm3::Kind::Playlist), QLatin1String(foundation::kUnselected));
    bankField->clear();
    sync.loadFromSettings(settings);
    EXPECT_EQ(bankField->text(), QStringLiteral("Bank-Ordner der Workstation."));
}

// A German note that names a control in quotes, straight or German ones,
// names it as the German window shows it: the musician looks for "Prüfen",
// not "Check", and for „Liste umbenennen“, not „Rename List“.
TEST(WindowLanguagesTest, GermanNotesNameControlsByTheirGermanCaptions)
{
    GermanCaptions captions;
    ASSERT_TRUE(captions.installed);
    const foundation::TextCatalogue german = foundation::LanguageTexts::embeddedCatalogue(QStringLiteral("DE"));
    static const QRegularExpression quoted(QStringLiteral("(?:\"|„|“)([^\"„“”]+)(?:\"|“|”)"));
    // The Music Finder's section pickers show the table's own values.
    static const QStringList tableValues = {QStringLiteral("Off")};
    QStringList faults;
    for (auto it = german.texts.cbegin(); it != german.texts.cend(); ++it) {
        for (const QRegularExpressionMatch& m : quoted.globalMatch(it.value())) {
            const QString named = m.captured(1);
            const QString shown = foundation::caption(named);
            if (shown != named && !tableValues.contains(named) && !keptInEnglish(captions.translator, named))
                faults << QStringLiteral("%1 (%2): \"%3\" is shown as \"%4\"")
                              .arg(it.key(), german.sources.value(it.key()), named, shown);
        }
    }
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " notes name an English caption:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The headers of the bank lists exported to CSV are German in German; the
// Music Finder list's header is the keyboard's import format and stays.
TEST(WindowLanguagesTest, ExportedListHeadersAreGerman)
{
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    musicfinder::LinkListOptions both;
    both.pdf = both.word = true;
    EXPECT_EQ(musicfinder::linkListHeader(both), QStringLiteral("Bankdatei; Fehlende PDF; Fehlendes Word; "));
    EXPECT_EQ(musicfinder::contentsTitleLine(QStringLiteral("Style")), QStringLiteral("Export des Bankinhalts \"Style\""));
    EXPECT_TRUE(musicfinder::contentsTitleLine(QString()).startsWith(QStringLiteral("Title;Style;")));
}

// BankCheck.log as the main window lists it: German around the paths,
// numbers and names the log holds; a line of no known form stays as written.
TEST(WindowLanguagesTest, BankCheckLinesShowInGerman)
{
    const QString lines[] = {
        QStringLiteral("   -Error bank size read: 1A2B  bank size: 1A2C False"),
        QStringLiteral("   -Error 01 Memory: 1 Not found"),
        QStringLiteral("   -Error File /songs/Rock & Pop/Über %2 Alles.RGT is too badly damaged. False"),
        QStringLiteral("/songs/Pop/Abba.RGT (Tyros 5)"),
    };
    for (const QString& line : lines)
        EXPECT_EQ(songdb::bankCheckLineShown(line), line) << "English shows the log as written";
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    const QString expected[] = {
        QStringLiteral("   -Fehler: gelesene Bankgröße: 1A2B  Bankgröße: 1A2C Falsch"),
        QStringLiteral("   -Fehler 01 Speicher: 1 nicht gefunden"),
        QStringLiteral("   -Fehler: Die Datei /songs/Rock & Pop/Über %2 Alles.RGT ist zu stark beschädigt. Falsch"),
        QStringLiteral("/songs/Pop/Abba.RGT (Tyros 5)"),
    };
    for (size_t i = 0; i < std::size(lines); ++i)
        EXPECT_EQ(songdb::bankCheckLineShown(lines[i]), expected[i]) << i;
}

// CreateDbLog.txt in German: each line German around the names it reports.
TEST(WindowLanguagesTest, CreateDatabaseLogLinesAreGerman)
{
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    using songdb::CreateDbLog;
    const QString folder = QStringLiteral("Rock & Pop");
    const QString file = QStringLiteral("Über %1 Alles.S917.RGT");
    const QString lines[] = {
        CreateDbLog::wrongIconLine(folder, file),
        CreateDbLog::subDirTooLongLine(folder),
        CreateDbLog::bankNameTooLongLine(41, folder, file),
        CreateDbLog::emptyBankReplacedLine(folder, file, QStringLiteral("/stick/DELETED/x.RGT")),
        CreateDbLog::unreadMemoryLine(3, folder, file),
        CreateDbLog::incompleteBankLine(folder, file),
        CreateDbLog::noMemoryLine(folder, file),
    };
    const QString expected[] = {
        QStringLiteral("Falscher Dateiname, vor dem Kennzeichen \".S917\" fehlt der Punkt: \\Rock & Pop\\Über %1 Alles.S917.RGT"),
        QStringLiteral("Der Name des Bank-Unterordners \"Rock & Pop\" ist zu lang. Höchstens 20 Zeichen."),
        QStringLiteral("Der Bankname ist zu lang (41). Höchstens 38 Zeichen. \"\\Rock & Pop\\Über %1 Alles.S917.RGT\""),
        QStringLiteral("Die leere Bank wurde durch die Standardbank ersetzt. \\Rock & Pop\\Über %1 Alles.S917.RGT Die alte "
                       "Datei wurde verschoben nach: /stick/DELETED/x.RGT"),
        QStringLiteral("Speicher 3 konnte nicht gelesen werden (beschädigter Namenseintrag oder falsche Länge) und hat "
                       "keine Zeile: \\Rock & Pop\\Über %1 Alles.S917.RGT"),
        QStringLiteral("Die Bank ist abgeschnitten oder beschädigt (keine Endmarke \"FEnd\" oder größer als 400.000 "
                       "Bytes): \\Rock & Pop\\Über %1 Alles.S917.RGT"),
        QStringLiteral("Kein Speicher in der Bank: \\Rock & Pop\\Über %1 Alles.S917.RGT"),
    };
    for (size_t i = 0; i < std::size(lines); ++i)
        EXPECT_EQ(lines[i], expected[i]) << i;
}

// The record settings and "MIDI Sort" each show their hint, in German a
// German one.
class RecordHintsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RecordHintsTest, EveryRecordSettingShowsItsHint)
{
    WindowsInLanguage windows(GetParam());
    foundation::LanguageTexts englishTexts;
    englishTexts.load(QStringLiteral("EN"));
    const bool german = QLatin1String(GetParam()) == QLatin1String("DE");
    const script::ui::TForm16& form = *windows.f.windows->Form16;
    const struct {
        QWidget* control;
        const char* key;
    } rows[] = {
        {form.ToggleBox2, "17010"}, {form.CheckBox2, "17014"},  {form.ToggleBox3, "17015"},
        {form.ToggleBox4, "17016"}, {form.ToggleBox5, "17017"}, {form.ToggleBox6, "17018"},
        {form.CheckBox4, "17023"},  {form.CheckBox5, "17024"},  {form.ToggleBox8, "17025"},
        {form.CheckBox8, "17031"},  {form.CheckBox9, "17032"},  {form.CheckBox10, "17040"},
        {form.CheckBox25, "17045"}, {form.CheckBox26, "17046"}, {form.CheckBox27, "17047"},
        {form.CheckBox28, "17048"}, {form.CheckBox29, "17049"}, {form.CheckBox1, "17052"},
        {form.Button14, "17068"},   {form.CheckBox3, "17073"},
    };
    for (const auto& row : rows) {
        const QString key = QLatin1String(row.key);
        const QString hint = row.control->toolTip();
        EXPECT_EQ(hint, windows.f.context.text(key)) << row.control->objectName().toStdString();
        EXPECT_FALSE(hint.isEmpty() || hint == key) << row.control->objectName().toStdString() << " has no hint";
        if (german) {
            EXPECT_NE(hint, englishTexts.text(key)) << row.control->objectName().toStdString() << " hint is English";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RecordHintsTest, ::testing::Values("EN", "DE"));

} // namespace
} // namespace brenkolt::test
