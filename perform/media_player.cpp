// The media playback: kinds, external players, the internal player and stops.

#include "perform/media_player.h"
#include "foundation/event_pump.h"

#include "foundation/service_routines.h"
#include "foundation/settings.h"
#include "midi/media_playback.h"
#include "perform/external_viewers.h"
#include "perform/viewer_command_line.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::perform {

namespace {

constexpr int kSequencerStartMs = 5;
const char* const kDummyMidi = "dummy.mid";

enum class Kind { None, Audio, Midi, Pad, Style };

struct KindRow {
    Kind kind;
    const char* text;
    const char* missingKey;
    QStringList extensions;
};

const QList<KindRow>& kindTable()
{
    static const QList<KindRow> rows = {
        {Kind::Audio, "AUD", "2240", {".mp3", ".wav", ".aud"}},
        {Kind::Midi, "MID", "2248", {".mid", ".kar"}},
        {Kind::Pad, "PAD", "2259", {".pad"}},
        {Kind::Style, "STY", "2270", {".sty", ".sst", ".bcs", ".prs", ".fps", ".aus", ".pst", ".pcs", ".scp"}},
    };
    return rows;
}

// The first kind, in table order, whose text the lower-cased name contains.
const KindRow* kindOf(const QString& quotedName)
{
    const QString lower = quotedName.toLower();
    for (const KindRow& row : kindTable()) {
        for (const QString& extension : row.extensions) {
            if (lower.contains(extension))
                return &row;
        }
    }
    return nullptr;
}

const QString& playerOf(const foundation::Settings& settings, Kind kind)
{
    static const QString none;
    switch (kind) {
    case Kind::Audio:
        return settings.setup.audioPlayer;
    case Kind::Midi:
        return settings.setup.midiPlayer;
    case Kind::Pad:
        return settings.setup.mpadPlayer;
    case Kind::Style:
        return settings.setup.stylePlayer;
    case Kind::None:
        break;
    }
    return none;
}

const QString& playerOfMediaType(const foundation::Settings& settings, const QString& type)
{
    for (const KindRow& row : kindTable()) {
        if (type == QLatin1String(row.text))
            return playerOf(settings, row.kind);
    }
    return playerOf(settings, Kind::None);
}

QString unquoted(QString name)
{
    return name.remove(QLatin1Char('"'));
}

QString playerFileName(const QString& path)
{
    const QString name = ExtractNameFromPath(path);
    return name.isEmpty() ? path : name;
}

} // namespace

bool playerExists(const QString& path)
{
    return viewerProgramSet(path) && QFileInfo(path).isFile();
}

MediaPlayer::MediaPlayer(Links links) : m_l(std::move(links)) {}

bool MediaPlayer::internalPlayerOn() const
{
    return m_l.settings.setup.internalPlayer;
}

bool MediaPlayer::externalPlayerOn() const
{
    return m_l.settings.setup.externalPlayer;
}

void MediaPlayer::ShowPlaybackControls()
{
    m_l.controls.showPlaybackControls();
    m_state.InternalPlaybackRunning = true;
}

bool MediaPlayer::MediaSetupIncomplete() const
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    for (const QString* folder : {&setup.midiFolder, &setup.audioFolder, &setup.styleFolder, &setup.mpadFolder}) {
        if (!platform::isFolderSet(*folder))
            return true;
    }
    return !playerExists(setup.audioPlayer) || !playerExists(setup.midiPlayer);
}

