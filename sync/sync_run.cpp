// The Start button's run over the ticked categories.

#include "sync/sync_run.h"

#include "foundation/device_config.h"
#include "foundation/drive_list.h"
#include "foundation/language_texts.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::sync {

using foundation::UserMessage;

namespace {

// Indexed by row, so the order must match kSyncRowLetters. The comma on each word is part of the
// scheme: with rows 0 and 2 ticked run() builds "Sync: Bank, Style," and chops the last character.
const char* const kSummaryWords[] = {" Bank,", " Midi,", " Style,", " Audio,", " Mpad,", " Text,", " PlayList,"};

UserMessage question(const QString& key, const QString& p1 = {})
{
    return UserMessage{key, p1, {}, {}, UserMessage::Kind::Question};
}

// The marker numbers a drive may carry, with the leading zero of the
// configurations below 10 as well as without it.
QStringList markerNumbers()
{
    // For 7 the list gets "7" and then "07", for 12 just "12", which makes 111 names in all. The
    // ascending order matters to findDriveConfigName, which keeps the last hit.
    QStringList numbers;
    for (int n = 0; n <= 100; ++n) {
        numbers << QString::number(n);
        if (n < 10)
            numbers << QStringLiteral("0%1").arg(n);
    }
    return numbers;
}

void writeMarker(const QString& path)
{
    // The marker's existence is what the other functions test, never its content, so opening and
    // closing it is enough; a marker already there is emptied.
    QFile marker(path);
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.close();
}

QString sameFolder(const QString& path)
{
    // A form for comparison, not for file access: "/Media/Stick/" and "/media/stick" come out
    // equal, and so do two empty folders.
    return QDir::cleanPath(path).toLower();
}

} // namespace

QString markerFileName(const QString& configName)
{
    return QStringLiteral("ConfigV13_") + configName;
}

QString findDriveConfigName(const QString& root, const QString& configName)
{
    const QString base = withTrailingSeparator(root);
    if (!configName.isEmpty() && QFileInfo::exists(base + markerFileName(configName)))
        return configName;
    // The loop runs on after a hit, so with markers 3 and 12 on the drive the result is "12", and
    // with "3" and "03" it is "03".
    QString found;
    for (const QString& n : markerNumbers())
        if (QFileInfo::exists(base + markerFileName(n)))
            found = n;
    return found;
}

void removeStaleMarkers(const QString& root)
{
    // Tests the known names one by one instead of listing the drive, so other files in the root
    // are left alone. The current configuration's marker goes too when its number is in the range.
    const QString base = withTrailingSeparator(root);
    for (const QString& n : markerNumbers())
        if (QFileInfo::exists(base + markerFileName(n)))
            EraseSyncFile(base + markerFileName(n));
}

SyncRun::SyncRun(SyncRunView& view, foundation::EventPump& pump, const foundation::LanguageTexts& texts,
                 SyncState& state, SyncRunMemory& memory)
    : m_view(view), m_pump(pump), m_texts(texts), m_state(state), m_memory(memory)
{
}

bool SyncRun::checkFolders(const SyncRunInput& input)
{
    // A row that is not ticked is not synchronised: its folder may be
    // anything, even never chosen.
    bool failed = false;
    // Goes through all rows before reporting, so that the user sees each wrong field marked but
    // gets a single message.
    for (int row = 0; row < 7; ++row) {
        const SyncRow& r = input.rows[size_t(row)];
        if (!r.ticked)
            continue;
        const bool same = sameFolder(r.workstationFolder) == sameFolder(r.computerFolder);
        // Looked for in the text as entered, because cleanPath in sameFolder would fold "//" into
        // "/" and hide it.
        const bool doubled = r.workstationFolder.contains(QStringLiteral("//"));
        // Rows 0 to 5 fail on equal folders or a doubled separator. The playlist row fails only
        // for a model with playlists, and equal folders count there only while Setup's drive box
        // is shown.
        if (row < 6) {
            if (same || doubled) {
                failed = true;
                m_view.markFolderInvalid(row);
            }
        } else if (((same && input.playlistFieldShown) || doubled) && input.playlistModel) {
            failed = true;
            if (!platform::isFolderSet(r.workstationFolder))
                m_view.markFolderInvalid(row);
        }
    }
    if (failed) {
        m_view.tell(UserMessage::alert(QStringLiteral("3216")));
        return false;
    }
    // Unset folders have their own message, so this second pass is reached only when the first
    // found nothing. The playlist row is not tested here; run() skips an unset folder when it
    // looks for the drive.
    for (int row = 0; row < 6; ++row) {
        if (input.rows[size_t(row)].ticked && !platform::isFolderSet(input.rows[size_t(row)].workstationFolder)) {
            failed = true;
            m_view.markFolderInvalid(row);
        }
    }
    if (failed) {
        m_view.tell(UserMessage::alert(QStringLiteral("3217")));
        return false;
    }
    return true;
}

