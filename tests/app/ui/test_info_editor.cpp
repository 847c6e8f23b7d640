// The info editor in the program's windows: the read-only panel beside the
// song list and the editing window behind "Info", New, Save and Exit with
// their questions, the unsaved-text threshold, the status line and the
// stored panel position.

#include "tests/app/ui/program_wiring_fixture.h"

#include "app/info_editor_rules.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform22.h"
#include "platform/rtf/rtf_document.h"
#include "songdb/bank_base_name.h"
#include "songdb/info_panel.h"
#include "songdb/ui/song_grid.h"
#include "tests/support/bank_builder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QToolButton>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

// Starts the whole program once per test and drives the info editor through its handlers. The main
// window's info panel and the editor form share one InfoPanelState, and a test usually sets
// InfoFileName there before it opens the editor. Questions and file dialogs are answered from
// queues, so each answer has to be queued before the click that asks for it. The tests then check
// the text, the saved flag, the status line and the files in the temporary home folder.
class InfoEditorTest : public ProgramWiring {
protected:
    // The texts are loaded and handed to the messages before the program starts. They are the
    // English ones, because some tests compare whole sentences.
    InfoEditorTest()
    {
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        startProgram();
        // Set after startProgram, so it replaces whatever folder the start left in the settings.
        // This is the folder that writeInfo fills with relative names such as
        // "InfoFile/Pop/Abba.rtf".
        context.settings.setup.infoFolder = home.path() + QStringLiteral("InfoFile");
    }

    app::ui::TForm22& editor() { return *windows->Form22; }
    songdb::InfoPanel& panel() { return main().songList().infoPanel(); }
    songdb::InfoPanelState& state() { return panel().state(); }

    // Writes the text with the program's own RTF writer, so opening it exercises the real reader
    // too. The returned full path can go straight into InfoFileName.
    QString writeInfo(const QString& relative, const QString& text)
    {
        QTextDocument document;
        document.setPlainText(text);
        home.write(relative, platform::writeRtf(document));
        return home.file(relative);
    }
    // Appends at the end of the text. Moving the caret first matters because a loaded text leaves
    // it at position 0, and because the move drops a selection that the insertion would otherwise
    // replace.
    void type(const QString& text)
    {
        QTextCursor cursor = editor().RichEdit1->textCursor();
        cursor.movePosition(QTextCursor::End);
        editor().RichEdit1->setTextCursor(cursor);
        editor().RichEdit1->insertPlainText(text);
    }
    QString status() const { return windows->Form22->StatusBar1->currentMessage(); }
};

