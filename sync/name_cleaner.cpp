// The file-name cleaner's scan and its job state.

#include "sync/name_cleaner.h"

#include "bank/song_link_queries.h"
#include "foundation/captions.h"
#include "foundation/event_pump.h"
#include "foundation/wait.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>

namespace brenkolt::sync {

namespace {

// The return after the switch serves a value outside the enumerators and falls back to the
// semicolon, which is also the default in ScanRequest.
char separatorChar(ContentsSeparator separator)
{
    switch (separator) {
    case ContentsSeparator::Tab: return '\t';
    case ContentsSeparator::Comma: return ',';
    case ContentsSeparator::Semicolon: return ';';
    }
    return ';';
}

QString separatorAlertKey(ContentsSeparator separator)
{
    switch (separator) {
    case ContentsSeparator::Tab: return QStringLiteral("15201");
    case ContentsSeparator::Comma: return QStringLiteral("15202");
    case ContentsSeparator::Semicolon: return QStringLiteral("15203");
    }
    return QStringLiteral("15203");
}

bool holdsAnyOf(const QByteArray& s, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        if (s.contains(part))
            return true;
    return false;
}

QString singleDelimiters(QString path)
{
    const QString doubled(2, QLatin1Char(kPathDelimiter));
    // One pass replaces pairs that do not overlap, so a longer run needs several: four delimiters
    // become two, then one.
    while (path.contains(doubled))
        path.replace(doubled, QString(QLatin1Char(kPathDelimiter)));
    return path;
}

} // namespace

bool ScanRequest::contents() const
{
    // Blanks and case do not count, so " .csv " is a list file too. Outside extension mode the
    // answer is false whatever the extension says.
    const QString upper = extension.trimmed().toUpper();
    return extensionMode && (upper == QLatin1String(".CSV") || upper == QLatin1String(".TSV"));
}

NameCleaner::NameCleaner(platform::Clock& clock, foundation::EventPump* pump) : m_clock(&clock), m_pump(pump) {}

NameCleaner::~NameCleaner()
{
    // The result is dropped here: whoever must know that the log could not be written calls
    // closeJob before the object goes.
    closeJob();
}

bool NameCleaner::pumpAndStop()
{
    // Events run before the flag is read, so a requestBreak made by one of them stops the loop at
    // this entry and not at the next.
    if (m_pump)
        m_pump->runPending();
    return m_breakRequested || (m_pump && m_pump->exitRequested());
}

// Rules are only ever set here, never cleared, so scan can pass one RuleOptions through all names
// and collect what they call for together.
void NameCleaner::guessOptions(const QByteArray& name, bool beatMarkers, RuleOptions& options)
{
    if (name.contains('_') || name.contains(' '))
        options.set(NameRule::WordStarts);
    if (beatMarkers && holdsAnyOf(name, {"+0.", "+1.", "+2.", "+3.", "+4.", "+5.", "+6.", "+7.", "+8.", "+9."}))
        options.set(NameRule::BeatMarkers);
    // The size test and the loop bound keep digit(i + 3) inside the name. "Mood.s123" has 9
    // characters, so i ends at 5, the "s", and its digits stand at 6 to 8.
    if ((name.contains(".s") || name.contains(".t")) && name.size() > 3) {
        // Kept as the users know it: a lone "t" counts as much as "s" and three digits.
        for (qsizetype i = 0; i < name.size() - 3; ++i) {
            const char c = name.at(i);
            const auto digit = [&name](qsizetype k) { return name.at(k) >= '0' && name.at(k) <= '9'; };
            if (c == 't' || (c == 's' && digit(i + 1) && digit(i + 2) && digit(i + 3))) {
                options.set(NameRule::IconNumber);
                break;
            }
        }
    }
    // Names are held as UTF-8 bytes, so each of these letters is sought as its two-byte sequence.
    if (holdsAnyOf(name, {"\xC3\xA4", "\xC3\x84", "\xC3\xB6", "\xC3\x96", "\xC3\xBC", "\xC3\x9C", "\xC3\x9F"}))
        options.set(NameRule::Umlauts);
    if (name.contains('~') || name.contains('%'))
        options.set(NameRule::BracketChars);
    if (holdsAnyOf(name, {"{", "}", "[", "]", "(", ")"})) {
        options.set(NameRule::BracketChars);
        options.set(NameRule::BracketGroups);
    }
    if (holdsAnyOf(name, {"@", "&", "!", "'", "#", ",", "<", ">", "+"}))
        options.set(NameRule::Punctuation);
    if (name.contains(' ') || name.contains('"'))
        options.set(NameRule::BlanksQuotes);
    if (!StripLeadingDigits(name).isEmpty())
        options.set(NameRule::LeadingDigits);
    if (!AllCharsAllowed(name))
        options.set(NameRule::AllowedChars);
}

bool NameCleaner::loadContentsColumn(const QString& path, ContentsSeparator separator, int column,
                                     QList<QByteArray>& entries, foundation::UserMessage* alert)
{
    entries.clear();
    QFile file(path);
    // A file that cannot be opened is no separator error: the result is true with an empty list,
    // which scan then ends as NoEntry.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const char sep = separatorChar(separator);
    bool wrongSeparator = false;
    // Entry 0 is thus the first data line. renameContents drops the header in the same way and
    // finds its rows by this index, so both must change together.
    file.readLine(); // the header
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Left on, the line end would become part of the last column's cell.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // One line without the separator is enough to refuse the whole file, and a blank line
        // between the rows counts as such a line.
        if (!line.contains(sep))
            wrongSeparator = true;
        const QList<QByteArray> fields = line.split(sep);
        // A short row still takes its place, so that the renaming finds every
        // later row by its index.
        entries.append(column >= 1 && column <= fields.size() ? fields.at(column - 1) : QByteArray());
    }
    if (!wrongSeparator)
        return true;
    // The cleared list makes scan go on to NoEntry, so the window gets the separator alert first
    // and alert 15205 after it.
    entries.clear();
    if (alert)
        *alert = foundation::UserMessage::alert(separatorAlertKey(separator));
    return false;
}

