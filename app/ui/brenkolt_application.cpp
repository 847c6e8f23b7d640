// The catch-all at event dispatch.

#include "app/ui/brenkolt_application.h"

#include "foundation/message_service.h"

#include <QtDebug>

#include <exception>

namespace brenkolt::app::ui {

BrenkoltApplication::BrenkoltApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool dispatchCatchingErrors(const std::function<bool()>& dispatch, foundation::MessageService* messages,
                            QWidget* owner)
{
    QString text;
    try {
        return dispatch();
    } catch (const std::exception& error) {
        text = QString::fromLocal8Bit(error.what());
    } catch (...) {
        text = QStringLiteral("Unknown error");
    }
    qWarning().noquote() << "Error in an event handler:" << text;
    // An error while this alert is up is caught by the nested dispatch and,
    // with the one message window already open, only logged.
    if (messages)
        messages->ShowAlert(owner, text);
    return false;
}

bool BrenkoltApplication::notify(QObject* receiver, QEvent* event)
{
    return dispatchCatchingErrors([&] { return QApplication::notify(receiver, event); },
                                  m_messages, activeWindow());
}

} // namespace brenkolt::app::ui
