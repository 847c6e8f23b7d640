// The message windows as plain widgets, placed by the shared layout rules.

#include "app/ui/message_windows.h"

#include "foundation/captions.h"
#include "foundation/event_pump.h"
#include "foundation/wait.h"
#include "foundation/ui/screen_fit.h"
#include "foundation/ui/program_style.h"
#include "foundation/ui/title_room.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace brenkolt::app::ui {

namespace {

// The class library's default button size, which the layout formulas assume.
constexpr QSize kButtonSize{75, 25};
// Room kept between a message window and the screen's edges.
constexpr int kScreenMargin = 8;
// A long list shows this many lines at most.
constexpr int kMostLines = 20;

void applyColours(QWidget* widget, QPalette::ColorRole role, quint32 value)
{
    const QColor colour = colourFromSetting(value);
    if (!colour.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

QColor colourFromSetting(quint32 value)
{
    if (value & 0xFF000000u)
        return {};
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

struct MessageWindows::Built {
    foundation::MessageGeometry geometry;
    QWidget* owner = nullptr; // the window the pointer point belongs to, may be null
};

MessageWindows::MessageWindows(foundation::EventPump& pump, platform::Clock& clock)
    : foundation::MessageService(clock), m_pump(pump)
{
}

MessageWindows::~MessageWindows() = default;

QFont MessageWindows::messageFont() const
{
    return m_mainWindow ? m_mainWindow->font() : QApplication::font();
}

// Before the main window exists (a note of the start) the text is measured in
// the program's own font: a fixed size there cut a note down to its OK button.
QSize MessageWindows::MeasureMessageText(const QString& Text) const
{
    const QFontMetrics metrics(messageFont());
    return foundation::measureMessageText(Text, [&metrics](QChar c) {
        return QSize(metrics.horizontalAdvance(c), metrics.height());
    });
}

QRect MessageWindows::workArea(QWidget* owner) const
{
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 800, 600);
}

// A text wider than the screen is broken into lines, and one taller than the
// screen keeps its first lines and says how many more there are. A text of
// more than one line is laid out by its lines, so that the window grows by
// their height and its buttons stay below the last one; a one-line text that
// fits is shown as it always was.
MessageWindows::FittedText MessageWindows::fitToArea(const QString& prepared, const QString& measured,
                                                     const QRect& area) const
{
    const QFontMetrics metrics(messageFont());
    const int lineHeight = metrics.lineSpacing();
    const int maxLines = std::clamp((area.height() - 2 * kScreenMargin - 80) / std::max(1, lineHeight), 2,
                                    kMostLines);
    // A tenth of the screen is left beside the text: a long path on one line
    // is hard to read, and the frame a window manager adds must still fit.
    const int maxWidth = area.width() * 9 / 10 - 2 * kScreenMargin;
    FittedText fitted{prepared, MeasureMessageText(measured), 0};
    const bool oneLine = !prepared.contains(QLatin1Char('\n')) && !prepared.contains(QLatin1Char('\r'));
    if (fitted.size.width() <= maxWidth && oneLine)
        return fitted;
    const int padding = MeasureMessageText(QStringLiteral("      ")).width();
    const auto widthOf = [&metrics](const QString& line) { return metrics.horizontalAdvance(line); };
    const auto moreLine = [this](int hidden) {
        return messageText(foundation::UserMessage::note(QStringLiteral("25901"), QString::number(hidden))).trimmed();
    };
    const QStringList lines = foundation::fitMessageLines(prepared, maxWidth - padding, maxLines, widthOf, moreLine);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, widthOf(line));
    fitted.shown = lines.join(QLatin1Char('\n'));
    fitted.size = QSize(widest + padding, metrics.height());
    fitted.extraHeight = int(lines.size() - 1) * lineHeight;
    return fitted;
}

QRect MessageWindows::ownerRect(QWidget* owner) const
{
    if (owner)
        return QRect(owner->pos(), owner->size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 800, 600);
}

MessageWindows::Built MessageWindows::build(const foundation::MessageRequest& request,
                                            const QString& measured)
{
    Built built;
    QWidget* owner = request.owner ? request.owner->window() : nullptr;
    // A window that does not show has no place the musician looks at: the
    // Playlist window, whose messages Create Database's list check asks while
    // it is closed, stands at the screen's edge until first shown. Such a
    // message speaks over the main window, as one without an owner does.
    if ((!owner || !owner->isVisible()) && m_mainWindow)
        owner = m_mainWindow;
    built.owner = owner;

    m_window = std::make_unique<QDialog>(
        nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                     | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    m_window->setObjectName(QStringLiteral("MessageDialogForm"));
    m_window->setWindowTitle(request.kind == foundation::MessageWindowKind::Question
                                 ? foundation::caption(" Question ")
                                 : foundation::caption("Note"));
    m_window->setAutoFillBackground(true);
    applyColours(m_window.get(), QPalette::Window, request.backColour);

    const QRect area = workArea(owner);
    FittedText text = fitToArea(request.prepared, measured, area);
    // A short note ("Sync: Bank.") is still as wide as its frame's title.
    text.size.setWidth(std::max(text.size.width(), foundation::ui::widthShowingTitle(m_window->windowTitle())));
    auto* label = new QLabel(text.shown, m_window.get());
    label->setObjectName(QStringLiteral("MessageLabel"));
    label->setTextFormat(Qt::PlainText);
    // Drawn in the font it was measured in.
    label->setFont(messageFont());
    applyColours(label, QPalette::WindowText, request.fontColour);
    if (text.shown != request.prepared)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    built.geometry = foundation::messageGeometry(request.kind, ownerRect(owner), text.size, kButtonSize,
                                                 text.extraHeight);
    foundation::MessageGeometry& g = built.geometry;
    // A long text near a screen edge still shows whole, with the margin a
    // window manager's frame takes; the pointer keeps to its button.
    const QRect placed = foundation::ui::fitFrameInside(
        g.window, area.marginsRemoved(QMargins(kScreenMargin, kScreenMargin, kScreenMargin, kScreenMargin)));
    g.pointerClient += placed.topLeft() - g.window.topLeft();
    g.window = placed;
    m_window->move(g.window.topLeft());
    m_window->setFixedSize(g.window.size());
    // A two-line note needs more than one character's height.
    QRect labelRect = g.label;
    labelRect.setHeight(std::max(labelRect.height(), label->sizeHint().height()));
    // The dots of a capital's umlaut ("Übung") reach above the font's ascent:
    // the label grows upwards by them, its text stays where it was.
    const int above = std::min(labelRect.top(), foundation::ui::accentOvershoot(label->font()));
    label->setContentsMargins(0, above, 0, 0);
    labelRect.setTop(labelRect.top() - above);
    label->setGeometry(labelRect);
    if (request.kind == foundation::MessageWindowKind::PersistentNote)
        m_PersistentNoteLabel = label;
    return built;
}

void MessageWindows::freeWindow()
{
    m_PersistentNoteLabel = nullptr;
    m_window.reset();
}

void MessageWindows::GetYesMessageButtonClick()
{
    m_QuestionAnswer = true;
    if (m_window)
        m_window->done(QDialog::Accepted);
}

void MessageWindows::GetNoMessageButtonClick()
{
    m_QuestionAnswer = false;
    if (m_window)
        m_window->done(QDialog::Accepted);
}

void MessageWindows::MessageButtonClick()
{
    if (m_window)
        m_window->done(QDialog::Accepted);
}

bool MessageWindows::runQuestion(const foundation::MessageRequest& request)
{
    m_QuestionAnswer = false;
    const Built built = build(request, request.prepared);
    const foundation::MessageGeometry& g = built.geometry;

    auto* yes = new QPushButton(foundation::caption(" Yes "), m_window.get());
    yes->setObjectName(QStringLiteral("YesButton"));
    yes->setGeometry(QRect(g.yesButton, kButtonSize));
    QObject::connect(yes, &QPushButton::clicked, [this] { GetYesMessageButtonClick(); });
    auto* no = new QPushButton(foundation::caption(" No "), m_window.get());
    no->setObjectName(QStringLiteral("NoButton"));
    no->setGeometry(QRect(g.noButton, kButtonSize));
    QObject::connect(no, &QPushButton::clicked, [this] { GetNoMessageButtonClick(); });
    yes->setFocus();

    if (request.beep)
        QApplication::beep();
    const QPoint oldPointer = QCursor::pos();
    QCursor::setPos(built.owner ? built.owner->mapToGlobal(g.pointerClient)
                                : ownerRect(nullptr).topLeft() + g.pointerClient);
    m_window->exec();
    freeWindow();
    QCursor::setPos(oldPointer);
    return m_QuestionAnswer;
}

void MessageWindows::runOkNote(const foundation::MessageRequest& request)
{
    const Built built = build(request, foundation::okNoteMeasureText(request.prepared));
    const foundation::MessageGeometry& g = built.geometry;

    auto* ok = new QPushButton(foundation::caption(" OK "), m_window.get());
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setGeometry(QRect(g.okButton, kButtonSize));
    QObject::connect(ok, &QPushButton::clicked, [this] { MessageButtonClick(); });
    ok->setFocus();

    const QPoint oldPointer = QCursor::pos();
    const QPoint target = built.owner ? built.owner->mapToGlobal(g.pointerClient)
                                      : ownerRect(nullptr).topLeft() + g.pointerClient;
    m_window->raise();
    if (request.beep)
        QApplication::beep();
    QCursor::setPos(target);
    m_window->exec();
    freeWindow();
    QCursor::setPos(oldPointer);
}

void MessageWindows::runTimedNote(const foundation::MessageRequest& request)
{
    m_pump.runPending();
    build(request, request.prepared);
    switch (request.kind) {
    case foundation::MessageWindowKind::TimedNote:
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        if (request.beep)
            QApplication::beep();
        break;
    case foundation::MessageWindowKind::TimedNoteQuiet:
        m_window->setAttribute(Qt::WA_ShowWithoutActivating);
        m_window->show();
        break;
    default: // ShowTimedNoteAt
        if (request.beep)
            QApplication::beep();
        m_window->show();
        break;
    }
    drawBeforeWaiting();
    // The caller waits for the note's time as it always did, but the note
    // answers the window manager meanwhile: mapped, uncovered or moved, it
    // draws its text. Keys, clicks and ticks wait until it has gone, so no
    // second note or key hook runs inside this one.
    foundation::WaitMsDrawing(request.ms, clock(), m_pump);
    freeWindow();
}

// A note's time starts once it shows its text. Until the window manager has
// mapped it, a note shows nothing, and on a busy desktop that takes a while;
// its first frame is then drawn at once, not left to an expose that may come
// through late. A note never mapped goes on after a while all the same.
void MessageWindows::drawBeforeWaiting()
{
    constexpr int kMappingWaitMs = 2000;
    // The keyboard's MIDI waits as it does through the note's time.
    const foundation::InputHold::Scope hold(m_pump.inputHold());
    const QWindow* handle = m_window->windowHandle();
    const qint64 start = clock().nowMs();
    while (handle && !handle->isExposed() && clock().nowMs() - start < kMappingWaitMs
           && !QCoreApplication::closingDown()) {
        m_pump.runWindowEvents();
        clock().sleepMs(1);
    }
    m_window->repaint();
}

void MessageWindows::openPersistentNote(const foundation::MessageRequest& request)
{
    m_pump.runPending();
    // A handler run just now may already have asked for the note to close.
    if (state().openKind() != foundation::MessageWindowKind::PersistentNote)
        return;
    build(request, request.prepared);
    m_window->show();
    if (request.beep)
        QApplication::beep();
    m_window->raise();
    m_pump.runPending();
}

void MessageWindows::closePersistentNote()
{
    freeWindow();
}

} // namespace brenkolt::app::ui