void MediaPlayer::PlayMediaFile(const QString& FileName)
{
    m_state.PlayingFileName = playerFileName(FileName);
    m_state.SelectedFile = QLatin1Char('"') + FileName + QLatin1Char('"');
    const KindRow* kind = kindOf(m_state.SelectedFile);

    m_l.pump.runPending();
    if (m_state.ExternalPlayerRunning)
        StopPlayback();
    m_l.pump.runPending();
    if (m_state.ExternalPlayerRunning)
        return;

    if (externalPlayerOn() && kind) {
        const QString& player = playerOf(m_l.settings, kind->kind);
        if (playerExists(player)) {
            ShowPlaybackControls();
            // Program and file each in quotes: the command line is split into
            // arguments, never handed to a shell.
            m_l.viewers.RunExternalProgram(QLatin1Char('"') + player + QLatin1String("\" ") + m_state.SelectedFile,
                                           QStringLiteral("MPL"));
            m_state.PlayingMediaType = QLatin1String(kind->text);
            m_externalMediaType = m_state.PlayingMediaType;
            m_state.ExternalPlayerRunning = true;
        } else {
            alert(foundation::UserMessage::alert(QLatin1String(kind->missingKey), player));
        }
    }
    if (internalPlayerOn()) {
        ShowPlaybackControls();
        m_state.PlayingMediaType = m_state.SelectedFile.right(3).toUpper();
        m_state.ExternalPlayerRunning = true;
        PlayInternal(m_state.SelectedFile);
    }
}

void MediaPlayer::PlayInternal(const QString& QuotedFileName)
{
    midi::MediaPlayback& media = m_l.media;
    // The port layer shares the output with the internal sequencer, so the
    // keyboard's port stays open while the song plays.
    media.stopAll();
    media.closeAll();
    m_internalStarted = true;
    m_l.pump.runPending();

    QString file = unquoted(QuotedFileName);
    const QString upper = QuotedFileName.toUpper();
    struct OpenRow {
        const char* contains;
        midi::MediaType type;
        const char* typeText;
    };
    static const OpenRow rows[] = {
        {".WAV", midi::MediaType::WaveAudio, "WAV"},
        {".MP3", midi::MediaType::MpegAudio, "MP3"},
        {".MID", midi::MediaType::Sequencer, "MIDI"},
        {".KAR", midi::MediaType::Sequencer, "KAR"},
    };
    bool known = false;
    for (const OpenRow& row : rows) {
        if (!upper.contains(QLatin1String(row.contains)))
            continue;
        known = true;
        if (media.open(file, row.type) != midi::kMediaOk)
            alert(foundation::UserMessage::alert(QStringLiteral("2258"), QLatin1String(row.typeText)));
    }
    m_l.pump.runPending();

    bool sequencer = upper.contains(QLatin1String(".MID")) || upper.contains(QLatin1String(".KAR"));
    if (!known) {
        // Styles and pads hold MIDI data: the sequencer plays a copy under a
        // MIDI name, with the original's time.
        const QString folder = QDir(m_l.temporaryFolder).absolutePath();
        const QString dummy = folder + QLatin1Char('/') + QLatin1String(kDummyMidi);
        if (QFileInfo::exists(dummy))
            QFile::remove(dummy);
        if (!QFile::copy(file, dummy)) {
            // Playing on would play an earlier copy that was left behind.
            alert(foundation::UserMessage::alert(QStringLiteral("2367"), file, folder));
            return;
        }
        QFile copy(dummy);
        if (copy.open(QIODevice::ReadWrite))
            copy.setFileTime(QFileInfo(file).lastModified(), QFileDevice::FileModificationTime);
        m_l.pump.runPending();
        if (media.open(dummy, midi::MediaType::Sequencer) != midi::kMediaOk)
            alert(foundation::UserMessage::alert(QStringLiteral("2258"), QStringLiteral("MIDI")));
        sequencer = true;
    }

    m_l.pump.runPending();
    const int error = media.play(sequencer ? kSequencerStartMs : 0);
    m_l.pump.runPending();
    if (error != midi::kMediaOk)
        alert(foundation::UserMessage::alert(QStringLiteral("2234"), QString::number(error)));
}

