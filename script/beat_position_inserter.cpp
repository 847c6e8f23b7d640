// "#X,Y Beat": the beat-position line written bar by bar while the song plays,
// and the mouse gestures that place the beat display on the score (also
// arriving from the shortcut bar and the beat display itself).

#include "script/beat_display_control.h"

#include "script/script_editor.h"
#include "script/script_lines.h"
#include "script/script_runner.h"

#include "platform/clock/clock.h"
#include "platform/desktop/desktop.h"

namespace brenkolt::script {

namespace {

constexpr int kNoDisplayNoteMs = 3000;
constexpr int kStoredNoteMs = 1000;
constexpr int kWheelStep = 2;
// A right press held longer than this returns the display to the row start.
constexpr qint64 kHoldSeconds = 1;
// In the 0x00BBGGRR order that setColour takes, this is pure red. The display wears it while
// capture is on.
constexpr quint32 kCaptureColour = 0x0000FF;

// The width written in line 0: the text after its "~", at most ten
// characters, trimmed, up to the first blank.
QString line0Width(const QString& line0)
{
    const qsizetype tilde = line0.indexOf(QLatin1Char('~'));
    QString width = line0.mid(tilde + 1, 10).trimmed();
    const qsizetype blank = width.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        width.truncate(blank);
    return width;
}

} // namespace

// Writes one bar's position and prepares the next: time mark first, then the "# X,Y" line, then
// the bar count and the display move on. Without a display or with mouse mode off, it only tells
// the user and writes nothing.
void BeatDisplayControl::insertBeatPosition()
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    if (!m_display->displayExists()) {
        m_host->ShowTimedNote(QStringLiteral("17253"), kNoDisplayNoteMs);
        return;
    }
    CloseOverlayText();
    // Zero stands for a row start not yet recorded, so the first click of a row fixes it and later
    // clicks keep it.
    if (s.BeatRowStartX == 0)
        s.BeatRowStartX = m_display->bounds().left();
    if (!e.host().mouseModeOn()) {
        e.view().showMessage(foundation::UserMessage::alert(QStringLiteral("17226")));
        return;
    }
    const int beatsPerBar = beatsOfSignatureEntry(e.controls.timeSignature.itemIndex);
    // Bar 3, beat 1 in 4/4 with display code 4 gives (3 - 1) * 4 + 4 + 1 = 13. With no signature
    // entry chosen, beatsPerBar is 0 and the bar no longer counts.
    s.TimeMarkBeat =
        quint16((e.controls.bar - 1) * beatsPerBar + m_display->BeatSignatureCode() + e.controls.beat);
    ShowTimeMarkPosition();
    m_display->setColour(e.settings().colours.ColorBeatOne);
    s.BeatPositionCapture = false;

    const bool recreate = e.scriptTable.isEmpty()
        || line0Width(e.scriptTable.line(0)) != QString::number(m_display->bounds().width());
    if (!UpdateBeatSizeLine(QLatin1Char('A')))
        return;
    if (recreate)
        RecreateBeatDisplay(0);
    // Read after a possible re-creation, so that the line holds the place of the window now on
    // screen. A display at 100,50 with width 165 is recorded as "102,50" and then moves to 265,50.
    const QRect shown = m_display->bounds();
    const QString x = QString::number(shown.left() + 2).left(10);
    const QString y = QString::number(shown.top()).left(10);
    e.InsertTimeMark(QLatin1Char('A'));
    e.scriptTable.append(e.NextSequenceNo()
                         + FormatScriptLine(QStringLiteral(": # ") + x + QLatin1Char(',') + y
                                            + QStringLiteral(";Beat position")));
    e.controls.bar += 1;
    m_display->moveTo(shown.left() + shown.width(), shown.top());
    s.CurrentTableLine = e.scriptTable.lineCount() - 1;
    e.SelectScriptLine(s.CurrentTableLine);
    changed();
}

void BeatDisplayControl::confirmStoredPosition(const QString& Key)
{
    if (m_editor.settings().setup.beep)
        m_editor.runner().host().beep();
    m_host->ShowTimedNoteQuiet(Key, kStoredNoteMs);
}

