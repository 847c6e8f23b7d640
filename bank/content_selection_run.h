#pragma once
// One run of the content tool over its target (a bank file, or every bank
// below a folder): the list of banks, the log, the engine pass per bank and
// what the window is to tell the user. The window drives it bank by bank, so
// that it can keep its progress moving and take "Cancel" between banks.

#include "bank/content_engine.h"
#include "bank/content_log.h"
#include "foundation/user_message.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace brenkolt::bank {

// The banks of a target: a path holding ".RGT" is one bank, anything else a
// folder whose "*.rgt" files below it are listed. Unless includeForeign, the
// listed banks whose path holds "FOREIGN" or "DELETED" are left out.
QStringList contentBankFiles(const QString& target, bool includeForeign);

class ContentSelectionRun {
public:
    // Opens MemoryContents.log anew in logFolder and lists the banks. An empty
    // message means the run may go on; otherwise it is what to show (20209
    // without a target, 20205 for a deletion without a group, 20210 with the
    // system's reason when the log cannot be made).
    foundation::UserMessage start(ContentRun run, const ContentToolOptions& options, const QString& target,
                                  bool includeForeign, const QString& logFolder,
                                  const ContentSource* source = nullptr);

    const QStringList& files() const { return m_files; }
    // Runs the engine on bank i; what to tell the user about this bank at
    // once (20204 for a bank of 400,000 bytes or more, which is skipped).
    QList<foundation::UserMessage> processFile(qsizetype i);
    // Closes the log: 20201 with the log's path (20219 with the number of
    // banks looked at and the path when nothing was found, which the log then says),
    // or only 20210 with the path and the system's reason when the log could
    // not be written out.
    QList<foundation::UserMessage> finish();

    const ContentGroups& foundGroups() const { return m_engine.foundGroups(); }
    const QString& logPath() const { return m_logPath; }
    // The banks of another model an import passed over (the window beeps).
    int ignoredCount() const { return m_ignored; }

private:
    ContentEngine m_engine;
    ContentLogFile m_log;
    ContentRun m_run = ContentRun::Scan;
    QString m_logPath;
    QStringList m_files;
    int m_ignored = 0;
    int m_looked = 0; // the banks processFile was called for
};

} // namespace brenkolt::bank
