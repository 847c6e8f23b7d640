// The Play branches of the seven linked-file lists and the text view.

#include "perform/linked_file_player.h"

#include "foundation/service_routines.h"
#include "foundation/settings.h"
#include "perform/media_player.h"
#include "perform/pad_audio_links.h"
#include "platform/codepage/codepage.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::perform {

namespace {

constexpr int kFnrNoteMs = 3000;
const char* const kStyleMasks = "*.sty;*.bcs;*.prs;*.fps;*.aus;*.pst;*.pcs;*.scp;*.sst";

// The entry after its memory number and the blank.
QString linkTextOf(const QString& entry)
{
    const qsizetype blank = entry.indexOf(QLatin1Char(' '));
    return blank < 0 ? entry : entry.mid(blank + 1);
}

QString fileNameOf(const QString& link)
{
    return link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
}

// The last folder of the path, between its last two "/".
QString folderNameOf(const QString& link)
{
    const QStringList parts = link.split(QLatin1Char('/'));
    return parts.size() >= 3 ? parts.at(parts.size() - 2) : QString();
}

bool isFnrPageLink(const QString& entry)
{
    return entry.contains(QLatin1Char('@')) && entry.contains(QLatin1String(".S835."));
}

// The folder below a setting, found whatever the letter case of its name on
// this computer; the keyboard writes its folders in capitals.
QString subFolder(const QString& folder, const QString& name)
{
    QString path = folder;
    if (!name.isEmpty())
        path += QLatin1Char('/') + name;
    const QString resolved = platform::resolveCaseInsensitive(path);
    return resolved.isEmpty() ? path : resolved;
}

// The first file below the folder whose path holds the name; nothing for an
// unset folder or an empty name, which would match any file.
QString findBelow(const QString& folder, const QString& name, const QString& masks)
{
    if (!platform::isFolderSet(folder) || name.isEmpty())
        return {};
    return foundation::FindFileContaining(folder, name, masks);
}

// The text before "(AL" (" (alink)" marks a *.pd2 pad), trimmed.
QString withoutAudioLinkMark(QString name)
{
    const qsizetype mark = name.toUpper().indexOf(QLatin1String("(AL"));
    if (mark >= 0)
        name = name.left(mark);
    return name.trimmed();
}

} // namespace

TextViewPlacement textViewPlacement(const QRect& sideList)
{
    const int left = sideList.left() - sideList.width();
    const int top = sideList.top();
    TextViewPlacement place;
    place.memo = QRect(left, top, 2 * sideList.width() - 10, sideList.height() - 10);
    place.panel = QRect(left - 10, top - 10, 2 * sideList.width() + 10, sideList.height() + 10);
    // A side list near the window's edge would put the view partly outside.
    const int dx = std::max(0, -place.panel.left());
    const int dy = std::max(0, -place.panel.top());
    place.memo.translate(dx, dy);
    place.panel.translate(dx, dy);
    return place;
}

LinkedFilePlayer::LinkedFilePlayer(const foundation::Settings& settings, QString programDir, MediaPlayer& player,
                                   LinkedFileView& view)
    : m_settings(settings), m_programDir(QDir::cleanPath(programDir)), m_player(player), m_view(view)
{
}

bool LinkedFilePlayer::externalPlayerOn() const
{
    return m_settings.setup.externalPlayer;
}

void LinkedFilePlayer::playUnlessPlaying(const QString& file)
{
    if (QFileInfo(file).fileName() != m_player.state().PlayingFileName)
        m_player.PlayMediaFile(file);
}

void LinkedFilePlayer::playLinkedFile(const songdb::LinkPlayRequest& request)
{
    switch (request.list) {
    case songdb::LinkedFileList::Song:
    case songdb::LinkedFileList::Audio:
        playSongOrAudio(request);
        return;
    case songdb::LinkedFileList::Style:
        playStyle(request);
        return;
    case songdb::LinkedFileList::Multipad:
        playMultipad(request);
        return;
    case songdb::LinkedFileList::Text:
        showTextFile(request);
        return;
    case songdb::LinkedFileList::ChordLooper:
    case songdb::LinkedFileList::MidiSetting:
        alert(foundation::UserMessage::note(QStringLiteral("2438")));
        return;
    }
}

