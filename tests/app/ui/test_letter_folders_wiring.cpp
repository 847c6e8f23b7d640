// "Create directories/assign files" opened from the menu of the program's main
// window: creating the letter folders in Setup's bank folder and sorting files
// into them, with the folder dialogs and messages scripted.

#include "foundation/last_config.h"
#include "foundation/settings.h"
#include "batch/ui/tform10.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform3.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/app/ui/program_wiring_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDirIterator>
#include <QListWidget>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace brenkolt::test {
namespace {

// Runs one whole session in the order a user must follow: choose the bank, make the folders,
// choose a source, sort, sort again, leave. Each stage works on what the one before left on disk
// and in the window, so the steps cannot be reordered or split without rebuilding that state.
TEST_F(ProgramWiring, LetterFoldersAreMadeAndFilledFromTheBatchMenu)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    home.write(QStringLiteral("Import/Pop/Apple.rgt"), "a");
    home.write(QStringLiteral("Import/7Days.RGT"), "7");
    home.write(QStringLiteral("Import/readme.txt"), "r");
    startProgram();
    openSongTable();
    songdb::ui::TForm25& tool = *windows->Form25;

    main().MenuItem25Click();
    ASSERT_TRUE(tool.isVisible());
    // ActiveFunctionName is set while a tool is open and empty again once it has been left; the
    // checks further down follow it through both ways of closing.
    EXPECT_FALSE(main().ActiveFunctionName.isEmpty());
    QLineEdit* additionalFolder = controlOf<QLineEdit>(tool, "Edit3");
    // A fresh program folder holds no language marker and speaks English.
    ASSERT_FALSE(QFileInfo::exists(home.file(QStringLiteral("BrenkoltEn.txt"))));
    ASSERT_NE(context.LanguageCode, QStringLiteral("DE"));
    EXPECT_EQ(additionalFolder->text(), QStringLiteral("Digits"));
    additionalFolder->setText(QStringLiteral("Digits"));

    // One choice fills two fields: the folder the letter row is made in (Edit2) and the sorting
    // destination (Edit5). The folder button is disabled with it, as the path comes from Setup and
    // not from a dialog.
    controlOf<QRadioButton>(tool, "RadioButton1")->click();
    const QString bank = settings().setup.bankFolder;
    EXPECT_EQ(controlOf<QLineEdit>(tool, "Edit2")->text(), bank);
    EXPECT_EQ(controlOf<QLineEdit>(tool, "Edit5")->text(), bank) << "the sorting destination follows";
    EXPECT_EQ(controlOf<QLineEdit>(tool, "Edit8")->text(), QStringLiteral("*.rgt;*.reg"));
    EXPECT_FALSE(controlOf<QPushButton>(tool, "Button3")->isEnabled());

    messages.clear();
    tool.Button1Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("26208")));
    const QStringList made = QDir(bank).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_TRUE(made.contains(QStringLiteral("Aa-Az")));
    EXPECT_TRUE(made.contains(QStringLiteral("Za-Zz")));
    EXPECT_TRUE(made.contains(QStringLiteral("Digits")));

    EXPECT_FALSE(controlOf<QPushButton>(tool, "Button2")->isEnabled());
    // The scripted answer has to be in place before the click, because the dialog is opened and
    // answered inside the call.
    dialogs.answers = {home.file(QStringLiteral("Import"))};
    tool.Button4Click();
    EXPECT_EQ(controlOf<QLineEdit>(tool, "Edit4")->text(), home.file(QStringLiteral("Import")));
    EXPECT_TRUE(controlOf<QPushButton>(tool, "Button2")->isEnabled());

    messages.clear();
    tool.Button2Click();
    // Apple.rgt lay in Import/Pop, so the source is searched with its subfolders, and the file
    // lands directly in Aa-Az without Pop being carried over. 7Days.RGT meets the pattern *.rgt
    // although its extension is in capitals.
    EXPECT_TRUE(QFileInfo::exists(bank + QStringLiteral("/Aa-Az/Apple.rgt")));
    EXPECT_TRUE(QFileInfo::exists(bank + QStringLiteral("/Digits/7Days.RGT")));
    // Ra-Rz is where readme.txt would go by its first letter if the name pattern were not applied.
    EXPECT_FALSE(QFileInfo::exists(bank + QStringLiteral("/Ra-Rz/readme.txt")));
    ASSERT_FALSE(messages.records().empty());
    EXPECT_EQ(messages.records().back().text.trimmed(), context.text(QStringLiteral("26207")));
    EXPECT_TRUE(QFileInfo::exists(settings().setup.dbFolder + QStringLiteral("/FileSorting.Log")));

    // Sorting again leaves the files and names the log in an alert.
    messages.clear();
    tool.Button2Click();
    ASSERT_FALSE(messages.records().empty());
    // The first run ended with message 26207; with both banks already in their folders the same
    // click ends in an alert whose text closes with " >> " and the path of the log.
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowAlert"));
    EXPECT_TRUE(messages.records().back().text.endsWith(QStringLiteral(" >> ") + settings().setup.dbFolder +
                                                        QStringLiteral("/FileSorting.Log")));

    tool.Button5Click();
    EXPECT_FALSE(tool.isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());

    // Closed by its title bar, the window leaves as its "Exit" does: the next
    // tool is not refused as if it were still open.
    main().MenuItem25Click();
    ASSERT_TRUE(tool.isVisible());
    EXPECT_FALSE(main().ActiveFunctionName.isEmpty());
    tool.close();
    pump.runPending(); // the name is given back once the close is through
    EXPECT_FALSE(tool.isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    main().MenuItem25Click();
    EXPECT_TRUE(tool.isVisible());
    tool.Button5Click();
}

