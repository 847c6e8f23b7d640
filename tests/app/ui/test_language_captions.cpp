// The captions and messages the program sets while it runs follow the
// language as the windows' own captions do: the main window's title, the
// filter buttons, the connection label, Setup's "Cancel" note and the wait
// question of the script window, each in English and in German.

#include "tests/app/ui/test_setup_fixture.h"

#include "app/language_choice.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "foundation/last_config.h"
#include "foundation/startup_steps.h"
#include "script/ui/script_dialogs.h"
#include "script/ui/tform16.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/qt_print.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

// Runs every test once with "EN" and once with "DE", the parameter being the language code. SetUp
// loads the message texts and the caption translator for that code and writes a configuration; a
// test that needs the program then calls start() itself. Expected texts are chosen through
// german().
class LanguageCaptionsTest : public ::testing::TestWithParam<const char*>, public SetupFixture {
protected:
    // The language code comes first, since both the texts and the translator are loaded by it. All
    // of this happens before a test creates its windows, so their captions are translated from the
    // beginning.
    void SetUp() override
    {
        context.LanguageCode = QLatin1String(GetParam());
        context.texts.load(context.LanguageCode);
        messages.setTexts(&context.texts);
        app::installCaptionTranslator(*QCoreApplication::instance(), captions, context.LanguageCode,
                                      context.programDir);
        writeConfiguration(1);
        createConfigurationFolders(1);
        foundation::writeLastConfig(home.path(), 1);
    }
    // The application object outlives the test and keeps just a pointer to the translator, so it
    // is removed before the member goes away and later tests get their own language.
    void TearDown() override { QCoreApplication::removeTranslator(&captions); }

    bool german() const { return context.LanguageCode == QLatin1String("DE"); }
    QPushButton* mainButton(const char* name) { return main().findChild<QPushButton*>(QLatin1String(name)); }

    QTranslator captions;
};

// Answers the script window's input box and keeps its title.
class TitleKeepingDialogs final : public script::ui::ScriptDialogs {
public:
    // Records the title and returns an empty text, so the command gets no number to work with.
    QString getText(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        titles << caption;
        return {};
    }
    QStringList titles;
};

TEST_P(LanguageCaptionsTest, RunTimeCaptionsAndMessagesFollowTheLanguage)
{
    start();
    // The caption is read through a function, because some rows must first operate a control and
    // the reading has to happen in the order of the table.
    struct Row {
        const char* what;
        std::function<QString()> read;
        QString english;
        QString german;
    };
    const QString program = QLatin1String(foundation::kProgramVersionCaption);
    QCheckBox* inputOutput = main().checkBox11();
    const Row rows[] = {
        {"main window title", [&] { return main().windowTitle(); },
         program + QStringLiteral(" - song list for arranger keyboards"),
         program + QStringLiteral(" - Songliste für Arranger-Keyboards")},
        {"sub-folder button", [&] { return mainButton("Button4")->text(); }, QStringLiteral("Select SubDir"),
         QStringLiteral("Unterordner")},
        {"call pages button", [&] { return mainButton("BitBtn7")->text(); }, QStringLiteral("CallPageOff"),
         QStringLiteral("CallPage aus")},
        // The keyboard's own feature names, as the German texts use them.
        {"playlist button", [&] { return mainButton("Button9")->text(); }, QStringLiteral("Playlist"),
         QStringLiteral("Playlist")},
        {"Music Finder button", [&] { return mainButton("Button10")->text(); }, QStringLiteral("Music Finder"),
         QStringLiteral("Music Finder")},
        {"connection label, I/O off",
         [&] {
             // Switched on first so that switching off is a real change: a check box sends no
             // toggled signal when it is set to the state it already has. The row leaves the box
             // off, which makes the next row's switching on a change too.
             inputOutput->setChecked(true);
             inputOutput->setChecked(false);
             return main().labelConnected()->text();
         },
         QStringLiteral("Input Stop"), QStringLiteral("Eingabe aus")},
        {"connection label, I/O on",
         [&] {
             inputOutput->setChecked(true);
             return main().labelConnected()->text();
         },
         QStringLiteral("Connected"), QStringLiteral("Verbunden")},
        {"Setup's Cancel note",
         [&] {
             // Earlier messages are dropped, so the last record can be just the note of this
             // Cancel.
             messages.clear();
             setup().show();
             setup().Button17Click();
             // Without a note the row yields an empty text and fails with its own name, instead of
             // calling back() on an empty list.
             return messages.records().empty() ? QString() : messages.records().back().text;
         },
         QStringLiteral("Changed settings can get lost!"),
         QStringLiteral("Geänderte Einstellungen können verloren gehen!")},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports each wrong caption with its row
    // and language.
    for (const Row& row : rows)
        EXPECT_EQ(row.read(), german() ? row.german : row.english) << row.what << " (" << GetParam() << ")";
}

// "% Wait" asks with a title of its own; the program's English one stays as
// it is, German mode asks in German.
TEST_P(LanguageCaptionsTest, TheWaitQuestionOfTheScriptWindowFollowsTheLanguage)
{
    foundation::Settings settings;
    script::test::FakeScriptHost host;
    TitleKeepingDialogs dialogs;
    script::ui::TForm16 form;
    // The form runs alone here, without the program: a fake host, the title-keeping dialogs and
    // the fixture's messages are supplied, and the services left null are not needed for this
    // command.
    form.setServices({&settings, &messages, nullptr, &host, nullptr, &dialogs, nullptr});
    form.editor().scriptTable.setLines({"00011: * 17", "00012: 90 3C 64"});
    // Blocks count from 0, so the caret stands on the second line, "00012: 90 3C 64".
    form.Memo1->setTextCursor(QTextCursor(form.Memo1->document()->findBlockByNumber(1)));
    form.Button30->click(); // "% Wait"
    // Comparing the whole list also checks that the box was opened exactly once.
    EXPECT_EQ(dialogs.titles,
              QStringList{german() ? QStringLiteral("Auf Takte warten") : QStringLiteral("Waiting of tact")});
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageCaptionsTest, ::testing::Values("EN", "DE"));

} // namespace
} // namespace brenkolt::test
