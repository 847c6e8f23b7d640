// "MIDI FNR" on files made with the FNR template, on short and empty files,
// and with a bank folder that is missing.

#include "capture/fnr_channel.h"

#include "bank/fnr_midi_template.h"
#include "script/script_editor.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace brenkolt::capture::test {
namespace {

class FnrChannelTest : public ::testing::Test {
protected:
    FnrChannelTest()
    {
        // The editor gets a pointer to these settings, so a test can change the bank folder later
        // and the next call sees it.
        settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        // This file makes the folder exist. The test of the cancelled dialog writes none of its
        // own and would otherwise run into the alert for a missing folder.
        home.write(QStringLiteral("Bank/.keep"), {});
        editor.setSettings(&settings);
        editor.setView(&view);
    }

    // Lets the dialog choose the file and returns the message shown.
    QString shownFor(const QByteArray& bytes)
    {
        // The same file is overwritten on each call, so its name in the expected messages stays
        // the same.
        home.write(QStringLiteral("Bank/12.S835.mid"), bytes);
        view.openChoice = home.file(QStringLiteral("Bank/12.S835.mid"));
        view.messages.clear();
        view.messageArguments.clear();
        ShowFnrMidiChannel(editor);
        // Message numbers come first, then a blank and the arguments, as in "17207 9"; an empty
        // text means that no message was shown.
        return view.messages.isEmpty() ? QString() : view.messages.join(QLatin1Char('|')) + QLatin1Char(' ') + view.messageArguments.join(QLatin1Char('|'));
    }

    // The editor is declared last and so destroyed first, before the settings and the view it has
    // pointers to.
    brenkolt::test::TempHome home;
    foundation::Settings settings;
    script::test::FakeScriptView view;
    script::ScriptEditor editor;
};

TEST_F(FnrChannelTest, ShowsTheChannelEachTemplateFileWasMadeFor)
{
    for (int channel = 1; channel <= 16; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(shownFor(bank::FnrMidiBytes(1234, channel)), QStringLiteral("17207 %1").arg(channel));
    }
    // These values stem from the last of the sixteen calls: the dialog starts in the bank folder,
    // with a closing slash.
    EXPECT_EQ(view.openFolder, home.file(QStringLiteral("Bank/")));
    EXPECT_EQ(view.openFilter, QLatin1String(kFnrMidiFilter));
    EXPECT_EQ(view.openFilterEntry, 0);
}

TEST_F(FnrChannelTest, ShortEmptyAndUnusualFiles)
{
    // Byte 23 holds the status of the first controller, whose low digit is the channel less one.
    // C0 and AF lie directly above and below the range B0 to BF.
    QByteArray unusual = bank::FnrMidiBytes(7, 1);
    unusual[23] = char(0xC0);
    QByteArray low = bank::FnrMidiBytes(7, 1);
    low[23] = char(0xAF);
    // left(23) keeps bytes 0 to 22, so the status is the first byte missing. RIFF replaces exactly
    // four bytes, which leaves byte 23 a controller status and makes the file's start the reason
    // for the refusal.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* shown;
    } cases[] = {
        // A file that holds no channel is no valid FNR file, named as such.
        {"shorter than the status byte", bank::FnrMidiBytes(7, 9).left(23), "17207! 12.S835.mid"},
        {"one byte", QByteArray(1, 'M'), "17207! 12.S835.mid"},
        {"empty: nothing shown", QByteArray(), ""},
        {"a program change status where the first controller belongs", unusual, "17207! 12.S835.mid"},
        {"a status below the controllers", low, "17207! 12.S835.mid"},
        {"a controller status at byte 23 of a file that is no MIDI file",
         QByteArray("RIFF") + bank::FnrMidiBytes(7, 3).mid(4), "17207! 12.S835.mid"},
        {"longer than the part read", bank::FnrMidiBytes(7, 4) + QByteArray(500, char(0xBF)), "17207 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shownFor(c.bytes), QLatin1String(c.shown));
    }
}

TEST_F(FnrChannelTest, CancelledDialogAndUnreadableFileShowNothing)
{
    // A choice of blanks alone counts as a cancelled dialog.
    view.openChoice = QStringLiteral("  ");
    ShowFnrMidiChannel(editor);
    view.openChoice = home.file(QStringLiteral("Bank/Gone.S835.mid"));
    ShowFnrMidiChannel(editor);
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(FnrChannelTest, MissingBankFolderIsTheOneAlert)
{
    // A folder that doesn't exist, an empty setting and the word "unselected" are treated alike.
    for (const QString& folder : {home.file(QStringLiteral("NoBank")), QString(), QStringLiteral("unselected")}) {
        SCOPED_TRACE(folder.toStdString());
        settings.setup.bankFolder = folder;
        view.messages.clear();
        // A marker that the view would overwrite if the dialog were opened, so finding it
        // unchanged proves that the alert came first.
        view.openFolder = QStringLiteral("not asked");
        ShowFnrMidiChannel(editor);
        EXPECT_EQ(view.messages, QStringList{QStringLiteral("2926")});
        EXPECT_EQ(view.openFolder, QStringLiteral("not asked"));
    }
}

} // namespace
} // namespace brenkolt::capture::test
