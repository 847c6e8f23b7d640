#pragma once
// The one road by which windows speak to the user: questions, notes, alerts,
// timed and persistent notes. The one-window rule lives here, so that it holds
// for the real windows and for the scripted answerer of the tests alike.

#include "foundation/user_message.h"
#include "foundation/wait.h"
#include "platform/clock/clock.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

namespace brenkolt::foundation {

class LanguageTexts;

// Colours are the settings' 0x00BBGGRR values.
constexpr quint32 kColourBlack = 0x000000;

// What the message windows take from the settings; the defaults are the
// built-in colour defaults until the start-up code wires the real settings.
struct MessageSettings {
    quint32 ColorQuestionBack = 0x00FFFF;
    quint32 ColorInfoBackgr = 0x00E6E6;
    quint32 ColorWarningBackgr = 0x014DFE;
    quint32 ColorWarningFont = 0x80FFFF;
    bool beep = true; // Setup's "Beep"
};

enum class MessageWindowKind {
    None,
    Question,
    OkNote,
    TimedNote,
    TimedNoteQuiet,
    TimedNoteAt,
    PersistentNote,
};

// The shared state of the message windows: which one is open
// (MessageDialogForm) and the timed-note flags. At most one window at a time.
class MessageWindowState {
public:
    bool MessageDialogForm() const { return m_open != MessageWindowKind::None; }
    MessageWindowKind openKind() const { return m_open; }
    bool TimedNoteBusy() const { return m_timedNoteBusy; }
    bool TimedNoteShowing() const { return m_timedNoteShowing; }

    // Takes the one window slot for a message of this kind; false when the
    // message must be dropped (another window open, or a timed note running).
    bool tryOpen(MessageWindowKind kind);
    // Frees the slot taken by tryOpen and clears the flags that kind set.
    void close(MessageWindowKind kind);

private:
    MessageWindowKind m_open = MessageWindowKind::None;
    bool m_timedNoteBusy = false;
    bool m_timedNoteShowing = false;
};

// CheckBoxDialogForm: the one selection window built at run time (the bank
// export's choice, "Select Voice Part"); empty while none is open. A request
// for a second one is refused.
class SelectionWindowSlot {
public:
    bool CheckBoxDialogForm() const { return m_window != nullptr; }
    QWidget* window() const { return m_window; }
    // False, and nothing changes, while another selection window is open.
    bool tryOpen(QWidget* window)
    {
        if (m_window || !window)
            return false;
        m_window = window;
        return true;
    }
    void close() { m_window = nullptr; }

private:
    QWidget* m_window = nullptr;
};

// One message as a window implementation receives it.
struct MessageRequest {
    MessageWindowKind kind = MessageWindowKind::None;
    QString routine; // the public routine asked: "ShowAlert", "AskYesNo", ...
    QWidget* owner = nullptr; // for ShowTimedNoteAt: the Form the note sits on
    QWidget* anchor = nullptr;
    QString text;     // as the caller gave it
    QString prepared; // padded as the window shows it
    quint32 backColour = 0;
    quint32 fontColour = kColourBlack;
    int ms = 0;
    bool beep = false;
};

// The message windows; subclasses show them (the real windows) or record them
// (tests). Callers use the public routines only.
class MessageService {
public:
    explicit MessageService(platform::Clock& clock = platform::systemClock());
    virtual ~MessageService();
    MessageService(const MessageService&) = delete;
    MessageService& operator=(const MessageService&) = delete;

    void setSettingsProvider(std::function<MessageSettings()> provider);
    MessageSettings settings() const;
    // The texts that show(UserMessage) looks keys up in; without them the key
    // itself is shown.
    void setTexts(const LanguageTexts* texts) { m_texts = texts; }
    const LanguageTexts* texts() const { return m_texts; }
    // Told true before a modal message window (a question, an OK note) opens
    // and false after it closed: display mode lets the pointer go meanwhile.
    void setModalHook(std::function<void(bool opening)> hook) { m_modalHook = std::move(hook); }

    // True for Yes; False at once, without showing anything, while another
    // message window is open.
    bool AskYesNo(QWidget* Owner, const QString& Text, quint32 BackColour, quint32 FontColour);
    void ShowOkNote(QWidget* Owner, const QString& Text, quint32 BackColour, quint32 FontColour);
    void ShowNote(QWidget* Owner, const QString& Text);
    void ShowAlert(QWidget* Owner, const QString& Text);
    // Anchor: callers in several places pass the owner a second time; it is
    // accepted and the note is placed on Owner.
    void ShowTimedNote(QWidget* Owner, const QString& Text, quint32 BackColour, quint32 FontColour,
                       int Ms, QWidget* Anchor = nullptr);
    void ShowTimedNoteQuiet(QWidget* Owner, const QString& Text, quint32 BackColour,
                            quint32 FontColour, int Ms);
    void ShowTimedNoteAt(const QString& Text, quint32 BackColour, quint32 FontColour, QWidget* Form,
                         int Ms);
    void ShowPersistentNote(QWidget* Owner, const QString& Text, quint32 BackColour,
                            quint32 FontColour, bool Show);

    // Shows what logic returned, by its kind: Alert -> ShowAlert, Note ->
    // ShowNote, TimedNote -> ShowTimedNote (info colours, timedMs), Question ->
    // AskYesNo (question colours). Returns the answer for a question, true
    // otherwise; an empty message shows nothing.
    bool show(QWidget* owner, const UserMessage& message, int timedMs = 2000);
    // The final text of a message (language text with its arguments).
    QString messageText(const UserMessage& message) const;

    // Whether a message window is open.
    bool MessageDialogForm() const { return m_state.MessageDialogForm(); }
    bool TimedNoteBusy() const { return m_state.TimedNoteBusy(); }
    bool TimedNoteShowing() const { return m_state.TimedNoteShowing(); }
    const MessageWindowState& state() const { return m_state; }
    // The holder of the run-time selection windows.
    SelectionWindowSlot& selectionWindow() { return m_selectionWindow; }

    // Blocks for at least Ms milliseconds without processing events.
    void WaitMs(int Ms);
    platform::Clock& clock() const { return m_clock; }

protected:
    // Each is called with the window slot already taken and frees nothing; the
    // service frees the slot when it returns.
    virtual bool runQuestion(const MessageRequest& request) = 0;
    virtual void runOkNote(const MessageRequest& request) = 0;
    // Shows the note, waits request.ms on the service's clock, and removes it.
    virtual void runTimedNote(const MessageRequest& request) = 0;
    virtual void openPersistentNote(const MessageRequest& request) = 0;
    virtual void closePersistentNote() = 0;

private:
    void okNote(const QString& routine, QWidget* owner, const QString& text, quint32 backColour,
                quint32 fontColour);
    void timedNote(MessageWindowKind kind, QWidget* owner, QWidget* anchor, const QString& text,
                   quint32 backColour, quint32 fontColour, int ms);

    platform::Clock& m_clock;
    std::function<MessageSettings()> m_settingsProvider;
    const LanguageTexts* m_texts = nullptr;
    std::function<void(bool)> m_modalHook;
    MessageWindowState m_state;
    SelectionWindowSlot m_selectionWindow;
};

} // namespace brenkolt::foundation