TEST_F(InfoEditorTest, ASelectedSongShowsItsTextAsAReadOnlyPanelWithoutFrame)
{
    state().InfoFileName = writeInfo(QStringLiteral("InfoFile/Pop/Abba.rtf"), QStringLiteral("Capo 2\nSlow intro"));
    // The fields are the show flag, left, top, width and height. Here that gives a panel at (100,
    // 200), 300 wide, with a height of 40 that is below the minimum and comes out as 50.
    context.settings.InfoWindowSetting = QStringLiteral("1;100;200;300;40;");
    panel().ShowInfoPanel(context.settings.InfoWindowSetting);

    ASSERT_TRUE(editor().isVisible());
    EXPECT_FALSE(editor().InfoEditMode);
    EXPECT_TRUE(editor().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(editor().RichEdit1->isReadOnly());
    // isVisibleTo asks whether the bar itself is hidden within the editor, independent of whether
    // the editor is on the screen.
    EXPECT_FALSE(editor().ToolBar1->isVisibleTo(&editor()));
    EXPECT_FALSE(editor().StatusBar1->isVisibleTo(&editor()));
    EXPECT_FALSE(editor().MainMenu1->isVisibleTo(&editor()));
    EXPECT_EQ(editor().RichEdit1->toPlainText(), QStringLiteral("Capo 2\nSlow intro"));
    EXPECT_EQ(editor().RichEdit1->textCursor().position(), 0);
    // Filling the editor from the file must not count as an edit, or leaving an untouched text
    // would raise the save question.
    EXPECT_TRUE(state().InfoTextSaved);
    EXPECT_TRUE(context.settings.setup.showInfo);
    EXPECT_EQ(editor().geometry().topLeft(), QPoint(100, 200));
    EXPECT_EQ(editor().width(), 300);
    EXPECT_EQ(editor().height(), 50) << "a panel is at least 50 high";
}

TEST_F(InfoEditorTest, InfoOpensTheSongsTextForEditingAndClosesItAgain)
{
    state().InfoFileName = writeInfo(QStringLiteral("InfoFile/Pop/Abba.rtf"), QStringLiteral("Capo 2"));
    // This button is a toggle: the first click opens the editor in edit mode, the second one below
    // leaves it again.
    main().BitBtn9Click();
    ASSERT_TRUE(editor().isVisible());
    EXPECT_TRUE(editor().InfoEditMode);
    EXPECT_FALSE(editor().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(editor().RichEdit1->isReadOnly());
    EXPECT_TRUE(editor().ToolBar1->isVisibleTo(&editor()));
    EXPECT_TRUE(editor().StatusBar1->isVisibleTo(&editor()));
    EXPECT_EQ(editor().RichEdit1->toPlainText(), QStringLiteral("Capo 2"));
    EXPECT_EQ(editor().InfoEditFileName, QStringLiteral("Abba.rtf"));
    EXPECT_EQ(status(), app::ShowInfoStatusText(0, 0, 6, home.file(QStringLiteral("InfoFile/Pop")), QStringLiteral("Abba.rtf")));

    main().BitBtn9Click();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_FALSE(editor().InfoEditMode);
}

TEST_F(InfoEditorTest, ThreeCharactersAreNoChangeTheFourthIs)
{
    state().InfoFileName.clear();
    // Edit mode is set by hand and the form shown directly, so the test starts from an empty text
    // without going through the main window.
    editor().InfoEditMode = true;
    editor().show();
    type(QStringLiteral("abc"));
    EXPECT_TRUE(state().InfoTextSaved);
    // One more character is enough, although this insertion is small by itself: the changes add up
    // over several edits, 3 + 1 = 4, which passes the threshold of three.
    type(QStringLiteral("d"));
    EXPECT_FALSE(state().InfoTextSaved);
}

TEST_F(InfoEditorTest, NewFromTheTemplateTargetsTheMissingInfoFile)
{
    writeInfo(QStringLiteral("WorkSt/Info/Info.rtf"), QStringLiteral("Key:\nTempo:"));
    const QString missing = home.file(QStringLiteral("InfoFile/Rock/Queen.rtf"));
    // A trailing "*" marks the name of an info file that does not exist yet. New has to strip it,
    // so that the state, the file name and the save dialog all carry the plain path.
    state().InfoFileName = missing + QLatin1Char('*');
    editor().InfoEditMode = true;
    // Yes to the question that mentions Info.rtf, the template written above.
    messages.answerNext(true, QStringLiteral("Info.rtf"));
    editor().btnNewClick();

    EXPECT_EQ(editor().RichEdit1->toPlainText(), QStringLiteral("Key:\nTempo:"));
    EXPECT_FALSE(state().InfoTextSaved) << "a new text from the template is unsaved";
    EXPECT_EQ(state().InfoFileName, missing);
    EXPECT_EQ(editor().InfoEditFileName, QStringLiteral("Queen.rtf"));
    // New creates the category folder already, before anything is saved, so the save dialog can
    // start in it.
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("InfoFile/Rock"))).isDir()) << "the folder is made";

    // Save offers that name and folder and writes the text there.
    dialogs.answers.push_back(missing);
    editor().btnSaveClick();
    EXPECT_EQ(dialogs.saveOffered, missing);
    EXPECT_TRUE(state().InfoTextSaved);
    QTextDocument saved;
    // The file is read back through the RTF reader and compared as plain text, so the test does
    // not depend on the exact bytes written.
    ASSERT_TRUE(platform::readRtf(home.read(QStringLiteral("InfoFile/Rock/Queen.rtf")), saved));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Key:\nTempo:"));
}

TEST_F(InfoEditorTest, NewWithoutTemplateOrAnsweredNo)
{
    state().InfoFileName = home.file(QStringLiteral("InfoFile/Rock/Queen.rtf*"));
    editor().InfoEditMode = true;
    // Yes, but no template: the editor stays empty and nothing else changes.
    messages.answerNext(true);
    editor().btnNewClick();
    EXPECT_TRUE(editor().RichEdit1->toPlainText().isEmpty());
    // The star stays because no new text was made: the state still points at a missing file.
    EXPECT_TRUE(state().InfoFileName.endsWith(QLatin1Char('*')));

    messages.answerNext(false);
    // No means an empty text instead of the template. It drops the song's name for "Untitled.rtf"
    // in Setup's info folder, and being empty it counts as saved, unlike a text taken from the
    // template.
    editor().btnNewClick();
    EXPECT_TRUE(state().InfoTextSaved);
    EXPECT_EQ(editor().InfoEditFileName, QStringLiteral("Untitled.rtf"));
    EXPECT_EQ(editor().InfoEditDir, context.settings.setup.infoFolder);
    EXPECT_EQ(status(), app::ShowInfoStatusText(0, 0, 0, context.settings.setup.infoFolder, QStringLiteral("Untitled.rtf")));
}