void MediaPlayer::StopPlayback()
{
    if (!m_state.ExternalPlayerRunning)
        return;
    // With both players ticked the internal one names the media type last;
    // the external player started before it is still to be ended.
    QString exeName = ExtractNameFromPath(playerOfMediaType(m_l.settings, m_state.PlayingMediaType));
    if (exeName.isEmpty())
        exeName = ExtractNameFromPath(playerOfMediaType(m_l.settings, m_externalMediaType));
    m_externalMediaType.clear();
    if (externalPlayerOn() && !exeName.isEmpty())
        foundation::TerminateProcessByName(exeName, m_l.desktop, m_l.performance, m_l.settings.setup.pdfViewer,
                                           m_l.settings.setup.docViewer);
    // What the internal player started stops too when "Internal player" was
    // unticked meanwhile; it would otherwise play on with no way to stop it.
    if (internalPlayerOn() || m_internalStarted) {
        m_l.media.stopAll();
        m_l.media.closeAll();
        m_internalStarted = false;
    }
    m_state.ExternalPlayerRunning = false;
    m_l.controls.hidePlaybackControls();
    m_state.InternalPlaybackRunning = false;
}

QString MediaPlayer::playMidiStartFolder() const
{
    if (!MediaSetupIncomplete())
        return m_l.settings.setup.midiFolder + QLatin1Char('/');
    return m_l.programDir;
}

QString MediaPlayer::playMidiFilter()
{
    return QStringLiteral("Midi file (*.mid *.MID);;Karaoke (*.kar *.KAR);;All file (*.*)");
}

void MediaPlayer::playChosenMidiFile(const QString& file)
{
    if (file.isEmpty())
        return;
    m_state.SelectedFile = file;
    if (QFileInfo(file).isFile()) {
        if (playerFileName(file) != m_state.PlayingFileName)
            PlayMediaFile(file);
        return;
    }
    alert(foundation::UserMessage::alert(QStringLiteral("2289"), file));
    m_state.PlayingFileName = QStringLiteral("*");
}

void MediaPlayer::PlayAudioLink(const QString& Link)
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    if (!viewerProgramSet(setup.audioPlayer)) {
        alert(foundation::UserMessage::alert(QStringLiteral("6201")));
        return;
    }
    // Links inside banks use "/"; a bare name is the file name itself.
    const QString link = Link.trimmed();
    const QString name = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    // An empty name would match the first audio file of the folder.
    const QString found = name.isEmpty() || !platform::isFolderSet(setup.audioFolder)
                              ? QString()
                              : foundation::FindFileContaining(setup.audioFolder, name, QStringLiteral("*.mp3;*.wav"));
    if (m_audioLink)
        m_audioLink->setAudioLinkCaption(QStringLiteral("Play audio link:") + found);
    if (!found.isEmpty()) {
        if (playerFileName(found) != m_state.PlayingFileName)
            PlayMediaFile(found);
        return;
    }
    alert(foundation::UserMessage::alert(QStringLiteral("6202"), setup.audioFolder, name));
    m_state.PlayingFileName = QStringLiteral("*");
}

void MediaPlayer::audioLinkButtonClicked(const QString& link)
{
    if (m_state.PlayingFileName != QLatin1String("*")) {
        StopPlayback();
        m_state.PlayingFileName = QStringLiteral("*");
        if (m_audioLink)
            m_audioLink->setAudioLinkCaption(QLatin1String(kAudioLinkCaption));
        return;
    }
    if (!link.isEmpty())
        PlayAudioLink(link);
}

void MediaPlayer::audioLinkStopClicked()
{
    if (m_audioLink)
        m_audioLink->setAudioLinkCaption(QLatin1String(kAudioLinkCaption));
    if (m_stopButton) {
        m_stopButton();
        return;
    }
    StopPlayback();
    m_state.PlayingFileName = QStringLiteral("*");
}

void MediaPlayer::audioLinkExitClicked()
{
    if (m_audioLink) {
        m_audioLink->setAudioLinkCaption(QLatin1String(kAudioLinkCaption));
        m_audioLink->setAudioLinks({});
    }
    StopPlayback();
    m_state.PlayingFileName = QStringLiteral("*");
    if (m_audioLink)
        m_audioLink->hideAudioLinkWindow();
}

void MediaPlayer::audioLinkClosed()
{
    if (m_audioLink)
        m_audioLink->setAudioLinks({});
    StopPlayback();
    m_state.PlayingFileName = QStringLiteral("*");
}

} // namespace brenkolt::perform
