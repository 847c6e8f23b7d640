#pragma once
// The run-time message windows the user actually sees: built from scratch for
// each message and freed before the routine returns.

#include "foundation/message_layout.h"
#include "foundation/message_service.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class QWidget;

namespace brenkolt::foundation {
class EventPump;
}

namespace brenkolt::app::ui {

// A colour setting (0x00BBGGRR; the class library's "default" value and system
// colours give an invalid QColor, meaning "leave the palette alone").
QColor colourFromSetting(quint32 value);

// The message service with real windows; one per program.
class MessageWindows final : public foundation::MessageService {
public:
    // The pump lets a timed note draw itself while the caller waits on it.
    explicit MessageWindows(foundation::EventPump& pump, platform::Clock& clock = platform::systemClock());
    ~MessageWindows() override;

    // Its font measures and draws message texts; until it is set, the
    // application's font does.
    void setMainWindow(QWidget* mainWindow) { m_mainWindow = mainWindow; }
    QSize MeasureMessageText(const QString& Text) const;

    // The window now open, for tests and for code that must reach it; null
    // when none is open.
    QWidget* currentWindow() const { return m_window.get(); }

    // Button handlers of the run-time windows.
    void GetYesMessageButtonClick();
    void GetNoMessageButtonClick();
    void MessageButtonClick();

protected:
    bool runQuestion(const foundation::MessageRequest& request) override;
    void runOkNote(const foundation::MessageRequest& request) override;
    void runTimedNote(const foundation::MessageRequest& request) override;
    void openPersistentNote(const foundation::MessageRequest& request) override;
    void closePersistentNote() override;

private:
    QFont messageFont() const;
    struct Built;
    Built build(const foundation::MessageRequest& request, const QString& measured);
    QRect ownerRect(QWidget* owner) const;
    QRect workArea(QWidget* owner) const;
    struct FittedText {
        QString shown;
        QSize size;      // the first line's, as the layout measures it
        int extraHeight; // the lines below it
    };
    FittedText fitToArea(const QString& prepared, const QString& measured, const QRect& area) const;
    // Waits, answering the window system only, until the shown note is mapped,
    // and draws it.
    void drawBeforeWaiting();
    void freeWindow();

    foundation::EventPump& m_pump;
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<QDialog> m_window;
    QLabel* m_PersistentNoteLabel = nullptr;
    bool m_QuestionAnswer = false;
};

} // namespace brenkolt::app::ui
