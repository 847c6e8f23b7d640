// A run of the content tool over a bank or a folder of banks.

#include "bank/content_selection_run.h"

#include "bank/bank_format.h"
#include "foundation/captions.h"
#include "platform/paths/file_names.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::bank {

QStringList contentBankFiles(const QString& target, bool includeForeign)
{
    // A bank the user chose is processed wherever it lies.
    if (target.toUpper().contains(QLatin1String(".RGT")))
        return {target.trimmed()};
    QStringList files = platform::listFilesRecursive(target, QStringLiteral("*.rgt"), true);
    if (includeForeign)
        return files;
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        const QString upper = files[i].toUpper();
        if (upper.contains(QLatin1String("FOREIGN")) || upper.contains(QLatin1String("DELETED")))
            files.removeAt(i);
    }
    return files;
}

foundation::UserMessage ContentSelectionRun::start(ContentRun run, const ContentToolOptions& options,
                                                   const QString& target, bool includeForeign,
                                                   const QString& logFolder, const ContentSource* source)
{
    m_run = run;
    m_files.clear();
    m_ignored = 0;
    m_looked = 0;
    m_logPath = QDir::cleanPath(logFolder + QLatin1Char('/') + QLatin1String(kContentLogName));
    if (run == ContentRun::Delete && deleteIdList(options.groups).isEmpty())
        return foundation::UserMessage::alert(QStringLiteral("20205"));
    if (target.trimmed().isEmpty())
        return foundation::UserMessage::alert(QStringLiteral("20209"));
    if (!m_log.open(m_logPath))
        return foundation::UserMessage::alert(QStringLiteral("20210"), QDir::toNativeSeparators(m_logPath),
                                              m_log.errorString());
    m_engine.beginRun(run, options, m_log, source);
    m_files = contentBankFiles(target, includeForeign);
    return {};
}

QList<foundation::UserMessage> ContentSelectionRun::processFile(qsizetype i)
{
    if (i < 0 || i >= m_files.size())
        return {};
    const QString& file = m_files[i];
    ++m_looked;
    const qint64 size = QFileInfo(file).size();
    if (size >= kMaxBankSize) {
        return {foundation::UserMessage::alert(QStringLiteral("20204"), QDir::toNativeSeparators(file),
                                               QString::number(size), QString::number(kMaxBankSize))};
    }
    const bool write = m_run != ContentRun::Scan;
    const ContentFileOutcome outcome = m_engine.ProcessBankFile(m_run == ContentRun::Import ? 2 : 1, write, file);
    if (outcome.ignored)
        ++m_ignored;
    return outcome.messages;
}

QList<foundation::UserMessage> ContentSelectionRun::finish()
{
    // A log without a line would send the user to read nothing.
    const bool nothingFound = m_log.lineCount() == 0;
    const bool oneBank = m_looked == 1;
    if (nothingFound)
        m_log.line(oneBank ? foundation::caption("Nothing found in the bank file.")
                           : foundation::caption("Nothing found in %1 bank files.").arg(m_looked));
    // "Done" points to the log: after a log that could not be written it
    // would name an empty or an old file.
    if (!m_log.close())
        return {foundation::UserMessage::alert(QStringLiteral("20210"), QDir::toNativeSeparators(m_logPath),
                                               m_log.errorString())};
    if (nothingFound)
        return {foundation::UserMessage::note(oneBank ? QStringLiteral("20220") : QStringLiteral("20219"),
                                              oneBank ? QString() : QString::number(m_looked),
                                              QDir::toNativeSeparators(m_logPath))};
    return {foundation::UserMessage::note(QStringLiteral("20201"), QDir::toNativeSeparators(m_logPath))};
}

} // namespace brenkolt::bank