TEST_F(InfoEditorTest, ExitAsksAboutAnUnsavedTextAndHidesWhateverTheAnswer)
{
    state().InfoFileName.clear();
    editor().InfoEditMode = true;
    editor().show();
    // Nothing was typed, so Exit has to hide the window without asking. No answer is queued for
    // it.
    editor().ToolButton5Click();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_TRUE(shown().isEmpty()) << "saved text: no question";

    // The first Exit has hidden the window, so the second half sets up edit mode and visibility
    // again.
    editor().InfoEditMode = true;
    editor().show();
    // Name and folder are set by hand to check that the question joins them with a separator. The
    // file name has spaces and digits, which must come through unchanged.
    editor().InfoEditFileName = QStringLiteral("Abendlied Nummer 06.rtf");
    editor().InfoEditDir = home.path() + QStringLiteral("InfoFile/Abendprogramm");
    // Twenty characters, well past the three that are tolerated as no change.
    type(QStringLiteral("Notes for the bridge"));
    // The question names the text by its whole path, folder and file apart.
    messages.answerNext(false, QStringLiteral("InfoFile/Abendprogramm/Abendlied Nummer 06.rtf"));
    editor().ToolButton5Click();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_FALSE(editor().InfoEditMode);
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "No: nothing is saved";
}

// Opened with no info file known, the text is a new one: "Untitled.rtf" in
// Setup's info folder names it in the status line and in the question.
TEST_F(InfoEditorTest, ATextNoFileNamesIsANewTextInTheInfoFolder)
{
    state().InfoFileName.clear();
    main().BitBtn9Click();
    ASSERT_TRUE(editor().isVisible());
    // The editor shows the path with the platform's separators, so the expected text is converted
    // in the same way.
    const QString untitled = QDir::toNativeSeparators(context.settings.setup.infoFolder + QStringLiteral("/Untitled.rtf"));
    // The two blanks after the name belong to the check: they show that the name ends there and
    // nothing is appended to it.
    EXPECT_TRUE(status().contains(QStringLiteral("File; ") + untitled + QStringLiteral("  "))) << qPrintable(status());
    type(QStringLiteral("Notes for the bridge"));
    // The mouse-up handler must leave the name in the status line as well, now with a changed
    // text.
    editor().RichEdit1MouseUp();
    EXPECT_TRUE(status().contains(QStringLiteral("File; ") + untitled)) << qPrintable(status());
    messages.answerNext(false);
    editor().ToolButton5Click();
    // Stops here if no question came, since last() on an empty list is not allowed.
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_EQ(shown().last(), QStringLiteral("The info text ") + untitled + QStringLiteral(" has been changed. Save it?"));
}

TEST_F(InfoEditorTest, ABrokenInfoFileIsSaidAndTheEditorStaysUsable)
{
    // Plain words without an RTF header, so the reader refuses the file although it exists and can
    // be opened.
    home.write(QStringLiteral("InfoFile/Pop/Broken.rtf"), "this is no rtf");
    state().InfoFileName = home.file(QStringLiteral("InfoFile/Pop/Broken.rtf"));
    main().BitBtn9Click();
    ASSERT_TRUE(editor().isVisible());
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("no RTF")));
    // Forgets the message about the broken file, so that the check for silence further down sees
    // just what the second opening says.
    messages.clear();

    // The "*" name of a missing file opened for editing: no error, an empty
    // text for that file.
    main().BitBtn9Click();
    // The name is changed between two clicks: the one before closes the editor on the broken file,
    // the one after opens it again on this name.
    state().InfoFileName = home.file(QStringLiteral("InfoFile/Pop/Missing.rtf*"));
    main().BitBtn9Click();
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join('|'));
    type(QStringLiteral("still works"));
    EXPECT_TRUE(editor().RichEdit1->toPlainText().endsWith(QStringLiteral("still works")));
}

