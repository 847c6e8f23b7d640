// The shortcut bar window: its controls, the section layout and the placement.

#include "script/ui/tform17.h"
#include "foundation/ui/make_widget.h"

#include "foundation/settings.h"
#include "foundation/ui/window_places.h"

#include <QEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QPalette>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>

#include <algorithm>
#include <climits>
#include <cmath>

namespace brenkolt::script::ui {

using widgets::make;

namespace {

constexpr int kHeightBeforeLayout = 65;
constexpr int kBottomMargin = 40;
constexpr int kUnchosenMonitor = 255;

// The caption that decides a section's width: the text after its first ":".
QString shownPart(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return (colon < 0 ? text : text.mid(colon + 1)).trimmed();
}

} // namespace

TForm17::TForm17(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Shortcut keys top"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    m_sections = new QStandardItemModel(0, kSectionCount, this);
    for (int i = 0; i < kSectionCount; ++i) {
        // Without a text of its own a section would show its number.
        m_sections->setHeaderData(i, Qt::Horizontal, QString(), Qt::DisplayRole);
    }
    HeaderControl1 = makeRow();
    HeaderControl1->setObjectName(QStringLiteral("HeaderControl1"));
    // The performance enables the sections as buttons only in monitor and edit mode.
    HeaderControl1->setEnabled(false);
    HeaderControl1->installEventFilter(this);

    GroupBox1 = make<QGroupBox>(this, "GroupBox1");
    GroupBox1->setTitle(QStringLiteral("Edit mode"));
    GroupBox1->setGeometry(0, 0, 420, 60);
    GroupBox1->hide();
    Label1 = make<QLabel>(GroupBox1, "Label1", QStringLiteral("Display on screen"));
    Label1->setGeometry(8, 24, 110, 24);
    Label1->hide();
    Button2 = make<QPushButton>(GroupBox1, "Button2", QStringLiteral("1"));
    Button3 = make<QPushButton>(GroupBox1, "Button3", QStringLiteral("2"));
    Button4 = make<QPushButton>(GroupBox1, "Button4", QStringLiteral("3"));
    Button5 = make<QPushButton>(GroupBox1, "Button5", QStringLiteral("4"));
    int left = 120;
    int monitor = 0;
    for (QPushButton* button : {Button2, Button3, Button4, Button5}) {
        button->setGeometry(left, 22, 36, 28);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, monitor] { PlaceShortcutBar(monitor); });
        left += 42;
        ++monitor;
    }
    Button1 = make<QPushButton>(GroupBox1, "Button1", QStringLiteral("Mouse off, back to programme control"));
    Button1->setGeometry(120, 22, 290, 28);
    Button1->hide();
    // Only measures caption widths; kept at the header's top-left corner.
    Label2 = make<QLabel>(this, "Label2");
    Label2->hide();

    // No section has a text yet; the first activation sizes the bar to its sections.
    resize(kSectionWidth, kHeightBeforeLayout);

    // Focus moving between the program's windows passes no window between;
    // to another program's it passes null.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (!focus || focus != windowHandle())
            m_focusBefore = focus;
    });
}

QHeaderView* TForm17::makeRow()
{
    auto* row = new QHeaderView(Qt::Horizontal, this);
    row->setModel(m_sections);
    row->setSectionsMovable(false);
    row->setSectionsClickable(true);
    row->setSectionResizeMode(QHeaderView::Fixed);
    row->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setMinimumSectionSize(0);
    QFont bold = row->font();
    bold.setBold(true);
    row->setFont(bold);
    // The sections are buttons only in monitor and edit mode; on stage the
    // row is disabled but its legends are read from the keyboard: in the
    // colours of an enabled row, never a disabled control's light grey.
    QPalette legends = row->palette();
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text,
                                           QPalette::Button, QPalette::Window, QPalette::Base})
        legends.setColor(QPalette::Disabled, role, legends.color(QPalette::Active, role));
    row->setPalette(legends);
    for (int i = 0; i < kSectionCount; ++i)
        row->resizeSection(i, kSectionWidth);
    connect(row, &QHeaderView::sectionClicked, this, &TForm17::HeaderControl1SectionClick);
    row->viewport()->installEventFilter(this);
    return row;
}

