// Walks a shown window the way the eye does: only controls that are visible,
// only into containers the window itself fills (never into the parts Qt builds
// inside a combo box or a list).

#include "tests/support/window_checks.h"

#include "foundation/captions.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QTranslator>

#include <algorithm>

namespace brenkolt::test {

namespace {

// Unnamed controls are told apart by their place among their parent's children.
QString stepOf(const QObject* o)
{
    // The number is the index among all children, hidden widgets and layouts included, so
    // "QLabel#3" is the fourth child of its parent. A named object needs no number, and one
    // without a parent has no place to count.
    if (!o->objectName().isEmpty() || !o->parent())
        return controlName(o);
    return controlName(o) + QLatin1Char('#') + QString::number(o->parent()->children().indexOf(const_cast<QObject*>(o)));
}

} // namespace

QString controlName(const QObject* o)
{
    const QString name = o->objectName();
    return name.isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : name;
}

QString controlPath(const QWidget* w, const QWidget* window)
{
    QStringList parts;
    // Climbs from the control to the window and puts each step in front, giving paths such as
    // "Setup/buttons/QLabel#3". The window itself goes in by its plain name, without a number even
    // when it has a parent.
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        parts.prepend(stepOf(p));
    parts.prepend(controlName(window));
    return parts.join(QLatin1Char('/'));
}

QString rectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString drawnCaption(QString text)
{
    // Doubled ampersands are parked as a control character first, or the removal of single ones
    // would take them too: "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool hidesAmpersand(const QString& caption)
{
    // Each drawn ampersand must account for exactly two written ones. "A && B" draws one of two
    // and passes; "R&B" draws none of one and is reported. A shortcut mark such as in "&File" is
    // reported as well, so this suits captions meant to have none.
    return drawnCaption(caption).count(QLatin1Char('&')) * 2 != caption.count(QLatin1Char('&'));
}

namespace {

// Only labels can count as empty here. A label with no text still draws when it has a picture, a
// movie, a frame or a filled background.
bool drawsNothing(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && label->text().isEmpty() && label->pixmap().isNull() && !label->movie()
           && label->frameShape() == QFrame::NoFrame && !label->autoFillBackground();
}

bool allowedPair(const QList<AllowedOverlay>& allowed, const QWidget* a, const QWidget* b)
{
    // An entry without a parent name applies anywhere. Looking at the parent of a is enough,
    // because the caller compares children of one container. The names match in either order,
    // since the caller passes the pair in child order and not by which lies on top.
    for (const AllowedOverlay& o : allowed) {
        if (!o.parent.isEmpty() && (!a->parentWidget() || a->parentWidget()->objectName() != o.parent))
            continue;
        if ((o.over == a->objectName() && o.under == b->objectName())
            || (o.over == b->objectName() && o.under == a->objectName()))
            return true;
    }
    return false;
}

// The containers of a window that its own code fills, parents before children.
void walkShown(const QWidget* parent, const std::function<void(const QWidget*, const QList<QWidget*>&)>& visit)
{
    const QList<QWidget*> children = shownChildren(parent);
    visit(parent, children);
    for (QWidget* child : children) {
        // A scroll area is entered through its content widget. drawnByQt leaves it out, so without
        // this branch the walk would go into the viewport and scroll bars that Qt builds around
        // the content.
        if (auto* scroll = qobject_cast<QScrollArea*>(child)) {
            if (QWidget* content = scroll->widget())
                walkShown(content, visit);
        } else if (!drawnByQt(child)) {
            walkShown(child, visit);
        }
    }
}

QString plainLabelText(const QLabel* label)
{
    const QString text = label->text();
    // Follows the label's own choice of format: under AutoText, a text that looks like markup is
    // drawn as rich text. The document then drops the tags, so "<b>Stop</b>" is compared as
    // "Stop".
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }
    return text;
}

void addText(ShownTexts& texts, const QString& where, const QString& text)
{
    // Blank texts get no entry, so callers can pass an empty string for anything that is not
    // drawn.
    if (!text.trimmed().isEmpty())
        texts.insert(where, text);
}

void addActions(ShownTexts& texts, const QString& owner, const QList<QAction*>& actions)
{
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString where = owner + QLatin1Char('/') + stepOf(action);
        addText(texts, where + QStringLiteral(" caption"), drawnCaption(action->text()));
        // Without a hint of its own an item's hint is its caption.
        if (action->toolTip() != drawnCaption(action->text()))
            addText(texts, where + QStringLiteral(" hint"), action->toolTip());
        // A submenu's entries carry the path of the action that opens it, which keeps equal names
        // in different menus apart.
        if (const QMenu* menu = action->menu())
            addActions(texts, where, menu->actions());
    }
}

void addControlTexts(ShownTexts& texts, const QWidget* w, const QString& where)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        addText(texts, where + QStringLiteral(" caption"), plainLabelText(label));
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        addText(texts, where + QStringLiteral(" caption"), drawnCaption(button->text()));
    else if (const auto* group = qobject_cast<const QGroupBox*>(w))
        addText(texts, where + QStringLiteral(" caption"), drawnCaption(group->title()));
    else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QString tab = where + QStringLiteral(" tab ") + QString::number(i);
            addText(texts, tab + QStringLiteral(" caption"), drawnCaption(tabs->tabText(i)));
            addText(texts, tab + QStringLiteral(" hint"), tabs->tabToolTip(i));
        }
    }
    // A placeholder counts only while it is drawn: in a line edit without text, or a combo box
    // with no current item. Otherwise the empty string passed here is dropped.
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        addText(texts, where + QStringLiteral(" placeholder"), edit->text().isEmpty() ? edit->placeholderText() : QString());
    else if (const auto* box = qobject_cast<const QComboBox*>(w))
        addText(texts, where + QStringLiteral(" placeholder"), box->currentIndex() < 0 ? box->placeholderText() : QString());
    addText(texts, where + QStringLiteral(" hint"), w->toolTip());
    if (const auto* bar = qobject_cast<const QMenuBar*>(w))
        addActions(texts, where, bar->actions());
    else
        addActions(texts, where, w->actions());
}

} // namespace