void LinkedFilePlayer::stopPlayback()
{
    if (m_stopButton) {
        m_stopButton();
        return;
    }
    m_player.StopPlayback();
    m_player.state().PlayingFileName = QStringLiteral("*");
}

void LinkedFilePlayer::playSongOrAudio(const songdb::LinkPlayRequest& request)
{
    const bool songList = request.list == songdb::LinkedFileList::Song;
    if (!request.fileFound)
        return;
    if (isFnrPageLink(request.entry)) {
        m_view.showTimedInfoNote(foundation::UserMessage::note(QStringLiteral("2400")), kFnrNoteMs);
        return;
    }
    if (!request.rowDrawnFound)
        return;
    const foundation::SetupValues& setup = m_settings.setup;
    if (externalPlayerOn() && !playerExists(songList ? setup.midiPlayer : setup.audioPlayer)) {
        alert(foundation::UserMessage::alert(QStringLiteral("2368")));
        return;
    }

    m_selectedFile.clear();
    const QString link = linkTextOf(request.entry);
    const QString fileName = fileNameOf(link);
    const QString folderName = folderNameOf(link);
    const QString upper = fileName.toUpper();
    bool audio = false;
    QString searched = setup.midiFolder;
    if (upper.contains(QLatin1String(".WAV")) || upper.contains(QLatin1String(".MP3")) ||
        upper.contains(QLatin1String(".AUD"))) {
        audio = true;
        searched = setup.audioFolder;
        m_selectedFile = findBelow(subFolder(setup.audioFolder, folderName), fileName,
                                   QStringLiteral("*.mp3;*.wav;*.aud"));
    }
    if (upper.contains(QLatin1String(".MID")) || upper.contains(QLatin1String(".KAR"))) {
        audio = false;
        searched = setup.midiFolder;
        m_selectedFile = findBelow(subFolder(setup.midiFolder, folderName), fileName, QStringLiteral("*.mid;*.kar"));
    }

    if (!m_selectedFile.isEmpty()) {
        if (QFileInfo(m_selectedFile).fileName() != m_player.state().PlayingFileName) {
            if (songList)
                m_view.showStopButton();
            m_player.PlayMediaFile(m_selectedFile);
        }
        return;
    }
    if (songList) {
        alert(foundation::UserMessage::alert(
            QStringLiteral("2289"), searched + QLatin1Char('/') + folderName +
                                        QLatin1String(audio ? "  >> " : " >> ") + fileName));
    } else {
        alert(foundation::UserMessage::alert(QStringLiteral("2242"), setup.audioFolder, folderName, fileName));
    }
    m_player.state().PlayingFileName = QStringLiteral("*");
}

void LinkedFilePlayer::playStyle(const songdb::LinkPlayRequest& request)
{
    if (!request.fileFound)
        return;
    if (!request.rowDrawnFound) {
        if (!externalPlayerOn())
            alert(foundation::UserMessage::alert(QStringLiteral("2370")));
        return;
    }
    if (!externalPlayerOn()) {
        alert(foundation::UserMessage::alert(QStringLiteral("2371")));
        return;
    }
    if (!playerExists(m_settings.setup.stylePlayer)) {
        alert(foundation::UserMessage::alert(QStringLiteral("2368")));
        return;
    }
    const QString link = linkTextOf(request.entry);
    const bool internal = request.entry.contains(QLatin1Char('['));
    QString name;
    if (internal) {
        const qsizetype bracket = link.indexOf(QLatin1String(" ["));
        name = (bracket < 0 ? link : link.left(bracket)).trimmed();
        m_selectedFile = findBelow(subFolder(m_programDir, QStringLiteral("WorkSt/Style")), name,
                                   QLatin1String(kStyleMasks));
    } else {
        name = fileNameOf(link);
        m_selectedFile = findBelow(m_settings.setup.styleFolder, name, QLatin1String(kStyleMasks));
    }
    if (!m_selectedFile.isEmpty()) {
        playUnlessPlaying(m_selectedFile);
        return;
    }
    if (internal)
        alert(foundation::UserMessage::alert(QStringLiteral("2372"), m_programDir, name));
    else
        alert(foundation::UserMessage::alert(QStringLiteral("2373"), m_settings.setup.styleFolder, name));
    m_player.state().PlayingFileName = QStringLiteral("*");
}

