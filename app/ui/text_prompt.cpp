// The input box of the class library.

#include "app/ui/text_prompt.h"

#include <QInputDialog>

namespace brenkolt::app::ui {

std::optional<QString> QtTextPrompt::askText(QWidget* owner, const QString& caption, const QString& prompt,
                                             const QString& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace brenkolt::app::ui