QList<QWidget*> shownChildren(const QWidget* parent)
{
    QList<QWidget*> result;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Dialogs and menus are children too but windows of their own, so they are left out.
        // isHidden asks about the widget itself, so a control is not dropped merely because
        // something above it is hidden.
        if (w && !w->isWindow() && !w->isHidden() && !drawsNothing(w))
            result << w;
    }
    return result;
}

bool drawnByQt(const QWidget* w)
{
    // The walk does not enter these kinds. The last condition takes in item views and text editors
    // but not QScrollArea, whose content belongs to the window; frames and group boxes are not
    // listed and are entered.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)
           || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w)
           || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QStatusBar*>(w)
           || qobject_cast<const QProgressBar*>(w) || qobject_cast<const QAbstractSlider*>(w)
           || qobject_cast<const QToolBar*>(w)
           || (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

namespace {

// What a control draws, in its parent's coordinates: a bare container (a plain
// widget that paints no background) draws only its shown controls.
struct DrawnPart {
    const QWidget* control;
    QRect rect;
};

void addDrawnParts(const QWidget* w, QPoint offset, const QRect& clip, QList<DrawnPart>& parts)
{
    // geometry is relative to the direct parent, and offset carries it into the coordinates of the
    // container being checked: a label at (5,5) in a bare widget at (10,20) starts at (15,25).
    // Clipping at each level leaves only what can be seen.
    const QRect rect = w->geometry().translated(offset) & clip;
    if (rect.isEmpty())
        return;
    // The exact class is compared because a derived widget may paint something of its own. Such a
    // widget counts as one part with its whole rectangle.
    const bool bare = w->metaObject() == &QWidget::staticMetaObject && !w->autoFillBackground();
    if (!bare) {
        parts.append({w, rect});
        return;
    }
    for (const QWidget* child : shownChildren(w))
        addDrawnParts(child, offset + w->pos(), rect, parts);
}

QList<DrawnPart> drawnParts(const QWidget* w, const QRect& shown)
{
    QList<DrawnPart> parts;
    addDrawnParts(w, {}, shown, parts);
    return parts;
}

} // namespace

QStringList overlappingControls(const QWidget* window, const QList<AllowedOverlay>& allowed)
{
    QStringList faults;
    walkShown(window, [&](const QWidget* parent, const QList<QWidget*>& children) {
        const QRect shown = parent->rect();
        for (int i = 0; i < children.size(); ++i) {
            const QList<DrawnPart> first = drawnParts(children[i], shown);
            // Starting behind i compares each pair of siblings once and no control with itself.
            // Controls in different containers are not compared here, except through bare
            // containers, which drawnParts opens up.
            for (int j = i + 1; j < children.size(); ++j) {
                if (allowedPair(allowed, children[i], children[j]))
                    continue;
                for (const DrawnPart& a : first) {
                    for (const DrawnPart& b : drawnParts(children[j], shown)) {
                        const QRect overlap = a.rect & b.rect;
                        // Controls that only touch share no pixel: ten pixels wide at x 0 and at x
                        // 10 give an empty intersection.
                        if (!overlap.isEmpty())
                            faults << QStringLiteral("%1 overlaps %2 at %3")
                                          .arg(controlPath(a.control, window), controlPath(b.control, window), rectText(overlap));
                    }
                }
            }
        }
    });
    return faults;
}

QStringList fieldsCuttingTheirText(const QWidget* window)
{
    QStringList found;
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        // Only read-only fields with text are measured. isVisibleTo asks whether the field would
        // show together with the window, so the window itself need not be on the screen.
        if (!field->isVisibleTo(window) || !field->isReadOnly() || field->text().isEmpty())
            continue;
        // The style option is filled by hand because the line edit's own initStyleOption is
        // protected. The frame width matters, as the style takes it off the room left for the
        // text.
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
        // Qt's own margin of two pixels on each side of a field's text.
        const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field)
                             .marginsRemoved(field->textMargins())
                             .width()
            - 4;
        const QFontMetrics metrics = field->fontMetrics();
        // A field scrolls to keep its cursor in view, so text before the cursor that is wider than
        // the room has pushed the start out. This is tested first, since such a text is also too
        // wide as a whole and would otherwise be reported as cut at its end.
        if (metrics.horizontalAdvance(field->text().left(field->cursorPosition())) > room)
            found << QStringLiteral("%1: \"%2\" shows its end, its start hidden")
                         .arg(controlPath(field, window), field->text());
        else if (metrics.horizontalAdvance(field->text()) > room)
            found << QStringLiteral("%1: \"%2\" is cut at its end").arg(controlPath(field, window), field->text());
    }
    return found;
}