void TForm17::followHeader()
{
    const bool enabled = HeaderControl1->isEnabledTo(this);
    const bool shown = !HeaderControl1->isHidden();
    for (size_t r = 0; r < m_moreRows.size(); ++r) {
        m_moreRows[r]->setEnabled(enabled);
        m_moreRows[r]->setVisible(shown && int(r) + 1 < m_rowsInUse);
    }
}

QHeaderView* TForm17::rowOfViewport(QObject* watched) const
{
    if (watched == HeaderControl1->viewport())
        return HeaderControl1;
    for (QHeaderView* row : m_moreRows) {
        if (watched == row->viewport())
            return row;
    }
    return nullptr;
}

bool TForm17::eventFilter(QObject* watched, QEvent* event)
{
    if (QHeaderView* row = rowOfViewport(watched); row && row->isEnabled()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            emit HeaderControl1MouseDown(mouse->button(), barX(row, int(mouse->position().x())),
                                         int(mouse->position().y()));
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            emit HeaderControl1MouseUp(mouse->button(), barX(row, int(mouse->position().x())),
                                       int(mouse->position().y()));
            break;
        }
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            emit HeaderControl1MouseWheel(barX(row, int(wheel->position().x())), wheel->angleDelta().y());
            return true;
        }
        default:
            break;
        }
    }
    if (watched == HeaderControl1) {
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            followHeader();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm17::setPlacement(ShortcutBarPlacement placement)
{
    m_placement = std::move(placement);
}

QString TForm17::sectionText(int section) const
{
    return section >= 0 && section < kSectionCount ? m_texts[size_t(section)] : QString();
}

void TForm17::setSectionText(int section, const QString& text)
{
    if (section < 0 || section >= kSectionCount)
        return;
    m_texts[size_t(section)] = text;
    m_sections->setHeaderData(section, Qt::Horizontal, text, Qt::DisplayRole);
}

int TForm17::sectionWidth(int section) const
{
    const int row = sectionRow(section);
    if (row < 0)
        return 0;
    const QHeaderView* header = row == 0 ? HeaderControl1 : m_moreRows[size_t(row - 1)];
    return header->sectionSize(section);
}

int TForm17::sectionRow(int section) const
{
    if (section < 0 || section >= kSectionCount)
        return -1;
    if (!HeaderControl1->isSectionHidden(section))
        return 0;
    for (int r = 1; r < m_rowsInUse; ++r) {
        if (!m_moreRows[size_t(r - 1)]->isSectionHidden(section))
            return r;
    }
    return -1;
}

int TForm17::roomOnMonitor() const
{
    int monitor = m_placement.settings ? m_placement.settings->ShortcutBarMonitor : 0;
    if (monitor == kUnchosenMonitor)
        monitor = monitorOfBar(bounds());
    if (monitor >= monitorCount())
        monitor = 0;
    const foundation::MonitorRect r = monitorRect(monitor);
    if (r.Right > r.Left)
        return r.Right - r.Left;
    if (const QScreen* shownOn = screen())
        return shownOn->availableGeometry().width();
    return INT_MAX;
}

// The mouse's sections are told apart in one coordinate that lays the
// sections side by side in their order, whichever row wraps them; with one row
// it is the row's own.
int TForm17::sectionLeft(int section) const
{
    int left = 0;
    for (int i = 0; i < section && i < kSectionCount; ++i)
        left += sectionWidth(i);
    return left;
}

int TForm17::barX(const QHeaderView* row, int x) const
{
    const int section = row->logicalIndexAt(x);
    if (section < 0)
        return sectionLeft(kSectionCount) + qAbs(x);
    return sectionLeft(section) + (x - row->sectionViewportPosition(section));
}

int TForm17::sectionRight(int section) const
{
    return sectionLeft(section) + sectionWidth(section);
}


int TForm17::monitorCount() const
{
    if (!m_placement.monitors)
        return 0;
    int count = 0;
    for (const foundation::MonitorRect& r : *m_placement.monitors)
        count += r.Right > r.Left && r.Bottom > r.Top ? 1 : 0;
    return count;
}

foundation::MonitorRect TForm17::monitorRect(int index) const
{
    if (!m_placement.monitors || index < 0 || index >= int(m_placement.monitors->size()))
        return {};
    return (*m_placement.monitors)[size_t(index)];
}

int TForm17::monitorOfBar(const QRect& bar) const
{
    const QPoint centre = bar.center();
    for (int i = 0; i < monitorCount(); ++i) {
        const foundation::MonitorRect r = monitorRect(i);
        if (centre.x() >= r.Left && centre.x() < r.Right && centre.y() >= r.Top && centre.y() < r.Bottom)
            return i;
    }
    return 0;
}

void TForm17::bringForward()
{
    if (m_placement.desktop)
        foundation::ui::keepAboveOnTheDesktop(this, *m_placement.desktop);
    else
        raise();
}

bool TForm17::shown() const
{
    return foundation::ui::shown(this);
}

void TForm17::setHideWaiting(bool waiting)
{
    m_hideWaiting = waiting;
    foundation::ui::setHideWaiting(this, waiting);
}

void TForm17::setVisible(bool visible)
{
    // A legend is changed by hiding the bar, filling it and showing it again
    // in one step. Unmapped and mapped again, the bar is a new window to the
    // window manager: it blinks, may lose its place on top, and takes the
    // keys from the score. So a hide is carried out once the step is over,
    // and a show within the same step leaves the bar where it stands. That
    // holds for a bar shown earlier in the same step too: hidden at once, a
    // show after it in the step would map it anew.
    if (!visible && isVisible()) {
        if (!m_hideWaiting) {
            setHideWaiting(true);
            settleAtStepEnd();
        }
        return;
    }
    setHideWaiting(false);
    if (visible && !isVisible()) {
        // A hidden bar shows where the program put it last.
        if (m_geometryWaiting) {
            takeBounds(*m_geometryWaiting);
            m_geometryWaiting.reset();
        }
    }
    QWidget::setVisible(visible);
}

void TForm17::setBarHeight(int height)
{
    // Cleared to 0 high, the bar would leave the screen at once, to be mapped
    // anew when the next legend fills it in the same step.
    QRect bar = bounds();
    bar.setHeight(std::max(0, height));
    takeBoundsAtStepEnd(bar);
}

void TForm17::takeBoundsAtStepEnd(const QRect& bar)
{
    if (!isVisible()) {
        m_geometryWaiting.reset();
        takeBounds(bar);
        return;
    }
    m_geometryWaiting = bar;
    settleAtStepEnd();
}

QRect TForm17::bounds() const
{
    return m_geometryWaiting.value_or(QRect(pos(), size()));
}

void TForm17::takeBounds(const QRect& bar)
{
    // One change of place and size, which the window manager takes at once;
    // the place is the frame's, as move() has it.
    setGeometry(QRect(bar.topLeft() + (geometry().topLeft() - pos()), bar.size()));
}

void TForm17::settleAtStepEnd()
{
    if (m_settleQueued)
        return;
    m_settleQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_settleQueued = false;
            // Hidden first: a bar on its way out does not shrink on the screen.
            if (m_hideWaiting) {
                setHideWaiting(false);
                QWidget::setVisible(false);
            }
            if (m_geometryWaiting) {
                const QRect bar = *m_geometryWaiting;
                m_geometryWaiting.reset();
                takeBounds(bar);
            }
        },
        Qt::QueuedConnection);
}