bool SyncRun::markerStep(const SyncRunInput& input)
{
    // The bank folder the window shows: the one chosen before the first
    // Start is stored only when the window is left.
    const QString bankFolder = input.rows[0].workstationFolder;
    // Row 0 is read whether or not it is ticked, since the marker goes by the bank folder. Without
    // one there is nothing to mark and the run goes on.
    if (!platform::isFolderSet(bankFolder))
        return true;
    const QString name = input.configName;
    // On the computer's own disk the drive root is the system's root or the
    // program's volume: no marker belongs there, and none is asked for.
    const QString root =
        foundation::stickVolumeOf(bankFolder, input.programDir, input.mounts);
    if (root.isEmpty()) {
        m_view.showMarkerState(m_texts.text(QStringLiteral("3258")).replace(QLatin1String("%%%"), name));
        return true;
    }
    const QString marker = withTrailingSeparator(root) + markerFileName(name);
    const auto show = [&](const QString& drive) {
        m_view.showMarkerState(QStringLiteral("Config:") + name + QStringLiteral("  USB/HD:") + drive);
    };
    // Keeps three things in step: the file on the drive, the remembered name and the line in the
    // window.
    const auto mark = [&] {
        writeMarker(marker);
        m_memory.driveConfigName = name;
        show(name);
    };
    // No configuration is remembered for the drive yet. A yes writes the marker, so the existence
    // test below normally ends the step at once; a no goes on to the later questions.
    if (m_memory.driveConfigName.isEmpty() && m_view.ask(question(QStringLiteral("3253"), name)))
        mark();
    if (QFileInfo::exists(marker)) {
        show(m_memory.driveConfigName);
        return true;
    }
    if (name == m_memory.driveConfigName)
        return true;
    // Here a yes ends the run: false makes run() return, before it has locked the window or copied
    // anything.
    if (m_view.ask(question(QStringLiteral("3254"), name))) {
        m_view.unlockAfterRun();
        return false;
    }
    // A no leaves the drive's markers as they are and still lets the run continue.
    if (!m_view.ask(question(QStringLiteral("3255"), name)))
        return true;
    if (QFileInfo::exists(marker)) {
        show(name);
        return true;
    }
    m_view.showMarkerState(QStringLiteral("Config:") + name + QStringLiteral("  USB/HD: ?"));
    // Removal has to come before mark(): its range covers the usual configuration numbers, so in
    // the other order it would delete the marker just written.
    removeStaleMarkers(root);
    mark();
    return true;
}

