// Media playback in the program: the linked-file lists' "Play" through the
// program's own sequencer to the output port, "Stop", "Play Midi", the text
// view over the grid and the Audio link window's buttons.

#include "songdb/ui/link_list_handlers.h"
#include "app/ui/main_media_playback.h"
#include "foundation/last_config.h"
#include "midi/ui/tform5.h"
#include "perform/media_player.h"
#include "songdb/linked_file_requests.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

using songdb::LinkedFileList;

// One note: on at the start, off a quarter (500 ms) later.
QByteArray oneNoteSong()
{
    // The tests look for this note's two messages as the port gets them, 903C64 and 803C00, so a
    // change to these bytes must be carried into their expectations. The half second between the
    // two lets a test stop while the note still sounds.
    return QByteArray::fromHex("4D546864000000060000000100604D54726B0000000C"
                               "00903C64"
                               "60803C00"
                               "00FF2F00");
}

// Each test starts the program on a temporary folder, hands a list entry to the playback object
// the main window uses and then reads the results from the recorded output, the player's state and
// the widgets.
class MediaPlaybackWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        // The configuration and the note of the last one used are written first, so that the start
        // finds configuration 1.
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        startProgram();
        foundation::SetupValues& setup = context.settings.setup;
        // Set after the start, straight in the live settings. A list entry such as
        // I:/TEXT/SONG.TXT is looked up under the folder for its kind, here Usb1/Text.
        setup.midiFolder = home.file(QStringLiteral("Usb1/Midi"));
        setup.audioFolder = home.file(QStringLiteral("Usb1/Audio"));
        setup.styleFolder = home.file(QStringLiteral("Usb1/Style"));
        setup.mpadFolder = home.file(QStringLiteral("Usb1/MPad"));
        setup.textFolder = home.file(QStringLiteral("Usb1/Text"));
        // These two flags choose between the program's own sequencer and started programs. The pad
        // test swaps them.
        setup.internalPlayer = true;
        setup.externalPlayer = false;
        selection.checkOutputDevice(0, true);
        // Whatever selecting the device sent is dropped, so sentHex() begins with the first
        // message of the test.
        backend.clearSent();
        // lists() dereferences this pointer. A fatal failure in SetUp keeps GoogleTest from
        // running the test body, so no test gets as far as a null one.
        ASSERT_NE(wiring->linkedFilePlayback(), nullptr);
        // The main window's lists play through it.
        ASSERT_EQ(main().linkLists().playback(), wiring->linkedFilePlayback());
    }

    songdb::LinkedFilePlayback& lists() { return *wiring->linkedFilePlayback(); }
    perform::MediaPlayer& player() { return wiring->mediaPlayback()->player(); }
    // Everything device 0 got since the last clearSent(), in order and in upper case, which is how
    // the expected strings must be written.
    QStringList sentHex() const
    {
        QStringList out;
        for (const QByteArray& message : backend.sent(0))
            out << QString::fromLatin1(message.toHex().toUpper());
        return out;
    }
    QString program(const QString& relative)
    {
        home.write(relative, "#!/bin/sh\n");
        // The file must exist before its permissions can be set. The owner's execute bit makes it
        // pass for a program that can be started.
        QFile::setPermissions(home.file(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return home.file(relative);
    }
    // isVisibleTo() asks whether the button would show if the main window did, so the answer holds
    // even while that window itself is hidden.
    bool stopShown() { return main().bitBtn6()->isVisibleTo(&main()); }
};

TEST_F(MediaPlaybackWiring, SongListPlaysThroughTheSequencerAndStopEndsIt)
{
    home.write(QStringLiteral("Usb1/Midi/Rock/Title.mid"), oneNoteSong());
    // The entry's number, drive, first folder and upper case all differ from the disk: 3
    // I:/SONGS/ROCK/TITLE.MID still finds Usb1/Midi/Rock/Title.mid, and the player's state takes
    // the name as the disk spells it.
    lists().playLinkedFile({LinkedFileList::Song, QStringLiteral("3 I:/SONGS/ROCK/TITLE.MID"), true, true});

    EXPECT_TRUE(stopShown());
    // Only the note-on is out, because the clock has not yet reached the note-off at 500 ms.
    EXPECT_EQ(sentHex(), QStringList{QStringLiteral("903C64")});
    EXPECT_EQ(main().linkedFileLists().constFirst()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(player().state().PlayingFileName, QStringLiteral("Title.mid"));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));

    main().bitBtn6()->click();
    EXPECT_FALSE(stopShown());
    // The clock has not been advanced, so this note-off comes from the stop and not from the
    // file's own timing.
    EXPECT_EQ(sentHex().constLast(), QStringLiteral("803C00")) << "the sounding note is silenced";
    EXPECT_EQ(main().linkedFileLists().constFirst()->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(player().state().PlayingFileName, QStringLiteral("*"));
    EXPECT_FALSE(player().state().InternalPlaybackRunning);
    // Counted after the stop's own messages. The 1000 ms that follow pass the file's note-off at
    // 500 ms, which a sequencer still running would send.
    const qsizetype sent = sentHex().size();
    clock.advance(1000);
    EXPECT_EQ(sentHex().size(), sent) << "nothing plays after the stop";
}

// A SysEx the file holds in packets (the first without its F7, the tail in an
// F7 packet) is no whole message: neither packet goes out, the notes play,
// and the play says so once.
TEST_F(MediaPlaybackWiring, SongListPlaysOnlyWholeMessagesAndSaysARefusalOnce)
{
    home.write(QStringLiteral("Usb1/Midi/Lied & Tänze.mid"),
               QByteArray::fromHex("4D546864000000060000000100604D54726B00000015"
                                   "00F0044310 4C 00"
                                   "00F7037E00F7"
                                   "00903C64"
                                   "00FF2F00"));
    // As the program's start hands the sender's messages to the message service.
    selection.setMessageHandler([this](const foundation::UserMessage& m) { messages.show(&main(), m); });
    // With the English texts loaded the refusal can be compared word for word. The Play Midi test
    // loads none and sees a message that begins with its number.
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    lists().playLinkedFile({LinkedFileList::Song, QStringLiteral("1 I:/Lied & Tänze.mid"), true, true});

    EXPECT_EQ(sentHex(), QStringList{QStringLiteral("903C64")});
    // Two packets are refused but one message is shown. The assertion also keeps constFirst() off
    // an empty list.
    ASSERT_EQ(messages.texts().size(), 1) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(messages.texts().constFirst().trimmed(),
              QStringLiteral("Not a whole MIDI message, nothing was sent: F0 43 10 4C 00"));
}

TEST_F(MediaPlaybackWiring, LeavingAListStopsLikeStop)
{
    home.write(QStringLiteral("Usb1/Midi/Title.mid"), oneNoteSong());
    lists().playLinkedFile({LinkedFileList::Song, QStringLiteral("1 I:/Title.mid"), true, true});
    ASSERT_TRUE(stopShown());
    // Called on the playback object, without the button, and it must leave the same state behind:
    // button hidden, file name back to "*".
    lists().stopPlayback();
    EXPECT_FALSE(stopShown());
    EXPECT_EQ(player().state().PlayingFileName, QStringLiteral("*"));
}

TEST_F(MediaPlaybackWiring, PlayMidiPlaysTheChosenFileAndReportsAMissingOne)
{
    home.write(QStringLiteral("Usb1/Midi/Chosen.mid"), oneNoteSong());
    // The answer is queued before the click, because the file dialog takes it while the click is
    // still being handled.
    dialogs.answers.push_back(home.file(QStringLiteral("Usb1/Midi/Chosen.mid")));
    main().button1()->click();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("open")});
    EXPECT_EQ(sentHex(), QStringList{QStringLiteral("903C64")});

    const QString missing = home.file(QStringLiteral("Usb1/Midi/Gone.mid"));
    dialogs.answers.push_back(missing);
    // Chosen.mid is still playing at this second click. The failed play must not leave it as the
    // playing file, hence the "*" expected below.
    main().button1()->click();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().constFirst().startsWith(QLatin1String("2289")))
        << qPrintable(messages.texts().constFirst());
    EXPECT_EQ(player().state().PlayingFileName, QStringLiteral("*"));
}

