// Playing a file with the external players and the internal one, stopping
// it, "Play Midi" and the Audio link window's buttons.

#include "tests/perform/media_player_fixture.h"

namespace brenkolt::test {

namespace {

using perform::MediaPlayer;

// Drives a MediaPlayer and compares the calls recorded by the fake desktop, media device and view,
// along with the player's own state, with exact expectations. A test first picks external or
// internal playback in the settings, creates the files it needs, then plays, stops or presses a
// button. External playback shows up as processes on the desktop, internal playback as stop,
// close, open and play commands in media.calls. These records and the view's messages build up
// over a test, so they are cleared before a step whose own effect is to be checked. Audio link and
// Play Midi add their own lookups and alerts around the same playback state.
TEST_F(MediaPlayerTest, ExternalPlayerOfTheFirstMatchingKindStartsWithTheQuotedFile)
{
    useExternalPlayer();
    struct Case {
        QString relative, player, type;
    };
    const Case cases[] = {
        // ".wav" in a folder's name makes the file audio.
        {QStringLiteral("Usb1/Loops.WAV/Intro.mid"), QStringLiteral("bin/audioplay"), QStringLiteral("AUD")},
        {QStringLiteral("Usb1/Midi/Song.KAR"), QStringLiteral("bin/midiplay"), QStringLiteral("MID")},
        {QStringLiteral("Usb1/Multipad/Pads.pad"), QStringLiteral("bin/padplay"), QStringLiteral("PAD")},
        {QStringLiteral("Usb1/Style/Swing.S910.sty"), QStringLiteral("bin/styleplay"), QStringLiteral("STY")},
    };
    for (const Case& c : cases) {
        desktop.clearCalls();
        const QString path = file(c.relative);
        player.PlayMediaFile(path);
        EXPECT_EQ(started(), QStringList{home.file(c.player) + QLatin1Char(' ') + path}) << qPrintable(c.relative);
        EXPECT_EQ(player.state().PlayingMediaType, c.type);
        EXPECT_EQ(player.state().PlayingFileName, QFileInfo(path).fileName());
        // SelectedFile keeps the quotes around the path, while PlayingFileName holds the bare file
        // name.
        EXPECT_EQ(player.state().SelectedFile, QLatin1Char('"') + path + QLatin1Char('"'));
        EXPECT_TRUE(player.state().ExternalPlayerRunning);
        // This flag is set here although only an external process was started, so it does not
        // prove that the media device is in use.
        EXPECT_TRUE(player.state().InternalPlaybackRunning);
        EXPECT_TRUE(view.controlsShown);
    }
    // media.calls was not cleared between the rows, so this covers the whole loop: neither
    // starting four external players nor replacing one with the next may send a command to the
    // media device.
    EXPECT_TRUE(media.calls.isEmpty());
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(MediaPlayerTest, AStartedPlaybackStopsBeforeTheNextFileStarts)
{
    useExternalPlayer();
    player.PlayMediaFile(file(QStringLiteral("Usb1/Midi/One.mid")));
    // The pid has to be read before the second play. The list holds just the processes still
    // running, so afterwards its first entry is the player of Two.mid.
    const qint64 first = desktop.startedProcesses().constFirst().pid;
    player.PlayMediaFile(file(QStringLiteral("Usb1/Midi/Two.mid")));
    EXPECT_FALSE(desktop.isRunning(first));
    EXPECT_EQ(desktop.startedProcesses().size(), 1);
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("Two.mid"));
}

TEST_F(MediaPlayerTest, MissingExternalPlayerGivesTheKindsAlertWithItsPath)
{
    useExternalPlayer();
    struct Case {
        QString relative;
        // A pointer to member lets each row replace the path of just the player its file needs.
        QString foundation::SetupValues::*player;
        QString key;
    };
    const Case cases[] = {
        {QStringLiteral("Usb1/Audio/A.mp3"), &foundation::SetupValues::audioPlayer, QStringLiteral("2240")},
        {QStringLiteral("Usb1/Midi/A.mid"), &foundation::SetupValues::midiPlayer, QStringLiteral("2248")},
        {QStringLiteral("Usb1/Multipad/A.pad"), &foundation::SetupValues::mpadPlayer, QStringLiteral("2259")},
        {QStringLiteral("Usb1/Style/A.prs"), &foundation::SetupValues::stylePlayer, QStringLiteral("2270")},
    };
    // Replaced paths are not put back, so by the last row all four players are missing. The key
    // must therefore follow from the kind of the file, not from whichever missing player is found
    // first.
    for (const Case& c : cases) {
        view.messages.clear();
        const QString missing = home.file(QStringLiteral("bin/gone"));
        settings.setup.*c.player = missing;
        player.PlayMediaFile(file(c.relative));
        // An assertion that ends the test, since at(0) on an empty list would be out of range.
        ASSERT_EQ(view.messages.size(), 1) << qPrintable(c.relative);
        EXPECT_EQ(view.messages.at(0).key, c.key);
        EXPECT_EQ(view.messages.at(0).p1, missing);
        EXPECT_FALSE(player.state().ExternalPlayerRunning);
    }
    EXPECT_TRUE(started().isEmpty());
}

TEST_F(MediaPlayerTest, InternalPlayerOpensByTypeAndPlaysMidiFromFiveMilliseconds)
{
    useInternalPlayer();
    struct Case {
        QString relative, open, play;
    };
    const Case cases[] = {
        {QStringLiteral("Usb1/Midi/Song.mid"), QStringLiteral("sequencer"), QStringLiteral("play 5")},
        {QStringLiteral("Usb1/Midi/Sing.KAR"), QStringLiteral("sequencer"), QStringLiteral("play 5")},
        {QStringLiteral("Usb1/Audio/Take.wav"), QStringLiteral("waveaudio"), QStringLiteral("play 0")},
        {QStringLiteral("Usb1/Audio/Take.mp3"), QStringLiteral("MPEGVideo"), QStringLiteral("play 0")},
    };
    for (const Case& c : cases) {
        // Stopping before the clear keeps the shutdown of the previous row out of the record. The
        // "stop all" and "close all" expected below then come from PlayMediaFile itself, which
        // sends them before opening even when nothing plays.
        player.StopPlayback();
        media.calls.clear();
        const QString path = file(c.relative);
        player.PlayMediaFile(path);
        EXPECT_EQ(media.calls, (QStringList{QStringLiteral("stop all"), QStringLiteral("close all"),
                                            QStringLiteral("open %1 %2").arg(path, c.open), c.play}))
            << qPrintable(c.relative);
        // With the internal player the type is the last two characters of the path plus the
        // closing quote, in upper case: Song.mid gives ID" and Take.mp3 gives P3". The external
        // player test expects kinds such as MID and AUD instead, so code reading PlayingMediaType
        // meets both forms.
        EXPECT_EQ(player.state().PlayingMediaType, (path.right(2) + QLatin1Char('"')).toUpper());
        EXPECT_TRUE(player.state().InternalPlaybackRunning);
    }
    EXPECT_TRUE(started().isEmpty());
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(MediaPlayerTest, BothPlayersRunWhenBothAreTicked)
{
    settings.setup.internalPlayer = true;
    settings.setup.externalPlayer = true;
    const QString path = file(QStringLiteral("Usb1/Midi/Song.mid"));
    player.PlayMediaFile(path);
    EXPECT_EQ(started().size(), 1);
    EXPECT_TRUE(media.calls.contains(QStringLiteral("play 5")));

    player.StopPlayback();
    EXPECT_TRUE(desktop.startedProcesses().isEmpty());
    // Starting the file already recorded one "stop all" and "close all", so a plain contains()
    // would pass without StopPlayback doing anything. Looking at the last two calls ties them to
    // the stop.
    EXPECT_EQ(media.calls.mid(media.calls.size() - 2), (QStringList{QStringLiteral("stop all"), QStringLiteral("close all")}));
    EXPECT_FALSE(player.state().ExternalPlayerRunning);
    EXPECT_FALSE(player.state().InternalPlaybackRunning);
    EXPECT_FALSE(view.controlsShown);
}

TEST_F(MediaPlayerTest, StyleIsPlayedInternallyThroughACopyNamedDummyMid)
{
    useInternalPlayer();
    const QString style = file(QStringLiteral("Usb1/Style/Swing.sty"), "MThd style bytes");
    const QString dummy = home.file(QStringLiteral("tmp/dummy.mid"));
    // An older dummy.mid is in place on purpose. QFile::copy refuses to overwrite an existing
    // file, so the player has to get the old copy out of the way or the wrong bytes would be
    // played.
    home.write(QStringLiteral("tmp/dummy.mid"), "an earlier copy");
    player.PlayMediaFile(style);
    EXPECT_EQ(home.read(QStringLiteral("tmp/dummy.mid")), QByteArray("MThd style bytes"));
    // The copy takes over the style's modification time as well as its bytes.
    EXPECT_EQ(QFileInfo(dummy).lastModified(), QFileInfo(style).lastModified());
    EXPECT_EQ(media.calls, (QStringList{QStringLiteral("stop all"), QStringLiteral("close all"),
                                        QStringLiteral("open %1 sequencer").arg(dummy), QStringLiteral("play 5")}));
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(MediaPlayerTest, FailedCopyAlertsAndPlaysNothing)
{
    useInternalPlayer();
    const QString missingFolder = home.file(QStringLiteral("no-such-tmp"));
    // A second player shares the fixture's fakes and differs in its temporary folder, which does
    // not exist, so the copy to dummy.mid must fail.
    perform::MediaPlayer noTemp{
        {settings, media, viewers, desktop, performance, view, pump, missingFolder, home.path()}};
    const QString style = file(QStringLiteral("Usb1/Style/Swing.sty"));
    noTemp.PlayMediaFile(style);
    ASSERT_EQ(view.messages.size(), 1);
    EXPECT_EQ(view.messages.at(0).key, QStringLiteral("2367"));
    EXPECT_EQ(view.messages.at(0).p1, style);
    EXPECT_EQ(view.messages.at(0).p2, missingFolder);
    // The stop and close come before the copy is tried, so a failed copy still ends whatever was
    // playing. No open or play follows it.
    EXPECT_EQ(media.calls, (QStringList{QStringLiteral("stop all"), QStringLiteral("close all")}));
}

TEST_F(MediaPlayerTest, OpenAndPlayFailuresAreReported)
{
    useInternalPlayer();
    media.failingTypes.insert(int(midi::MediaType::Sequencer));
    player.PlayMediaFile(file(QStringLiteral("Usb1/Midi/Broken.mid")));
    // A failed open does not end the attempt: play is still called and fails in turn with
    // kMediaNotOpen, which gives two alerts in this order.
    EXPECT_EQ(view.messageKeys(), (QStringList{QStringLiteral("2258"), QStringLiteral("2234")}));
    EXPECT_EQ(view.messages.at(0).p1, QStringLiteral("MIDI"));
    EXPECT_EQ(view.messages.at(1).p1, QString::number(midi::kMediaNotOpen));

    view.messages.clear();
    media.failingTypes.clear();
    // Now the open succeeds and only play fails, so a single alert remains and carries the
    // device's error number unchanged.
    media.playError = 263;
    player.PlayMediaFile(file(QStringLiteral("Usb1/Midi/Other.mid")));
    ASSERT_EQ(view.messages.size(), 1);
    EXPECT_EQ(view.messages.at(0).key, QStringLiteral("2234"));
    EXPECT_EQ(view.messages.at(0).p1, QStringLiteral("263"));
}

TEST_F(MediaPlayerTest, StopEndsOnlyTheConfiguredPlayersProcessesAndResetsTheControls)
{
    useExternalPlayer();
    // The foreign process has the same program name as the configured MIDI player. Stopping by
    // name alone would end it too.
    const qint64 foreign = desktop.addForeignProcess(QStringLiteral("midiplay"));
    player.PlayMediaFile(file(QStringLiteral("Usb1/Midi/Song.mid")));
    const qint64 ours = desktop.startedProcesses().constFirst().pid;
    player.StopPlayback();
    EXPECT_FALSE(desktop.isRunning(ours));
    EXPECT_TRUE(desktop.isRunning(foreign));
    EXPECT_FALSE(view.controlsShown);
    EXPECT_FALSE(player.state().ExternalPlayerRunning);
    // Its callers name what plays.
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("Song.mid"));

    // The second stop must return before it touches the view, so the count of hides stays where
    // the first stop left it.
    const int hides = view.controlHides;
    player.StopPlayback();
    EXPECT_EQ(view.controlHides, hides) << "nothing runs: nothing to stop";
}

TEST_F(MediaPlayerTest, PlayMidiStartsInTheMidiFolderOnlyWithACompleteMediaSetup)
{
    EXPECT_FALSE(player.MediaSetupIncomplete());
    EXPECT_EQ(player.playMidiStartFolder(), settings.setup.midiFolder + QLatin1Char('/'));
    struct Case {
        QString foundation::SetupValues::*field;
        QString value;
    };
    // Each row spoils one field in a different way: a prompt text with ">>", an empty value, a
    // relative path, the word "unselected", or a full path to a program that does not exist. One
    // such field is enough to make the setup incomplete.
    const Case cases[] = {
        {&foundation::SetupValues::midiFolder, QStringLiteral("Place MIDI folder >> Select")},
        {&foundation::SetupValues::audioFolder, QString()},
        {&foundation::SetupValues::styleFolder, QStringLiteral("relative/Style")},
        {&foundation::SetupValues::mpadFolder, QStringLiteral("unselected")},
        {&foundation::SetupValues::audioPlayer, home.file(QStringLiteral("bin/none"))},
        {&foundation::SetupValues::midiPlayer, QStringLiteral(">> MIDI player")},
    };
    for (const Case& c : cases) {
        // Putting the value back after each row leaves one spoiled field at a time, so no row can
        // pass because of an earlier one.
        const QString kept = settings.setup.*c.field;
        settings.setup.*c.field = c.value;
        EXPECT_TRUE(player.MediaSetupIncomplete()) << qPrintable(c.value);
        EXPECT_EQ(player.playMidiStartFolder(), home.path());
        settings.setup.*c.field = kept;
    }
}

TEST_F(MediaPlayerTest, PlayMidiPlaysTheChosenFileOnceAndReportsAMissingOne)
{
    useInternalPlayer();
    const QString song = file(QStringLiteral("Usb1/Midi/Song.mid"));
    player.playChosenMidiFile(song);
    player.playChosenMidiFile(song);
    EXPECT_EQ(media.calls.count(QStringLiteral("play 5")), 1) << "the file already playing is not restarted";

    const QString missing = home.file(QStringLiteral("Usb1/Midi/Gone.mid"));
    player.playChosenMidiFile(missing);
    ASSERT_EQ(view.messages.size(), 1);
    EXPECT_EQ(view.messages.at(0).key, QStringLiteral("2289"));
    EXPECT_EQ(view.messages.at(0).p1, missing);
    // "*" is the name that stands for nothing playing. A missing choice sets it, so neither
    // Song.mid nor Gone.mid remains as the playing file.
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("*"));

    media.calls.clear();
    player.playChosenMidiFile(QString());
    EXPECT_TRUE(media.calls.isEmpty()) << "a cancelled choice plays nothing";
}

TEST_F(MediaPlayerTest, AudioLinkButtonStartsItsLinkAndTheNextPressOnlyStops)
{
    useInternalPlayer();
    const QString intro = file(QStringLiteral("Usb1/Audio/Live/Intro.mp3"));
    // The link has stray blanks and names the Audio folder, while the file lies one level deeper
    // in Live. The caption expects the path actually found, so the search goes by file name
    // through subfolders rather than by the link's path.
    player.audioLinkButtonClicked(QStringLiteral("  USB1:/Audio/Intro.mp3 "));
    EXPECT_EQ(view.caption, QStringLiteral("Play audio link:") + intro);
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("Intro.mp3"));
    EXPECT_TRUE(media.calls.contains(QStringLiteral("open %1 MPEGVideo").arg(intro)));

