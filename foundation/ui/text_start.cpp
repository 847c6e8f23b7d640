// Read-only fields that show the beginning of their text.

#include "foundation/ui/text_start.h"

#include <QLineEdit>

namespace brenkolt::foundation::ui {

void keepTextStartShown(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field] { field->setCursorPosition(0); });
    // The same text set again changes nothing but puts the cursor at its end;
    // the reader's own moves, with the field focused, stay where they go.
    QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [field] {
        if (!field->hasFocus())
            field->setCursorPosition(0);
    });
    field->setCursorPosition(0);
}

} // namespace brenkolt::foundation::ui