TEST_F(MediaPlaybackWiring, TextViewLiesOverTheGridUntilThePointerReachesItsPanel)
{
    home.write(QStringLiteral("Usb1/Text/Song.txt"), "Verse one\r\nChorus\r\n");
    QPlainTextEdit* memo = main().memo2();
    QGroupBox* panel = main().panel2();
    // Place and pointer are noted before the play, since showing the text moves both. The memo has
    // to return to exactly this rectangle.
    const QRect ownPlace = memo->geometry();
    const QPoint pointer = desktop.pointerPos();

    lists().playLinkedFile({LinkedFileList::Text, QStringLiteral("1 I:/TEXT/SONG.TXT"), true, false});
    EXPECT_TRUE(memo->isVisibleTo(&main()));
    EXPECT_TRUE(panel->isVisibleTo(&main()));
    // The file's CR LF pairs become single line feeds, and the one at the end adds no empty line.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Verse one\nChorus"));
    EXPECT_EQ(panel->title(), QStringLiteral("Text file"));
    EXPECT_NE(desktop.pointerPos(), pointer) << "the pointer goes onto the text";

    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers the move before it returns, so the checks can follow without running
    // the event loop.
    QCoreApplication::sendEvent(panel, &move);
    EXPECT_FALSE(memo->isVisibleTo(&main()));
    EXPECT_FALSE(panel->isVisibleTo(&main()));
    EXPECT_EQ(memo->geometry(), ownPlace);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(MediaPlaybackWiring, Pd2PadFillsTheAudioLinkWindowWhoseButtonsStartAndStop)
{
    foundation::SetupValues& setup = context.settings.setup;
    setup.internalPlayer = false;
    setup.externalPlayer = true;
    setup.mpadPlayer = program(QStringLiteral("bin/padplay"));
    setup.audioPlayer = program(QStringLiteral("bin/audioplay"));
    QByteArray pad("X");
    // The literal is split after \x0D because a hex escape takes every hex digit that follows, and
    // the C of "Cs" is one. The length 6 counts 0D, C, s, 0C, 04 and 01.
    pad += QByteArray("\x0D" "Cs\x0C\x04\x01", 6) + "Intro.wav";
    home.write(QStringLiteral("Usb1/MPad/Live.pd2"), pad);
    const QString intro = home.file(QStringLiteral("Usb1/Audio/Intro.wav"));
    home.write(QStringLiteral("Usb1/Audio/Intro.wav"), "RIFF");

    // The " (alink)" after the name is not part of the file name: Live.pd2 is found without it.
    lists().playLinkedFile({LinkedFileList::Multipad, QStringLiteral("2 I:/MPAD/LIVE.PD2 (alink)"), true, true});
    midi::ui::TForm5& audioLink = *windows->Form5;
    ASSERT_TRUE(audioLink.isVisible());
    EXPECT_EQ(audioLink.Edit2->text(), QStringLiteral("Intro.wav"));
    EXPECT_TRUE(audioLink.Edit1->text().isEmpty());

    audioLink.Button2->click();
    ASSERT_EQ(desktop.startedProcesses().size(), 1);
    // The audio player starts, although the entry came from the multipad list and a pad player is
    // set as well.
    EXPECT_EQ(desktop.startedProcesses().constFirst().program, setup.audioPlayer);
    EXPECT_EQ(audioLink.windowTitle(), QStringLiteral("Play audio link:") + intro);
    EXPECT_TRUE(stopShown());

    // Button1 belongs to no loaded link, as Edit1 is empty, yet while something plays its click
    // stops that instead of starting anything.
    audioLink.Button1->click();
    EXPECT_TRUE(desktop.startedProcesses().isEmpty()) << "any button stops what plays";
    EXPECT_EQ(audioLink.windowTitle(), QStringLiteral("Audio link"));
    EXPECT_FALSE(stopShown());

    audioLink.BitBtn1->click();
    EXPECT_FALSE(audioLink.isVisible());
    EXPECT_TRUE(audioLink.Edit2->text().isEmpty());
}

TEST_F(MediaPlaybackWiring, AudioLinkStopIsTheMainWindowsStop)
{
    home.write(QStringLiteral("Usb1/Midi/Title.mid"), oneNoteSong());
    lists().playLinkedFile({LinkedFileList::Song, QStringLiteral("1 I:/Title.mid"), true, true});
    ASSERT_TRUE(stopShown());
    // The song was started from a list and the Audio link window was never opened. click() works
    // on a hidden button too, so this shows that both stops share one playback.
    windows->Form5->Button6->click();
    EXPECT_FALSE(stopShown());
    EXPECT_EQ(player().state().PlayingFileName, QStringLiteral("*"));
}

TEST(AudioLinkWindowCreation, CentredOnTheMainWindowsMonitorInColourSetFive)
{
    // The two rectangles differ in height, 1080 against 1040. The expected position uses the
    // first, so the window is centred on the whole monitor.
    const platform::ScreenInfo left{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
    const platform::ScreenInfo right{QRect(1920, 100, 1280, 1024), QRect(1920, 100, 1280, 984)};
    struct Case {
        QPoint mainWindowAt;
        QRect monitor;
    };
    // The point (2100, 300) lies on the right monitor, which starts at x 1920 and y 100. A window
    // 400 wide would stand there at 1920 + (1280 - 400) / 2 = 2360.
    for (const Case& c : {Case{QPoint(2100, 300), right.geometry}, Case{QPoint(40, 30), left.geometry}}) {
        // A fresh program for each case, with the screens and colours set before its start,
        // because the window is placed and coloured while it is being created.
        MainWindowFixture f;
        f.desktop.setScreens({left, right});
        f.context.settings.colours.ColorAudioLinkBackg = 0x00336699;
        f.context.settings.colours.ColorEditBackgr = 0x00102030;
        f.start([&c](QWidget* window) {
            if (window->objectName() == QLatin1String("Form2"))
                window->move(c.mainWindowAt);
        });
        const midi::ui::TForm5& audioLink = *f.windows->Form5;
        // A window wider than its monitor would make the centring offset negative and the position
        // check meaningless.
        ASSERT_LT(audioLink.width(), c.monitor.width());
        ASSERT_GE(audioLink.width(), audioLink.sizeHint().width()) << "sized to its controls first";
        EXPECT_EQ(audioLink.pos(), QPoint(c.monitor.left() + (c.monitor.width() - audioLink.width()) / 2,
                                          c.monitor.top() + (c.monitor.height() - audioLink.height()) / 2))
            << c.mainWindowAt.x();
        // The settings hold colours with red in the lowest byte: 0x00336699 is red 99, green 66,
        // blue 33.
        EXPECT_EQ(audioLink.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
        EXPECT_EQ(audioLink.Edit3->palette().color(QPalette::Base), QColor(0x30, 0x20, 0x10));
        // Applying the colours to a new window must not count as a change of the colour scheme.
        EXPECT_FALSE(f.context.settings.colours.ColorSchemeDirty);
    }
}

} // namespace
} // namespace brenkolt::test
