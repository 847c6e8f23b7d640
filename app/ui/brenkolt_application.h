#pragma once
// The program's application object: an error escaping an event handler is
// shown to the user once and the program goes on, instead of ending it.

#include <QApplication>

#include <functional>

namespace brenkolt::foundation {
class MessageService;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

// Runs one dispatch; an exception escaping it is logged and shown with
// ShowAlert on owner (when messages is set), and false is returned.
bool dispatchCatchingErrors(const std::function<bool()>& dispatch, foundation::MessageService* messages,
                            QWidget* owner);

// QApplication with the catch-all at event dispatch.
class BrenkoltApplication : public QApplication {
    Q_OBJECT
public:
    BrenkoltApplication(int& argc, char** argv);

    // Where caught errors are shown (with ShowAlert); without one they are
    // only logged.
    void setMessageService(foundation::MessageService* messages) { m_messages = messages; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    foundation::MessageService* m_messages = nullptr;
};

} // namespace brenkolt::app::ui
