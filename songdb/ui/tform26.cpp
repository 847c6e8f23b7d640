// The import guide window.

#include "songdb/ui/tform26.h"
#include "foundation/ui/window_places.h"

#include "songdb/import_guide.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>

namespace brenkolt::songdb::ui {

namespace {

// The buttons share one row, top 405 and height 28, so callers choose just left edge and width;
// the parent owns the result.
QPushButton* button(QWidget* parent, const char* name, const char* text, int left, int width)
{
    auto* b = new QPushButton(QLatin1String(text), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, 405, width, 28);
    return b;
}

} // namespace

TForm26::TForm26(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Importing your registrations"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(994, 441);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 978, 388);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button4 = button(this, "Button4", "Setup", 8, 90);
    // Setup starts hidden, and this class never shows it; whoever wants it offered must show the
    // button.
    Button4->hide();
    Button1 = button(this, "Button1", "Create directory and Copy files", 106, 240);
    Button2 = button(this, "Button2", "Sync Comp.<>Workst.", 354, 180);
    Button5 = button(this, "Button5", "Create Database", 542, 150);
    Button6 = button(this, "Button6", "German", 700, 100);
    Button3 = button(this, "Button3", "Exit", 896, 90);
    connect(Button1, &QPushButton::clicked, this, &TForm26::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm26::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm26::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm26::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm26::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm26::Button6Click);
}

// Until this runs, each link is empty and the handlers skip it. The text is not refilled here but
// on the next activation.
void TForm26::attach(Links links)
{
    m_links = std::move(links);
}

// Refilling on every activation picks up a bank folder or edition that changed while another
// window was in front.
bool TForm26::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TForm26::setOnTop(bool onTop)
{
    foundation::ui::setStayOnTop(this, onTop);
}

void TForm26::showKeptAbove()
{
    setOnTop(true);
    foundation::ui::bringForward(this);
}

void TForm26::FormActivate()
{
    // The button names the language it switches to, so "Englisch" means the guide is now in
    // German. This caption is the only record of the language here; rewording it would break the
    // test.
    const bool german = Button6->text() == QLatin1String("Englisch");
    const QString bank = m_links.bankFolder ? m_links.bankFolder() : QString();
    const bool portable = m_links.portableEdition && m_links.portableEdition();
    const QStringList lines = importGuideLines(german, portable, bank);
    Memo1->clear();
    fitText(lines);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    update();
}

// Starts from the window's own font, not Memo1's, so an earlier shrink does not carry over. From 9
// pt it tries 9, 8.5 and so on down to 6; if none fits, the last size tried stays.
void TForm26::fitText(const QStringList& lines)
{
    // The runs of blanks put the button each line points at to the line's
    // right end; the text is set small enough for every line to show whole,
    // so that no scroll bar hides those names.
    constexpr qreal kSmallestPointSize = 6.0;
    QFont font = this->font();
    const QRect room = Memo1->contentsRect();
    const qreal margins = 2 * Memo1->document()->documentMargin() + Memo1->cursorWidth();
    for (qreal size = font.pointSizeF(); size >= kSmallestPointSize; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetricsF metrics(font);
        qreal widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest + margins <= room.width() && lines.size() * metrics.lineSpacing() + margins <= room.height())
            break;
    }
    Memo1->setFont(font);
}

void TForm26::Button1Click()
{
    if (m_links.openCreateDirectories)
        m_links.openCreateDirectories();
}

// Stay-on-top is dropped before the tool opens, so the guide does not cover it; showKeptAbove()
// restores it.
void TForm26::Button2Click()
{
    setOnTop(false);
    if (m_links.openSync)
        m_links.openSync();
}

// Hides instead of closing, so the window and its links remain ready for showKeptAbove().
void TForm26::Button3Click()
{
    hide();
    setOnTop(false);
}

// Hiding the button too means the guide next appears without Setup unless it is shown again.
void TForm26::Button4Click()
{
    hide();
    Button4->hide();
    if (m_links.openSetup)
        m_links.openSetup();
}

void TForm26::Button5Click()
{
    setOnTop(false);
    if (m_links.createDatabase)
        m_links.createDatabase();
}

// The text is not refilled here; it changes language once Button6 has its new caption and
// FormActivate() runs.
void TForm26::Button6Click()
{
    if (m_links.switchLanguage)
        m_links.switchLanguage();
}

} // namespace brenkolt::songdb::ui
