#pragma once
// The note window for longer built-in texts; it lives as long as the program
// and is only shown and hidden.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace brenkolt::app::ui {

// The "Info" note window: a memo and an "Ok" button that hides it.
class TForm20 : public QWidget {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);

    // Shows Text centred over Owner, in Owner's colour; returns at once.
    void ShowNoteWindow(QWidget* Owner, const QString& Text);

    void Button1Click();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCloseQuery(bool& CanClose);
};

} // namespace brenkolt::app::ui