// A song without an info text yet: "Info" opens an empty text for the song's
// own file, whose category folder is made, and Save offers and writes it there.
TEST_F(InfoEditorTest, ASongWithoutInfoTextGetsItsOwnFileOnTheFirstSave)
{
    const QString own = home.file(QStringLiteral("InfoFile/Pop/Hey Jude.rtf"));
    state().InfoFileName = own + QLatin1Char('*');
    // Opening alone creates the folder "Pop" and takes the star off the name. The file itself is
    // written by Save further down.
    main().BitBtn9Click();
    ASSERT_TRUE(editor().isVisible());
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join('|'));
    EXPECT_TRUE(editor().RichEdit1->toPlainText().isEmpty());
    EXPECT_EQ(editor().InfoEditFileName, QStringLiteral("Hey Jude.rtf"));
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("InfoFile/Pop"))).isDir()) << "Save must find the folder";

    type(QStringLiteral("Capo 3, start soft"));
    dialogs.answers.push_back(own);
    editor().btnSaveClick();
    // The dialog is offered the song's own path without the star, so accepting it unchanged puts
    // the text where the song looks for it.
    EXPECT_EQ(dialogs.saveOffered, own);
    EXPECT_TRUE(state().InfoTextSaved);
    QTextDocument saved;
    ASSERT_TRUE(platform::readRtf(home.read(QStringLiteral("InfoFile/Pop/Hey Jude.rtf")), saved));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Capo 3, start soft"));
}

// Leaving the editor over an unsaved text whose save fails (or is cancelled)
// keeps the editor open with the text; the reason of a failure is said.
TEST_F(InfoEditorTest, AFailedSaveNeverClosesTheEditorOverTheText)
{
    // A file stands where the path needs a folder, so "NoFolder/Song.rtf" cannot be created. This
    // fails whatever rights the test runs with, which a write-protected folder would not
    // guarantee.
    home.write(QStringLiteral("NoFolder"), "a file where a folder would be");
    const QString unwritable = home.file(QStringLiteral("NoFolder/Song.rtf"));
    // One way to leave the editor, with a name that SCOPED_TRACE prints when a check in its round
    // fails.
    struct Leave {
        const char* how;
        std::function<void()> leave;
    };
    const Leave ways[] = {
        {"Exit", [this] { editor().ToolButton5Click(); }},
        {"the title bar", [this] { editor().close(); }},
        {"the main window's Info", [this] { main().BitBtn9Click(); }},
    };
    state().InfoFileName = home.file(QStringLiteral("InfoFile/Pop/Song.rtf*"));
    main().BitBtn9Click();
    type(QStringLiteral("Bridge twice"));
    // Has to hold before the loop: with a text that counts as saved, no question would come and
    // the first way out would simply close the editor.
    ASSERT_FALSE(state().InfoTextSaved);
    // Three ways with two answers each make six rounds on the same open editor. Each round relies
    // on the one before having kept the window and the text; the Info button in particular would
    // open a closed editor instead of leaving it.
    for (const Leave& way : ways) {
        SCOPED_TRACE(way.how);
        // An empty path stands for a save dialog that was cancelled.
        for (const QString& answer : {unwritable, QString()}) { // refused, then cancelled
            messages.clear();
            // Yes to the save question, after which the save dialog returns the path queued next.
            messages.answerNext(true);
            dialogs.answers.push_back(answer);
            way.leave();
            EXPECT_TRUE(editor().isVisible());
            EXPECT_TRUE(editor().InfoEditMode);
            EXPECT_EQ(editor().RichEdit1->toPlainText(), QStringLiteral("Bridge twice"));
            EXPECT_FALSE(state().InfoTextSaved);
            // A refused write must give its reason. For a cancelled dialog the text and the window
            // are checked, but no message is asked for.
            if (!answer.isEmpty()) {
                EXPECT_TRUE(messages.anyTextContains(QStringLiteral("no write access"))) << qPrintable(shown().join('|'));
            }
        }
    }
}

