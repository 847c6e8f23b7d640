/*
 * Walks a window's widget tree into a map from control path to shown text, and compares two such
 * maps for entries whose text did not change. visibleTexts enters the window's own title and hint,
 * then collect descends and lengthens the path by one controlName a level. stillEnglish pairs
 * entries by key, so both maps must come from the same window with the same controls shown.
 */
#include "tests/journey/visible_texts.h"

#include "tests/journey/sibling_overlaps.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWidget>

namespace brenkolt::test {
namespace {

QString captionOf(const QWidget* w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return {};
}

void collect(const QWidget* parent, const QString& path, QMap<QString, QString>& texts)
{
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        // isHidden is false for a child that is unseen only because its parent is, so a window not
        // yet shown can be read too. Skipping a control here skips everything below it.
        if (!w || w->isWindow() || w->isHidden())
            continue;
        const QString here = path + QLatin1Char('/') + controlName(w);
        const QString caption = captionOf(w).trimmed();
        if (!caption.isEmpty())
            texts.insert(here + QStringLiteral("#caption"), caption);
        if (!w->toolTip().trimmed().isEmpty())
            texts.insert(here + QStringLiteral("#hint"), w->toolTip().trimmed());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.insert(here + QStringLiteral("#tab%1").arg(i), tabs->tabText(i).trimmed());
        }
        collect(w, here, texts);
    }
}

// Text that reads the same in every language.
bool carriesNoLanguage(const QString& text)
{
    // Two letters in a row count as language: "12:30 h" has none, while "MP3" matches through "MP"
    // and is left out only when `kept` names it.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z\u00C0-\u024F]{2,}"));
    return !letters.match(text).hasMatch();
}

} // namespace

QMap<QString, QString> visibleTexts(const QWidget* window)
{
    QMap<QString, QString> texts;
    if (!window->windowTitle().trimmed().isEmpty())
        texts.insert(controlName(window) + QStringLiteral("#title"), window->windowTitle().trimmed());
    if (!window->toolTip().trimmed().isEmpty())
        texts.insert(controlName(window) + QStringLiteral("#hint"), window->toolTip().trimmed());
    collect(window, controlName(window), texts);
    return texts;
}

QStringList stillEnglish(const QMap<QString, QString>& english, const QMap<QString, QString>& german,
                         const QStringList& kept)
{
    QStringList faults;
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        // An entry found only in the German map has nothing to be compared with and is passed
        // over.
        if (!english.contains(it.key()) || english.value(it.key()) != it.value())
            continue;
        if (carriesNoLanguage(it.value()) || kept.contains(it.value()))
            continue;
        faults << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
    }
    return faults;
}

} // namespace brenkolt::test
