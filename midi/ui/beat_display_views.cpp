/*
 * Answers two interfaces, one for performing and one for display mode, by passing each call to the
 * beat clock or to the beat display form. The beat count, signature code and start flag live in
 * the clock, the window in the form. The form pointer may be null; window calls then do nothing
 * and the display reads as closed.
 */
#include "midi/ui/beat_display_views.h"

#include "midi/clock_state.h"
#include "midi/ui/beat_display_form.h"

#include <QWidget>

namespace brenkolt::midi::ui {

BeatDisplayViews::BeatDisplayViews(BeatClock& clock, BeatDisplayForm* beatDisplay)
    : m_clock(clock), m_beatDisplay(beatDisplay)
{
}

// --- Performing ---

void BeatDisplayViews::ResetBeatCounter()
{
    m_clock.ResetBeatCounter();
}

void BeatDisplayViews::ShowBeatDisplay(int Left, int Top, int Code, int Width)
{
    if (m_beatDisplay)
        m_beatDisplay->ShowBeatDisplay(Left, Top, Code, Width);
}

void BeatDisplayViews::CloseBeatDisplay()
{
    if (m_beatDisplay)
        m_beatDisplay->CloseBeatDisplay();
}

// --- Display mode ---

bool BeatDisplayViews::beatDisplayOpen() const
{
    return m_beatDisplay && m_beatDisplay->BeatDisplayExists();
}

QPoint BeatDisplayViews::beatDisplayPosition() const
{
    // A closed display gives (0, 0), which a window at that place gives too; beatDisplayOpen()
    // tells them apart.
    return beatDisplayOpen() ? m_beatDisplay->window()->pos() : QPoint();
}

void BeatDisplayViews::moveBeatDisplay(QPoint topLeft)
{
    if (beatDisplayOpen())
        m_beatDisplay->moveBeatDisplay(topLeft.x(), topLeft.y());
}

void BeatDisplayViews::makeBeatDisplaySizeable()
{
    if (!beatDisplayOpen())
        return;
    QWidget* window = m_beatDisplay->window();
    // Qt hides a window when its flags change, so the visibility is read first and a shown window
    // is shown again afterwards.
    const bool wasShown = window->isVisible();
    window->setWindowFlags((window->windowFlags() & ~Qt::FramelessWindowHint) | Qt::Tool);
    if (wasShown)
        window->show();
}

void BeatDisplayViews::showBeatDisplay(int Left, int Top, int Code, int Width)
{
    if (m_beatDisplay)
        m_beatDisplay->ShowBeatDisplay(Left, Top, Code, Width);
}

void BeatDisplayViews::closeBeatDisplay()
{
    if (m_beatDisplay)
        m_beatDisplay->CloseBeatDisplay();
}

int BeatDisplayViews::beatCount() const
{
    return m_clock.BeatCounter;
}

int BeatDisplayViews::beatSignatureCode() const
{
    return m_clock.BeatSignatureCode;
}

void BeatDisplayViews::setBeatSignatureCode(int code)
{
    // Keeps the low eight bits: 260 would be stored as 4.
    m_clock.BeatSignatureCode = quint8(code);
}

bool BeatDisplayViews::midiStartReceived() const
{
    return m_clock.MidiStartReceived;
}

void BeatDisplayViews::clearMidiStartReceived()
{
    m_clock.MidiStartReceived = false;
}

} // namespace brenkolt::midi::ui