TEST_F(InfoEditorTest, ShowInfoAndSetScreenPosStoreThePanelState)
{
    // Setup's "Show info" stores its flag and leaves the bounds alone.
    main().MenuItem3Click();
    setup().show();
    // Set once Setup is open, with bounds that are easy to recognise. The clicks below may replace
    // just the first field, "0" to "1" and back.
    context.settings.InfoWindowSetting = QStringLiteral("0;10;20;30;40;");
    QCheckBox* showInfo = setup().checkBox(21);
    showInfo->click();
    ASSERT_TRUE(showInfo->isChecked());
    EXPECT_EQ(context.settings.InfoWindowSetting, QStringLiteral("1;10;20;30;40;"));
    showInfo->click();
    EXPECT_EQ(context.settings.InfoWindowSetting, QStringLiteral("0;10;20;30;40;"));
    setup().hide();

    editor().InfoEditMode = true;
    editor().show();
    editor().setGeometry(40, 200, 993, 285);
    // Lets the layout settle, so that the text's height read next is the one the button handler
    // will see.
    QApplication::processEvents();
    const int textHeight = editor().RichEdit1->height();
    editor().ToolButton4Click();
    // The stored bounds are those of the text area, not of the window: left and width are kept,
    // while the top moves down so that the lower edge stays at 200 + 285 = 485. A text 200 high
    // would give top 285 and height 200. The height depends on the menu, toolbar and status line,
    // so it is measured rather than fixed.
    EXPECT_EQ(context.settings.InfoWindowSetting,
              QStringLiteral("0;40;%1;993;%2;").arg(200 + 285 - textHeight).arg(textHeight));
    EXPECT_TRUE(home.read(QStringLiteral("BrenkoltV13.ini")).contains(context.settings.InfoWindowSetting.toLatin1()))
        << "the settings are written";
}

