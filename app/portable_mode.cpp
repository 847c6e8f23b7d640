// The portable start: counting the stick's banks and moving stored folders to
// the stick's drive.

#include "app/portable_mode.h"
#include "foundation/captions.h"

#include "foundation/last_config.h"
#include "foundation/settings_lines.h"
#include "platform/paths/whole_file.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <optional>
#include <utility>

namespace brenkolt::app {

namespace {

// Reads the configuration number from LastConfig.ini, reports how many banks lie below that
// configuration's bank folder, and offers to rewrite the stored folders to the program's drive.
// runPortableMode leads this; on a yes it rewrites the main settings, then the numbered
// configurations, through helpers that read a file into lines, swap drive roots and write the
// whole file back. Write problems go to the prompts and do not stop the remaining files.
// moveBookLinks is a separate, later step that needs the previous drive, which runPortableMode
// hands back in its outcome.
constexpr const char* kMainSettingsFile = "BrenkoltV13.ini";
constexpr const char* kPortableConfigSuffix = "_DirectoryV13.ini";
constexpr const char* kHardDisk = "Hard disk";
constexpr const char* kUsbFloppy = "USB/Floppy";
// DirLine values count from 1, so this one serves both as the playlist folder's line number and as
// the count of lines up to and including it.
constexpr int kLastComputerSideLine = int(foundation::DirLine::PlaylistFolder);

// Each computer-side folder beside the workstation folder of the same kind; a
// pair that is equal after the move would make sync copy a folder onto itself.
constexpr std::array<std::pair<foundation::DirLine, foundation::DirLine>, 7> kFolderPairs{{
    {foundation::DirLine::BankFolder, foundation::DirLine::WorkstationBankDir},
    {foundation::DirLine::MidiFolder, foundation::DirLine::WorkstationMidiDir},
    {foundation::DirLine::AudioFolder, foundation::DirLine::WorkstationAudioDir},
    {foundation::DirLine::StyleFolder, foundation::DirLine::WorkstationStyleDir},
    {foundation::DirLine::MpadFolder, foundation::DirLine::WorkstationMpadDir},
    {foundation::DirLine::TxtFolder, foundation::DirLine::WorkstationTextDir},
    {foundation::DirLine::PlaylistFolder, foundation::DirLine::WorkstationPlaylistDir},
}};

// The lines of a text file without their line ends; nullopt when it cannot be
// opened.
std::optional<QList<QByteArray>> readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file ending in a line end splits into one extra empty piece, which is dropped:
    // "a\r\nb\r\n" gives "a" and "b". Just one piece goes, so blank lines at the end of a file
    // survive a rewrite and line numbers stay put.
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// Empty when written, else the standard box's text with the whole path and
// the system's reason; the file then stays as it was.
QString writeLines(const QString& path, const QList<QByteArray>& lines)
{
    QByteArray bytes;
    // Each line gets CR LF, so a file that had bare LF ends comes back with CR LF after a rewrite.
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    const QString reason = platform::writeWholeFile(path, bytes);
    if (reason.isEmpty())
        return {};
    return QStringLiteral("Directory or file no write access: ") + path + QLatin1Char('\n') + reason;
}

void sayIfFailed(const QString& problem, foundation::StartupPrompts& prompts)
{
    if (!problem.isEmpty())
        prompts.ShowMessage(problem);
}

QString withoutTrailingSlash(const QString& drive)
{
    // The size check keeps the root "/" from becoming empty; "/media/stick/" becomes
    // "/media/stick".
    return drive.size() > 1 && drive.endsWith(QLatin1Char('/')) ? drive.chopped(1) : drive;
}

int countBankFiles(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return 0;
    int count = 0;
    // Hidden and system files count too, and the name filter ignores letter case, so "A.RGT" is
    // counted.
    QDirIterator it(folder, {QStringLiteral("*.rgt")}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

// Moves one stored line when it holds a set folder; other lines stay as they are.
bool moveLine(QByteArray& line, const PortableEnvironment& env, const QString& newDrive)
{
    const QString text = QString::fromUtf8(line);
    // Leaving before the conversion back to UTF-8 keeps the bytes of a line that is no set folder
    // exactly as they were read.
    if (!env.folderIsSet(text))
        return false;
    line = moveToDrive(text, newDrive, env.driveRoot).toUtf8();
    return true;
}

void moveMainSettings(const PortableEnvironment& env, const QString& newDrive, foundation::StartupPrompts& prompts)
{
    const QString path = env.programDir + QLatin1String(kMainSettingsFile);
    auto lines = readLines(path);
    // Without a readable main settings file there is nothing to move; the configurations are still
    // handled by the caller.
    if (!lines)
        return;
    for (QByteArray& line : *lines) {
        // Program paths keep their drive: the viewers and players live on the computer.
        if (!line.toUpper().contains(".EXE"))
            moveLine(line, env, newDrive);
    }
    sayIfFailed(writeLines(path, *lines), prompts);
}

void moveConfigFile(const PortableEnvironment& env, const QString& path, const QString& newDrive,
                    bool hardDisk, foundation::StartupPrompts& prompts)
{
    auto lines = readLines(path);
    if (!lines)
        return;
    // On a hard disk the workstation folders stay where the keyboard's stick is.
    const int lastMoved = hardDisk ? kLastComputerSideLine : int(lines->size());
    // The loop stops at the shorter of the two limits, since a configuration file may have fewer
    // lines than the computer side needs.
    for (int i = 0; i < lines->size() && i < lastMoved; ++i)
        moveLine((*lines)[i], env, newDrive);
    // The pairs are compared after the move but before the write, so a clash leaves this file
    // unchanged on disk. The caller still goes on to the next configuration.
    for (const auto& [computer, workstation] : kFolderPairs) {
        const int a = int(computer) - 1;
        const int b = int(workstation) - 1;
        if (b < lines->size() && lines->at(a) == lines->at(b)) {
            prompts.ShowMessage(QStringLiteral(
                "A \"Brenkolt\" and a \"USB\" directory are the same. No drive customization."));
            return;
        }
    }
    sayIfFailed(writeLines(path, *lines), prompts);
}

} // namespace

bool isPortableExecutable(const QString& executablePath)
{
    const QString upper = executablePath.toUpper();
    // With the extension the name may stand anywhere in the path; without it the file name must
    // match exactly, so a mere folder called "BrenkoltUsb" does not count.
    return upper.contains(QLatin1String("BRENKOLTUSB.EXE"))
           || QFileInfo(executablePath).fileName().toUpper() == QLatin1String("BRENKOLTUSB");
}

QString portableCaption(const QString& caption)
{
    QString result = caption;
    // The match is case-sensitive. Pass a caption through once: a second pass would turn
    // "BrenkoltUsb" into "BrenkoltUsbUsb".
    return result.replace(QLatin1String("Brenkolt"), QLatin1String("BrenkoltUsb"));
}

QString moveToDrive(const QString& path, const QString& newDrive,
                    const std::function<QString(const QString&)>& driveRoot)
{
    // With root "/media/old/" and new drive "/media/new/", "/media/old/Banks" becomes
    // "/media/new/Banks". An empty root cuts nothing off, so newDrive is simply put in front of
    // the path.
    const QString oldRoot = driveRoot(path);
    return newDrive + path.mid(oldRoot.size());
}

PortableOutcome runPortableMode(const PortableEnvironment& env, foundation::StartupPrompts& prompts,
                                bool restartMarkerExists)
{
    PortableOutcome outcome;

    // A program folder that refuses LastConfig.ini is said once, with the
    // path and the reason, and not tried again in the same start.
    bool lastConfigRefused = false;
    const auto resetLastConfig = [&] {
        if (lastConfigRefused)
            return;
        const QString problem = foundation::writeLastConfigOrSayWhy(env.programDir, 0);
        lastConfigRefused = !problem.isEmpty();
        sayIfFailed(problem, prompts);
    };
    QString number = QStringLiteral("0");
    if (QFile::exists(env.programDir + QLatin1String(foundation::kLastConfigFileName))) {
        const auto lines = readLines(env.programDir + QLatin1String(foundation::kLastConfigFileName));
        // A file that exists but is empty or unreadable gives an empty number, not "0"; the
        // configuration name is then the bare suffix.
        number = lines && !lines->isEmpty() ? QString::fromUtf8(lines->first()).trimmed() : QString();
    } else {
        resetLastConfig();
    }
    const QString configFile = env.programDir + number + QLatin1String(kPortableConfigSuffix);
    // configFile keeps the name built above, so the reset does not change which configuration this
    // start tries to open.
    if (!QFile::exists(configFile))
        resetLastConfig();

    if (const auto lines = readLines(configFile)) {
        QString bankFolder;
        // The bank folder is taken from the second line; a file with a single line supplies that
        // line instead.
        if (lines->size() >= 2)
            bankFolder = QString::fromUtf8(lines->at(1));
        else if (lines->size() == 1)
            bankFolder = QString::fromUtf8(lines->at(0));
        // The folder is looked up on the program's drive whatever drive is stored, so the count is
        // already right for the stick before any move. Nothing is written here.
        bankFolder = moveToDrive(bankFolder, env.programDrive, env.driveRoot);
        const int count = countBankFiles(bankFolder);
        if (!restartMarkerExists)
            prompts.ShowMessage(QString::number(count) + env.bankCountText + bankFolder);
    } else {
        prompts.ShowMessage(configFile + QStringLiteral(" not found! "));
        // The run goes on after this: the drive question below is still asked, and the caller
        // learns of the failure from the outcome.
        outcome.terminate = true;
    }

    const QString programDriveName = withoutTrailingSlash(env.programDrive);
    // For the drive "/media/stick/" this is "/media/stick: ", so the entry "/media/stick:
    // USB/Floppy" leaves the type "USB/Floppy".
    const QString itemStart = programDriveName + QStringLiteral(": ");
    QString proposal;
    QString programDriveType;
    for (const QString& item : env.driveList) {
        if (!item.startsWith(itemStart))
            continue;
        programDriveType = item.mid(itemStart.size());
        if (programDriveType == QLatin1String(kUsbFloppy))
            proposal = env.programDrive;
    }

    if (const auto lines = readLines(env.programDir + QLatin1String(kMainSettingsFile))) {
        // Once the main settings can be read, the PDF folder's drive alone decides. The proposal
        // made from the drive type therefore counts only when that file cannot be read.
        proposal.clear();
        const int pdfLine = int(foundation::MainLine::PdfFolder) - 1;
        if (pdfLine < lines->size()) {
            const QString pdfFolder = QString::fromUtf8(lines->at(pdfLine));
            // Letter case is ignored, so roots that differ only in case count as the same drive
            // and raise no question.
            if (env.folderIsSet(pdfFolder)
                && QString::compare(env.driveRoot(pdfFolder), env.programDrive, Qt::CaseInsensitive) != 0) {
                proposal = env.programDrive;
                outcome.previousDrive = env.driveRoot(pdfFolder);
            }
        }
    }

    if (!proposal.isEmpty()) {
        // Set as soon as the question is due, so it holds even when the user declines.
        outcome.hideDriveList = true;
        const QString question = QStringLiteral("Change configuration to the drive ")
                                 + withoutTrailingSlash(proposal) + QStringLiteral(" ?");
        if (prompts.Confirm(foundation::caption("Question"), question)) {
            moveMainSettings(env, proposal, prompts);
            // The type was found for the program's drive, and a proposal is always that drive. If
            // the list had no entry for it, the type is empty and all configuration lines are
            // moved.
            const bool hardDisk = programDriveType == QLatin1String(kHardDisk);
            // Gaps in the numbering are skipped, and numbers carry no leading zero: 7 gives
            // "7_DirectoryV13.ini".
            for (int n = 0; n <= 99; ++n) {
                const QString path = env.programDir + QString::number(n) + QLatin1String(kPortableConfigSuffix);
                if (QFile::exists(path))
                    moveConfigFile(env, path, proposal, hardDisk, prompts);
            }
            outcome.driveChanged = true;
            outcome.newDrive = proposal;
        }
    }

    outcome.showImportGuide = true;
    return outcome;
}

QStringList moveBookLinks(const QString& pdfFolder, const QString& previousDrive, const QString& newDrive)
{
    QStringList problems;
    // An empty previousDrive must stop here, because every path starts with an empty string and
    // would get newDrive put in front.
    if (pdfFolder.isEmpty() || !QFileInfo(pdfFolder).isDir() || previousDrive.isEmpty()
        || previousDrive == newDrive)
        return problems;
    QStringList files;
    QDirIterator it(pdfFolder, {QStringLiteral("*.bok")}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    // The paths are collected before the first rewrite, so the directory walk is over when files
    // below it start to change.
    while (it.hasNext())
        files << it.next();
    for (const QString& file : files) {
        const auto lines = readLines(file);
        if (!lines || lines->isEmpty())
            continue;
        // Only the first line is used, and a rewritten link file consists of that line alone.
        const QString line = QString::fromUtf8(lines->first());
        // " -page <n> <path>": a native path begins after the first " /", as
        // the viewer's reader splits it.
        const qsizetype blank = line.indexOf(QLatin1String(" /"));
        if (blank < 0)
            continue;
        // For " -page 3 /media/old/a.pdf" blank is 8, so the path starts at 9 with its slash. The
        // left part " -page 3 " is kept, and "/media/new/" gives " -page 3 /media/new/a.pdf".
        const QString path = line.mid(blank + 1);
        // The closing slash of previousDrive matters: "/media/old/" does not match a path under
        // "/media/old2/".
        if (!path.startsWith(previousDrive))
            continue;
        const QString moved = line.left(blank + 1) + newDrive + path.mid(previousDrive.size());
        if (const QString problem = writeLines(file, {moved.toUtf8()}); !problem.isEmpty())
            problems << problem;
    }
    return problems;
}

} // namespace brenkolt::app
