#pragma once
// A control whose caption the logic keeps and compares in English ("List
// cancel", "Search") shows it in the program's language; the logic reads it
// back in its English words.

#include <QString>

class QAbstractButton;

namespace brenkolt::foundation::ui {

// Qt reads a single "&" in the caption of a button, box, tab or menu as the
// mark of a keyboard shortcut and hides it; no caption of the program marks
// one, so every "&" it holds ("Removed $-,.!?&", a bank "Rock & Roll") is a
// character the user must see.
QString captionShownAsWritten(QString text);

// Shows the caption through the caption catalogue and keeps its English words.
void setShownCaption(QAbstractButton* button, const QString& english);
// The English words of the caption shown, or the text as it stands where
// something else has set it since.
QString shownCaptionOf(const QAbstractButton* button);

} // namespace brenkolt::foundation::ui
