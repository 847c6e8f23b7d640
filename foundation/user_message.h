#pragma once
// What logic hands back to a window when the user must be told something: a
// numbered text key and its up to three arguments. Only windows show it.

#include <QString>

namespace brenkolt::foundation {

struct UserMessage {
    enum class Kind { Alert, Note, TimedNote, Question };

    QString key; // numbered language key ("2314"), or a fixed English text
    QString p1, p2, p3;
    Kind kind = Kind::Alert;

    bool isEmpty() const { return key.isEmpty(); }
    static UserMessage alert(QString key, QString p1 = {}, QString p2 = {}, QString p3 = {})
    {
        return {std::move(key), std::move(p1), std::move(p2), std::move(p3), Kind::Alert};
    }
    static UserMessage note(QString key, QString p1 = {}, QString p2 = {}, QString p3 = {})
    {
        return {std::move(key), std::move(p1), std::move(p2), std::move(p3), Kind::Note};
    }
};

} // namespace brenkolt::foundation
