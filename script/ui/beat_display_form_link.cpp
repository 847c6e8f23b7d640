// The beat display form behind the script window's beat control.

#include "script/ui/beat_display_form_link.h"

#include "midi/ui/beat_display_form.h"

#include <QRadioButton>
#include <QWidget>

namespace brenkolt::script::ui {

bool BeatDisplayFormLink::displayExists() const
{
    return m_form.BeatDisplayExists();
}

bool BeatDisplayFormLink::isShown() const
{
    const QWidget* window = m_form.window();
    return window && window->isVisible();
}

QRect BeatDisplayFormLink::bounds() const
{
    // The position of the frame, as the window is moved by it, and the size
    // of the window's inside, as the layout gives it.
    const QWidget* window = m_form.window();
    return window ? QRect(window->x(), window->y(), window->width(), window->height()) : QRect();
}

bool BeatDisplayFormLink::hasTitleBar() const
{
    const QWidget* window = m_form.window();
    return window && !window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

void BeatDisplayFormLink::setCaption(const QString& caption)
{
    m_form.setBeatCaption(caption);
}

QString BeatDisplayFormLink::caption() const
{
    return m_form.window() ? m_form.window()->windowTitle() : QString();
}

void BeatDisplayFormLink::setShown(bool shown)
{
    if (QWidget* window = m_form.window())
        window->setVisible(shown);
}

void BeatDisplayFormLink::setBarLabel(const QString& text)
{
    m_form.setBeatBarLabel(text);
}

void BeatDisplayFormLink::checkBeatMark(int Index)
{
    if (QRadioButton* mark = m_form.BeatMark(Index + 1))
        mark->setChecked(true);
}

void BeatDisplayFormLink::moveTo(int Left, int Top)
{
    m_form.moveBeatDisplay(Left, Top);
}

void BeatDisplayFormLink::ShowBeatDisplay(int Left, int Top, int Code, int Width)
{
    m_form.ShowBeatDisplay(Left, Top, Code, Width);
}

void BeatDisplayFormLink::CloseBeatDisplay()
{
    m_form.CloseBeatDisplay();
}

int BeatDisplayFormLink::TimeSignatureIndex() const
{
    return m_form.TimeSignatureIndex();
}

void BeatDisplayFormLink::setColour(quint32 colour)
{
    m_form.setBeatColour(colour);
}

quint32 BeatDisplayFormLink::colour() const
{
    const QWidget* window = m_form.window();
    if (!window)
        return 0;
    const QColor c = window->palette().color(QPalette::Window);
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

int BeatDisplayFormLink::checkedBeatMark() const
{
    // The highest checked mark, as the marks may be more than one kind of button.
    for (int mark = 12; mark >= 1; --mark) {
        if (const QRadioButton* button = m_form.BeatMark(mark); button && button->isChecked())
            return mark - 1;
    }
    return -1;
}

void BeatDisplayFormLink::bringToFront()
{
    if (QWidget* window = m_form.window()) {
        window->raise();
        window->update();
    }
}

} // namespace brenkolt::script::ui
