#pragma once
// A message service for tests: it records every message, answers questions
// from a script, and never opens a window or blocks.

#include "foundation/message_service.h"
#include "platform/clock/virtual_clock.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace brenkolt::test {

namespace detail {
struct OwnVirtualClock {
    platform::VirtualClock ownClock;
};
} // namespace detail

// Records messages and answers scripted questions; an unscripted question is a
// test failure (answered No).
class ScriptedMessages : private detail::OwnVirtualClock, public foundation::MessageService {
public:
    struct Record {
        QString routine; // "ShowAlert", "AskYesNo", ...
        foundation::MessageWindowKind kind = foundation::MessageWindowKind::None;
        QString text;    // as the caller passed it
        QString prepared;
        quint32 backColour = 0;
        quint32 fontColour = 0;
        int ms = 0;
        QWidget* owner = nullptr;
        bool answer = false; // questions: what was answered
    };

    // Timed notes advance a virtual clock of their own.
    ScriptedMessages();
    // Timed notes advance the given clock (a VirtualClock in tests).
    explicit ScriptedMessages(platform::Clock& clock);

    // Queues the answer to the next question; textPart, when given, must occur
    // in that question's text.
    void answerNext(bool yes, const QString& textPart = {});
    int pendingAnswers() const { return int(m_answers.size()); }

    const std::vector<Record>& records() const { return m_records; }
    QStringList texts() const;          // every message text in order
    QStringList routines() const;       // every routine asked, in order
    int count(const QString& routine) const;
    bool anyTextContains(const QString& part) const;
    void clear() { m_records.clear(); }

    // Runs while a message is "open" (after recording it), so a test can check
    // what happens to messages asked in the meantime.
    std::function<void(const Record&)> whileOpen;

    bool persistentNoteOpen() const
    {
        return state().openKind() == foundation::MessageWindowKind::PersistentNote;
    }

protected:
    bool runQuestion(const foundation::MessageRequest& request) override;
    void runOkNote(const foundation::MessageRequest& request) override;
    void runTimedNote(const foundation::MessageRequest& request) override;
    void openPersistentNote(const foundation::MessageRequest& request) override;
    void closePersistentNote() override;

private:
    struct Answer {
        bool yes;
        QString textPart;
    };
    Record& record(const foundation::MessageRequest& request);
    void notifyOpen();

    std::deque<Answer> m_answers;
    std::vector<Record> m_records;
};

} // namespace brenkolt::test
