#pragma once
// A control whose caption the logic keeps and compares in English ("List
// cancel", "Search") shows it in the program's language; the logic reads it
// back in its English words.

#include <QString>

class QAbstractButton;

namespace brenkolt::foundation::ui {

// Shows the caption through the caption catalogue and keeps its English words.
void setShownCaption(QAbstractButton* button, const QString& english);
// The English words of the caption shown, or the text as it stands where
// something else has set it since.
QString shownCaptionOf(const QAbstractButton* button);

} // namespace brenkolt::foundation::ui
