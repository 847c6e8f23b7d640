#pragma once
// The journeys' own look at a window's language: every caption and hint a
// user can see, keyed by the control's path, so that the same window in two
// languages can be compared. Kept small and apart so that a shared language
// check can take it over.

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

namespace brenkolt::test {

// "<path>#caption" and "<path>#hint" of every visible control (and the
// window's title as "<window>#title") with its text.
QMap<QString, QString> visibleTexts(const QWidget* window);

// The entries shown in German with their English text unchanged, leaving out
// what carries no language (numbers, signs, one letter) and the `kept` texts.
QStringList stillEnglish(const QMap<QString, QString>& english, const QMap<QString, QString>& german,
                         const QStringList& kept);

} // namespace brenkolt::test