void SyncRun::run(const SyncRunInput& input)
{
    // The questions and the event pump let the window react in the middle of a run, so a further
    // Start can arrive and must be dropped.
    if (m_memory.running)
        return;
    m_state.aborted = false;
    m_state.notCopied.clear();
    m_state.computerList.clear();
    // The right-hand list holds the drive list during the checks. Each way out of them clears it
    // again, so that the drives do not stay among the files.
    foundation::FillDriveList(m_state.computerList, input.mounts);

    // The last ticked row with a set folder stands for the drive: with rows 0 and 3 ticked it is
    // the folder of row 3.
    QString driveFolder;
    for (const SyncRow& row : input.rows)
        if (row.ticked && platform::isFolderSet(row.workstationFolder))
            driveFolder = row.workstationFolder;
    m_pump.runPending();

    if (!checkFolders(input)) {
        m_state.computerList.clear();
        m_state.aborted = true;
        return;
    }
    // Reached when no row is ticked, or just the playlist row without a set folder.
    if (driveFolder.isEmpty()) {
        m_state.computerList.clear();
        m_view.tell(UserMessage::alert(QStringLiteral("3218")));
        return;
    }
    // A stick that is not mounted leaves its folder on the computer's own
    // disk; nothing may be written there in its place.
    const QString drive = platform::driveRoot(driveFolder, input.mounts);
    // A folder still missing on a mounted drive is accepted, for example "/media/stick/Style" when
    // "/media/stick" is there. The root "/" is excluded from that because it exists on any system
    // and proves nothing about the stick.
    const bool present = !drive.isEmpty()
                         && (QFileInfo(driveFolder).isDir() || (drive != QLatin1String("/") && QFileInfo(drive).isDir()));
    m_state.computerList.clear();
    if (!present) {
        m_view.tell(UserMessage::note(QStringLiteral("3201"), driveFolder));
        return;
    }
    if (!markerStep(input))
        return;

    // Placed after the checks, so a run refused by them creates no folders. A no to the direction
    // question comes later and leaves them in place.
    for (const QString& folder : input.computerFoldersToCreate)
        if (platform::isFolderSet(folder) && !QFileInfo::exists(folder))
            QDir().mkpath(folder);

    m_view.processPendingEvents();
    m_state.zzSourceRenamed = false;
    m_view.clearLog();
    const SyncOptions& options = input.options;
    if (input.rows[0].ticked && !m_memory.bankSyncNoteShown) {
        m_view.tell(UserMessage::note(QStringLiteral("3202")));
        m_memory.bankSyncNoteShown = true;
    }

    // From here on each way out has to clear running, enable Start and unlock the window, as the
    // refusal below and the end of the method do.
    m_memory.running = true;
    m_view.lockForRun();
    m_view.setStartEnabled(false);
    m_state.listsMarked = false;

    QString summary = QStringLiteral("Sync:");
    for (size_t row = 0; row < 7; ++row)
        if (input.rows[row].ticked)
            summary += QLatin1String(kSummaryWords[row]);
    summary.chop(1);
    if (options.syncEmptyDirs)
        summary += m_texts.text(QStringLiteral("3238"));
    if (options.sizeOnly)
        summary += m_texts.text(input.rows[0].ticked ? QStringLiteral("3239") : QStringLiteral("3240"));
    if (options.withoutAsking)
        summary += m_texts.text(QStringLiteral("3241"));
    m_view.tell(UserMessage::note(summary + QStringLiteral(".")));

    const bool fromUsb = options.direction == SyncDirection::SourceUsb;
    const QString confirm = m_texts.text(fromUsb ? QStringLiteral("3242") : QStringLiteral("3243"))
                            + m_texts.text(QStringLiteral("3256"));
    if (!m_view.ask(question(confirm))) {
        m_memory.running = false;
        m_view.setStartEnabled(true);
        m_view.unlockAfterRun();
        return;
    }

    for (size_t row = 0; row < 7; ++row) {
        const SyncRow& r = input.rows[row];
        if (!r.ticked)
            continue;
        m_state.workstationList.clear();
        m_state.computerList.clear();
        m_view.showProgress(0, 1);
        // A copy for this row, so that the playlist exception does not reach the user's options.
        // The runner keeps a reference to it, so it must be declared before the runner and live as
        // long.
        SyncOptions categoryOptions = options;
        if (kSyncRowLetters[row] == QLatin1Char('L'))
            categoryOptions.sizeOnly = false; // playlists always byte by byte
        if (row > 0)
            m_view.showFolderLabels(QStringLiteral(" > ") + r.workstationFolder,
                                    QStringLiteral(" > ") + r.computerFolder);
        const QString source = fromUsb ? r.workstationFolder : r.computerFolder;
        const QString target = fromUsb ? r.computerFolder : r.workstationFolder;
        SyncCategoryRunner category(m_view, m_pump, categoryOptions, m_state);
        // Has to be set before the category starts, or a category that stops could enable Start
        // while later rows are still to come.
        category.setKeepStartDisabled(true);
        category.SyncCategory(withTrailingSeparator(source), withTrailingSeparator(target), kSyncRowLetters[row]);
        m_pump.runPending();
    }

    m_view.showProgress(1, 1);
    m_pump.runPending();
    m_view.beep();
    m_view.tell(UserMessage::note(m_state.aborted ? QStringLiteral("3204")
                                  : fromUsb      ? QStringLiteral("3205")
                                                 : QStringLiteral("3206")));
    // No file stays behind unnamed: each one the run did not copy, with why.
    if (!m_state.notCopied.isEmpty()) {
        // The message gives the full count but at most 20 names: for 23 files it says 23, lists 20
        // and ends with "…".
        constexpr qsizetype kNamed = 20;
        QString names = QStringLiteral("\n") + m_state.notCopied.mid(0, kNamed).join(QLatin1Char('\n'));
        if (m_state.notCopied.size() > kNamed)
            names += QStringLiteral("\n…");
        m_view.tell(UserMessage::alert(QStringLiteral("3257"), QString::number(m_state.notCopied.size()), names));
    }
    m_view.setStartEnabled(true);
    m_memory.running = false;
    if (!options.withoutAsking && m_state.zzSourceRenamed)
        m_view.tell(UserMessage::note(QStringLiteral("3207")));
    m_view.unlockAfterRun();
}

} // namespace brenkolt::sync