void LinkedFilePlayer::playMultipad(const songdb::LinkPlayRequest& request)
{
    if (!request.fileFound)
        return;
    if (!request.rowDrawnFound) {
        if (!externalPlayerOn())
            alert(foundation::UserMessage::alert(QStringLiteral("2315")));
        return;
    }
    if (!externalPlayerOn()) {
        alert(foundation::UserMessage::alert(QStringLiteral("2239")));
        return;
    }
    if (!playerExists(m_settings.setup.mpadPlayer)) {
        alert(foundation::UserMessage::alert(QStringLiteral("2368")));
        return;
    }
    if (!request.entry.contains(QLatin1Char(':'))) {
        const QString name = withoutAudioLinkMark(linkTextOf(request.entry).trimmed());
        m_selectedFile = findBelow(subFolder(m_programDir, QStringLiteral("WorkSt/MPad")), name, QStringLiteral("*.*"));
        if (m_selectedFile.isEmpty()) {
            alert(foundation::UserMessage::alert(QStringLiteral("2241"), m_programDir, name));
            return;
        }
    } else {
        const QString name = withoutAudioLinkMark(fileNameOf(linkTextOf(request.entry)));
        m_selectedFile = findBelow(m_settings.setup.mpadFolder, name, QStringLiteral("*.pad;*.pd2"));
        if (m_selectedFile.isEmpty()) {
            alert(foundation::UserMessage::alert(QStringLiteral("2373"), m_settings.setup.mpadFolder, name));
            return;
        }
        const QString upper = m_selectedFile.toUpper();
        if (!upper.contains(QLatin1String(".PAD")) && !upper.contains(QLatin1String(".PD2"))) {
            alert(foundation::UserMessage::alert(QStringLiteral("2317")));
            return;
        }
    }
    if (m_selectedFile.toUpper().contains(QLatin1String(".PD2"))) {
        ShowPadAudioLinks(m_selectedFile);
        return;
    }
    if (QFileInfo(m_selectedFile).fileName() == m_player.state().PlayingFileName)
        return;
    if (QFileInfo(m_selectedFile).isFile())
        m_player.PlayMediaFile(m_selectedFile);
    else
        alert(foundation::UserMessage::alert(QStringLiteral("2289"), m_selectedFile));
}

void LinkedFilePlayer::showTextFile(const songdb::LinkPlayRequest& request)
{
    if (!request.fileFound)
        return;
    // A link without "/" is the file name itself, without the memory number.
    const QString name = fileNameOf(linkTextOf(request.entry));
    const QString& folder = m_settings.setup.textFolder;
    m_selectedFile = findBelow(folder, name, QStringLiteral("*.txt"));
    if (m_selectedFile.isEmpty()) {
        alert(foundation::UserMessage::alert(QStringLiteral("2373"), folder, name));
        m_player.state().PlayingFileName = QStringLiteral("*");
        return;
    }
    QFile file(m_selectedFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_view.showOpenError(m_selectedFile);
        return;
    }
    // A second text while one is shown keeps the memo's own place to go back to.
    if (!m_savedBounds)
        m_savedBounds = m_view.textViewBounds();
    QStringList lines;
    while (lines.size() < kTextViewMaxLines && !file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines.append(platform::fromUtf8OrCp1252(line));
    }
    file.close();
    m_view.openTextView(textViewPlacement(m_view.textViewAnchor()), lines);
}

void LinkedFilePlayer::pointerOverTextView()
{
    if (!m_savedBounds)
        return;
    m_view.closeTextView(*m_savedBounds);
    m_savedBounds.reset();
}

void LinkedFilePlayer::ShowPadAudioLinks(const QString& PadFile)
{
    AudioLinkView* window = m_player.audioLinkView();
    if (!window)
        return;
    const QString& audioFolder = m_settings.setup.audioFolder;
    if (!audioFolder.contains(QLatin1String(foundation::kUnsetMark)))
        window->setAudioLinkCaption(QStringLiteral("To play save the * .wav files into the audio directory: ") +
                                    audioFolder);
    else
        window->setAudioLinkCaption(QStringLiteral("The directory for *.wav files has not been registered yet."));
    window->setAudioLinks({});
    window->hideAudioLinkWindow();
    const std::optional<std::array<QString, 4>> links = readPadAudioLinkFile(PadFile);
    if (!links)
        return;
    window->setAudioLinks(*links);
    window->showAudioLinkWindow();
}

} // namespace brenkolt::perform