ScanOutcome NameCleaner::scan(const ScanRequest& request, CleanerJobView& view)
{
    ScanOutcome outcome;
    if (!platform::isFolderSet(request.bankFolder))
        return outcome;
    if (request.scanText == QLatin1String("*.*")) {
        outcome.end = ScanEnd::NothingPicked;
        outcome.messages.append(foundation::UserMessage::note(QStringLiteral("15212")));
        return outcome;
    }
    // A "Break" left over from an earlier run would otherwise stop this scan at its first entry.
    m_breakRequested = false;
    m_notePending = false;
    m_jobRunning = true;
    m_skipped = 0;
    m_contents = request.contents();
    view.scanStarted();

    m_scanRoot = singleDelimiters(request.scanText);
    m_entries.clear();
    // Extension mode outranks bank mode, whose switch is on by default and may still be set beside
    // it.
    const bool bankMode = request.bankMode && !request.extensionMode;
    if (m_contents) {
        // The extension .TSV means tabs whatever separator was picked; the picked one counts for
        // .CSV only.
        const ContentsSeparator separator = request.extension.trimmed().toUpper() == QLatin1String(".TSV")
                                                ? ContentsSeparator::Tab
                                                : request.separator;
        foundation::UserMessage alert;
        if (!loadContentsColumn(request.scanText, separator, request.column, m_entries, &alert))
            outcome.messages.append(alert);
    } else {
        const qsizetype all = m_scanRoot.indexOf(QLatin1String("*.*"), 0, Qt::CaseInsensitive);
        if (all >= 0) {
            m_scanRoot.remove(all, 3);
            QString mask = QStringLiteral("*.rgt");
            if (!bankMode) {
                const QString extension = request.extension.trimmed();
                // An extension of ".mid" gives the mask "*.mid".
                mask = extension == QLatin1String("*.*") || extension.isEmpty() ? QStringLiteral("*.*")
                                                                                  : QLatin1Char('*') + extension;
            }
            for (const QString& path : platform::listFilesRecursive(m_scanRoot, mask, true)) {
                // What a killed write left beside a bank is no file to rename.
                if (!platform::isSaveLeftover(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)))
                    m_entries.append(path.toUtf8());
            }
        } else {
            m_entries.append(m_scanRoot.toUtf8());
        }
    }

    // 65530 entries still pass, 65531 do not. The test comes before the log is opened, so a
    // refused scan leaves no new log.
    if (m_entries.size() > kMaxCleanerEntries) {
        outcome.end = ScanEnd::TooMany;
        outcome.messages.append(
            foundation::UserMessage::alert(QStringLiteral("15204"), QString::number(m_entries.size())));
        m_entries.clear();
        return outcome;
    }
    if (m_entries.isEmpty()) {
        outcome.end = ScanEnd::NoEntry;
        outcome.messages.append(foundation::UserMessage::alert(QStringLiteral("15205")));
        return outcome;
    }

    const auto broken = [&]() {
        outcome.end = ScanEnd::Broken;
        return outcome;
    };
    if (bankMode) {
        // Running backwards, a removal shifts only entries that were already examined.
        for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
            if (pumpAndStop())
                return broken();
            // The song database's own folders, spelled as it writes them.
            const QByteArray& entry = m_entries.at(i);
            // The whole path is searched, case-sensitively. The foreign switch lets "_FOREIGN_"
            // through but never "DELETED".
            if (entry.contains("DELETED") || (!request.foreign && entry.contains("_FOREIGN_")))
                m_entries.removeAt(i);
        }
    }

    QStringList shown;
    shown.reserve(m_entries.size());
    for (const QByteArray& entry : m_entries)
        shown.append(QString::fromUtf8(entry));
    view.entriesShown(shown);
    if (m_pump)
        m_pump->runPending();
    foundation::WaitMs(1000, *m_clock);

    // An open log is carried on by later scans until closeJob, so its text and counts are reset
    // only when a new one is opened. A contents scan opens none.
    if (!m_contents && !m_log.isOpen()) {
        m_logPath = QDir::cleanPath(request.dbFolder) + QLatin1Char(kPathDelimiter) + QStringLiteral("RenameLog.txt");
        m_logged = {};
        m_logText.clear();
        if (!platform::isFolderSet(request.dbFolder) || !m_log.open(m_logPath)) {
            outcome.end = ScanEnd::LogFailed;
            outcome.logPath = m_logPath;
            return outcome;
        }
    }
    outcome.logPath = m_logPath;

    if (bankMode) {
        for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
            if (pumpAndStop())
                return broken();
            bank::PerMemory<bool> flags{};
            QByteArray& entry = m_entries[i];
            if (!bank::FindS835Memories(QString::fromUtf8(entry), flags))
                continue;
            ++m_skipped;
            // The star marks the bank as set aside: the guessing loop below passes it over, and
            // renameFiles lists it as skipped in its journal.
            entry.prepend('*');
            QByteArray memories = "Mem:";
            bool first = true;
            // Memories count from 1, so flags[0] is not read. Flags at 1 and 4 give "Mem:1,4".
            for (int m = 1; m <= bank::kMaxMemories; ++m) {
                if (!flags[size_t(m)])
                    continue;
                if (!first)
                    memories.append(',');
                memories.append(QByteArray::number(m));
                first = false;
            }
            writeLog(foundation::caption("Skipped (FNR link included) %1 %2")
                         .arg(QString::fromUtf8(entry), QString::fromLatin1(memories))
                         .toUtf8()
                     + '\n');
            // The count was raised above, so the view gets 29 lines at most; later banks are only
            // logged and counted.
            if (m_skipped < 30)
                view.bankSetAside(QString::fromUtf8(entry + ' ' + memories));
        }
    }

    const QString upperExtension = request.extension.trimmed().toUpper();
    const bool beatMarkers = bankMode || (request.extensionMode && upperExtension == QLatin1String(".RGT"));
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (pumpAndStop())
            return broken();
        const QByteArray& entry = m_entries.at(i);
        if (entry.contains('*'))
            continue;
        // A list cell is examined whole, while a path is reduced to its file name so that its
        // folders tick no rules.
        guessOptions(m_contents ? entry : fileNameOf(entry), beatMarkers, outcome.guessed);
    }

    outcome.skipped = m_skipped;
    if (m_skipped > 0)
        outcome.messages.append(foundation::UserMessage::alert(QStringLiteral("15206"), QString::number(m_skipped)));
    outcome.messages.append(foundation::UserMessage::note(QStringLiteral("15213")));
    outcome.end = ScanEnd::Done;
    return outcome;
}

CheckOutcome NameCleaner::check(const CheckSettings& settings)
{
    // With no rule ticked, the job is not marked running and the work list stays as it was.
    if (!settings.options.any())
        return runCheck(m_entries, settings);
    m_jobRunning = true;
    if (m_pump)
        m_pump->runPending();
    // Whether the entries are list cells was settled by the last scan, so its answer replaces the
    // caller's in a copy of the settings.
    CheckSettings own = settings;
    own.contents = m_contents;
    CheckOutcome outcome = runCheck(m_entries, own, [this] {
        if (m_pump)
            m_pump->runPending();
    });
    // The next check and the rename start from the list this check returned.
    m_entries = outcome.entries;
    return outcome;
}

bool NameCleaner::closeJob()
{
    m_entries.clear();
    m_jobRunning = false;
    m_notePending = true;
    // Without an open log, as after a contents scan alone, there is nothing to write and that
    // counts as success.
    if (!m_log.isOpen())
        return true;
    return m_log.commit();
}

} // namespace brenkolt::sync