// Setup's "Show info" lives in the info panel's stored state, line 117 of
// BrenkoltV13.ini: a start restores it, so the box is ticked, a song row
// shows its info panel, and Setup's next Exit stores "1;" again.
TEST_F(ProgramWiring, ShowInfoStoredInTheSettingsFileIsOnAfterAStart)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    context.settings.InfoWindowSetting = QStringLiteral("1;300;400;500;200;");
    settingsFile.SetupFile(QLatin1Char('W'));
    const auto line117 = [this] {
        return home.read(QStringLiteral("BrenkoltV13.ini")).split('\n').value(116).trimmed();
    };
    ASSERT_EQ(line117(), QByteArray("1;300;400;500;200;"));
    // What the program holds before it reads the file.
    context.settings.InfoWindowSetting = QStringLiteral("0;");
    // With both values reset in memory, a ticked box after the start can come just from the file.
    context.settings.setup.showInfo = false;

    startProgram();
    openSongTable();
    main().show();
    EXPECT_TRUE(context.settings.setup.showInfo);
    EXPECT_TRUE(setup().checkBox(21)->isChecked());

    QTextDocument text;
    text.setPlainText(QStringLiteral("Capo 2"));
    // The text's file is named after the song's bank base name, inside the category folder "Pop"
    // of the info folder.
    const QString info = context.settings.setup.infoFolder + QStringLiteral("/Pop/")
                         + songdb::BankBaseName(QStringLiteral("Abba.S917.RGT")) + QStringLiteral(".rtf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(info).path()));
    writeFileBytes(info, platform::writeRtf(text));
    songdb::ui::SongGrid& grid = *main().songGrid();
    int abba = -1;
    // Looks for the song by its name in all columns, so the test does not depend on the order of
    // rows or columns. The outer loop ends after the row that has it.
    for (int row = 0; row < grid.model()->rowCount() && abba < 0; ++row)
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            if (grid.model()->index(row, column).data().toString().trimmed() == QLatin1String("Abba.S917.RGT"))
                abba = row;
    ASSERT_GE(abba, 0);
    grid.DBGrid1CellClick(grid.model()->index(abba, 1));
    app::ui::TForm22& panel = *windows->Form22;
    ASSERT_TRUE(panel.isVisible());
    EXPECT_FALSE(panel.InfoEditMode);
    EXPECT_EQ(panel.RichEdit1->toPlainText(), QStringLiteral("Capo 2"));

    // Setup's Exit, with what it asks for set.
    main().MenuItem3Click();
    foundation::SetupValues& c = context.settings.setup;
    c.internalPlayer = true;
    c.showPdfFile = false;
    c.showWordFile = false;
    // All three folders may be the same one; it is created so that each path exists when Exit
    // runs.
    for (QString* folder : {&c.musicFinderFolder, &c.pdfFolder, &c.docFolder}) {
        *folder = home.path() + QStringLiteral("Global");
        QDir().mkpath(*folder);
    }
    // The values were changed directly in the settings, so the controls are brought in line before
    // Exit works with them.
    setup().syncControls();
    setup().BitBtn1Click();
    // If Setup refuses to close, the messages it gave are printed as the reason.
    EXPECT_FALSE(setup().isVisible()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(line117(), QByteArray("1;300;400;500;200;"));
}

TEST_F(InfoEditorTest, FormattingChangesTheSelectionAndTheToolbarFollowsTheCaret)
{
    state().InfoFileName.clear();
    editor().InfoEditMode = true;
    editor().show();
    type(QStringLiteral("Intro soft\nVerse"));
    QTextCursor cursor = editor().RichEdit1->textCursor();
    cursor.setPosition(0);
    // Keeping the anchor at 0 selects positions 0 to 5. The four format commands that follow all
    // act on this selection.
    cursor.setPosition(5, QTextCursor::KeepAnchor); // "Intro"
    editor().RichEdit1->setTextCursor(cursor);

    editor().BtnBoldClick();
    dialogs.colours.push_back(QColor(255, 0, 0));
    editor().BtnFontColorClick();
    dialogs.colours.push_back(QColor(255, 255, 0));
    editor().BtnBgColorClick();
    editor().cboFontSize->setCurrentIndex(4); // 16
    // setCurrentIndex does not raise Qt's activated signal, which stands for a choice by the user,
    // so the handler is called by hand.
    editor().cboFontSizeSelect();

    // Builds a cursor of its own on the document, so reading a format moves neither the visible
    // caret nor the selection. Position 3 reads the "t" of "Intro", position 8 the "o" of "soft".
    const auto formatAt = [this](int position) {
        QTextCursor at(editor().RichEdit1->document());
        at.setPosition(position);
        return at.charFormat(); // the character before the position
    };
    EXPECT_EQ(formatAt(3).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(3).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(3).background().color(), QColor(255, 255, 0));
    EXPECT_EQ(formatAt(3).fontPointSize(), 16);
    EXPECT_NE(formatAt(8).fontWeight(), QFont::Bold) << "outside the selection nothing changed";
    EXPECT_EQ(editor().InfoFontSizeIndex, 4);

    // The caret in the bold word: the toolbar shows bold and the status line
    // its line and column.
    cursor.setPosition(2);
    editor().RichEdit1->setTextCursor(cursor);
    EXPECT_TRUE(editor().BtnBold->isChecked());
    EXPECT_EQ(editor().cboFontSize->currentText(), QStringLiteral("16"));
    cursor.setPosition(13); // line 2, after "Ve"
    editor().RichEdit1->setTextCursor(cursor);
    EXPECT_FALSE(editor().BtnBold->isChecked());
    // The first line takes 10 characters and its break, so position 13 is 13 - 11 = 2 characters
    // into the second line, shown as column 3 because the display counts from 1. The total is 10 +
    // 1 + 5 = 16, with the line break counted.
    EXPECT_TRUE(status().startsWith(QStringLiteral("Line:    2 Col:    3       Total Characters:   16")))
        << qPrintable(status());
}

TEST_F(InfoEditorTest, TheClipboardButtonsCopyAndPasteInTheText)
{
    state().InfoFileName.clear();
    editor().InfoEditMode = true;
    editor().show();
    type(QStringLiteral("Capo 2"));
    editor().RichEdit1->selectAll();
    editor().RichEdit1->setFocus();
    editor().ClipboClick();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Capo 2"));

    QTextCursor end = editor().RichEdit1->textCursor();
    end.movePosition(QTextCursor::End);
    // Moving the caret to the end also drops the selection. With the text still selected, pasting
    // would replace it and leave "Capo 2" once instead of twice.
    editor().RichEdit1->setTextCursor(end);
    editor().InsertClick();
    QApplication::processEvents();
    EXPECT_EQ(editor().RichEdit1->toPlainText(), QStringLiteral("Capo 2Capo 2"));
}

TEST_F(InfoEditorTest, ClosingTheEditorPutsTheWindowWhereItWasEdited)
{
    state().InfoFileName.clear();
    main().BitBtn9Click();
    ASSERT_TRUE(editor().InfoEditMode);
    editor().setGeometry(120, 130, 700, 300);
    // Nothing was typed, so Exit asks nothing. It stores the edited position in the shared state.
    editor().ToolButton5Click();
    EXPECT_EQ(state().InfoPanelLeft, 120);
    EXPECT_EQ(state().InfoPanelWidth, 700);
    panel().CloseInfoPanel();
    // The whole rectangle is compared after the panel is closed, so top and height must have been
    // kept as well.
    EXPECT_EQ(editor().geometry(), QRect(120, 130, 700, 300));
}

} // namespace
} // namespace brenkolt::test
