// German after a run: what a window shows or writes once a run has gone
// through it (a compression, a list read, a file analysed, an import, a
// repaired voice set, a bank analysed, a memory marked as moved) reads in
// German, each through the window the musician uses.

#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/part_channels.h"

#include "app/ui/main_song_list.h"
#include "app/ui/main_screen_conversion.h"
#include "app/ui/tform2.h"
#include "playlist/playlist_controller.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform4.h"
#include "app/ui/tform22.h"
#include "bank/ui/tform19.h"
#include "batch/change_entries_run.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "platform/dbf/table.h"
#include "platform/rtf/rtf_document.h"
#include "script/ui/script_dialogs.h"
#include "script/ui/tform16.h"
#include "songdb/info_panel.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "foundation/ui/db_navigator.h"
#include "songdb/ui/tag_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Drives the program's windows through one run per parameter row and compares the text they then
// show or write with German and English fragments. The test hands the row's kind to shownAfter,
// which works the controls and returns one string, often several captions joined by "|". SetUp
// gives each row its own started program with German texts, an open song table and channels for
// the parts. Answers to file pickers and messages are queued before the click that asks for them,
// because the click runs through to the end. A further run needs an enumerator here, a case in
// shownAfter and a row in the instantiation.
enum class GermanRunKind {
    Compress,
    CsvFoundModels,
    CsvSetType,
    ScriptReading,
    ScriptStyleRead,
    ScriptDspBlocks,
    ScriptDspParts,
    ContentGroupsOfOne,
    ContentKnobImport,
    VoiceSetLog,
    StyleNotFound,
    GridNotSet,
    GridMovedMemory,
    CompressQuestion,
    CsvFileLine,
    CsvChoicesWhole,
    FnrQuestion,
    AboutBox,
    UnfoldedLists,
    TagPanelTexts,
    TagsOfABank,
    InfoEditorStatus,
    PlaylistCheckReport,
    PlaylistEditorFromPlaylist,
    PlaylistSortedByAColumn,
    ScriptTimeStepAroundRecording,
    ScreenConversionPanel,
    NameEditButtons,
};

// One parameter row. The fragments are matched literally, with case and spaces, anywhere in the
// returned string. A "|" inside a fragment ties it to the joint between two captions, so "|Pfad|"
// would match only a whole caption.
struct GermanRun {
    GermanRunKind run;
    // Becomes the last part of the gtest name, so it has to be unique among the rows and made of
    // letters, digits or underscores.
    const char* name;
    QStringList german;  // all of these are shown
    QStringList english; // none of these is
};

// gtest finds this overload by the argument's namespace and prints the row's name in its reports;
// without it the object would be dumped as raw bytes.
void PrintTo(const GermanRun& row, std::ostream* out)
{
    *out << row.name;
}

// The script window's file picker, answering with one file.
class ChosenScriptFile final : public script::ui::ScriptDialogs {
public:
    // Opens no dialog and ignores its arguments, so the integer behind the pointer stays as the
    // caller set it.
    QString getOpenFileName(QWidget*, const QString&, const QString&, int*) override { return chosen; }
    QString chosen;
};