QStringList messageFaults(const QWidget* message, const QRect& screen)
{
    QStringList faults;
    // The first label's text only identifies the message in the reported faults; a message without
    // a label gives an empty one.
    const QString text = message->findChild<QLabel*>() ? message->findChild<QLabel*>()->text().simplified() : QString();
    if (!screen.contains(message->frameGeometry()))
        faults << QStringLiteral("message %1 off the screen %2: %3")
                      .arg(rectText(message->frameGeometry()), rectText(screen), text);
    walkShown(message, [&](const QWidget*, const QList<QWidget*>& children) {
        for (const QWidget* child : children) {
            const QRect onScreen(child->mapToGlobal(QPoint(0, 0)), child->size());
            if (!screen.contains(onScreen))
                faults << QStringLiteral("%1 at %2 off the screen: %3")
                              .arg(controlPath(child, message), rectText(onScreen), text);
            const auto* label = qobject_cast<const QLabel*>(child);
            if (!label)
                continue;
            // Where the text's lines are drawn: from the label's top down as
            // far as they reach, however tall the label was made.
            const QRect textArea(label->mapTo(message, QPoint(0, 0)),
                                 QSize(label->width(), std::min(label->height(), label->sizeHint().height())));
            for (const QAbstractButton* button : message->findChildren<QAbstractButton*>()) {
                // Buttons are found at any depth, so label and button are both mapped to the
                // message before their areas are compared.
                const QRect buttonArea(button->mapTo(message, QPoint(0, 0)), button->size());
                if (button->isVisible() && textArea.intersects(buttonArea))
                    faults << QStringLiteral("%1 lies on the text's lines %2 of %3: %4")
                                  .arg(controlPath(button, message), rectText(textArea), controlPath(child, message),
                                       text);
            }
            // A wrapping label breaks its lines itself, so the measurements below, which take the
            // line breaks from the text, do not apply to it.
            if (label->wordWrap())
                continue;
            const QFontMetrics metrics = label->fontMetrics();
            // The first line's accents ("Ü") drawn above the label's top are cut.
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            const QRect inside = label->contentsRect();
            // One full font height plus one line spacing for each further line: height 16 and
            // spacing 18 give 52 for three lines.
            const int linesHeight = metrics.height() + metrics.lineSpacing() * int(lines.size() - 1);
            int lineTop = inside.top();
            if (label->alignment() & Qt::AlignVCenter)
                lineTop += (inside.height() - linesHeight) / 2;
            // The tight rectangle's top is measured from the baseline and is negative above it.
            // With 30 pixels inside for 52 of lines, centring starts them at -11; an ascent of 13
            // and a top of -10 then put the ink at -8, so 8 pixels are cut.
            const int inkTop = lineTop + metrics.ascent() + metrics.tightBoundingRect(lines.first()).top();
            if (inkTop < 0)
                faults << QStringLiteral("%1 cuts the top of its first line by %2 px: %3")
                              .arg(controlPath(child, message))
                              .arg(-inkTop)
                              .arg(lines.first());
            for (QString line : lines) {
                line.remove(QLatin1Char('\r'));
                if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                    faults << QStringLiteral("%1 cuts its line (%2 px wide, shows %3): %4")
                                  .arg(controlPath(child, message))
                                  .arg(metrics.horizontalAdvance(line))
                                  .arg(label->contentsRect().width())
                                  .arg(line);
            }
        }
    });
    return faults;
}

