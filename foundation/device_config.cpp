// Naming, numbering and the folder tree of device configurations.

#include "foundation/device_config.h"

#include "foundation/settings_files.h"
#include "platform/paths/mount_table.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace brenkolt::foundation {

namespace {

// CreateOldTagDirs, createConfigurationDirs and followBankWithInfoFolder build their subfolder
// from this one constant, so all three agree on the name.
const QString kForeign = QStringLiteral("_FOREIGN_");

// A text without c comes back whole, which lets LastPathComponent chain three calls without
// testing for each separator. A text that ends in c gives an empty result.
QString afterLast(const QString& text, QChar c)
{
    const qsizetype at = text.lastIndexOf(c);
    return at < 0 ? text : text.mid(at + 1);
}

bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// The path without one trailing separator and without its last component.
QString parentOf(const QString& path)
{
    // The trailing separator has to go first, or the parent of "/p/Usb3/Bank/" would come out as
    // "/p/Usb3/Bank" instead of "/p/Usb3". The later of the two kinds of separator makes the cut,
    // so mixed paths work. "/Bank" and a text without a separator both give an empty result.
    QString p = path;
    if (p.size() > 1 && isSeparator(p.back()))
        p.chop(1);
    const qsizetype cut = std::max(p.lastIndexOf(QLatin1Char('/')), p.lastIndexOf(QLatin1Char('\\')));
    return cut >= 0 ? p.left(cut) : QString();
}

// A folder setting that may be created: it has a drive and is no prompt.
bool creatable(const QString& path)
{
    return !isUnsetText(path) && platform::hasDrive(path.trimmed());
}

// mkpath also creates missing parents. A caller that must not bring an absent device root into
// being therefore tests missingDeviceFolder before it comes here.
void makePath(const QString& path)
{
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
}

// Pointers to members let AnyFolderMissing and anyConfigFolderAbsent walk the same eight settings
// of whichever Settings they are given. The info, PDF, Doc and music finder folders are not in the
// list, so their absence is not noticed by either check.
const QString SetupValues::* const kConfigFolders[] = {
    &SetupValues::dbFolder, &SetupValues::bankFolder,  &SetupValues::midiFolder,  &SetupValues::audioFolder,
    &SetupValues::styleFolder, &SetupValues::mpadFolder, &SetupValues::textFolder, &SetupValues::playlistFolder,
};

} // namespace

QString LastPathComponent(const QString& Path)
{
    // The trim serves only this test; blanks around a path that is not empty stay in the result. A
    // path that ends in a separator, such as "F:/Bank/", gives an empty name.
    if (Path.trimmed().isEmpty())
        return {};
    return afterLast(afterLast(afterLast(Path, QLatin1Char('\\')), QLatin1Char(':')), QLatin1Char('/'));
}

bool dirNameInvalid(const QString& Name)
{
    // Refusing the dot also rules out "." and "..", which would lead assignNewConfigFolders out of
    // the folder it builds. An empty name passes.
    for (const char c : {'\\', '/', ':', '.'}) {
        if (Name.contains(QLatin1Char(c)))
            return true;
    }
    return false;
}

QString NormalizeFolderPath(const QString& text)
{
    QString result = text.trimmed();
    // The size test keeps a lone "/" and also keeps back() from being called on an empty text.
    // Only one separator goes, so "F:/Bank//" becomes "F:/Bank/".
    if (result.size() > 1 && isSeparator(result.back()))
        result.chop(1);
    return result;
}

QString setupConfigItem(int number)
{
    return mainConfigItem(number) + QLatin1String(kDirSettingsSuffix);
}

QString mainConfigItem(int number)
{
    return number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number);
}