// BeatDisplayWheelOffset links these gestures: the right press uses it as the distance down to the
// next row, the back button subtracts it, and the wheel adjusts it during capture.
void BeatDisplayControl::beatPositionPressed(Qt::MouseButton button)
{
    if (!m_display->displayExists())
        return;
    ScriptState& s = m_editor.state;
    const QRect shown = m_display->bounds();
    switch (button) {
    case Qt::RightButton: {
        // Without a clock, -1 keeps the release from seeing a long hold.
        s.RightPressMs = m_clock ? m_clock->nowMs() : -1;
        // On to the next score line, at the row's start.
        const int left = s.BeatRowStartX;
        const int top = shown.top();
        // Moved to the row start first, since the check below depends on the monitor that shows
        // the display. An offset that would leave its work area is dropped and worked out anew.
        m_display->moveTo(left, top);
        if (!PointOnBeatDisplayMonitor(left, top + s.BeatDisplayWheelOffset))
            s.BeatDisplayWheelOffset = 0;
        if (s.BeatDisplayWheelOffset == 0) {
            const int h = shown.height();
            // A height of 28 gives (28 + 14) * 2 = 84 pixels down. If that point is off the work
            // area, the display is set against its bottom edge, and the shorter distance becomes
            // the offset.
            const int target = top + (h + h / 2) * 2;
            int monitor = 0;
            int newTop = target;
            if (!PointOnBeatDisplayMonitor(left, target, &monitor) && m_desktop) {
                const QList<platform::ScreenInfo> screens = m_desktop->screens();
                if (monitor >= 0 && monitor < screens.size()) {
                    const QRect area = screens.at(monitor).workArea;
                    newTop = area.top() + area.height() - h;
                }
            }
            m_display->moveTo(left, newTop);
            s.BeatDisplayWheelOffset = newTop - top;
        } else {
            m_display->moveTo(left, top + s.BeatDisplayWheelOffset);
        }
        break;
    }
    case Qt::MiddleButton:
        // Where the first bar of the next page lies; "->" moves the display there.
        s.BeatStoredX = shown.left();
        s.BeatStoredY = shown.top();
        confirmStoredPosition(QStringLiteral("17270"));
        break;
    case Qt::ForwardButton:
        s.BeatPositionCapture = !s.BeatPositionCapture;
        m_display->setColour(s.BeatPositionCapture ? kCaptureColour : m_editor.settings().colours.ColorBeatOne);
        break;
    case Qt::BackButton:
        s.BeatRowStartX = shown.left();
        // Stored one offset higher, so that after a return to the row start the next right press
        // comes down to this place: top 184 with offset 84 stores 100.
        s.BeatRowStartY = shown.top() - s.BeatDisplayWheelOffset;
        confirmStoredPosition(QStringLiteral("17271"));
        break;
    default:
        break;
    }
    changed();
}

void BeatDisplayControl::beatPositionReleased(Qt::MouseButton button)
{
    if (!m_display->displayExists())
        return;
    ScriptState& s = m_editor.state;
    // Releasing whichever button ends capture, so the forward button's mode lasts only until the
    // next release.
    s.BeatPositionCapture = false;
    // The division drops fractions: 1999 ms counts as 1 second and does nothing, 2000 ms triggers
    // the return.
    if (button == Qt::RightButton && s.RightPressMs >= 0 && m_clock
        && (m_clock->nowMs() - s.RightPressMs) / 1000 > kHoldSeconds) {
        // A Y of 0 means no row start was stored; the display then stays put, though the beep
        // still sounds.
        if (s.BeatRowStartY != 0)
            m_display->moveTo(s.BeatRowStartX, s.BeatRowStartY);
        s.RightPressMs = -1;
        m_editor.runner().host().beep();
    }
    changed();
}

void BeatDisplayControl::beatPositionWheel(bool down)
{
    if (!m_display->displayExists())
        return;
    ScriptState& s = m_editor.state;
    const QRect shown = m_display->bounds();
    // During capture the wheel moves the display vertically and changes the row distance with it,
    // so later right presses use the corrected step. Otherwise it only shifts sideways, down
    // meaning left.
    if (s.BeatPositionCapture) {
        const int step = down ? kWheelStep : -kWheelStep;
        m_display->moveTo(shown.left(), shown.top() + step);
        s.BeatDisplayWheelOffset += step;
    } else {
        m_display->moveTo(shown.left() + (down ? -kWheelStep : kWheelStep), shown.top());
    }
}

void ScriptEditor::insertBeatPositionLine()
{
    beat().insertBeatPosition();
}

} // namespace brenkolt::script