ShownTexts shownTexts(const QWidget* window)
{
    ShownTexts texts;
    const QString name = controlName(window);
    addText(texts, name + QStringLiteral(" title"), window->windowTitle());
    walkShown(window, [&](const QWidget* parent, const QList<QWidget*>& children) {
        // The walk visits the window once as a parent and never as a child, so its own hint and
        // actions are collected here.
        if (parent == window)
            addControlTexts(texts, window, name);
        for (const QWidget* child : children)
            addControlTexts(texts, child, controlPath(child, window));
    });
    return texts;
}

// What the README keeps in English: the captions the program compares with
// its English words, and the words that read the same in German. The
// shortcut bar's legends come from the caption files and stay as written.
bool keptInEnglish(const QTranslator& catalogue, const QString& text)
{
    static const QStringList compared = {
        QStringLiteral("KeyOn"),   QStringLiteral("KeyOff"),   QStringLiteral("German"),
        QStringLiteral("Restore"),
        // The on-screen keyboards' keys.
        QStringLiteral("Shift"),   QStringLiteral("Space"),     QStringLiteral("Del"),
        QStringLiteral("A_Shift"),
    };
    if (compared.contains(text.trimmed()))
        return true;
    // A caption the catalogue gives as it is reads the same in German
    // ("Playlist", "Music Finder", "Setup"), and so does one made only of
    // such words ("Setup        Monitor: 2").
    const auto sameInGerman = [&catalogue](const QString& words) {
        // The catalogue gives an empty string for words it does not hold, so unknown words do not
        // count as the same in German.
        return catalogue.translate(foundation::kCaptionContext, words.toUtf8().constData()) == words;
    };
    // The whole text is tried before its words, because a phrase can be an entry of the catalogue
    // while its single words are not.
    if (sameInGerman(text))
        return true;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    // A text without letters, such as a number, has no word to fail on and is kept.
    bool allSame = true;
    for (const QRegularExpressionMatch& m : word.globalMatch(text))
        allSame = allSame && sameInGerman(m.captured());
    return allSame;
}

QStringList textsStillEnglish(const ShownTexts& english, const ShownTexts& german,
                              const std::function<bool(const QString& text)>& kept)
{
    // Two letters in a row make a word, so single key letters and plain numbers are not taken for
    // English.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    static const QRegularExpression textKey(QStringLiteral("^[0-9]{4,5}$"));
    QStringList found;
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        const QString& text = it.value();
        // A hint that shows the number of its text shows no text at all.
        if (it.key().endsWith(QLatin1String(" hint")) && textKey.match(text).hasMatch()) {
            found << QStringLiteral("%1: \"%2\" (a text key)").arg(it.key(), text);
            continue;
        }
        if (it.key().endsWith(QLatin1String(" hint"))) {
            // Five characters are the length of " hint", so "Setup/stop hint" gives "Setup/stop",
            // the key its caption is stored under.
            const QString control = it.key().chopped(5);
            const QString englishCaption = english.value(control + QStringLiteral(" caption")).trimmed();
            const QString germanCaption = german.value(control + QStringLiteral(" caption")).trimmed();
            const QString named = englishCaption + QLatin1Char(':');
            // Catches a hint whose rest is translated and which therefore differs from the English
            // one: caption "Stop" became "Halt", yet both hints still start with "Stop:". A
            // control whose caption is the same in both languages is left alone.
            if (!englishCaption.isEmpty() && germanCaption != englishCaption && text.startsWith(named)
                && english.value(it.key()).startsWith(named)) {
                found << QStringLiteral("%1: \"%2\" (names the control \"%3\" by its English caption)")
                             .arg(it.key(), text, germanCaption);
                continue;
            }
        }
        // A key found only in the German texts reads as empty in the English ones and so is not
        // reported. The kept test is optional, and an empty function must not be called.
        if (english.value(it.key()) != text || !word.match(text).hasMatch() || (kept && kept(text)))
            continue;
        found << QStringLiteral("%1: \"%2\"").arg(it.key(), text);
    }
    return found;
}

} // namespace brenkolt::test
