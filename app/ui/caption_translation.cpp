// Captions that code compares (such as a button that reads "Cancel" while a
// job runs) are left out of the catalogue, so that the comparisons still hold.

#include "app/ui/caption_translation.h"

#include "foundation/ui/hint_display.h"
#include "foundation/ui/shown_caption.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QWidget>

namespace brenkolt::app::ui {

namespace {

QString translated(const QString& text)
{
    if (text.trimmed().isEmpty())
        return text;
    return QCoreApplication::translate(kCaptionContext, text.toUtf8().constData());
}

// A caption drawn by a control that takes "&" as a shortcut mark.
QString shownCaption(const QString& text)
{
    return foundation::ui::captionShownAsWritten(translated(text));
}

void translateActions(QWidget* owner)
{
    for (QAction* action : owner->actions()) {
        action->setText(shownCaption(action->text()));
        if (QMenu* menu = action->menu()) {
            menu->setTitle(shownCaption(menu->title()));
            translateActions(menu);
        }
    }
}

// A read-only memo holds a fixed text at creation (Setup's Help Steps); it is
// translated a line at a time, so that a catalogue line is one step.
void translateLines(QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = translated(line);
    const QString joined = lines.join(QLatin1Char('\n'));
    if (joined != text)
        memo->setPlainText(joined);
}

} // namespace

void translateCaptions(QWidget* window)
{
    window->setWindowTitle(translated(window->windowTitle()));
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(translated(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(shownCaption(button->text()));
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            group->setTitle(shownCaption(group->title()));
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && memo->isReadOnly())
            translateLines(memo);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setPlaceholderText(translated(edit->placeholderText()));
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setPlaceholderText(translated(combo->placeholderText()));
        translateActions(w);
    }
}

void showHintTexts(QWidget* window, const std::function<QString(const QString& key)>& text)
{
    static const QRegularExpression key(QStringLiteral("^[0-9]{4,5}$"));
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (key.match(w->toolTip()).hasMatch())
            foundation::ui::showHint(w, w->toolTip(), text(w->toolTip()));
    }
}

} // namespace brenkolt::app::ui
