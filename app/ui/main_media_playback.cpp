// The main window's and the Audio link window's side of playing media.

#include "app/ui/main_media_playback.h"

#include "app/ui/colour_apply.h"
#include "app/ui/dialog_service.h"
#include "app/ui/tform2.h"
#include "foundation/event_pump.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "midi/media_playback_router.h"
#include "midi/midi_file_playback.h"
#include "midi/ui/tform5.h"
#include "perform/linked_file_player.h"
#include "perform/media_player.h"
#include "platform/desktop/desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace brenkolt::app::ui {

namespace {

// 0x00BBGGRR, as the message windows take colours.
quint32 toBgr(const QColor& colour)
{
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

// The main window's controls of playing.
class MainPlaybackView final : public perform::PlaybackControlsView, public perform::LinkedFileView {
public:
    MainPlaybackView(foundation::AppContext& context, TForm2& main) : m_context(context), m_main(main) {}

    void showPlaybackControls() override
    {
        m_main.bitBtn6()->show();
        m_main.button1()->show();
        const QList<QListWidget*> lists = m_main.linkedFileLists();
        for (qsizetype i = 0; i < lists.size(); ++i) {
            if (i < kBorderedLists)
                lists.at(i)->setFrameShape(QFrame::NoFrame);
            paintControl(lists.at(i), styleWindowColour());
        }
    }
    void hidePlaybackControls() override
    {
        m_main.button1()->show();
        m_main.bitBtn6()->hide();
        const QList<QListWidget*> lists = m_main.linkedFileLists();
        for (qsizetype i = 0; i < lists.size(); ++i) {
            if (i < kBorderedLists)
                lists.at(i)->setFrameShape(QFrame::StyledPanel);
            paintControl(lists.at(i), styleWindowColour());
            lists.at(i)->setEnabled(true);
        }
    }
    void showPlaybackMessage(const foundation::UserMessage& message) override
    {
        m_context.messages.show(&m_main, message);
    }
    void showLinkMessage(const foundation::UserMessage& message) override
    {
        m_context.messages.show(&m_main, message);
    }
    void showTimedInfoNote(const foundation::UserMessage& message, int ms) override
    {
        foundation::UserMessage timed = message;
        timed.kind = foundation::UserMessage::Kind::TimedNote;
        m_context.messages.show(&m_main, timed, ms);
    }
    void showOpenError(const QString& path) override
    {
        const QColor display = m_main.bitBtn4()->palette().color(QPalette::Button);
        m_context.messages.ShowOkNote(&m_main, m_context.messages.messageText(foundation::UserMessage::alert(QStringLiteral("2903"), path)), toBgr(display), 0);
    }
    void showStopButton() override { m_main.bitBtn6()->show(); }
    QRect textViewAnchor() const override { return m_main.listBox2()->geometry(); }
    QRect textViewBounds() const override { return m_main.memo2()->geometry(); }
    void openTextView(const perform::TextViewPlacement& place, const QStringList& lines) override
    {
        QPlainTextEdit* memo = m_main.memo2();
        QGroupBox* panel = m_main.panel2();
        memo->setGeometry(place.memo);
        panel->setGeometry(place.panel);
        memo->clear();
        memo->setPlainText(lines.join(QLatin1Char('\n')));
        m_context.desktop.setPointerPos(
            memo->parentWidget()->mapToGlobal(place.memo.topLeft() +
                                              QPoint(place.memo.width() / 2, place.memo.height() / 3)));
        panel->show();
        panel->raise();
        memo->show();
        memo->raise();
    }
    void closeTextView(const QRect& bounds) override
    {
        QPlainTextEdit* memo = m_main.memo2();
        QGroupBox* panel = m_main.panel2();
        memo->hide();
        memo->setGeometry(bounds);
        panel->hide();
        panel->setGeometry(bounds);
        memo->clear();
    }

private:
    // Song, Style, Audio, Multipad and Text lose their border while playing.
    static constexpr qsizetype kBorderedLists = 5;

    QColor styleWindowColour() const { return toQColor(m_context.settings.colours.ColorStyleWindow); }

    foundation::AppContext& m_context;
    TForm2& m_main;
};

// The pointer over the text view's panel closes the view.
class TextViewCloser final : public QObject {
public:
    TextViewCloser(perform::LinkedFilePlayer& player, QObject* parent) : QObject(parent), m_player(player) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            m_player.pointerOverTextView();
        return QObject::eventFilter(watched, event);
    }

private:
    perform::LinkedFilePlayer& m_player;
};

} // namespace

struct MainMediaPlayback::Private {
    explicit Private(Links l)
        : links(l)
        , sequencer(l.context.clock, midi::sendToMidiOutPort(l.ports, l.selection), midi::reportThrough(l.selection))
        , router(sequencer)
        , view(l.context, *l.windows.Form2)
        , player({l.context.settings, router, l.viewers, l.context.desktop, l.performance, view, l.context.pump,
                  QDir::tempPath(), l.context.programDir})
        , linked(l.context.settings, l.context.programDir, player, view)
    {
    }

    Links links;
    midi::MidiFilePlayback sequencer;
    midi::MediaPlaybackRouter router;
    MainPlaybackView view;
    perform::MediaPlayer player;
    perform::LinkedFilePlayer linked;
};

MainMediaPlayback::MainMediaPlayback(Links links) : d(std::make_unique<Private>(links))
{
    TForm2* main = links.windows.Form2;
    if (midi::ui::TForm5* audioLink = links.windows.Form5)
        audioLink->setPlayer(&d->player);
    main->panel2()->installEventFilter(new TextViewCloser(d->linked, main->panel2()));
    if (links.windows.dialogs())
        QObject::connect(main->button1(), &QPushButton::clicked, main, [this] { playMidiClicked(); });
}

MainMediaPlayback::~MainMediaPlayback()
{
    if (midi::ui::TForm5* audioLink = d->links.windows.Form5)
        audioLink->setPlayer(nullptr);
    d->player.setAudioLinkView(nullptr);
    d->router.stopAll();
}

perform::MediaPlayer& MainMediaPlayback::player()
{
    return d->player;
}

perform::LinkedFilePlayer& MainMediaPlayback::linkedFiles()
{
    return d->linked;
}

void MainMediaPlayback::setAudioBackend(midi::MediaPlayback* audio)
{
    d->router.setAudioBackend(audio);
}

void MainMediaPlayback::setStopButton(const std::function<void()>& stop)
{
    d->player.setStopButton(stop);
    d->linked.setStopButton(stop);
}

void MainMediaPlayback::playMidiClicked()
{
    DialogService* dialogs = d->links.windows.dialogs();
    if (!dialogs)
        return;
    const QString file = dialogs->chooseOpenFile(d->links.windows.Form2, d->player.playMidiStartFolder(),
                                                 perform::MediaPlayer::playMidiFilter());
    d->player.playChosenMidiFile(file);
}

} // namespace brenkolt::app::ui
