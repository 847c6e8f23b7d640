#pragma once
// What Create Database and its clean-up passes need from the windows while
// they run: questions and messages, the progress display, a file choice.
// Pending events run through the program's event pump.

#include "foundation/user_message.h"

#include <QString>

namespace brenkolt::songdb {

// The main window's side of a build; tests script it.
class CreateDatabaseUi {
public:
    virtual ~CreateDatabaseUi() = default;
    // AskYesNo in the question colours; True for Yes.
    virtual bool askYesNo(const foundation::UserMessage& question) = 0;
    // Alert or note, by the message's kind.
    virtual void show(const foundation::UserMessage& message) = 0;
    // A fixed text in the warning colours with an OK button.
    virtual void showWarningNote(const QString& text) = 0;
    // The open dialog for a default bank, starting in the Bank folder; empty
    // when nothing was chosen.
    virtual QString chooseDefaultBankSource(const QString& bankFolder) = 0;

    // Progress: the step's caption, the bank or step shown, the bar.
    virtual void setStepLabel(const QString& text) = 0;
    virtual void setCurrentText(const QString& text) = 0;
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // A per-folder limit line ("Bank: Pop >> 251") for the warning list.
    virtual void addLimitLine(const QString& line) = 0;
    virtual void beep() = 0;
};

} // namespace brenkolt::songdb
