#pragma once
// A read-only field that shows a text longer than itself shows its beginning:
// Qt leaves the cursor at the end of a text set in code, and the field then
// scrolls to it, so the reader sees "andeln in Tyros5" for "Umwandeln in Tyros5".

class QLineEdit;

namespace brenkolt::foundation::ui {

// From now on, every text the field takes is shown from its first character.
void keepTextStartShown(QLineEdit* field);

} // namespace brenkolt::foundation::ui