    media.calls.clear();
    // Something is playing, so this press stops it and ignores its own link. Unlike a bare
    // StopPlayback, which keeps the last file name, the button also resets the name to "*" and the
    // caption to its idle text.
    player.audioLinkButtonClicked(QStringLiteral("USB1:/Audio/Other.mp3"));
    EXPECT_EQ(media.calls, (QStringList{QStringLiteral("stop all"), QStringLiteral("close all")}));
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("*"));
    EXPECT_EQ(view.caption, QStringLiteral("Audio link"));
    EXPECT_FALSE(view.controlsShown);

    media.calls.clear();
    // The previous press left nothing playing, so this one gets past the stop branch and tests the
    // empty link itself.
    player.audioLinkButtonClicked(QString());
    EXPECT_TRUE(media.calls.isEmpty()) << "an empty link plays nothing";
}

TEST_F(MediaPlayerTest, AudioLinkAlertsForAnUnsetPlayerAndAMissingFile)
{
    useInternalPlayer();
    // Prompt text in place of a path counts as no player. The audio link requires an audio player
    // in the setup even when playback is internal.
    settings.setup.audioPlayer = QStringLiteral("Audio player >> Select");
    player.PlayAudioLink(QStringLiteral("USB1:/Audio/Intro.mp3"));
    EXPECT_EQ(view.messageKeys(), QStringList{QStringLiteral("6201")});

    view.messages.clear();
    settings.setup.audioPlayer = home.file(QStringLiteral("bin/audioplay"));
    // Another audio file makes sure the folder exists and is not empty, so alert 6202 can only
    // mean that no name matched. It reports the folder searched and the bare file name.
    file(QStringLiteral("Usb1/Audio/Other.wav"));
    player.PlayAudioLink(QStringLiteral("USB1:/Audio/Intro.mp3"));
    ASSERT_EQ(view.messageKeys(), QStringList{QStringLiteral("6202")});
    EXPECT_EQ(view.messages.at(0).p1, settings.setup.audioFolder);
    EXPECT_EQ(view.messages.at(0).p2, QStringLiteral("Intro.mp3"));
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("*"));
    EXPECT_TRUE(media.calls.isEmpty());
}

