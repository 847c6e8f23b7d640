// The input box of the class library.

#include "app/ui/text_prompt.h"

#include "foundation/captions.h"
#include "foundation/ui/window_places.h"

#include <QInputDialog>

namespace brenkolt::app::ui {

std::optional<QString> askTextOverOwner(QWidget* owner, const QString& caption, const QString& prompt,
                                        const QString& value)
{
    QInputDialog box(owner);
    box.setObjectName(QStringLiteral("TextPrompt"));
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(value);
    box.setOkButtonText(foundation::caption("Ok"));
    box.setCancelButtonText(foundation::caption("Cancel"));
    // Over the window that asks: the pointer on its way to a box elsewhere
    // would leave a window that closes when the pointer leaves it.
    foundation::ui::centreOnOwner(&box, owner);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<QString> QtTextPrompt::askText(QWidget* owner, const QString& caption, const QString& prompt,
                                             const QString& value)
{
    return askTextOverOwner(owner, caption, prompt, value);
}

} // namespace brenkolt::app::ui