// Tells apart leaving a name part that was edited from leaving one that was not. An edited back
// part may move the last letter of the row, an untouched one must not; otherwise moving the
// pointer across the window would shorten the row before the folders are made.
TEST_F(ProgramWiring, ChoosingAFolderKeepsTheLastLetterOfTheLetterRow)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    home.write(QStringLiteral("Letters/.keep"), {});
    startProgram();
    openSongTable();
    songdb::ui::TForm25& tool = *windows->Form25;
    main().MenuItem25Click();
    ASSERT_TRUE(tool.isVisible());
    auto* last = controlOf<QComboBox>(tool, "ComboBox1");
    EXPECT_EQ(last->currentText(), QStringLiteral("Z"));
    // sendEvent delivers before it returns, so the event may live on the stack and the field's
    // handler has finished by the next statement.
    auto pointerLeaves = [&tool](const char* edit) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(controlOf<QLineEdit>(tool, edit), &leave);
    };

    controlOf<QRadioButton>(tool, "RadioButton7")->click(); // "Any directory"
    // On the way to "Create in" and when its folder dialog opens over them,
    // the pointer leaves the name parts, which the user has not changed.
    pointerLeaves("Edit1");
    pointerLeaves("Edit6");
    dialogs.answers = {home.file(QStringLiteral("Letters"))};
    controlOf<QPushButton>(tool, "Button3")->click();
    EXPECT_EQ(controlOf<QLineEdit>(tool, "Edit2")->text(), home.file(QStringLiteral("Letters")));
    EXPECT_EQ(last->currentText(), QStringLiteral("Z"));

    messages.clear();
    tool.Button1Click();
    const QStringList made = QDir(home.file(QStringLiteral("Letters"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_TRUE(made.contains(QStringLiteral("Aa-Az")));
    EXPECT_TRUE(made.contains(QStringLiteral("Za-Zz"))) << made.join(QLatin1Char(' ')).toStdString();

    // A new back letter still pulls the last letter back to it.
    controlOf<QLineEdit>(tool, "Edit6")->setText(QStringLiteral("Cz"));
    // With the back part now "Cz", leaving the field takes its first letter: the last letter drops
    // from Z to C.
    pointerLeaves("Edit6");
    EXPECT_EQ(last->currentText(), QStringLiteral("C"));
    tool.Button5Click();
}

// The import guide's second way: Setup's "Create Dir" makes the program's own
// DELETED and _FOREIGN_ in the Bank folder, the letter row is made there, and
// the banks of another folder are sorted into it. Each bank lands once, whole,
// in its letter folder; the program's own folders take none (a folder named
// like a range, Pop, below them included), while a plain folder still takes
// every bank.
TEST_F(ProgramWiring, SortingBanksLeavesTheProgramsOwnFoldersAlone)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    // The length is given because the bytes hold a zero, at which the constructor would otherwise
    // stop after 6 bytes: 6 for RGST01, 1 for the zero and 11 for the text make 18. In the next
    // one, 6 + 1 + 2 + 3 make 12, and the literal is split so that the b is not read as part of
    // the hexadecimal escape.
    const QByteArray apple = QByteArray("RGST01\0apple & pie", 18);
    const QByteArray over = QByteArray("RGST01\0\xc3\x9c" "ber", 12);
    home.write(QStringLiteral("Import/Pop/Apple & Pie.RGT"), apple);
    home.write(QString::fromUtf8("Import/Über den Wolken.rgt"), over);
    startProgram();
    openSongTable();
    const QString bank = settings().setup.bankFolder;
    messages.answerNext(true); // Setup's "Create Dir": create the folders?
    windows->Form1->findChild<QPushButton*>(QStringLiteral("Button21"))->click();
    // Had these two folders not been made, the loop over them below would pass without having
    // tested anything, so their absence ends the test.
    ASSERT_TRUE(QFileInfo(bank + QStringLiteral("/DELETED")).isDir());
    ASSERT_TRUE(QFileInfo(bank + QStringLiteral("/_FOREIGN_")).isDir());
    // The same name is placed twice, once below _FOREIGN_ and once in the bank folder itself, so
    // the result shows that the place of a folder decides and not its name.
    QDir().mkpath(bank + QStringLiteral("/_FOREIGN_/Pop"));
    QDir().mkpath(bank + QStringLiteral("/Pop"));

    songdb::ui::TForm25& tool = *windows->Form25;
    main().MenuItem25Click();
    ASSERT_TRUE(tool.isVisible());
    controlOf<QRadioButton>(tool, "RadioButton1")->click(); // "Bank"
    tool.Button1Click();
    dialogs.answers = {home.file(QStringLiteral("Import"))};
    tool.Button4Click();
    ASSERT_TRUE(controlOf<QPushButton>(tool, "Button2")->isEnabled());
    messages.clear();
    tool.Button2Click();

    // Contents are compared, not mere presence: a copy cut off at the zero byte would leave a file
    // of the right name. Ü is filed under its base letter, in Ua-Uz.
    EXPECT_EQ(readFileBytes(bank + QStringLiteral("/Aa-Az/Apple & Pie.RGT")), apple);
    EXPECT_EQ(readFileBytes(bank + QString::fromUtf8("/Ua-Uz/Über den Wolken.rgt")), over);
    EXPECT_EQ(readFileBytes(bank + QStringLiteral("/Pop/Apple & Pie.RGT")), apple) << "a plain folder takes every bank";
    for (const char* own : {"DELETED", "_FOREIGN_"}) {
        // Hidden files and subfolders are included, so a bank in _FOREIGN_/Pop would be found as
        // well. The text after the check is evaluated only when the check fails, so next() is
        // called only with an entry waiting.
        QDirIterator it(bank + QLatin1Char('/') + QLatin1String(own), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        EXPECT_FALSE(it.hasNext()) << own << " took " << it.next().toStdString();
    }
    const QListWidget& found = *controlOf<QListWidget>(tool, "ListBox2"); // "Directory found"
    ASSERT_GT(found.count(), 0);
    for (int row = 0; row < found.count(); ++row)
        EXPECT_FALSE(found.item(row)->text().contains(QLatin1String("DELETED"))
                     || found.item(row)->text().contains(QLatin1String("_FOREIGN_")))
            << found.item(row)->text().toStdString();
    tool.Button5Click();
}

// Sorting PDF files by their titles: every file found lands in a letter
// folder (an umlaut or accent under its base letter) or in the digits folder,
// and what no folder takes is named in the log, which the end alert names.
TEST_F(ProgramWiring, EveryFileFoundIsSortedOrNamedInTheLog)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    for (const char* name : {"Über den Wolken.pdf", "Ärger & Co.pdf", "Émile’s Song.pdf", "Rote Rosen.pdf",
                             "99 Luftballons.pdf", "Öl.PDF"})
        home.write(QStringLiteral("Scores/Pop/") + QString::fromUtf8(name), "pdf");
    // An underscore is neither letter nor digit, so this is the one file that no folder takes.
    home.write(QStringLiteral("Scores/_Intro.pdf"), "pdf");
    home.write(QStringLiteral("Letters/.keep"), {});
    startProgram();
    openSongTable();
    songdb::ui::TForm25& tool = *windows->Form25;
    main().MenuItem25Click();
    ASSERT_TRUE(tool.isVisible());
    // The digits folder gets its own name before Button1 makes the folders, and the sort has to
    // find it under that name: 99 Luftballons.pdf is expected in Ziffern.
    controlOf<QLineEdit>(tool, "Edit3")->setText(QStringLiteral("Ziffern"));
    controlOf<QRadioButton>(tool, "RadioButton7")->click(); // "Any directory"
    dialogs.answers = {home.file(QStringLiteral("Letters"))};
    controlOf<QPushButton>(tool, "Button3")->click();
    tool.Button1Click();
    controlOf<QLineEdit>(tool, "Edit8")->setText(QStringLiteral("*.pdf"));
    dialogs.answers = {home.file(QStringLiteral("Scores"))};
    tool.Button4Click();
    dialogs.answers = {home.file(QStringLiteral("Letters"))};
    tool.Button6Click();
    ASSERT_TRUE(controlOf<QPushButton>(tool, "Button2")->isEnabled());

    context.texts.load(QStringLiteral("EN"));
    messages.clear();
    tool.Button2Click();
    const QString letters = home.file(QStringLiteral("Letters/"));
    for (const char* placed : {"Ua-Uz/Über den Wolken.pdf", "Aa-Az/Ärger & Co.pdf", "Ea-Ez/Émile’s Song.pdf",
                               "Ra-Rz/Rote Rosen.pdf", "Ziffern/99 Luftballons.pdf", "Oa-Oz/Öl.PDF"})
        EXPECT_TRUE(QFileInfo::exists(letters + QString::fromUtf8(placed))) << placed;
    QFile log(settings().setup.dbFolder + QStringLiteral("/FileSorting.Log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("_Intro.pdf"))) << logged.toStdString();
    // One line feed means one entry: the six files that found a folder are not logged, and
    // _Intro.pdf is named once.
    EXPECT_EQ(logged.count(QLatin1Char('\n')), 1) << logged.toStdString();
    ASSERT_FALSE(messages.records().empty());
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowAlert"));
    EXPECT_TRUE(messages.records().back().text.endsWith(QStringLiteral(" >> ") + settings().setup.dbFolder +
                                                        QStringLiteral("/FileSorting.Log")));

    // Sorted again in German: the log the user reads speaks German, the
    // files it names as they are.
    context.texts.load(QStringLiteral("DE"));
    tool.Button2Click();
    // The handle stands at the end of what was read before, so the log is closed and opened again
    // to read the second run's text from its start.
    log.close();
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString german = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(german.contains(QString::fromUtf8("Über den Wolken.pdf ist schon vorhanden"))) << german.toStdString();
    EXPECT_TRUE(german.contains(QStringLiteral("_Intro.pdf wurde nirgends hin kopiert"))) << german.toStdString();
    EXPECT_FALSE(german.contains(QStringLiteral("already exists"))) << german.toStdString();
    tool.Button5Click();
}

TEST_F(ProgramWiring, ChangePathEntriesOffersTheKindsAndTheOldFolder)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    openSongTable();
    batch::ui::TForm10& window = *windows->Form10;
    QCheckBox* kinds[] = {controlOf<QCheckBox>(window, "CheckBox1"), controlOf<QCheckBox>(window, "CheckBox2"),
                          controlOf<QCheckBox>(window, "CheckBox3"), controlOf<QCheckBox>(window, "CheckBox4"),
                          controlOf<QCheckBox>(window, "CheckBox5")};
    const std::initializer_list<QWidget*> oldFolderControls = {controlOf<QLineEdit>(window, "Edit1"),
                                                               controlOf<QPushButton>(window, "Button2"),
                                                               controlOf<QPushButton>(window, "Button6")};
    // Ticked beforehand, since a box that was never ticked could not show that
    // DisableChangeDirControls clears it.
    for (QCheckBox* kind : kinds)
        kind->setChecked(true);

    window.DisableChangeDirControls();
    for (QCheckBox* kind : kinds) {
        EXPECT_FALSE(kind->isEnabled()) << kind->text().toStdString();
        EXPECT_FALSE(kind->isChecked()) << kind->text().toStdString();
    }
    // The window is not shown yet, so isVisible() would be false for every child; isHidden() tells
    // whether the control itself was hidden.
    for (QWidget* w : oldFolderControls)
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(controlOf<QLineEdit>(window, "Edit1")->isEnabled());

    main().MenuItem11Click();
    ASSERT_TRUE(window.isVisible());
    for (QCheckBox* kind : kinds)
        EXPECT_TRUE(kind->isEnabled()) << kind->text().toStdString();
    for (QWidget* w : oldFolderControls)
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(controlOf<QLineEdit>(window, "Edit1")->isEnabled());
}

TEST_F(ProgramWiring, TheImportGuideExplainsAndOpensTheTools)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    openSongTable();
    songdb::ui::TForm26& guide = *windows->Form26;

    // The four cases run through both values of portable and bankSet in combination. The language
    // is the caption of Button6, which names the language to change to: "German" goes with an
    // English guide, "Englisch" with a German one.
    struct Case {
        const char* language;
        bool portable;
        bool bankSet;
        int line; // the line checked besides the count
        const char* start;
    };
    const Case cases[] = {{"German", false, true, 0, "Create a new USBX configuration"},
                          {"German", true, false, 2, "The directories have not yet been stored in the setup!"},
                          {"Englisch", false, false, 2, "Die Verzeichnisse wurden noch nicht im Setup hinterlegt!"},
                          {"Englisch", true, true, 0, "Wählen Sie im Setup Ihr Keyboard aus."}};
    // Kept because the loop overwrites the setting, with ">>" for a folder not chosen; it is put
    // back afterwards for the tools opened below.
    const QString bank = settings().setup.bankFolder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        guide.Button6->setText(QString::fromUtf8(c.language));
        main().PortableMode = c.portable;
        settings().setup.bankFolder = c.bankSet ? bank : QStringLiteral(">>");
        guide.FormActivate();
        const QStringList lines = guide.Memo1->toPlainText().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), 23);
        EXPECT_TRUE(lines.value(c.line).startsWith(QString::fromUtf8(c.start))) << lines.value(c.line).toStdString();
        if (c.bankSet) {
            EXPECT_EQ(lines.value(2), bank);
        }
    }
    settings().setup.bankFolder = bank;
    main().PortableMode = false;

    songdb::ui::TForm25& letterFolders = *windows->Form25;
    guide.show();
    controlOf<QRadioButton>(letterFolders, "RadioButton7")->setChecked(true);
    guide.Button1Click();
    EXPECT_TRUE(windows->Form25->isVisible());
    EXPECT_TRUE(controlOf<QRadioButton>(letterFolders, "RadioButton1")->isChecked()) << "the guide chooses Bank";
    EXPECT_EQ(controlOf<QLineEdit>(letterFolders, "Edit5")->text(), bank);
    windows->Form25->Button5Click();

    // A keyboard with playlists, so that the window's activation keeps its playlist row.
    settings().setup.keyboardType = int(foundation::setupKeyboardTypes().indexOf(QStringLiteral("Genos 2")));
    ASSERT_GE(settings().setup.keyboardType, 0);
    // MIDI and playlist are both switched on, so the three outcomes can be told apart: the guide
    // switches Bank on, MIDI off, and leaves the playlist as it finds it.
    windows->Form3->setKindIncluded(sync::ui::TForm3::Kind::Midi, true);
    windows->Form3->setKindIncluded(sync::ui::TForm3::Kind::Playlist, true);
    guide.Button2Click();
    EXPECT_TRUE(windows->Form3->isVisible());
    EXPECT_TRUE(windows->Form3->kindIncluded(sync::ui::TForm3::Kind::Bank));
    EXPECT_FALSE(windows->Form3->kindIncluded(sync::ui::TForm3::Kind::Midi));
    EXPECT_TRUE(windows->Form3->kindIncluded(sync::ui::TForm3::Kind::Playlist)) << "the playlist box is left alone";
    EXPECT_TRUE(windows->Form3->fromWorkstation());
    EXPECT_TRUE(controlOf<QRadioButton>(*windows->Form3, "RadioButton1")->isChecked());
    for (const char* box : {"CheckBox5", "CheckBox7", "CheckBox9"})
        EXPECT_TRUE(controlOf<QCheckBox>(*windows->Form3, box)->isChecked()) << box;
    // With the stay-on-top flag still set, the guide would cover the window it has just opened.
    EXPECT_FALSE(guide.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    windows->Form3->hide();
    // hide() is used here in place of the window's own way out, so the name of the running
    // function is cleared by hand before the next steps.
    main().ActiveFunctionName.clear();

    guide.Button4->show();
    guide.Button4Click();
    EXPECT_FALSE(guide.isVisible());
    EXPECT_TRUE(guide.Button4->isHidden());
    EXPECT_TRUE(setup().isVisible());

    guide.show();
    guide.Button3Click();
    EXPECT_FALSE(guide.isVisible());
}

} // namespace
} // namespace brenkolt::test