TEST_F(MediaPlayerTest, AudioLinkExitAndCloseStopAndEmptyTheWindow)
{
    useInternalPlayer();
    file(QStringLiteral("Usb1/Audio/Intro.wav"));
    view.links = {QStringLiteral("a"), QStringLiteral("b"), {}, {}};
    view.audioLinkVisible = true;
    player.PlayAudioLink(QStringLiteral("Intro.wav"));
    // An audio link sets this flag with internal playback too, so it cannot be read as proof of an
    // external process. The check also makes sure the Exit below has something to reset.
    ASSERT_TRUE(player.state().ExternalPlayerRunning);

    player.audioLinkExitClicked();
    EXPECT_FALSE(view.audioLinkVisible);
    EXPECT_EQ(view.links, (std::array<QString, 4>{}));
    EXPECT_EQ(view.caption, QStringLiteral("Audio link"));
    EXPECT_FALSE(player.state().ExternalPlayerRunning);
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("*"));

    int stops = 0;
    // The window's Stop is passed on to a callback set from outside, and counting its calls shows
    // that one click runs it exactly once.
    player.setStopButton([&stops] { ++stops; });
    player.audioLinkStopClicked();
    EXPECT_EQ(stops, 1) << "the Audio link window's Stop is the main window's";
}

} // namespace

} // namespace brenkolt::test
