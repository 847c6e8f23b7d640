// The scripted message service of the tests.

#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

namespace brenkolt::test {

// Stands in for the windows of a message service: each request that reaches an override becomes a
// Record, and control returns without a user. Questions take their answers from a first-in,
// first-out queue, so a test fills it with answerNext before the code under test asks. The own
// clock sits in a base class listed before MessageService because bases are built in that order,
// and a member would not exist yet when MessageService takes its reference.
ScriptedMessages::ScriptedMessages() : foundation::MessageService(ownClock) {}

ScriptedMessages::ScriptedMessages(platform::Clock& clock) : foundation::MessageService(clock) {}

void ScriptedMessages::answerNext(bool yes, const QString& textPart)
{
    m_answers.push_back({yes, textPart});
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const Record& r : m_records)
        out << r.text;
    return out;
}

QStringList ScriptedMessages::routines() const
{
    QStringList out;
    for (const Record& r : m_records)
        out << r.routine;
    return out;
}

int ScriptedMessages::count(const QString& routine) const
{
    int n = 0;
    for (const Record& r : m_records)
        n += r.routine == routine ? 1 : 0;
    return n;
}

bool ScriptedMessages::anyTextContains(const QString& part) const
{
    for (const Record& r : m_records) {
        if (r.text.contains(part))
            return true;
    }
    return false;
}

void ScriptedMessages::notifyOpen()
{
    // A copy: the hook may ask for more messages, which grows the record list.
    if (whileOpen) {
        const Record current = m_records.back();
        whileOpen(current);
    }
}

// The returned reference holds only until the next record, since the vector may move its elements
// when it grows.
ScriptedMessages::Record& ScriptedMessages::record(const foundation::MessageRequest& request)
{
    Record r;
    r.routine = request.routine;
    r.kind = request.kind;
    r.text = request.text;
    r.prepared = request.prepared;
    r.backColour = request.backColour;
    r.fontColour = request.fontColour;
    r.ms = request.ms;
    r.owner = request.owner;
    m_records.push_back(r);
    return m_records.back();
}

bool ScriptedMessages::runQuestion(const foundation::MessageRequest& request)
{
    bool answer = false;
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unscripted question: " << request.text.toStdString();
    } else {
        const Answer next = m_answers.front();
        m_answers.pop_front();
        // A mismatch fails the test, yet the answer is used up and given, so later questions keep
        // their place in the script.
        if (!next.textPart.isEmpty() && !request.text.contains(next.textPart)) {
            ADD_FAILURE() << "Question \"" << request.text.toStdString()
                          << "\" does not contain the scripted \""
                          << next.textPart.toStdString() << "\"";
        }
        answer = next.yes;
    }
    // The answer is stored before the hook runs, because the hook gets a copy of the record and
    // may add records that invalidate the reference.
    record(request).answer = answer;
    notifyOpen();
    return answer;
}

void ScriptedMessages::runOkNote(const foundation::MessageRequest& request)
{
    record(request);
    notifyOpen();
}

void ScriptedMessages::runTimedNote(const foundation::MessageRequest& request)
{
    record(request);
    notifyOpen();
    WaitMs(request.ms);
}

// Unlike the other kinds, a persistent note is recorded without running whileOpen.
void ScriptedMessages::openPersistentNote(const foundation::MessageRequest& request)
{
    record(request);
}

void ScriptedMessages::closePersistentNote() {}

} // namespace brenkolt::test