int configNumberOfItem(const QString& item)
{
    // "03_DirectoryV13.ini" gives "03", then "3", then 3. An item without '_' is taken whole. An
    // empty part or a negative number ends as -1.
    QString number = item.section(QLatin1Char('_'), 0, 0).trimmed();
    if (number.size() == 2 && number.at(0) == QLatin1Char('0'))
        number.remove(0, 1);
    bool ok = false;
    const int n = number.toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

int nextFreeConfigNumber(const QStringList& setupItems)
{
    // Gaps are filled first: with the items for 0, 1 and 3 in the list the result is 2. An item
    // that differs only in letter case counts as taken.
    int n = 0;
    while (setupItems.contains(setupConfigItem(n), Qt::CaseInsensitive))
        ++n;
    return n;
}

QString deviceFolderFor(const QString& programDir, int number)
{
    // The number is not padded here: configuration 3 is "03" in the lists but "Usb3" on disk.
    // keyboardDriveFolders and deviceFolderToDelete recognise device folders by this pattern, so
    // another prefix would have to be added to both.
    return programDir + QStringLiteral("Usb") + QString::number(number);
}

void assignNewConfigFolders(Settings& s, const QString& programDir, int number)
{
    // The separator is part of D because the templates are bare names. Only the settings change
    // here; no folder is created.
    const QString D = deviceFolderFor(programDir, number) + QLatin1Char('/');
    SetupValues& c = s.setup;
    c.dbFolder = D + QStringLiteral("DB");
    c.bankFolder = D + s.TemplateBankDir;
    c.midiFolder = D + s.TemplateMidiDir;
    c.audioFolder = D + s.TemplateAudioDir;
    c.styleFolder = D + s.TemplateStyleDir;
    c.mpadFolder = D + s.TemplateMpadDir;
    c.textFolder = D + s.TemplateTextDir;
    c.playlistFolder = D + s.TemplatePlaylistDir;
    s.NewConfigurationAwaitsKeyboardType = true;
    // This is the same path that infoFolderForBank derives from the bank folder set above, so both
    // ways of filling the info folder agree.
    c.infoFolder = D + QStringLiteral("InfoFile");
}

bool DirMissing(const QString& Path)
{
    return creatable(Path) && !QFileInfo(Path.trimmed()).isDir();
}

bool AnyFolderMissing(const Settings& settings)
{
    // Folders that are unset or have no drive are passed over, because DirMissing is false for
    // them.
    return std::any_of(std::begin(kConfigFolders), std::end(kConfigFolders),
                       [&](auto member) { return DirMissing(settings.setup.*member); });
}

bool anyConfigFolderAbsent(const Settings& settings)
{
    // There is no test for a usable setting here, so an empty folder setting counts as absent,
    // unlike in AnyFolderMissing.
    return std::any_of(std::begin(kConfigFolders), std::end(kConfigFolders),
                       [&](auto member) { return !QFileInfo(settings.setup.*member).isDir(); });
}

QString deviceRootFolder(const Settings& settings)
{
    const SetupValues& c = settings.setup;
    // The bank folder decides as soon as its text is usable, whether or not the folder exists; the
    // Db folder is looked at only otherwise. "/p/Usb3/Bank" gives "/p/Usb3".
    for (const QString* folder : {&c.bankFolder, &c.dbFolder}) {
        if (creatable(*folder))
            return parentOf(NormalizeFolderPath(*folder));
    }
    return {};
}

QString missingDeviceFolder(const Settings& settings)
{
    const QString root = deviceRootFolder(settings);
    return root.isEmpty() || QFileInfo(root).isDir() ? QString() : root;
}

QStringList programAndConfigurationFolders(const Settings& settings, const QString& programDir)
{
    const SetupValues& c = settings.setup;
    // Every entry goes through cleanPath so that the same folder written with a trailing or a
    // doubled separator is found by removeDuplicates below.
    QStringList folders{QDir::cleanPath(programDir)};
    for (const QString* folder :
         {&c.dbFolder, &c.bankFolder, &c.midiFolder, &c.audioFolder, &c.styleFolder, &c.mpadFolder, &c.textFolder,
          &c.playlistFolder, &c.infoFolder, &c.pdfFolder, &c.musicFinderFolder, &c.docFolder,
          &settings.WorkstationBankDir, &settings.WorkstationMidiDir, &settings.WorkstationStyleDir,
          &settings.WorkstationAudioDir, &settings.WorkstationMpadDir, &settings.WorkstationTextDir,
          &settings.WorkstationPlaylistDir}) {
        if (creatable(*folder))
            folders << QDir::cleanPath(QDir::fromNativeSeparators(folder->trimmed()));
    }
    folders.removeDuplicates();
    // This runs last so that it covers the program folder too. With the home folder "/home/u", an
    // entry "/home" is dropped while "/home/u/prog" stays.
    folders.removeIf([](const QString& folder) {
        return platform::isInsideFolder(QDir::homePath(), folder) || platform::isInsideFolder(QStringLiteral("/"), folder);
    });
    return folders;
}

QString stickVolumeOf(const QString& folder, const QString& programDir, const platform::MountTable& mounts)
{
    if (!creatable(folder))
        return {};
    // The volume the folder is on, links followed.
    const std::optional<QString> reached = platform::reachedPath(folder);
    // An unresolved folder leaves volume null, and the next test turns that into the empty answer.
    const platform::MountEntry* volume = reached ? mounts.mountOf(*reached) : nullptr;
    if (!volume || !mounts.isSeparateVolume(*volume))
        return {};
    // The program's path is resolved like the folder's, so a link on either side cannot make one
    // volume look like two. The second half of the test below catches one file system mounted at
    // two places.
    const platform::MountEntry* program =
        mounts.mountOf(platform::reachedPath(QDir(programDir).absolutePath()).value_or(QString()));
    if (program && (program == volume || platform::MountTable::sameFileSystem(*program, *volume)))
        return {};
    return mounts.mountRootOf(volume->mountPoint);
}

QStringList keyboardDriveFolders(const Settings& settings, const QString& programDir,
                                 const platform::MountTable& mounts)
{
    QStringList folders;
    const QDir program(programDir);
    static const QRegularExpression deviceName(QStringLiteral("^(usb|hd)\\d+$"),
                                               QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : program.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (deviceName.match(name).hasMatch())
            folders << program.filePath(name);
    }
    if (const QString root = deviceRootFolder(settings); !root.isEmpty())
        folders << root;
    // The Bank folder's own stick: set to the stick's mount root, its device
    // root (the folder above) is the computer's, while the stick is the drive.
    for (const QString* onStick : {&settings.setup.bankFolder, &settings.WorkstationBankDir,
                                   &settings.WorkstationMidiDir, &settings.WorkstationStyleDir,
                                   &settings.WorkstationAudioDir, &settings.WorkstationMpadDir,
                                   &settings.WorkstationTextDir, &settings.WorkstationPlaylistDir}) {
        if (const QString volume = stickVolumeOf(*onStick, programDir, mounts); !volume.isEmpty())
            folders << volume;
    }
    // Device folders, device root and volumes come from different sources and may be spelled
    // differently; duplicates are found only after all have the same form.
    for (QString& folder : folders)
        folder = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    folders.removeDuplicates();
    return folders;
}

namespace {

// A drive-form text ("I:/Songs", "USB1:\Songs") with "/" separators and
// its "." and ".." taken out; empty when it is no drive form or a ".." would
// climb above the drive's root ("I:/../etc").
QString driveForm(const QString& text)
{
    // Its colon comes before any separator.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const qsizetype backslash = text.indexOf(QLatin1Char('\\'));
    // A colon after a separator belongs to a file name, as in "/home/a:b", and a colon at the
    // start names no drive. The prefix may be longer than one letter.
    if (colon <= 0 || (slash >= 0 && slash < colon) || (backslash >= 0 && backslash < colon))
        return {};
    const QString below = text.mid(colon + 1);
    QStringList levels;
    // "I:/Songs/../Midi/" pushes Songs, drops it at "..", then pushes Midi, and the result is
    // "I:/Midi/". Empty levels from doubled separators are skipped.
    for (const QString& level : QString(below).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'))) {
        if (level == QLatin1String("..")) {
            if (levels.isEmpty())
                return {};
            levels.removeLast();
        } else if (!level.isEmpty() && level != QLatin1String(".")) {
            levels << level;
        }
    }
    const bool rooted = below.startsWith(QLatin1Char('/')) || below.startsWith(QLatin1Char('\\'));
    const bool trailing = !levels.isEmpty() && (below.endsWith(QLatin1Char('/')) || below.endsWith(QLatin1Char('\\')));
    return text.left(colon + 1) + (rooted ? QStringLiteral("/") : QString()) + levels.join(QLatin1Char('/'))
           + (trailing ? QStringLiteral("/") : QString());
}

} // namespace

QString keyboardFormOfFolder(const QString& nativeFolder, const QStringList& driveFolders, QChar driveLetter,
                             QString* driveFolder)
{
    // The folder and the candidates are both compared as resolved paths, so a folder reached
    // through a link is matched by where it really lies.
    const std::optional<QString> reached = platform::reachedPath(nativeFolder);
    if (!reached)
        return {};
    const QString& folder = *reached;
    QString drive;
    for (const QString& candidate : driveFolders) {
        const std::optional<QString> resolved = platform::reachedPath(candidate);
        // All matching candidates contain the same folder, so the longest path is the innermost
        // one.
        if (resolved && platform::isInsideFolder(folder, *resolved) && resolved->size() > drive.size())
            drive = *resolved;
    }
    if (drive.isEmpty())
        return {};
    if (driveFolder)
        *driveFolder = drive;
    // "/" already ends in its separator, so one character is skipped; any other drive needs its
    // length plus one. For "/p/Usb3/MIDI" under "/p/Usb3" that is mid(8), "MIDI", giving
    // "I:/MIDI". The drive folder itself leaves nothing below.
    const QString below = drive == QLatin1String("/") ? folder.mid(1) : folder.mid(drive.size() + 1);
    return QString(driveLetter.toUpper()) + QStringLiteral(":/") + below;
}

KeyboardFolderChoice keyboardFolderChoice(const QString& chosen, const Settings& settings, const QString& programDir,
                                          const platform::MountTable& mounts)
{
    const QString text = chosen.trimmed();
    // This result has no refusal, so ok() is true although the folder is empty. Callers that need
    // a folder must test for that as well.
    if (text.isEmpty())
        return {};
    // A link loop or a link whose target is gone is no folder at all.
    if (!platform::reachedPath(text))
        return {{}, UserMessage::alert(QStringLiteral("7918"), QDir::toNativeSeparators(text)), {}};
    QString driveFolder;
    // The reading as a folder of this machine comes first; the text is taken as drive form only
    // when no drive folder holds it.
    const QString form = keyboardFormOfFolder(text, keyboardDriveFolders(settings, programDir, mounts),
                                              settings.WorkstationDriveLetter, &driveFolder);
    if (!form.isEmpty())
        return {form, {}, driveFolder};
    if (const QString drive = driveForm(text); !drive.isEmpty())
        return {drive, {}, {}};
    return {{}, UserMessage::alert(QStringLiteral("7915"), QDir::toNativeSeparators(text)), {}};
}

QString OldTagFolderPath(const Settings& settings)
{
    const QString bank = settings.setup.bankFolder;
    if (!creatable(bank))
        return {};
    return parentOf(bank) + QStringLiteral("/OldTag");
}

void CreateOldTagDirs(const Settings& settings)
{
    const QString oldTag = OldTagFolderPath(settings);
    // makePath would create the absent device root along with OldTag, for instance while the stick
    // is unplugged.
    if (oldTag.isEmpty() || !missingDeviceFolder(settings).isEmpty())
        return;
    makePath(oldTag);
    makePath(oldTag + QLatin1Char('/') + kForeign);
}

void createConfigurationDirs(const Settings& settings)
{
    const SetupValues& c = settings.setup;
    // Nothing asks missingDeviceFolder here, as this is the step that may create the device root
    // itself. The music finder folder is left to createProgramWideFolders.
    for (const QString* path : {&c.dbFolder, &c.pdfFolder, &c.bankFolder, &c.midiFolder, &c.audioFolder, &c.styleFolder, &c.docFolder, &c.mpadFolder,
                                &c.textFolder, &c.playlistFolder, &c.infoFolder}) {
        if (!creatable(*path))
            continue;
        const QString folder = NormalizeFolderPath(*path);
        makePath(folder);
        // The addresses are compared, not the texts, so only the info folder's own entry gets the
        // extra subfolder.
        if (path == &c.infoFolder)
            makePath(folder + QLatin1Char('/') + kForeign);
    }
    if (creatable(c.bankFolder)) {
        const QString bank = NormalizeFolderPath(c.bankFolder);
        makePath(bank + QLatin1Char('/') + kForeign);
        makePath(bank + QStringLiteral("/DELETED"));
    }
}

void createProgramWideFolders(const Settings& settings, const QString& programDir)
{
    const SetupValues& c = settings.setup;
    for (const QString* path : {&c.musicFinderFolder, &c.docFolder, &c.pdfFolder}) {
        if (creatable(*path))
            makePath(NormalizeFolderPath(*path));
    }
    // The names are appended directly, so programDir must end with a separator.
    for (const char* folder : {"NPS", "YMS", "YMS/EffectSet"})
        makePath(programDir + QLatin1String(folder));
}

bool DeleteDirectoryTree(const QString& Folder)
{
    QDir dir(Folder);
    if (!dir.exists())
        return true;
    // The answer comes from looking at the disk afterwards, so a partly deleted tree gives false.
    dir.removeRecursively();
    return !QFileInfo::exists(Folder);
}

DeviceFolderToDelete deviceFolderToDelete(const QString& dbFolder, const QString& programDir)
{
    DeviceFolderToDelete result;
    QString db = dbFolder.trimmed();
    const qsizetype cut = std::max(db.lastIndexOf(QLatin1Char('/')), db.lastIndexOf(QLatin1Char('\\')));
    // "/p/Usb3/DB" gives "/p/Usb3", "/DB" gives "/", and a text without a separator stands for
    // itself.
    result.folder = cut > 0 ? db.left(cut) : (cut == 0 ? db.left(1) : db);
    if (result.folder.size() > 1 && isSeparator(result.folder.back()))
        result.folder.chop(1);

    // Only a device folder of this program may go: never a volume root, the
    // program folder itself, or a folder the user keeps elsewhere.
    static const QRegularExpression deviceName(QStringLiteral("^(usb|hd)[0-9]+$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QFileInfo folder(result.folder);
    // The early return still carries the folder for display, with allowed left false.
    if (!platform::hasDrive(result.folder) || !folder.isDir())
        return result;
    // canonicalFilePath is empty for a path that does not exist, hence the test for an empty
    // program path below. With the program in "/p", "/p/Usb3" passes because its real parent is
    // "/p", while "/p/Usb3/Usb4" fails.
    const QString canonicalProgram = QFileInfo(programDir).canonicalFilePath();
    const QString canonicalParent = QFileInfo(folder.canonicalFilePath()).absolutePath();
    result.allowed = !canonicalProgram.isEmpty() && canonicalParent == canonicalProgram
        && deviceName.match(folder.fileName()).hasMatch() && !folder.isSymLink();
    return result;
}

bool isHardDiskDevice(const QString& dbFolder)
{
    const QString upper = dbFolder.toUpper();
    for (int i = 0; i <= 9; ++i) {
        for (const char* sep : {"/", "\\"}) {
            const QString s = QLatin1String(sep);
            // The separators on both sides keep names such as "MyHD1" or "HD1old" from counting.
            if (upper.contains(s + QStringLiteral("HD") + QString::number(i) + s))
                return true;
        }
    }
    return false;
}

QString derivedPlaylistFolder(const QString& programDir, const QString& setupItem, const QString& dbFolder,
                              const QString& playlistTemplate)
{
    const int n = configNumberOfItem(setupItem);
    // Item "03_DirectoryV13.ini" gives "3" and so "Usb3/" or "Hd3/" before the template. If the
    // part before '_' is no number, it is used as it stands.
    const QString number = n >= 0 ? QString::number(n) : setupItem.section(QLatin1Char('_'), 0, 0);
    return programDir + (isHardDiskDevice(dbFolder) ? QStringLiteral("Hd") : QStringLiteral("Usb")) + number
        + QLatin1Char('/') + playlistTemplate;
}

QString infoFolderForBank(const QString& bankFolder)
{
    return parentOf(bankFolder) + QStringLiteral("/InfoFile");
}

void followBankWithInfoFolder(Settings& settings)
{
    SetupValues& c = settings.setup;
    if (isUnsetText(c.bankFolder))
        return;
    // An info folder that is already set stays where it is, even when the bank folder now has
    // another parent.
    if (isUnsetText(c.infoFolder))
        c.infoFolder = infoFolderForBank(c.bankFolder);
    if (!creatable(c.infoFolder) || !missingDeviceFolder(settings).isEmpty())
        return;
    makePath(c.infoFolder);
    makePath(c.infoFolder + QLatin1Char('/') + kForeign);
}

PlaylistWorkFolder playlistBankFolder(const Settings& settings, QChar driveLetter, const QString& programDir,
                                      const platform::MountTable& mounts)
{
    PlaylistWorkFolder work = playlistWorkFolder(settings.WorkstationBankDir, driveLetter, mounts);
    const QString bankFolder = settings.setup.bankFolder.trimmed();
    // Any status but NotSet is returned unchanged. A workstation folder whose stick is absent is
    // therefore reported as such and not replaced by the Bank folder.
    if (work.status != PlaylistWorkFolder::Status::NotSet || !platform::isFolderSet(bankFolder))
        return work;
    QString form = keyboardFormOfFolder(bankFolder, keyboardDriveFolders(settings, programDir, mounts), driveLetter);
    // The device folder itself is the drive: "I:", as a FILEPATH never holds "//".
    while (form.endsWith(QLatin1Char('/')))
        form.chop(1);
    if (form.isEmpty())
        return work;
    return {form, PlaylistWorkFolder::Status::Ok, bankFolder, {}};
}

UserMessage keepKeyboardFormOfWorkFolder(PlaylistWorkFolder& folder, const Settings& settings,
                                         const QString& programDir, const platform::MountTable& mounts)
{
    // A folder that already failed keeps its status and gives no refusal.
    if (!folder.ok())
        return {};
    const KeyboardFolderChoice choice = keyboardFolderChoice(folder.stored, settings, programDir, mounts);
    // The choice is made from the stored text, so equality apart from the separators means it was
    // typed in drive form: "J:\Songs" and "J:/Songs" match. In that case folder.folder keeps what
    // playlistWorkFolder made of it.
    const bool typedInDriveForm =
        choice.folder == QString(folder.stored.trimmed()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!choice.ok())
        folder.folder.clear();
    else if (!typedInDriveForm)
        folder.folder = choice.folder.endsWith(QLatin1Char('/')) ? choice.folder.chopped(1) : choice.folder;
    folder.driveFolder = typedInDriveForm ? QString() : choice.driveFolder;
    return choice.refusal;
}

KeyboardWorkFolder keyboardFormOfWorkFolder(const QString& stored, const Settings& settings, const QString& programDir,
                                            const platform::MountTable& mounts)
{
    // playlistWorkFolder has to run first, because the second step acts only on a folder whose
    // status is ok, and then changes it in place.
    KeyboardWorkFolder form{playlistWorkFolder(stored, settings.WorkstationDriveLetter, mounts), {}};
    form.refusal = keepKeyboardFormOfWorkFolder(form.folder, settings, programDir, mounts);
    return form;
}

} // namespace brenkolt::foundation