// ProgramWiring already brings the gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class GermanAfterARun : public ProgramWiring, public ::testing::WithParamInterface<GermanRun> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so missing captions are
        // reported here and not as a wrong text in some window.
        ASSERT_TRUE(german.installed);
        // The language is chosen before startProgram, so the program already starts with it.
        context.LanguageCode = QStringLiteral("DE");
        context.settings.LanguageToggleCaption = QStringLiteral("Englisch");
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        startProgram();
        openSongTable();
        // messages is given the address of context.texts, the object just loaded with German, so
        // the messages a run shows are looked up in the same texts.
        context.texts.load(QStringLiteral("DE"));
        messages.setTexts(&context.texts);
        // The closing slash is part of the value; the cases append paths such as
        // "Pop/Abba.S917.RGT" directly.
        bankFolder = context.settings.setup.bankFolder + QLatin1Char('/');
        // The script window and the voice sets want a channel for every part.
        foundation::SetupValues& setup = context.settings.setup;
        brenkolt::test::givePartsTheirChannels(setup);
    }

    musicfinder::ui::TForm6& finder() { return *windows->Form6; }
    // The Music Finder opened on a table of one song and its model list.
    void openFinder()
    {
        // The folder setting, the song table and the model list all have to be in place before
        // Button10Click opens the window on them.
        context.settings.setup.musicFinderFolder = home.file(QStringLiteral("MusicFinder"));
        QDir().mkpath(home.file(QStringLiteral("MfD")));
        musicfinder::test::FinderRecord song;
        song.title = "Beat It";
        song.snr = "0";
        musicfinder::test::writeFinderTable(context.settings.setup.musicFinderFolder, {song});
        // The list names a single model, Tyros5, which is what the window has to measure the
        // song's record against.
        home.write(QStringLiteral("MusicFinder/MfdV13.keyb"), "Tyros5\r\n");
        main().Button10Click();
        // Called directly, so the work done on activation has finished when openFinder returns,
        // whether or not the platform delivered an activation.
        finder().FormActivate();
    }
    // "Load csv file" reading a list picked through "Add import".
    musicfinder::ui::TForm7& loadList()
    {
        openFinder();
        // One heading line and one song in five fields separated by semicolons: title "my song",
        // style "8BeatBallad", tempo 100, workstation "Tyros1", manufacturer "Yamaha".
        home.write(QStringLiteral("MfD/Lieder & Grüße.csv"), "Title;Style;Tempo;Workstation;Manufacturer\r\n"
                                                             "my song;8BeatBallad;100;Tyros1;Yamaha\r\n");
        // Has to be queued before the click, since Button5 asks for the file while the click is
        // still running.
        dialogs.answers.push_back(home.file(QStringLiteral("MfD/Lieder & Grüße.csv")));
        controlOf<QPushButton>(finder(), "Button5")->click();
        return *windows->Form7;
    }
    script::ui::TForm16& openScriptWindow()
    {
        main().findChild<QAction*>(QStringLiteral("MenuItem22"))->trigger();
        // The window sets itself up as it becomes the active one.
        QApplication::setActiveWindow(windows->Form16);
        // Whatever the activation left queued runs now, so callers get a window that has settled
        // before they press or read anything.
        pump.runPending();
        return *windows->Form16;
    }
    bank::ui::TForm19& content() { return *windows->Form19; }
    // Delete/Import content switched to importing from this source bank.
    void chooseImportSource(const QByteArray& bytes)
    {
        const QString source = bankFolder + QStringLiteral("Pop/Quelle.RGT");
        writeFileBytes(source, bytes);
        main().findChild<QAction*>(QStringLiteral("MenuItem23"))->trigger();
        controlOf<QPushButton>(content(), "ToggleBox1")->click();
        // Assigning replaces the whole queue, so no earlier answer can be taken by mistake. The
        // file stands there twice, so a second request during the click gets the same bank.
        dialogs.answers = {source, source};
        controlOf<QPushButton>(content(), "Button9")->click();
    }
    QString contentLog() const
    {
        // A log that cannot be opened gives an empty string, which then fails the row's German
        // fragments. The bytes are decoded as UTF-8, as the bank names in them hold umlauts.
        QFile log(context.settings.setup.dbFolder + QStringLiteral("/MemoryContents.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The run of the row, and what the window then shows or wrote.
    QString shownAfter(GermanRunKind run)
    {
        // A case that cannot reach its window's text returns a short English diagnosis instead.
        // That holds none of the row's German fragments, so the row fails and prints the reason.
        switch (run) {
        case GermanRunKind::Compress: {
            openFinder();
            messages.answerNext(false); // no, do not stop
            messages.answerNext(true);  // drop the records of no known model
            controlOf<QPushButton>(finder(), "Button6")->click();
            // The click returns when the run is over, so this is the caption the run leaves on its
            // own button, not the one it started with.
            return controlOf<QPushButton>(finder(), "Button6")->text();
        }
        case GermanRunKind::CsvFoundModels:
            return controlOf<QComboBox>(loadList(), "ComboBox8")->itemText(0);
        case GermanRunKind::CsvSetType: {
            QComboBox* models = controlOf<QComboBox>(loadList(), "ComboBox4");
            // The entry wanted is the last one, whatever the number of models before it. In an
            // empty box the index would be -1, for which Qt returns an empty text, and the row
            // fails.
            return models->itemText(models->count() - 1);
        }
        case GermanRunKind::ScriptReading: {
            // The length is passed because the data holds zero bytes: without it QByteArray would
            // stop after "MThd" and keep 4 of the 26 bytes.
            home.write(QStringLiteral("YMS/Grüße & Lieder.mid"),
                       QByteArray("MThd\0\0\0\x06\0\x01\0\x01\x01\xE0MTrk\0\0\0\x04\0\x90\x3C\x64", 26));
            script::ui::TForm16& script = openScriptWindow();
            ChosenScriptFile file;
            file.chosen = home.file(QStringLiteral("YMS/Grüße & Lieder.mid"));
            script.setDialogs(&file);
            script.Button10Click();
            // The picker is a local object of this case, so the window must let go of its address
            // before the case ends.
            script.setDialogs(nullptr);
            return script.Edit1->text();
        }
        case GermanRunKind::ScriptStyleRead: {
            // Again the length counts past the zero bytes: 4 for "MThd", 4 for the escapes and 9
            // for "SFF2 OTSc" make 17.
            home.write(QStringLiteral("YMS/Pop.sty"), QByteArray("MThd\0\0\0\x06SFF2 OTSc", 17));
            script::ui::TForm16& script = openScriptWindow();
            ChosenScriptFile file;
            file.chosen = home.file(QStringLiteral("YMS/Pop.sty"));
            script.setDialogs(&file);
            // The style's second OTS.
            script.setModalRunner([](QDialog& window) {
                // The runner stands in for the dialog's own event loop: it picks the second choice
                // and presses the button that confirms it, which is why the row expects "OTS 2" in
                // the reading line.
                window.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();
                window.findChild<QPushButton*>(QStringLiteral("MessageButton1"))->click();
            });
            script.Button10Click();
            script.setDialogs(nullptr);
            // With the separator in front of the button's caption, the row's "|OTS erstellen"
            // requires the caption to begin with those words.
            return script.Edit1->text() + QLatin1Char('|') + script.Button20->text();
        }
        case GermanRunKind::ScriptDspBlocks:
        case GermanRunKind::ScriptDspParts:
            // Both kinds share this case and differ only in the addressing mode, 2 for parts and 0
            // for blocks. It is set before the window opens, because the label is read straight
            // after that.
            context.settings.PartAddressingMode = run == GermanRunKind::ScriptDspParts ? 2 : 0;
            return openScriptWindow().Label16->text();
        case GermanRunKind::ContentGroupsOfOne:
            // The title is expected to name the source's keyboard: a bank from the tyros() builder
            // has to give "Tyros 1" within the German sentence.
            chooseImportSource(BankBuilder::tyros().memory({bankNameItem("S")}).build());
            return controlOf<QGroupBox>(content(), "GroupBox2")->title();
        case GermanRunKind::ContentKnobImport: {
            // The source memory carries items 10, 11 and 121 besides its name, while the target
            // below has a name only, so what the log reports as imported must come from here.
            chooseImportSource(
                BankBuilder::tyros()
                    .memory({bankNameItem("S"), bankItem(10, QByteArray(16, '\0')),
                             bankItem(11, QByteArray::fromHex("05000001")), bankItem(121, QByteArray::fromHex("bb"))})
                    .build());
            // The name has an umlaut and an "&", and the row expects both unchanged in the log
            // line.
            const QString target = bankFolder + QStringLiteral("Pop/Über & Alles.RGT");
            writeFileBytes(target, BankBuilder::tyros().memory({bankNameItem("T")}).build());
            controlOf<QCheckBox>(content(), "CheckBox37")->setChecked(true); // "Knoob"
            controlOf<QLineEdit>(content(), "Edit1")->setText(target);
            // Target, check mark and source all have to be set by now; the result is then read
            // from the log file on disk rather than from the window.
            controlOf<QPushButton>(content(), "Button8")->click();
            return contentLog();
        }
        case GermanRunKind::VoiceSetLog: {
            // The relative path is kept because it is needed twice: to write the voice set and
            // later to look for its full path in the log.
            const QString set = QStringLiteral("YMS/VoiceSet/Über & Alles/Flügel.yms");
            home.write(set, "-0000: *** OTS 2 ;Pop.sty\r\n00001: F0F0 43 10\r\n00002: C0 05\r\n");
            openFinder();
            finder().show();
            // A QLabel has no click(), so a mouse release is sent to it. The left button is named
            // as the one released and the state of held buttons is empty, as it is once the button
            // is up.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(controlOf<QLabel>(finder(), "Panel1"), &release);
            QTreeWidget* tree = controlOf<QTreeWidget>(finder(), "TreeView1");
            // The file may sit at any depth of the tree, so the search is recursive. value(0)
            // gives a null pointer for an empty result, where first() must not be called.
            QTreeWidgetItem* item =
                tree->findItems(QStringLiteral("Flügel.yms"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
            // If the file is absent, the names of the whole tree and the messages shown go into
            // the result, so the failure tells what the tree held instead.
            if (!item) {
                QStringList names;
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    names << (*it)->text(0);
                return QStringLiteral("no voice set in the tree: ") + names.join(QLatin1Char(',')) + messages.texts().join(QLatin1Char('|'));
            }
            // Emitting the signal by hand does not select anything, so the item is made current
            // first, as a real double click would do.
            tree->setCurrentItem(item);
            emit tree->itemDoubleClicked(item, 0);
            // The raw bytes are kept because they are searched for the voice set's native path in
            // UTF-8. Only a hit adds "path as UTF-8" to the result, and the row requires that text
            // too.
            const QByteArray log = home.read(QStringLiteral("YMS/VoiceSet/Log.txt"));
            // Read as UTF-8: a Latin-1 log would not give the folder's name back.
            return QString::fromUtf8(log) + QLatin1Char('|')
                   + (log.contains(QDir::toNativeSeparators(home.file(set)).toUtf8()) ? QStringLiteral("path as UTF-8")
                                                                                      : QString());
        }
        case GermanRunKind::StyleNotFound: {
            // The style item written below begins with 27 0F, hexadecimal for 9999, and the row
            // expects the number padded to five digits: "(09999)".
            const QString abba = bankFolder + QStringLiteral("Pop/Abba.S917.RGT");
            // Style number 9999 is on no model.
            writeFileBytes(abba, BankBuilder::tyros()
                                     .memory({bankNameItem("Dancing Queen"), bankItem(7, QByteArray::fromHex("270F011000003031020800010000000000"))})
                                     .build());
            main().ExpandMainLayout();
            main().songList().AnalyzeBankFile(abba, 0);
            // All entries of the list and all messages are joined, so the German text may stand in
            // any of them, while an English "Not found" in any of them fails the row.
            QStringList shown;
            const QListWidget* styles = controlOf<QListWidget>(main(), "ListBox3");
            for (int i = 0; i < styles->count(); ++i)
                shown << styles->item(i)->text();
            return shown.join(QLatin1Char('|')) + messages.texts().join(QLatin1Char('|'));
        }
        case GermanRunKind::GridMovedMemory: {
            // The memory row as "Change directory entries" marks it after a move.
            main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"))->click(); // the memory rows join the grid
            platform::dbf::Table& songs = *session->songDatabase().Dbf1();
            // Grid rows and table records are walked together: recNoAt turns a row into its record
            // number, and setRecNo makes that record the one that value and edit work on.
            const QAbstractItemModel* grid = main().songGrid()->model();
            bool marked = false;
            for (int row = 0; row < grid->rowCount() && !marked; ++row) {
                songs.setRecNo(songs.recNoAt(row));
                // The memory's row holds the memory's name in BANK. marked becomes true only if
                // edit, setValue and post all succeed, and it also ends the loop, so just one
                // record is changed.
                if (songs.value("BANK").trimmed() == "Dancing Queen")
                    marked = songs.edit() && songs.setValue("BANK", batch::movedMemoryMarker(1, 7)) && songs.post();
            }
            if (!marked)
                return QStringLiteral("the memory row was not marked");
            // The whole grid is read after the change. As the cells are joined by "|", the
            // fragment "|Verschoben nach 7|" has to fill a cell of its own; the 7 is the second
            // argument given to the marker.
            QStringList shown;
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    shown << grid->index(row, column).data().toString();
            return shown.join(QLatin1Char('|'));
        }
        case GermanRunKind::CompressQuestion: {
            openFinder();
            messages.answerNext(false);
            messages.answerNext(true);
            controlOf<QPushButton>(finder(), "Button6")->click();
            // Caption and question are returned together: the question must quote the button as
            // "Verdichten", and another German word for it, "Komprimieren", fails the row just as
            // "Compress" does.
            return controlOf<QPushButton>(finder(), "Button6")->text() + QLatin1Char('|')
                   + messages.texts().join(QLatin1Char('|'));
        }
        case GermanRunKind::CsvFileLine:
            return controlOf<QLineEdit>(loadList(), "Edit19")->text();
        case GermanRunKind::CsvChoicesWhole: {
            musicfinder::ui::TForm7& list = loadList();
            // The window has to be shown and its events processed first, because widths mean
            // something only after the layout has run.
            list.show();
            QApplication::processEvents();
            QStringList cut;
            for (const QComboBox* box : list.findChildren<QComboBox*>()) {
                // Boxes that are not visible are passed over, as their size need not be the one a
                // user would see.
                if (!box->isVisible())
                    continue;
                // initFrom fills in only what widgets have in common, such as rectangle, font and
                // state. Whether the box is editable and has a frame is added by hand, since the
                // style may use both to work out the field.
                QStyleOptionComboBox option;
                option.initFrom(box);
                option.editable = box->isEditable();
                option.frame = box->hasFrame();
                const QRect field =
                    box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
                // The text is measured against the edit field alone, without the arrow. A text 110
                // pixels wide fits a field of 110, and one of 111 is reported as cut.
                if (box->fontMetrics().horizontalAdvance(box->currentText()) > field.width())
                    cut << QStringLiteral("cut: ") + box->objectName() + QStringLiteral(" \"") + box->currentText()
                               + QLatin1Char('"');
            }
            list.hide();
            // The colon keeps the two outcomes apart: "nothing cut" does not contain "cut:", which
            // the row lists as forbidden.
            return cut.isEmpty() ? QStringLiteral("nothing cut") : cut.join(QLatin1Char('|'));
        }
        case GermanRunKind::FnrQuestion: {
            QString shown;
            // trigger() below blocks while the question is open, so the look at it is scheduled
            // beforehand and runs inside the dialog's event loop. The captured string is still
            // alive then, because trigger() has not returned.
            QTimer::singleShot(0, [&] {
                auto* question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                if (!question) {
                    shown = QStringLiteral("no question");
                    return;
                }
                shown = question->windowTitle() + QLatin1Char('|') + question->labelText() + QLatin1Char('|')
                        + question->okButtonText() + QLatin1Char('|') + question->cancelButtonText()
                        + QStringLiteral("|menu:") + main().findChild<QMenu*>(QStringLiteral("MenuItem1"))->title();
                // Closes the question as Cancel would. This ends the dialog's loop and lets
                // trigger() return without a number having been entered.
                question->reject();
            });
            main().menuItem8()->trigger();
            return shown;
        }
        case GermanRunKind::AboutBox:
            main().findChild<QAction*>(QStringLiteral("MenuItem6"))->trigger();
            // A recorded box reads title, "|", text. The fragment "Über|Brenkolt" therefore checks
            // the German title and the start of the text at once.
            return prompts.boxes.join(QLatin1Char('|'));
        case GermanRunKind::UnfoldedLists: {
            const QString abba = bankFolder + QStringLiteral("Pop/Abba.S917.RGT");
            writeFileBytes(abba, BankBuilder::tyros().memory({bankNameItem("Dancing Queen")}).build());
            main().ExpandMainLayout();
            main().songList().AnalyzeBankFile(abba, 0);
            // The captions are read after the bank has been analysed. The closing "|" lets the
            // row's "Pfad|" demand the end of the last caption as well.
            return controlOf<QGroupBox>(main(), "GroupBox4")->title() + QLatin1Char('|')
                   + controlOf<QGroupBox>(main(), "GroupBox6")->title() + QLatin1Char('|')
                   + controlOf<QRadioButton>(main(), "RadioButton3")->text() + QLatin1Char('|');
        }
        case GermanRunKind::TagPanelTexts: {
            controlOf<QPushButton>(main(), "Button17")->click();
            controlOf<QRadioButton>(main(), "RadioButton5")->setChecked(true);
            // These two captions are put together while RadioButton5 is still on, since they must
            // be read before the next choice can alter them; the group's title is read after it.
            const QString setTag = controlOf<QLineEdit>(main(), "Edit19")->text() + QLatin1Char('|')
                                   + controlOf<QPushButton>(main(), "BitBtn15")->text();
            controlOf<QRadioButton>(main(), "RadioButton4")->setChecked(true);
            return setTag + QLatin1Char('|') + controlOf<QGroupBox>(main(), "GroupBox13")->title();
        }
        case GermanRunKind::TagsOfABank: {
            const QString abba = bankFolder + QStringLiteral("Pop/Abba.S917.RGT");
            writeFileBytes(abba, BankBuilder::genos().memory({bankNameItem("Dancing Queen")}).build());
            controlOf<QPushButton>(main(), "Button17")->click();
            // Called directly with the full path; the row then expects only the file's own name,
            // "Abba.S917.RGT", after "Tag für: ".
            main().tagPanel().ReadBankTags(abba);
            return controlOf<QGroupBox>(main(), "GroupBox13")->title();
        }
        case GermanRunKind::InfoEditorStatus: {
            context.settings.setup.infoFolder = home.path() + QStringLiteral("InfoFile");
            QTextDocument text;
            text.setPlainText(QStringLiteral("Capo 2"));
            // The document goes through the program's own RTF writer, so the editor gets a
            // complete RTF file and not hand-written markup.
            home.write(QStringLiteral("InfoFile/Pop/Abba.rtf"), platform::writeRtf(text));
            // Names the info file directly, without selecting a song, and has to happen before
            // BitBtn9Click opens the editor.
            main().songList().infoPanel().state().InfoFileName = home.file(QStringLiteral("InfoFile/Pop/Abba.rtf"));
            main().BitBtn9Click();
            return windows->Form22->StatusBar1->currentMessage();
        }
        case GermanRunKind::PlaylistCheckReport: {
            const QString folder = context.settings.setup.playlistFolder;
            QDir().mkpath(folder);
            // The single entry names a bank on a path this test never creates, so the check has
            // one entry and one error to count: "Einträge gesamt: 1    Fehler: 1".
            writeFileBytes(folder + QStringLiteral("/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                                 "Gone\tE:/Bank/Rock/Gone.RGT\tOFF\tOFF\n");
            playlist::ui::TForm15& editor = *windows->Form15;
            editor.show();
            editor.RadioButton3->setChecked(true);
            editor.Edit2->setText(folder + QStringLiteral("/Live.tsv"));
            editor.Button2Click();
            QFile report(folder + QStringLiteral("/PlayListCheck.txt"));
            // If the report cannot be opened the text stays empty, and the fragment
            // "file:Playlist-Prüfung:" then fails.
            const QString written = report.open(QIODevice::ReadOnly) ? QString::fromUtf8(report.readAll()) : QString();
            // The window's log and the report file are both part of the result. The mark "|file:"
            // shows where the file begins, so the row can demand the German heading in the file
            // itself.
            const QString shown = controlOf<QPushButton>(editor, "Button10")->text() + QLatin1Char('|')
                                  + controlOf<QPushButton>(editor, "BitBtn1")->text() + QLatin1Char('|')
                                  + editor.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText()
                                  + QStringLiteral("|file:") + written;
            editor.hide();
            return shown;
        }
        case GermanRunKind::PlaylistEditorFromPlaylist: {
            playlist::ui::TForm15& editor = *windows->Form15;
            editor.CheckBox3->setChecked(true); // "Playlist / Verzeichnis"
            // Both captions have to be read before the check mark is taken away again, because
            // Button5 then changes to "USB-Verzeichnis".
            const QString fromPlaylist = controlOf<QPushButton>(editor, "Button5")->text() + QLatin1Char('|')
                                         + controlOf<QPushButton>(editor, "Button6")->text();
            editor.CheckBox3->setChecked(false);
            return fromPlaylist + QLatin1Char('|') + controlOf<QPushButton>(editor, "Button5")->text();
        }
        case GermanRunKind::PlaylistSortedByAColumn: {
            const QString folder = context.settings.setup.playlistFolder;
            QDir().mkpath(folder);
            writeFileBytes(folder + QStringLiteral("/Haupt.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                                  "Waterloo\tI:/Bank/Pop/Abba.RGT\t2\tOFF\n");
            QListWidget& chooser = *main().findChild<QListWidget*>(QStringLiteral("ListBox7"));
            chooser.clear();
            chooser.addItem(QStringLiteral("Haupt"));
            chooser.setCurrentRow(0);
            // The signal is emitted by hand after the entry has been made current, so the handler
            // finds the same state as after a real double click.
            emit chooser.itemDoubleClicked(chooser.item(0));
            playlist::ui::TForm4& list = *windows->Form4;
            const QString opened = list.windowTitle();
            const QAbstractItemModel* grid = list.DBGrid1->model();
            // The column is looked up by its heading rather than by a fixed number. With no model
            // or no such heading nothing is sorted, the title stays at "nach SNR sortiert", and
            // the row fails.
            for (int column = 0; grid && column < grid->columnCount(); ++column) {
                if (grid->headerData(column, Qt::Horizontal).toString() == QLatin1String("TITLE"))
                    list.DBGrid1TitleClick(column);
            }
            const QString sorted = list.windowTitle();
            list.hide();
            return opened + QLatin1Char('|') + sorted;
        }
        case GermanRunKind::ScriptTimeStepAroundRecording: {
            script::ui::TForm16& script = openScriptWindow();
            QPushButton* timeStep = controlOf<QPushButton>(script, "Button24");
            // Lines for the time step to go through.
            script.editor().scriptTable.setLines({QStringLiteral("00001: 90 3C 64"), QStringLiteral("00002: 80 3C 00"),
                                                  QStringLiteral("00003: 90 3E 64")});
            // Collects the caption five times: at the start, while recording, after recording,
            // while the time step runs and after it has stopped. Only the fourth may differ,
            // "Schritt stopp" in place of "Zeitschritt an".
            QStringList captions{timeStep->text()};
            QAbstractButton* record = controlOf<QAbstractButton>(script, "ToggleBox2");
            record->click(); // "Record On"
            captions << timeStep->text();
            record->click(); // "Record Off"
            captions << timeStep->text();
            messages.answerNext(false); // no "Script sort" for the changed table now
            timeStep->click();          // the time step runs
            captions << timeStep->text();
            timeStep->click();          // and stops
            captions << timeStep->text();
            script.hide();
            return captions.join(QLatin1Char('|'));
        }
        case GermanRunKind::ScreenConversionPanel: {
            wiring->screenConversion()->FillTargetScreenChoice();
            QGroupBox* panel = main().panel3();
            // Gathers the titles of the inner boxes and then the labels; findChildren looks below
            // the panel, so its own title is left out. "Horizontal|Vertikal" also requires those
            // two texts to follow each other.
            QStringList texts;
            for (const QGroupBox* box : panel->findChildren<QGroupBox*>())
                texts << box->title();
            for (const QLabel* label : panel->findChildren<QLabel*>())
                texts << label->text();
            panel->hide();
            return texts.join(QLatin1Char('|'));
        }
        case GermanRunKind::NameEditButtons: {
            // Edit on a bank's cell opens the name edit in the navigator's row.
            platform::dbf::Table& regs = *session->songDatabase().Dbf1();
            if (!regs.Locate("BANK", "Abba.S917.RGT"))
                return QStringLiteral("no bank");
            // The record number is turned into a grid row, and the bank column is made current,
            // because the Edit button acts on the cell that is selected.
            main().songGrid()->setCurrentIndex(main().songGrid()->model()->index(regs.rowOf(regs.RecNo()), songdb::colBank));
            main().dbNavigator1()->button(foundation::ui::DbNavigator::nbEdit)->click();
            const QPushButton* post = main().bitBtn17();
            const QPushButton* cancel = main().button13();
            // A button counts as whole if at least 8 pixels are left beside its text: a text 60
            // wide needs a button of 68.
            const auto whole = [](const QPushButton* b) {
                return b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 8;
            };
            // QRect::right() is the last pixel inside, so a button at 0 with width 50 ends at 49
            // and a neighbour starting at 50 passes. Positions are relative to the parent, so the
            // comparison needs all three controls in the same one.
            const bool apart = post->geometry().right() < cancel->x()
                               && cancel->geometry().right() < main().edit3()->x();
            const QString shown = post->text() + QLatin1Char('|') + cancel->text() + QLatin1Char('|')
                                  + (whole(post) && whole(cancel) && apart ? QStringLiteral("whole") : QStringLiteral("cut"));
            main().button13()->click(); // leaves the name edit
            return shown;
        }
        case GermanRunKind::GridNotSet: {
            // Reads the first row only, across all columns, since the row's text "Nicht gesetzt"
            // may stand in any of its cells.
            const QAbstractItemModel* grid = main().songGrid()->model();
            QStringList shown;
            for (int column = 0; column < grid->columnCount(); ++column)
                shown << grid->index(0, column).data().toString();
            return shown.join(QLatin1Char('|'));
        }
        }
        // Reached only by a value without a case. The empty string fails every row, as each of
        // them lists at least one German fragment.
        return {};
    }

    // As a member of the derived fixture this is built after ProgramWiring and destroyed before
    // it, so it exists through the whole of SetUp and the test body.
    GermanCaptions german;
    QString bankFolder;
};

TEST_P(GermanAfterARun, ReadsGerman)
{
    const GermanRun& row = GetParam();
    // The run happens once and its text is kept, because it changes files, tables and windows and
    // could not simply be repeated for each fragment.
    const QString shown = shownAfter(row.run);
    // The checks are not fatal, so one execution reports every fragment that is missing and every
    // English one that is left.
    for (const QString& text : row.german)
        EXPECT_TRUE(shown.contains(text)) << "\"" << text.toStdString() << "\" not in: " << shown.toStdString();
    for (const QString& text : row.english)
        EXPECT_FALSE(shown.contains(text)) << "still English: " << shown.toStdString();
}

// An English fragment must not occur inside the correct German text, which is why the screen
// panel's row forbids "Horizontally" and not "Horizontal". An empty English list, as for DSP by
// parts, leaves only the German check.
INSTANTIATE_TEST_SUITE_P(
    Windows, GermanAfterARun,
    ::testing::Values(
        GermanRun{GermanRunKind::Compress, "MusicFinderCompressAfterTheRun", {"Verdichten"}, {"Compress"}},
        GermanRun{GermanRunKind::CsvFoundModels, "LoadCsvFoundWorkstation", {"Gefundene Workstation"}, {"Found workstation"}},
        GermanRun{GermanRunKind::CsvSetType, "LoadCsvSetTypeTo", {"< Typ setzen auf:"}, {"Set type to"}},
        GermanRun{GermanRunKind::ScriptReading, "ScriptWindowReadingLine", {"Lese: Grüße & Lieder.mid"}, {"Reading"}},
        GermanRun{GermanRunKind::ScriptStyleRead,
                  "ScriptWindowStyleRead",
                  {"Lese: Pop.sty >> OTS 2", "|OTS erstellen"},
                  {"Reading", "Create"}},
        GermanRun{GermanRunKind::ScriptDspBlocks, "ScriptWindowDspByBlocks", {"DSP  Block Var."}, {"Blo Var"}},
        GermanRun{GermanRunKind::ScriptDspParts, "ScriptWindowDspByParts", {"DSP DSP Var."}, {}},
        GermanRun{GermanRunKind::ContentGroupsOfOne,
                  "ContentProcessGroupsOfOne",
                  {"Gruppen einer Tyros 1-Registrierung bearbeiten."},
                  {"Process groups"}},
        GermanRun{GermanRunKind::ContentKnobImport,
                  "ContentKnobImportLog",
                  {"Importiert: Über & Alles.RGT  Speicher:1   Drehregler:"},
                  {"Imported", "Memory", "Knob"}},
        GermanRun{GermanRunKind::VoiceSetLog,
                  "VoiceSetRepairLog",
                  {"Quell-Style und OTS: ;Pop.sty", "path as UTF-8"},
                  {"Source Style"}},
        GermanRun{GermanRunKind::StyleNotFound, "MainWindowStyleNotFound", {"Nicht gefunden Tyros 1 (09999)"}, {"Not found"}},
        GermanRun{GermanRunKind::GridNotSet, "SongGridNotSet", {"Nicht gesetzt"}, {"Not set"}},
        GermanRun{GermanRunKind::GridMovedMemory, "SongGridMovedMemory", {"|Verschoben nach 7|"}, {"Relocated"}},
        GermanRun{GermanRunKind::CompressQuestion,
                  "MusicFinderCompressQuestionNamesTheButton",
                  {"\"Verdichten\" entfernt"},
                  {"Komprimieren", "Compress"}},
        GermanRun{GermanRunKind::CsvFileLine, "LoadCsvFileLine", {"Datei: "}, {"File:"}},
        GermanRun{GermanRunKind::CsvChoicesWhole, "LoadCsvChoicesReadWhole", {"nothing cut"}, {"cut:"}},
        GermanRun{GermanRunKind::FnrQuestion,
                  "FnrFilesQuestion",
                  {"MIDI-Dateien erstellen mit dem Kanal CH", "Anzahl der zu erstellenden MIDI-Dateien?", "|Abbrechen|",
                   "|menu:Menü"},
                  {"Create MIDI", "Number of", "Cancel", "menu:Menu"}},
        GermanRun{GermanRunKind::AboutBox, "AboutBox", {"Über|Brenkolt", "Songliste"}, {"About", "Song list"}},
        GermanRun{GermanRunKind::UnfoldedLists,
                  "MainWindowUnfoldedLists",
                  {"Externe MIDI-Datei|Externe Audio-Datei|Pfad|"},
                  {"External", "Path"}},
        GermanRun{GermanRunKind::TagPanelTexts,
                  "TagPanelTexts",
                  {"Suchbegriff|Dazu/Weg|Tag-Suche"},
                  {"Search term", "Add/Del", "Tag search"}},
        GermanRun{GermanRunKind::TagsOfABank, "TagPanelTagsOfABank", {"Tag für: Abba.S917.RGT"}, {"Tag for"}},
        GermanRun{GermanRunKind::PlaylistCheckReport,
                  "PlaylistCheckReportAndItsButtons",
                  {"Logdatei schließen|Beenden|", "Playlist-Prüfung:", "Protokolldatei: ", " -Fehler: Bank=",
                   "Einträge gesamt: 1    Fehler: 1", "file:Playlist-Prüfung:"},
                  {"Close log file.", "exit", "PlayList check", "Protocol file", "Error", "Total entries"}},
        GermanRun{GermanRunKind::PlaylistEditorFromPlaylist,
                  "PlaylistEditorFromAPlaylist",
                  {"Playlist-Einträge|Playlist-Einträge|USB-Verzeichnis"},
                  {"Playlist entries", "USB directory"}},
        GermanRun{GermanRunKind::PlaylistSortedByAColumn,
                  "PlaylistSortedByAColumn",
                  {"Playlist \"Haupt\" nach SNR sortiert|Playlist \"Haupt\" nach TITLE sortiert"},
                  {"sorted by"}},
        GermanRun{GermanRunKind::ScriptTimeStepAroundRecording,
                  "ScriptTimeStepAroundRecording",
                  {"Zeitschritt an|Zeitschritt an|Zeitschritt an|Schritt stopp|Zeitschritt an"},
                  {"Time step", "Time Step", "Step Stop"}},
        GermanRun{GermanRunKind::ScreenConversionPanel,
                  "ScreenConversionPanel",
                  {"Zielbildschirm wählen", "Korrektur", "Horizontal|Vertikal"},
                  {"Select the target", "Horizontally", "Vertically", "Correction"}},
        GermanRun{GermanRunKind::NameEditButtons, "NameEditPostAndCancelWhole", {"|Abbrechen|whole"}, {"Cancel", "cut"}},
        GermanRun{GermanRunKind::InfoEditorStatus,
                  "InfoEditorStatusLine",
                  {"Zeile:", "Spalte:", "Zeichen gesamt:", "Datei: "},
                  {"Line:", "Col:", "Total Characters", "File;"}}),
    [](const ::testing::TestParamInfo<GermanRun>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brenkolt::test
