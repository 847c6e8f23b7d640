/*
 * Each call from the sync code lands in a public field that a test reads afterwards. Start button
 * changes, locks, questions and messages also go into one shared list, events, so a test can check
 * their order across kinds. Log lines, progress, beeps and folder marks leave no entry there.
 */
#pragma once
// A Sync window for tests: it records the log, the messages and the state of
// the Start button, and answers questions from a script (Yes unless told).

#include "sync/sync_category.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace brenkolt::test {

class RecordingSyncView : public sync::SyncRunView {
public:
    void appendLog(const QString& line) override { log << line; }
    void showProgress(int position, int maximum) override
    {
        // Only the latest pair is kept; earlier steps are overwritten.
        progress = position;
        progressMax = maximum;
    }
    void processPendingEvents() override { ++repaints; }
    void setStartEnabled(bool on) override
    {
        startEnabled = on;
        // The parentheses are needed, as << binds tighter than ?:.
        events << (on ? QStringLiteral("start on") : QStringLiteral("start off"));
    }
    void lockForRun() override
    {
        locked = true;
        events << QStringLiteral("lock");
    }
    void unlockAfterRun() override
    {
        locked = false;
        events << QStringLiteral("unlock");
    }
    bool ask(const foundation::UserMessage& question) override
    {
        events << QStringLiteral("ask ") + question.key;
        asked << question;
        // Runs after the question is recorded and before the answer is looked up, so the hook can
        // still set answers for this very question. An empty hook is skipped, as calling it would
        // throw.
        if (onAsk)
            onAsk(question);
        return answers.value(question.key, true);
    }
    void tell(const foundation::UserMessage& message) override
    {
        events << QStringLiteral("tell ") + message.key;
        told << message;
    }
    void beep() override { ++beeps; }
    void markFolderInvalid(int row) override { invalidRows << row; }
    void showMarkerState(const QString& text) override { markerState = text; }
    void showFolderLabels(const QString& workstation, const QString& computer) override
    {
        labels << workstation + QStringLiteral(" | ") + computer;
    }
    // Empties the log alone; events, asked and told keep their entries.
    void clearLog() override { log.clear(); }

    // Keys in the order asked, a repeated question once per asking.
    QStringList keysAsked() const
    {
        QStringList keys;
        for (const auto& q : asked)
            keys << q.key;
        return keys;
    }
    QStringList keysTold() const
    {
        QStringList keys;
        for (const auto& m : told)
            keys << m.key;
        return keys;
    }

    QStringList log;
    QStringList events;
    QList<foundation::UserMessage> asked;
    QList<foundation::UserMessage> told;
    // By message key: {"k", false} makes ask return false for "k" and true for other keys.
    QHash<QString, bool> answers;
    std::function<void(const foundation::UserMessage&)> onAsk;
    QList<int> invalidRows;
    QStringList labels;
    QString markerState;
    int progress = 0;
    int progressMax = 0;
    int repaints = 0;
    int beeps = 0;
    bool startEnabled = true;
    bool locked = false;
};

} // namespace brenkolt::test
