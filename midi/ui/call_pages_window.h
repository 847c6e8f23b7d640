#pragma once
// The call-pages help window of display mode: a picture of the mouse and the
// list of what each button and key does, shown while no document viewer runs.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace brenkolt::foundation {
class LanguageTexts;
class MessageService;
} // namespace brenkolt::foundation

namespace brenkolt::midi::ui {

// What the window is built from, read when it is built.
struct CallPagesInputs {
    QWidget* mainWindow = nullptr;
    QString bankName;    // the current record's bank
    QString picturePath; // <program folder>WorkSt/Picture/mouse.jpg
    bool beatOn = false; // Setup's "Beat On"
};

// Owns the call-pages window from the first ShowCallPages(true) to the next
// ShowCallPages(false).
class CallPages {
public:
    CallPages(foundation::MessageService& messages, const foundation::LanguageTexts& texts,
              std::function<CallPagesInputs()> inputs);
    ~CallPages();

    void ShowCallPages(bool Show);
    QWidget* CallPagesWindow() const { return m_window.get(); }

private:
    void build();

    foundation::MessageService& m_messages;
    const foundation::LanguageTexts& m_texts;
    std::function<CallPagesInputs()> m_inputs;
    std::unique_ptr<QWidget> m_window;
};

} // namespace brenkolt::midi::ui
