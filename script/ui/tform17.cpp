// The shortcut bar window: its controls, the section layout and the placement.

#include "script/ui/tform17.h"

#include "foundation/settings.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPushButton>
#include <QStandardItemModel>

#include <cmath>

namespace brenkolt::script::ui {

namespace {

constexpr int kHeightBeforeLayout = 65;
constexpr int kBottomMargin = 40;
constexpr int kUnchosenMonitor = 255;

template <class T>
T* make(QWidget* parent, const char* name, const QString& text = {})
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    if constexpr (requires { widget->setText(text); }) {
        if (!text.isEmpty())
            widget->setText(text);
    }
    return widget;
}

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
    HeaderControl1 = new QHeaderView(Qt::Horizontal, this);
    HeaderControl1->setObjectName(QStringLiteral("HeaderControl1"));
    HeaderControl1->setModel(m_sections);
    HeaderControl1->setSectionsMovable(false);
    HeaderControl1->setSectionsClickable(true);
    HeaderControl1->setSectionResizeMode(QHeaderView::Fixed);
    HeaderControl1->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HeaderControl1->setMinimumSectionSize(0);
    QFont bold = HeaderControl1->font();
    bold.setBold(true);
    HeaderControl1->setFont(bold);
    for (int i = 0; i < kSectionCount; ++i) {
        // Without a text of its own a section would show its number.
        m_sections->setHeaderData(i, Qt::Horizontal, QString(), Qt::DisplayRole);
        HeaderControl1->resizeSection(i, kSectionWidth);
    }
    // The performance enables the sections as buttons only in monitor and edit mode.
    HeaderControl1->setEnabled(false);
    connect(HeaderControl1, &QHeaderView::sectionClicked, this, &TForm17::HeaderControl1SectionClick);
    HeaderControl1->viewport()->installEventFilter(this);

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
    return HeaderControl1->isSectionHidden(section) ? 0 : HeaderControl1->sectionSize(section);
}

int TForm17::sectionLeft(int section) const
{
    return HeaderControl1->sectionViewportPosition(section);
}

int TForm17::sectionRight(int section) const
{
    return sectionLeft(section) + sectionWidth(section);
}

bool TForm17::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HeaderControl1->viewport() && HeaderControl1->isEnabled()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            emit HeaderControl1MouseDown(mouse->button(), int(mouse->position().x()), int(mouse->position().y()));
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            emit HeaderControl1MouseUp(mouse->button(), int(mouse->position().x()), int(mouse->position().y()));
            break;
        }
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            emit HeaderControl1MouseWheel(int(wheel->position().x()), wheel->angleDelta().y());
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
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

int TForm17::monitorOfBar() const
{
    const QPoint centre = geometry().center();
    for (int i = 0; i < monitorCount(); ++i) {
        const foundation::MonitorRect r = monitorRect(i);
        if (centre.x() >= r.Left && centre.x() < r.Right && centre.y() >= r.Top && centre.y() < r.Bottom)
            return i;
    }
    return 0;
}

int TForm17::placedTop(const foundation::MonitorRect& monitor) const
{
    if (m_placement.settings && m_placement.settings->ShortcutBarOnTop)
        return monitor.Top;
    return monitor.Top + std::abs(monitor.Bottom - monitor.Top) - kBottomMargin - ShortcutBarBottomGap;
}

void TForm17::FormActivate()
{
    const bool pdfWordSetup = m_placement.settings && m_placement.settings->setup.pdfWordSetup;
    if (pdfWordSetup)
        hide();

    resize(width(), kHeightBeforeLayout);
    int total = 0;
    for (int i = 0; i < kSectionCount; ++i) {
        const QString text = sectionText(i);
        if (text.trimmed().isEmpty()) {
            HeaderControl1->setSectionHidden(i, true);
            continue;
        }
        // "3:" with nothing after the colon keeps the section as it was.
        if (shownPart(text).isEmpty())
            continue;
        HeaderControl1->setSectionHidden(i, false);
        // A legend written for narrower fonts still shows whole: the section
        // grows to its text, never below its usual width.
        const int textWidth = HeaderControl1->fontMetrics().horizontalAdvance(text) + kSectionTextMargin;
        const int width = std::max(kSectionWidth, textWidth);
        HeaderControl1->resizeSection(i, width);
        total += width;
    }
    const int headerHeight = HeaderControl1->sizeHint().height();
    HeaderControl1->setGeometry(0, 0, std::max(0, total - 2), headerHeight);
    resize(total, headerHeight);
    if (total == 0)
        hide();
    Label2->move(HeaderControl1->pos());

    if (!m_placement.settings)
        return;
    foundation::Settings& settings = *m_placement.settings;
    if (settings.ShortcutBarMonitor == kUnchosenMonitor)
        settings.ShortcutBarMonitor = monitorOfBar();
    if (ShortcutBarFirstActivate) {
        if (settings.ShortcutBarMonitor >= monitorCount())
            settings.ShortcutBarMonitor = 0;
        PlaceShortcutBar(settings.ShortcutBarMonitor);
        if (!pdfWordSetup)
            move(x(), placedTop(monitorRect(settings.ShortcutBarMonitor)));
        ShortcutBarFirstActivate = false;
    }
    // In edit mode the user is moving the bar; it stays where it is.
    if (!Button1->isVisibleTo(this)) {
        const foundation::MonitorRect r = monitorRect(settings.ShortcutBarMonitor);
        move(r.Left + (r.Right - r.Left) / 2 - width() / 2, y());
    }
}

void TForm17::PlaceShortcutBar(int Monitor)
{
    if (!m_placement.settings)
        return;
    foundation::Settings& settings = *m_placement.settings;
    settings.ShortcutBarMonitor = Monitor < monitorCount() ? Monitor : 0;
    const foundation::MonitorRect r = monitorRect(settings.ShortcutBarMonitor);
    const int left = r.Left + int(std::trunc(std::abs(r.Right - r.Left) * 0.5)) - int(std::trunc(width() * 0.5));
    move(left, placedTop(r));
    if (m_placement.writeSettings)
        m_placement.writeSettings();
}

} // namespace brenkolt::script::ui
