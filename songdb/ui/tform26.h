#pragma once
// The import guide "Importing your registrations": how a new user brings the
// keyboard's banks into the program, with buttons that open those tools.

#include <QStringList>
#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace brenkolt::songdb::ui {

// Guides the user through importing registrations.
class TForm26 : public QWidget {
    Q_OBJECT
public:
    explicit TForm26(QWidget* parent = nullptr);

    // Shown anew, in front, as the window that stays on top it is made as:
    // a button that took it off the top did so for the tool it opened.
    void showKeptAbove();

    // What the guide reads and the main window's commands its buttons run.
    struct Links {
        std::function<QString()> bankFolder;
        std::function<bool()> portableEdition;
        std::function<void()> openCreateDirectories; // with "Bank" chosen
        std::function<void()> openSync;
        std::function<void()> createDatabase;
        std::function<void()> openSetup;
        std::function<void()> switchLanguage;
    };
    void attach(Links links);
    const Links& links() const { return m_links; }

    // Fills the guide text for the language of the language button.
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

protected:
    bool event(QEvent* event) override;

private:
    void setOnTop(bool onTop);
    void fitText(const QStringList& lines);

    Links m_links;
};

} // namespace brenkolt::songdb::ui
