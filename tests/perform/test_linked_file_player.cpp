// The "Play" double-click on the linked-file lists: finding the file below
// the Setup folders, the messages, the text view and a pad's audio links.

#include "batch/pad_audio_links.h"
#include "perform/pad_audio_links.h"
#include "tests/support/pad_file_builder.h"
#include "tests/perform/media_player_fixture.h"

namespace brenkolt::test {

namespace {

using songdb::LinkedFileList;
using songdb::LinkPlayRequest;
using test::PadFilePad;
using test::padFileBytes;

LinkPlayRequest request(LinkedFileList list, const QString& entry, bool found = true, bool drawn = true)
{
    return LinkPlayRequest{list, entry, found, drawn};
}

// One pad record: length byte, "Cs", 0C, 04, the pad number and the name.
QByteArray padRecord(int pad, const QByteArray& name, int length = -1)
{
    QByteArray record;
    record.append(char(length < 0 ? name.size() + 4 : length));
    record.append("Cs\x0C\x04", 4);
    record.append(char(pad));
    record.append(name);
    return record;
}

TEST_F(MediaPlayerTest, SongListPlaysTheFileFoundBelowItsFolderInAnyCase)
{
    useInternalPlayer();
    const QString song = file(QStringLiteral("Usb1/Midi/Rock/Best/Title.mid"));
    file(QStringLiteral("Usb1/Midi/Pop/Title.mid"));
    linked.playLinkedFile(request(LinkedFileList::Song, QStringLiteral("3 I:/SONGS/ROCK/TITLE.MID")));
    EXPECT_EQ(linked.selectedFile(), song);
    EXPECT_TRUE(view.stopButtonShown);
    EXPECT_TRUE(media.calls.contains(QStringLiteral("open %1 sequencer").arg(song)));

    media.calls.clear();
    linked.playLinkedFile(request(LinkedFileList::Song, QStringLiteral("3 I:/SONGS/ROCK/TITLE.MID")));
    EXPECT_TRUE(media.calls.isEmpty()) << "the file already playing is not restarted";
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(MediaPlayerTest, SongAndAudioListsRefuseSilentlyOrWithTheirMessage)
{
    useInternalPlayer();
    const QString fnr = QStringLiteral("1 I:/MidiPagePool/12@P.S835.mid");
    // Refusals without a word.
    linked.playLinkedFile(request(LinkedFileList::Song, QStringLiteral("3 I:/A/B.MID"), false));
    linked.playLinkedFile(request(LinkedFileList::Audio, QStringLiteral("3 I:/A/B.WAV"), true, false));
    EXPECT_TRUE(view.messages.isEmpty());

    linked.playLinkedFile(request(LinkedFileList::Song, fnr));
    ASSERT_EQ(view.messageKeys(), QStringList{QStringLiteral("2400")});
    EXPECT_EQ(view.noteMs, 3000);
    EXPECT_TRUE(media.calls.isEmpty());

    view.messages.clear();
    useExternalPlayer();
    settings.setup.audioPlayer = QStringLiteral("Audio player >> Select");
    linked.playLinkedFile(request(LinkedFileList::Audio, QStringLiteral("3 I:/A/B.WAV")));
    EXPECT_EQ(view.messageKeys(), QStringList{QStringLiteral("2368")});
}

TEST_F(MediaPlayerTest, NotFoundLinksNameTheSearchedFolder)
{
    useInternalPlayer();
    const QString midi = settings.setup.midiFolder;
    const QString audio = settings.setup.audioFolder;
    player.state().PlayingFileName = QStringLiteral("Other.mid");

    linked.playLinkedFile(request(LinkedFileList::Song, QStringLiteral("2 I:/SONGS/ROCK/GONE.MID")));
    linked.playLinkedFile(request(LinkedFileList::Song, QStringLiteral("2 I:/AUDIO/LIVE/GONE.MP3")));
    linked.playLinkedFile(request(LinkedFileList::Audio, QStringLiteral("4 I:/AUDIO/LIVE/GONE.WAV")));
    ASSERT_EQ(view.messages.size(), 3);
    EXPECT_EQ(view.messages.at(0).key, QStringLiteral("2289"));
    EXPECT_EQ(view.messages.at(0).p1, midi + QStringLiteral("/ROCK >> GONE.MID"));
    EXPECT_EQ(view.messages.at(1).p1, audio + QStringLiteral("/LIVE  >> GONE.MP3"));
    EXPECT_EQ(view.messages.at(2).key, QStringLiteral("2242"));
    EXPECT_EQ(view.messages.at(2).p1, audio);
    EXPECT_EQ(view.messages.at(2).p2, QStringLiteral("LIVE"));
    EXPECT_EQ(view.messages.at(2).p3, QStringLiteral("GONE.WAV"));
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("*"));

    // An unset folder finds nothing, rather than the files of another place.
    view.messages.clear();
    file(QStringLiteral("Usb1/Midi/Song.mid"));
    settings.setup.midiFolder = QStringLiteral("Place MIDI folder >> Select");
    linked.playLinkedFile(request(LinkedFileList::Song, QStringLiteral("2 I:/Song.mid")));
    EXPECT_EQ(view.messageKeys(), QStringList{QStringLiteral("2289")});
    EXPECT_TRUE(media.calls.isEmpty());
}

TEST_F(MediaPlayerTest, StyleListNeedsTheExternalStylePlayer)
{
    struct Case {
        QString name;
        bool external;
        bool drawn;
        bool player;
        QString key; // empty: silent
    };
    const Case cases[] = {
        {QStringLiteral("not drawn, internal player"), false, false, true, QStringLiteral("2370")},
        {QStringLiteral("not drawn, external player"), true, false, true, QString()},
        {QStringLiteral("internal player"), false, true, true, QStringLiteral("2371")},
        {QStringLiteral("no style player"), true, true, false, QStringLiteral("2368")},
    };
    const QString player = settings.setup.stylePlayer;
    for (const Case& c : cases) {
        view.messages.clear();
        settings.setup.externalPlayer = c.external;
        settings.setup.internalPlayer = !c.external;
        settings.setup.stylePlayer = c.player ? player : QStringLiteral("Style player >> Select");
        linked.playLinkedFile(request(LinkedFileList::Style, QStringLiteral("1 I:/STYLE/Swing.sty"), true, c.drawn));
        EXPECT_EQ(view.messageKeys(), c.key.isEmpty() ? QStringList{} : QStringList{c.key}) << qPrintable(c.name);
    }
    EXPECT_TRUE(started().isEmpty());
}

TEST_F(MediaPlayerTest, StyleListFindsInternalAndExternalStyles)
{
    useExternalPlayer();
    const QString internal = file(QStringLiteral("WorkSt/Style/Cool Swing.S910.sty"));
    const QString external = file(QStringLiteral("Usb1/Style/Jazz/MyBeat.prs"));
    linked.playLinkedFile(request(LinkedFileList::Style, QStringLiteral("2 Cool Swing [Swing&Jazz]")));
    linked.playLinkedFile(request(LinkedFileList::Style, QStringLiteral("3 I:/STYLES/JAZZ/MYBEAT.PRS")));
    EXPECT_EQ(started(), (QStringList{settings.setup.stylePlayer + QLatin1Char(' ') + internal,
                                      settings.setup.stylePlayer + QLatin1Char(' ') + external}));

    linked.playLinkedFile(request(LinkedFileList::Style, QStringLiteral("4 Gone Style [Pop]")));
    linked.playLinkedFile(request(LinkedFileList::Style, QStringLiteral("5 I:/STYLES/GONE.STY")));
    ASSERT_EQ(view.messageKeys(), (QStringList{QStringLiteral("2372"), QStringLiteral("2373")}));
    EXPECT_EQ(view.messages.at(0).p1, QDir::cleanPath(home.path()));
    EXPECT_EQ(view.messages.at(0).p2, QStringLiteral("Gone Style"));
    EXPECT_EQ(view.messages.at(1).p1, settings.setup.styleFolder);
    EXPECT_EQ(view.messages.at(1).p2, QStringLiteral("GONE.STY"));
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("*"));
}

TEST_F(MediaPlayerTest, MultipadListRefusals)
{
    struct Case {
        QString name;
        bool external;
        bool drawn;
        bool player;
        QString key;
    };
    const Case cases[] = {
        {QStringLiteral("not drawn, internal player"), false, false, true, QStringLiteral("2315")},
        {QStringLiteral("not drawn, external player"), true, false, true, QString()},
        {QStringLiteral("internal player"), false, true, true, QStringLiteral("2239")},
        {QStringLiteral("no pad player"), true, true, false, QStringLiteral("2368")},
    };
    const QString player = settings.setup.mpadPlayer;
    for (const Case& c : cases) {
        view.messages.clear();
        settings.setup.externalPlayer = c.external;
        settings.setup.internalPlayer = !c.external;
        settings.setup.mpadPlayer = c.player ? player : home.file(QStringLiteral("bin/none"));
        linked.playLinkedFile(request(LinkedFileList::Multipad, QStringLiteral("1 I:/PAD/Beat.pad "), true, c.drawn));
        EXPECT_EQ(view.messageKeys(), c.key.isEmpty() ? QStringList{} : QStringList{c.key}) << qPrintable(c.name);
    }
}

TEST_F(MediaPlayerTest, MultipadListPlaysPadsAndShowsAPd2sAudioLinks)
{
    useExternalPlayer();
    const QString internal = file(QStringLiteral("WorkSt/MPad/Drum Fill.pad"));
    linked.playLinkedFile(request(LinkedFileList::Multipad, QStringLiteral("1 Drum Fill (ALink) ")));
    EXPECT_EQ(started(), QStringList{settings.setup.mpadPlayer + QLatin1Char(' ') + internal});

    linked.playLinkedFile(request(LinkedFileList::Multipad, QStringLiteral("2 Gone Pad ")));
    linked.playLinkedFile(request(LinkedFileList::Multipad, QStringLiteral("3 I:/PADS/GONE.PAD ")));
    ASSERT_EQ(view.messageKeys(), (QStringList{QStringLiteral("2241"), QStringLiteral("2373")}));
    EXPECT_EQ(view.messages.at(0).p2, QStringLiteral("Gone Pad"));
    EXPECT_EQ(view.messages.at(1).p1, settings.setup.mpadFolder);
    EXPECT_EQ(view.messages.at(1).p2, QStringLiteral("GONE.PAD"));

    file(QStringLiteral("Usb1/Multipad/Live/Intro.pd2"),
         QByteArray("X") + padRecord(0, "Intro.wav") + padRecord(2, "Outro.wav"));
    linked.playLinkedFile(request(LinkedFileList::Multipad, QStringLiteral("4 I:/PADS/INTRO.PD2 (alink)")));
    EXPECT_TRUE(view.audioLinkVisible);
    EXPECT_EQ(view.links, (std::array<QString, 4>{QStringLiteral("Intro.wav"), {}, QStringLiteral("Outro.wav"), {}}));
    EXPECT_EQ(view.caption, QStringLiteral("To play save the * .wav files into the audio directory: ") +
                                settings.setup.audioFolder);
    EXPECT_EQ(started().size(), 1) << "a pd2 pad is shown, not played";
}

TEST_F(MediaPlayerTest, PadAudioLinksReadTheirRecords)
{
    struct Case {
        QString name;
        QByteArray data;
        std::array<QString, 4> links;
    };
    const QByteArray latin1Name("Caf\xE9.wav");
    const Case cases[] = {
        {QStringLiteral("several pads"),
         QByteArray("\x00\x01", 2) + padRecord(3, "D.wav") + QByteArray("junk") + padRecord(1, "B.wav") +
             padRecord(0, latin1Name),
         {QString::fromUtf8("Caf\xC3\xA9.wav"), QStringLiteral("B.wav"), {}, QStringLiteral("D.wav")}},
        {QStringLiteral("a pad beyond the four"), QByteArray("X") + padRecord(5, "E.wav") + padRecord(1, "B.wav"),
         {QString(), QStringLiteral("B.wav"), {}, {}}},
        {QStringLiteral("a record too short for a name"),
         QByteArray("X") + padRecord(0, "", 4) + padRecord(2, "C.wav"),
         {QString(), {}, QStringLiteral("C.wav"), {}}},
        {QStringLiteral("a length of zero"), QByteArray("X") + padRecord(0, "", 0) + padRecord(1, "B.wav"),
         {QString(), QStringLiteral("B.wav"), {}, {}}},
        {QStringLiteral("a file cut inside a name"), QByteArray("X") + padRecord(0, "A.wav") + padRecord(1, "Long.wav").left(9),
         {QStringLiteral("A.wav"), {}, {}, {}}},
        {QStringLiteral("a multipad file's record takes in the delta time behind it"),
         QByteArray("X") + padRecord(1, "I:/B.wav", 8 + 5) + QByteArray::fromHex("00F008"),
         {QString(), QStringLiteral("I:/B.wav"), {}, {}}},
        {QStringLiteral("a record at the very first byte"), padRecord(0, "A.wav"), {}},
        {QStringLiteral("empty"), QByteArray(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(perform::readPadAudioLinks(c.data), c.links) << qPrintable(c.name);
}

TEST_F(MediaPlayerTest, ARewrittenMultipadFileShowsItsFourPaths)
{
    std::array<PadFilePad, 4> pads;
    pads[0].path = "I:/Audio/Intro.wav";
    pads[1].path = "I:/Audio/B\xC3\xA4r.wav";
    pads[2].path = "I:/Audio/Break.wav";
    pads[3].path = "K:/Outro.wav";
    const QString pd2 = file(QStringLiteral("Usb1/Multipad/Show.PD2"), padFileBytes(pads));
    const batch::PadAudioRewriteResult result = batch::RewritePadAudioLinks(
        QLatin1Char('W'), {home.file(QStringLiteral("Usb1/Multipad")), QStringLiteral("I:/Audio/"),
                           QStringLiteral("J:/Sounds/"), false});
    ASSERT_EQ(result.rewritten, 1);
    const std::optional<std::array<QString, 4>> links = perform::readPadAudioLinkFile(pd2);
    ASSERT_TRUE(links);
    EXPECT_EQ(*links, (std::array<QString, 4>{QStringLiteral("J:/Sounds/Intro.wav"),
                                              QString::fromUtf8("J:/Sounds/B\xC3\xA4r.wav"),
                                              QStringLiteral("J:/Sounds/Break.wav"), QStringLiteral("K:/Outro.wav")}));
}

TEST_F(MediaPlayerTest, MissingPadFileLeavesTheAudioLinkWindowHidden)
{
    view.audioLinkVisible = true;
    view.links = {QStringLiteral("old"), {}, {}, {}};
    settings.setup.audioFolder = QStringLiteral("Audio folder >> Select");
    linked.ShowPadAudioLinks(home.file(QStringLiteral("Usb1/Multipad/Gone.pd2")));
    EXPECT_FALSE(view.audioLinkVisible);
    EXPECT_EQ(view.links, (std::array<QString, 4>{}));
    EXPECT_EQ(view.caption, QStringLiteral("The directory for *.wav files has not been registered yet."));
}

TEST_F(MediaPlayerTest, TextListShowsAtMost300LinesOverTheGridAndClosesOnThePanel)
{
    QByteArray text;
    for (int i = 1; i <= 500; ++i)
        text += "Line " + QByteArray::number(i) + "\r\n";
    file(QStringLiteral("Usb1/Text/Lyrics/Song.txt"), text);
    const QRect ownPlace = view.memo;
    linked.playLinkedFile(request(LinkedFileList::Text, QStringLiteral("1 I:/TEXT/SONG.TXT")));
    ASSERT_TRUE(view.textOpen);
    ASSERT_EQ(view.textLines.size(), 300);
    EXPECT_EQ(view.textLines.constFirst(), QStringLiteral("Line 1"));
    EXPECT_EQ(view.textLines.constLast(), QStringLiteral("Line 300"));
    // The side list at (400, 66), 200 × 120.
    EXPECT_EQ(view.memo, QRect(200, 66, 390, 110));
    EXPECT_EQ(view.panel, QRect(190, 56, 410, 130));

    // A second text keeps the memo's own place to go back to.
    file(QStringLiteral("Usb1/Text/Other.txt"), "One line");
    linked.playLinkedFile(request(LinkedFileList::Text, QStringLiteral("2 Other.txt")));
    EXPECT_EQ(view.textLines, QStringList{QStringLiteral("One line")}) << "a bare name without its memory number";

    linked.pointerOverTextView();
    EXPECT_FALSE(view.textOpen);
    EXPECT_EQ(view.memo, ownPlace);
    EXPECT_FALSE(linked.textViewOpen());
    view.memo = QRect(1, 2, 3, 4);
    linked.pointerOverTextView();
    EXPECT_EQ(view.memo, QRect(1, 2, 3, 4)) << "nothing saved: nothing to give back";
}

TEST_F(MediaPlayerTest, TextViewStaysInsideTheWindowAndMissingTextsAreReported)
{
    const perform::TextViewPlacement place = perform::textViewPlacement(QRect(5, 66, 200, 120));
    EXPECT_EQ(place.panel.topLeft(), QPoint(0, 56));
    EXPECT_EQ(place.memo, QRect(10, 66, 390, 110));

    player.state().PlayingFileName = QStringLiteral("Song.mid");
    linked.playLinkedFile(request(LinkedFileList::Text, QStringLiteral("1 I:/TEXT/GONE.TXT")));
    ASSERT_EQ(view.messageKeys(), QStringList{QStringLiteral("2373")});
    EXPECT_EQ(view.messages.at(0).p1, settings.setup.textFolder);
    EXPECT_EQ(view.messages.at(0).p2, QStringLiteral("GONE.TXT"));
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("*"));
    EXPECT_FALSE(view.textOpen);
}

TEST_F(MediaPlayerTest, UnreadableTextGivesTheOpenError)
{
    const QString locked = file(QStringLiteral("Usb1/Text/Locked.txt"), "secret");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    linked.playLinkedFile(request(LinkedFileList::Text, QStringLiteral("1 I:/TEXT/LOCKED.TXT")));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
    if (view.openErrors.isEmpty())
        GTEST_SKIP() << "the file stays readable (running as root)";
    EXPECT_EQ(view.openErrors, QStringList{locked});
    EXPECT_FALSE(view.textOpen);
}

TEST_F(MediaPlayerTest, ChordLooperAndMidiSettingListsOnlyShowANote)
{
    useExternalPlayer();
    linked.playLinkedFile(request(LinkedFileList::ChordLooper, QStringLiteral("1 Loop1")));
    linked.playLinkedFile(request(LinkedFileList::MidiSetting, QStringLiteral("1 I:/SET/A.mid")));
    EXPECT_EQ(view.messageKeys(), (QStringList{QStringLiteral("2438"), QStringLiteral("2438")}));
    EXPECT_EQ(view.messages.at(0).kind, foundation::UserMessage::Kind::Note);
    EXPECT_TRUE(started().isEmpty());
}

TEST_F(MediaPlayerTest, LeavingAListStopsThroughTheMainWindowsStop)
{
    useInternalPlayer();
    player.PlayMediaFile(file(QStringLiteral("Usb1/Midi/Song.mid")));
    linked.stopPlayback();
    EXPECT_FALSE(player.state().InternalPlaybackRunning);
    EXPECT_EQ(player.state().PlayingFileName, QStringLiteral("*"));

    int stops = 0;
    linked.setStopButton([&stops] { ++stops; });
    linked.stopPlayback();
    EXPECT_EQ(stops, 1);
}

} // namespace

} // namespace brenkolt::test
