#pragma once
// The input box behind an interface, beside the file pickers, so that tests
// answer what a window asks the user to type.

#include <QString>

#include <optional>

class QWidget;

namespace brenkolt::app::ui {

// Asks for one line of text; nullopt when the box was cancelled.
class TextPrompt {
public:
    virtual ~TextPrompt() = default;
    virtual std::optional<QString> askText(QWidget* owner, const QString& caption, const QString& prompt,
                                           const QString& value) = 0;
};

// The class library's input box in the program's language, over the window
// that asks; nullopt when it was cancelled.
std::optional<QString> askTextOverOwner(QWidget* owner, const QString& caption, const QString& prompt,
                                        const QString& value);

// The class library's own input box.
class QtTextPrompt final : public TextPrompt {
public:
    std::optional<QString> askText(QWidget* owner, const QString& caption, const QString& prompt,
                                   const QString& value) override;
};

} // namespace brenkolt::app::ui