void TForm17::songGridEntered(bool pdfWordSetup)
{
    ShortcutBarBottomGap = 0;
    if (pdfWordSetup || windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    const bool wasShown = shown();
    // A window changes its frame only while it is hidden.
    setHideWaiting(false);
    QWidget::setVisible(false);
    setWindowFlag(Qt::FramelessWindowHint, true);
    if (wasShown)
        show();
}

int TForm17::rowHeight() const
{
    // A font larger than the bar was made for still fits.
    return std::max(kRowHeight, HeaderControl1->sizeHint().height());
}

QPoint TForm17::placedAt(int monitor, QSize size) const
{
    const foundation::MonitorRect r = monitorRect(monitor);
    const int left = r.Left + int(std::trunc(std::abs(r.Right - r.Left) * 0.5)) - int(std::trunc(size.width() * 0.5));
    if (m_placement.settings && m_placement.settings->ShortcutBarOnTop)
        return {left, r.Top};
    // Rows beyond the first stack upwards, so the bar's bottom edge stays put.
    const int moreRows = (m_rowsInUse - 1) * rowHeight();
    return {left, r.Top + std::abs(r.Bottom - r.Top) - kBottomMargin - ShortcutBarBottomGap - moreRows};
}

void TForm17::FormActivate()
{
    const bool pdfWordSetup = m_placement.settings && m_placement.settings->setup.pdfWordSetup;
    if (pdfWordSetup)
        hide();

    // The layout decides the bar's size: a height set for it before is no
    // step on the way. Nor is the height a bar has before its first layout:
    // the window goes from where it stands straight to its place and size,
    // or the window manager shows it passing through each.
    const QRect before = bounds();
    m_geometryWaiting.reset();
    const int rowsBefore = m_rowsInUse;
    // Width of each section: 0 hides it, -1 keeps it as it was ("3:").
    std::array<int, kSectionCount> widths{};
    std::array<int, kSectionCount> textWidths{};
    int total = 0;
    for (int i = 0; i < kSectionCount; ++i) {
        const QString text = sectionText(i);
        if (text.trimmed().isEmpty())
            continue;
        if (shownPart(text).isEmpty()) {
            widths[size_t(i)] = -1;
            continue;
        }
        // A legend written for narrower fonts still shows whole: the section
        // grows to its text, never below its usual width.
        textWidths[size_t(i)] = HeaderControl1->fontMetrics().horizontalAdvance(text) + kSectionTextMargin;
        widths[size_t(i)] = std::max(kSectionWidth, textWidths[size_t(i)]);
        total += widths[size_t(i)];
    }
    // Eleven sections of 140 are wider than a laptop screen. Sections first
    // close up to their legends; what still does not fit goes on to another
    // row rather than being cut off or pushed off the screen.
    const int room = roomOnMonitor();
    if (total > room) {
        for (int i = 0; i < kSectionCount; ++i) {
            if (widths[size_t(i)] > 0)
                widths[size_t(i)] = std::min(room, textWidths[size_t(i)]);
        }
    }
    std::array<int, kSectionCount> rowOf{};
    std::vector<int> rowWidths{0};
    for (int i = 0; i < kSectionCount; ++i) {
        const int w = widths[size_t(i)];
        if (w <= 0)
            continue;
        if (rowWidths.back() > 0 && rowWidths.back() + w > room)
            rowWidths.push_back(0);
        rowOf[size_t(i)] = int(rowWidths.size()) - 1;
        rowWidths.back() += w;
    }
    m_rowsInUse = int(rowWidths.size());
    while (int(m_moreRows.size()) + 1 < m_rowsInUse)
        m_moreRows.push_back(makeRow());

    const int headerHeight = rowHeight();
    for (int r = 0; r <= int(m_moreRows.size()); ++r) {
        QHeaderView* header = r == 0 ? HeaderControl1 : m_moreRows[size_t(r - 1)];
        for (int i = 0; i < kSectionCount; ++i) {
            const int w = widths[size_t(i)];
            if (w < 0) {
                // A kept section stays in the first row as it was.
                if (r > 0)
                    header->setSectionHidden(i, true);
                continue;
            }
            const bool here = w > 0 && rowOf[size_t(i)] == r;
            header->setSectionHidden(i, !here);
            if (here)
                header->resizeSection(i, w);
        }
        if (r < m_rowsInUse)
            header->setGeometry(0, r * headerHeight, std::max(0, rowWidths[size_t(r)] - 2), headerHeight);
    }
    // A legend wider than the whole monitor is cut; its tooltip still has all of it.
    for (int i = 0; i < kSectionCount; ++i) {
        const bool cut = widths[size_t(i)] > 0 && widths[size_t(i)] < textWidths[size_t(i)];
        m_sections->setHeaderData(i, Qt::Horizontal, cut ? sectionText(i) : QString(), Qt::ToolTipRole);
    }
    followHeader();
    const int barWidth = *std::max_element(rowWidths.begin(), rowWidths.end());
    QRect bar(before.topLeft(), QSize(barWidth, headerHeight * m_rowsInUse));
    Label2->move(HeaderControl1->pos());

    if (m_placement.settings) {
        foundation::Settings& settings = *m_placement.settings;
        if (settings.ShortcutBarMonitor == kUnchosenMonitor)
            settings.ShortcutBarMonitor = monitorOfBar(bar);
        const bool firstActivation = ShortcutBarFirstActivate;
        if (firstActivation) {
            if (settings.ShortcutBarMonitor >= monitorCount())
                settings.ShortcutBarMonitor = 0;
            bar.moveTopLeft(placedAt(settings.ShortcutBarMonitor, bar.size()));
            if (m_placement.writeSettings)
                m_placement.writeSettings();
            ShortcutBarFirstActivate = false;
        }
        // In edit mode the user is moving the bar; it stays where it is.
        if (!Button1->isVisibleTo(this)) {
            const foundation::MonitorRect r = monitorRect(settings.ShortcutBarMonitor);
            int top = bar.top();
            // At the bottom a bar that gained or lost rows keeps its bottom edge,
            // so no row hangs below the monitor.
            if (!firstActivation && !settings.ShortcutBarOnTop)
                top -= (m_rowsInUse - rowsBefore) * rowHeight();
            bar.moveTopLeft(QPoint(r.Left + (r.Right - r.Left) / 2 - bar.width() / 2, top));
        }
    }
    if (barWidth > 0 && !m_hideWaiting) {
        takeBounds(bar);
        return;
    }
    // A bar on its way out (nothing to show, or "Pdf/Word setup") takes its
    // new place once it has gone.
    if (barWidth == 0)
        hide();
    takeBoundsAtStepEnd(bar);
}

void TForm17::layOutEditMode(int monitorButtons)
{
    constexpr int kInset = 8;
    constexpr int kGap = 6;
    constexpr int kRowTop = 22;
    constexpr int kButtonHeight = 28;
    constexpr int kButtonPadding = 24;
    const int labelWidth = Label1->fontMetrics().horizontalAdvance(Label1->text()) + 4;
    Label1->setGeometry(kInset, kRowTop + 2, labelWidth, 24);
    int left = kInset + labelWidth + kGap;
    int index = 0;
    for (QPushButton* button : {Button2, Button3, Button4, Button5}) {
        const bool shown = index++ < monitorButtons;
        button->setVisible(shown);
        if (!shown)
            continue;
        const int w = std::max(36, button->fontMetrics().horizontalAdvance(button->text()) + kButtonPadding);
        button->setGeometry(left, kRowTop, w, kButtonHeight);
        left += w + kGap;
    }
    const int backWidth = std::max(290, Button1->fontMetrics().horizontalAdvance(Button1->text()) + kButtonPadding);
    Button1->setGeometry(left, kRowTop, backWidth, kButtonHeight);
    GroupBox1->setGeometry(0, 0, left + backWidth + kInset, kRowTop + kButtonHeight + 10);
    resize(std::max(width(), GroupBox1->width()), std::max(height(), GroupBox1->height()));
}

void TForm17::PlaceShortcutBar(int Monitor)
{
    if (!m_placement.settings)
        return;
    foundation::Settings& settings = *m_placement.settings;
    settings.ShortcutBarMonitor = Monitor < monitorCount() ? Monitor : 0;
    QRect bar = bounds();
    bar.moveTopLeft(placedAt(settings.ShortcutBarMonitor, bar.size()));
    if (m_geometryWaiting)
        m_geometryWaiting = bar;
    else
        move(bar.topLeft());
    if (m_placement.writeSettings)
        m_placement.writeSettings();
}

} // namespace brenkolt::script::ui
