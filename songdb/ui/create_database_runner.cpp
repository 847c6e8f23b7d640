// The windows' side of Create Database and of the FNR pool command.

#include "songdb/ui/create_database_runner.h"

#include "foundation/app_context.h"
#include "foundation/busy_guard.h"
#include "foundation/captions.h"
#include "foundation/message_service.h"
#include "songdb/create_database_ui.h"
#include "songdb/fnr_midi_file.h"
#include "songdb/ui/create_database_progress.h"

#include <QApplication>
#include <QInputDialog>

namespace brenkolt::songdb::ui {

namespace {

// Speaks through the message service and the progress panel; the build paces
// its repaints itself.
class WindowBuildUi : public CreateDatabaseUi {
public:
    // The panel is held by reference and must outlive this object. The picker is kept by value and
    // may be empty.
    WindowBuildUi(foundation::AppContext& context, QWidget* owner, CreateDatabaseProgress& progress,
                  ChooseFile chooseFile)
        : m_context(context), m_owner(owner), m_progress(progress), m_chooseFile(std::move(chooseFile))
    {
    }

    bool askYesNo(const foundation::UserMessage& question) override
    {
        return m_context.messages.show(m_owner, question);
    }
    void show(const foundation::UserMessage& message) override { m_context.messages.show(m_owner, message); }
    void showWarningNote(const QString& text) override
    {
        // The settings are fetched for every note, so a warning uses the colours in force at that
        // moment.
        const foundation::MessageSettings s = m_context.messages.settings();
        m_context.messages.ShowOkNote(m_owner, text, s.ColorWarningBackgr, s.ColorWarningFont);
    }
    QString chooseDefaultBankSource(const QString& bankFolder) override
    {
        // Without a picker the answer is an empty string, the same as Qt's pickers give on Cancel.
        return m_chooseFile ? m_chooseFile(bankFolder, QLatin1String(kDefaultBankFilter)) : QString();
    }
    void setStepLabel(const QString& text) override { m_progress.setStepLabel(text); }
    void setCurrentText(const QString& text) override { m_progress.setCurrentText(text); }
    void setProgressVisible(bool visible) override { m_progress.setProgressVisible(visible); }
    void setProgressMaximum(int maximum) override { m_progress.setMaximum(maximum); }
    void setProgressPosition(int position) override { m_progress.setPosition(position); }
    void setBusyCursor(bool busy) override
    {
        // Qt keeps override cursors on a stack, so one is pushed or popped just when the state
        // changes. Two calls with true followed by one with false still leave the normal cursor.
        if (busy && !m_busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (!busy && m_busy)
            QApplication::restoreOverrideCursor();
        m_busy = busy;
    }
    void addLimitLine(const QString& line) override { m_progress.addLimitLine(line); }
    void beep() override { QApplication::beep(); }
    // Puts the cursor back if the build ends while it is still marked busy; otherwise the wait
    // cursor would stay for the whole program.
    ~WindowBuildUi() override { setBusyCursor(false); }

private:
    foundation::AppContext& m_context;
    QWidget* m_owner;
    CreateDatabaseProgress& m_progress;
    ChooseFile m_chooseFile;
    bool m_busy = false;
};

} // namespace

CreateDatabase::Outcome runCreateDatabase(foundation::AppContext& context, QWidget* mainWindow, const QRect& gridArea,
                                          CreateDatabaseHost& host, PlaylistCheckAccess& playlists,
                                          CreateDatabaseFlags& flags, ChooseFile chooseFile)
{
    // The panel lives on the stack and goes away with the return. It is declared before the ui and
    // the build, so it is destroyed after both.
    CreateDatabaseProgress progress(mainWindow);
    progress.setGeometry(gridArea);
    progress.show();
    // Raised above its sibling widgets, since the grid occupies the same area of the same parent.
    progress.raise();
    WindowBuildUi ui(context, mainWindow, progress, std::move(chooseFile));
    CreateDatabase build(context.settings, context.programDir, flags, host, ui, playlists, context.pump);
    return build.run();
}

void runCreateFnrMidiFiles(foundation::AppContext& context, QWidget* mainWindow, QString& ActiveFunctionName,
                           const std::function<void(bool)>& setLongJobRunning,
                           const std::function<void()>& writeSettings)
{
    // The refusal returns before the name is claimed, so the running command keeps its own name.
    if (!ActiveFunctionName.isEmpty()) {
        context.messages.show(mainWindow, foundation::busyAlert(ActiveFunctionName));
        return;
    }
    ActiveFunctionName = QStringLiteral("Create FNR MIDI");
    const int channel = context.settings.setup.fnrChannel;
    QInputDialog ask(mainWindow);
    ask.setObjectName(QStringLiteral("FnrCountQuestion"));
    ask.setWindowTitle(fnrInputCaption(channel));
    ask.setLabelText(foundation::caption(kFnrInputPrompt));
    ask.setTextValue(QStringLiteral("0"));
    ask.setOkButtonText(foundation::caption("Ok"));
    ask.setCancelButtonText(foundation::caption("Cancel"));
    // Cancel is treated as the answer "0", which goes through the same call as a typed "0"; the
    // steps after it, which release the name, run either way.
    const QString answer = ask.exec() == QDialog::Accepted ? ask.textValue() : QStringLiteral("0");
    if (setLongJobRunning)
        setLongJobRunning(true);
    const FnrPoolOutcome out = createFnrPoolFiles(answer, channel, context.settings.FnrCounter, context.programDir);
    // The settings are written right after files were made and before the message is shown, so the
    // counter does not wait for the user to close it.
    if (out.filesMade && writeSettings)
        writeSettings();
    if (!out.message.isEmpty())
        context.messages.show(mainWindow, out.message, out.timedMs);
    // The name and the long-job mark are released after the message, so the command counts as
    // running while it is open.
    ActiveFunctionName.clear();
    if (setLongJobRunning)
        setLongJobRunning(false);
}

} // namespace brenkolt::songdb::ui
