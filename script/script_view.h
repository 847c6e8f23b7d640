#pragma once
// What the script logic asks of the window it runs in: editor-only work
// (progress, selection), messages and the file dialogs. The
// defaults do nothing, as the hidden window in live use does. Pending events
// run through the editor's event pump.

#include "foundation/user_message.h"

#include <QRect>
#include <QString>

namespace brenkolt::script {

inline constexpr const char* kScriptFileFilter = "MIDI Scrpit (*.yms)|*.yms|All file (*.*)|*.*";

// The window side of the script logic; tests record through it.
class ScriptView {
public:
    virtual ~ScriptView();

    virtual bool isWindowVisible() const { return false; }
    virtual void setWindowVisible(bool) {}
    virtual bool isTableVisible() const { return true; }
    virtual void setTableVisible(bool) {}
    virtual void showProgress(int /*maximum*/) {}
    virtual void setProgress(int /*position*/) {}
    virtual void hideProgress() {}
    // Selects one table line, focusing the table when the window is visible.
    virtual void selectTableLine(int /*index*/) {}
    virtual void moveCaretToTop() {}
    virtual void focusTable() {}
    // The caret of the table: line and 0-based column.
    virtual int caretLine() const { return 0; }
    virtual int caretColumn() const { return 0; }
    virtual void setCaret(int /*line*/, int /*column*/) {}
    // The controls' values changed in ScriptControls: show them.
    virtual void controlsChanged() {}

    // What the player and its run modes ask of the window.
    virtual void bringToFront() {}
    virtual void repaint() {}
    // The window's frame on the screen.
    virtual QRect windowRect() const { return {}; }
    virtual bool hasTableSelection() const { return false; }
    virtual void setTableSelectionLength(int /*length*/) {}
    // Scrolls the caret into view, then the table one line further down.
    virtual void scrollTableLineDown() {}

    virtual void showMessage(const foundation::UserMessage& /*message*/) {}
    // A note that closes itself after ms milliseconds.
    virtual void showTimedNote(const foundation::UserMessage& /*message*/, int /*ms*/) {}
    // A message over the main window, for errors that outlast the script window's work.
    virtual void showMainWindowMessage(const foundation::UserMessage& message) { showMessage(message); }
    // A question; owner is the main window when mainWindowOwner is set.
    virtual bool ask(const foundation::UserMessage& /*message*/, bool /*mainWindowOwner*/ = false) { return false; }
    // Empty when cancelled. The filter is the form of kScriptFileFilter.
    virtual QString chooseSaveFile(const QString& /*folder*/, const QString& /*proposedName*/,
                                   const QString& /*filter*/)
    {
        return {};
    }
    // FilterEntry, when given, is the filter's entry to start on (0 the
    // first) and receives the one chosen.
    virtual QString chooseOpenFile(const QString& /*folder*/, const QString& /*filter*/, int* /*filterEntry*/ = nullptr)
    {
        return {};
    }
    // The input box: a caption, the prompt's language key and a default; the
    // answer, empty when cancelled.
    virtual QString askText(const QString& /*caption*/, const QString& /*promptKey*/, const QString& /*defaultText*/)
    {
        return {};
    }
};

} // namespace brenkolt::script
