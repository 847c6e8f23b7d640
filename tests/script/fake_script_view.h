#pragma once
// A script view for tests: records messages, answers questions from a queue,
// holds a caret and hands out the files a test chooses.

#include "script/script_host.h"
#include "script/script_view.h"

#include <QList>
#include <QStringList>

#include <deque>

namespace brenkolt::script::test {

class FakeScriptView : public ScriptView {
public:
    bool visible = true;
    bool tableVisible = true;
    int line = 0;
    int column = 0;
    QStringList messages; // keys (or fixed texts) in order
    QStringList questions;
    std::deque<bool> answers; // an unscripted question answers No
    QString saveChoice;
    QString openChoice;
    QString saveFolder, saveProposed, openFolder, openFilter;
    int openFilterEntry = -1;   // the entry the open dialog was to start on
    int chosenFilterEntry = -1; // the entry "chosen" in it; -1 leaves it

    int selected = -1;

    bool isWindowVisible() const override { return visible; }
    void setWindowVisible(bool v) override { visible = v; }
    bool isTableVisible() const override { return tableVisible; }
    void setTableVisible(bool v) override { tableVisible = v; }
    void selectTableLine(int index) override { selected = index; }
    int caretLine() const override { return line; }
    int caretColumn() const override { return column; }
    void setCaret(int l, int c) override
    {
        line = l;
        column = c;
    }
    void showMessage(const foundation::UserMessage& message) override
    {
        messages << message.key;
        messageArguments << message.p1;
    }
    QStringList messageArguments; // the first argument of each message
    // Timed notes as "key ms".
    QStringList timedNotes;
    void showTimedNote(const foundation::UserMessage& message, int ms) override
    {
        timedNotes << message.key + QLatin1Char(' ') + QString::number(ms);
    }
    bool ask(const foundation::UserMessage& message, bool) override
    {
        questions << message.key + (message.p1.isEmpty() ? QString() : QLatin1Char(' ') + message.p1);
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    QString chooseSaveFile(const QString& folder, const QString& proposed, const QString&) override
    {
        saveFolder = folder;
        saveProposed = proposed;
        return saveChoice;
    }
    QString chooseOpenFile(const QString& folder, const QString& filter, int* filterEntry = nullptr) override
    {
        openFolder = folder;
        openFilter = filter;
        if (filterEntry) {
            openFilterEntry = *filterEntry;
            if (chosenFilterEntry >= 0)
                *filterEntry = chosenFilterEntry;
        }
        return openChoice;
    }
    // The input box answers from typed, in order; empty (cancel) when none is left.
    QString askText(const QString& caption, const QString& promptKey, const QString&) override
    {
        inputBoxes << caption + QLatin1Char('|') + promptKey;
        if (typed.empty())
            return {};
        const QString text = typed.front();
        typed.pop_front();
        return text;
    }
    std::deque<QString> typed;
    QStringList inputBoxes;
    int caretToTop = 0;
    int tableFocused = 0;
    int selectionLength = -1;
    void moveCaretToTop() override { ++caretToTop; }
    void focusTable() override { ++tableFocused; }
    void setTableSelectionLength(int length) override { selectionLength = length; }
};

// Records what the window asked of its neighbours.
class FakeScriptHost : public ScriptHost {
public:
    bool fromDisplayMode = false;
    int busyCleared = 0;
    int settingsWritten = 0;
    int hooksStarted = 0;
    int mainAuto = 0;
    bool midiBlocked = false;
    int blockChanges = 0;
    bool mouseMode = true;
    bool mouseModeOn() const override { return mouseMode; }
    // The input pause: +1 per start, -1 per cancel, in order.
    QList<int> inputPauses;
    void startInputPause() override { inputPauses << 1; }
    void cancelInputPause() override { inputPauses << -1; }
    QList<bool> styleWindow; // each show (true) or hide (false)
    void showSetStyleWindow(bool visible) override { styleWindow << visible; }

    void clearActiveFunctionName() override { ++busyCleared; }
    bool openedFromDisplayMode() const override { return fromDisplayMode; }
    void resumeDisplayMode(const std::function<void()>& step) override
    {
        ++hooksStarted;
        step();
    }
    void writeSettingsFiles() override { ++settingsWritten; }
    void setMainTimeSignatureAuto() override { ++mainAuto; }
    QRect beatDisplay; // none while null
    bool beatDisplayExists() const override { return !beatDisplay.isNull(); }
    QRect beatDisplayGeometry() const override { return beatDisplay; }
    void setMidiInputBlocked(bool b) override
    {
        midiBlocked = b;
        ++blockChanges;
    }
};

} // namespace brenkolt::script::test
